/*
 * Turns ABC tunes and lists of notes into samples by way of MIDI files. RenderMusic has abc2midi
 * write the file, measures its exact length with TuneSeconds and folds the ringing tail back over
 * the start. RenderNotes assembles a one-track file in memory instead. Both pass their bytes to
 * Synthesise, which runs fluidsynth in a temporary folder and decodes the result.
 */
#include "tools/media/sounds/Midi.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/base/Strings.h"
#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"
#include "tools/media/sounds/RunProgram.h"

namespace tools {

using namespace engine;

namespace {

constexpr char SoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// Instrument 128, one past the last program number, stands for the drums, which General MIDI puts
// on channel 9 counted from 0.
constexpr int DrumKit = 128, DrumChannel = 9;
constexpr uint8_t NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Pressure = 0xD0,
                  SystemExclusive = 0xF0, Meta = 0xFF;
constexpr uint8_t Tempo = 0x51, EndOfTrack = 0x2F;
constexpr double DefaultSecondsPerBeat = 0.5;
constexpr auto Big = std::endian::big;

Pcm Synthesise(ByteView midi) {
  TemporaryFolder folder;
  ReplaceFile(folder / "in.mid", midi);
  // The empty command file keeps the user's own settings out.
  RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(Pcm().sampleRate), "-O",
              "float", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0", "-F",
              folder / "out.wav", SoundFont, folder / "in.mid"});
  return DecodeSound(ReadFile(folder / "out.wav"));
}

// Reads MIDI's variable-length number, seven bits to a byte with the highest first; a set top bit
// means that more follow. The bytes 0x81 0x48 give 1 * 128 + 72 = 200.
uint32_t ReadVariable(ByteReader& reader) {
  uint32_t value = 0;
  uint8_t byte;
  do {
    byte = reader.Read<uint8_t>();
    value = value << 7 | (byte & 0x7F);
  } while (byte & 0x80);
  return value;
}

// The inverse of ReadVariable, for values below 2^28. For 200 the shifts by 21 and 14 leave
// nothing and write no byte, the shift by 7 writes 0x81, and the last line writes 0x48.
void AppendVariable(Bytes& bytes, uint32_t value) {
  for (int shift : {21, 14, 7}) {
    if (value >> shift) bytes.push_back(0x80 | (value >> shift & 0x7F));
  }
  bytes.push_back(value & 0x7F);
}

// The length of a file by abc2midi, which writes every event's status, and ends each track a few
// ticks after its last note or rest.
double TuneSeconds(ByteView midi) {
  constexpr size_t TicksPerBeatAt = 12;
  ByteReader file(midi);
  file.Seek(TicksPerBeatAt);
  uint32_t ticksPerBeat = file.Read<uint16_t, Big>(), end = 0;
  std::map<uint32_t, double> secondsPerBeat = {{0, DefaultSecondsPerBeat}};
  while (!file.AtEnd()) {
    // Skips the four letters of the chunk's name; its length comes next.
    file.Take(4);
    ByteReader track(file.Take(file.Read<uint32_t, Big>()));
    // The maximum is taken in the loop's last clause, so it also runs after `continue`, and the
    // longest track decides the end.
    for (uint32_t tick = 0; !track.AtEnd(); end = std::max(end, tick)) {
      tick += ReadVariable(track);
      uint8_t status = track.Read<uint8_t>(), kind = status & 0xF0;
      if (kind != SystemExclusive) {
        // Program changes and channel pressure carry one data byte, the other channel events two.
        // A wrong count here would misread everything after it in the track.
        track.Take(kind == Program || kind == Pressure ? 1 : 2);
        continue;
      }
      // Only a meta event has a type byte before its length. The short circuit leaves that byte
      // unread for system exclusive events, whose length follows at once.
      bool isTempo = status == Meta && track.Read<uint8_t>() == Tempo;
      ByteView data = track.Take(ReadVariable(track));
      // The three bytes are microseconds per beat: 0x07A120 is 500000, or 0.5 seconds. A tempo at
      // tick 0 replaces the default.
      if (isTempo) secondsPerBeat[tick] = (data[0] << 16 | data[1] << 8 | data[2]) / 1e6;
    }
  }
  // Drops the extra ticks after the last note by rounding down to a quarter of a beat. With 480
  // ticks per beat, 1925 becomes 1920.
  end -= end % (ticksPerBeat / 4);

  double seconds = 0;
  // Goes from the last tempo to the first, and each one covers the ticks from its change up to
  // `end`, which then moves back to that change. With 480 ticks per beat, an end of 1920, 0.5
  // seconds per beat from 0 and 0.25 from 960, this adds 0.5 and then 1, giving 1.5 seconds.
  for (auto change = secondsPerBeat.rbegin(); change != secondsPerBeat.rend(); ++change) {
    if (change->first >= end) continue;
    seconds += change->second * (end - change->first) / ticksPerBeat;
    end = change->first;
  }
  return seconds;
}

}  // namespace

Pcm RenderMusic(const std::string& abc) {
  TemporaryFolder folder;
  ReplaceFile(folder / "in.abc", AsBytes(abc + "\n"));
  std::string report = RunProgram({"abc2midi", folder / "in.abc", "-o", folder / "out.mid"});
  for (const std::string& message : Split(report, '\n')) {
    int line = 0, textAt = 0;
    // `%n` stores where the message's text begins. If the line has another form, `textAt` stays 0
    // and the whole message is kept.
    std::sscanf(message.c_str(), "%*s in line-char %d-%*d : %n", &line, &textAt);
    // A bar of the wrong length is only a warning to the converter, but makes the loop limp.
    if (message.starts_with("Error") || Contains(message, "time units while")) {
      throw Json::Error(message.substr(textAt), line);
    }
  }
  if (!exists(folder / "out.mid")) throw DecodeError("expected a tune that starts with 'X:1'");

  Bytes midi = ReadFile(folder / "out.mid");
  Pcm played = Synthesise(midi);
  Pcm loop{played.sampleRate, played.channels};
  // Rounds to whole frames before multiplying by the channels, so that left and right don't swap
  // places at the seam.
  loop.samples.resize(std::lround(TuneSeconds(midi) * loop.sampleRate) * loop.channels);
  // Must come before the loop below, which takes a remainder by this size.
  if (loop.samples.empty()) throw DecodeError("the tune has no notes");
  for (size_t i = 0; i < played.samples.size(); ++i) {
    // The index wraps around: if 12 seconds were played for a 10 second tune, the last 2 are added
    // to the first 2.
    loop.samples[i % loop.samples.size()] += played.samples[i];
  }
  return loop;
}

// A name's index is the number that RenderNotes takes, so the order matters, and "drums" must stay
// at 128 to match DrumKit. The pieces join into one string, hence the blank that ends each line
// but the last.
const std::vector<std::string>& InstrumentNames() {
  static const std::vector<std::string> names = Split(
      "piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet "
      "celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer "
      "organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon "
      "guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdriven-guitar "
      "distorted-guitar guitar-harmonics "
      "bass finger-bass pick-bass fretless-bass slap-bass slap-bass-2 synth-bass synth-bass-2 "
      "violin viola cello contrabass tremolo-strings pizzicato harp timpani "
      "strings slow-strings synth-strings synth-strings-2 choir oohs synth-voice orchestra-hit "
      "trumpet trombone tuba muted-trumpet french-horn brass synth-brass synth-brass-2 "
      "soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet "
      "piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina "
      "square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead "
      "new-age warm-pad polysynth choir-pad bowed-pad metal-pad halo sweep "
      "rain soundtrack crystal atmosphere brightness goblins echoes sci-fi "
      "sitar banjo shamisen koto kalimba bagpipe fiddle shanai "
      "tinkle-bell agogo steel-drums woodblock taiko tom synth-drum reverse-cymbal "
      "fret-noise breath seashore bird telephone helicopter applause gunshot drums",
      ' ');
  return names;
}

Pcm RenderNotes(int instrument, const std::vector<MidiNote>& notes) {
  // At the default half second per beat this makes 1000 ticks a second, one for each millisecond.
  // The track sets no tempo, so that default holds.
  constexpr uint16_t TicksPerBeat = 500;
  constexpr uint8_t Velocity = 90, ReverbSend = 91, Reverb = 40;
  uint8_t channel = instrument == DrumKit ? DrumChannel : 0;
  auto status = [&](uint8_t kind) { return static_cast<uint8_t>(kind | channel); };

  // Events of one tick keep the order in which they were added.
  std::multimap<uint32_t, Bytes> events;
  auto add = [&](float seconds, Bytes event) {
    events.emplace(std::lround(seconds / DefaultSecondsPerBeat * TicksPerBeat), std::move(event));
  };
  // The remainder turns the drums' 128 into program 0, as a program number has only seven bits.
  add(0, {status(Program), static_cast<uint8_t>(instrument % DrumKit)});
  add(0, {status(Control), ReverbSend, Reverb});
  for (const MidiNote& note : notes) {
    auto key = static_cast<uint8_t>(std::clamp(note.key, 0, 127));
    add(note.start, {status(NoteOn), key, Velocity});
    // When a note ends on the tick where the next of the same key starts, its release was added
    // first and so doesn't cut off the new note.
    add(note.start + note.seconds, {status(NoteOff), key, 0});
  }
  // Shares the last event's tick but is added after it, so it closes the track.
  events.emplace(events.rbegin()->first, Bytes{Meta, EndOfTrack, 0});

  Bytes track;
  for (uint32_t previous = 0; const auto& [tick, event] : events) {
    // The file stores the time since the previous event: ticks 0, 0 and 300 are written as 0, 0
    // and 300, and a following 450 as 150.
    AppendVariable(track, tick - std::exchange(previous, tick));
    Append(track, event);
  }
  // A header of 6 bytes: format 0, one track, and then the ticks per beat.
  Bytes midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
  AppendNumber<uint16_t, Big>(midi, TicksPerBeat);
  Append(midi, AsBytes("MTrk"));
  AppendNumber<uint32_t, Big>(midi, track.size());
  Append(midi, track);

  Pcm stereo = Synthesise(midi), mono;
  for (size_t i = 0; i < stereo.samples.size(); i += 2) {
    // Adds left and right without halving, since the level is set later.
    mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
  }
  return mono;
}

}  // namespace tools
