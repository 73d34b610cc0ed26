/*
 * Reads the text notation for sound effects and renders it to samples. Each layer's line is parsed
 * completely by its constructor; AddTo then plays it, levels it on its own and adds it, with any
 * echoes, to the shared mix. Waves come from the synthesiser one tone at a time, while an
 * instrument's notes are collected and rendered together. A looping recipe has its end blended
 * into its start once the layers are mixed.
 */
#include "tools/media/sounds/SoundRecipe.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/base/Strings.h"
#include "tools/media/sounds/Midi.h"
#include "tools/media/sounds/Synthesiser.h"

namespace tools {

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// In the order of their enumerations.
const Names WaveNames = {"sine", "triangle", "square", "saw", "bell", "voice", "noise"};
const Names ShapeNames = {"pluck", "swell", "hold"};

const Names VowelNames = {"a", "e", "i", "o", "u"};
// Two resonances in hertz for each vowel, in the order of VowelNames.
const Vec2 VowelFormants[] = {{900, 1400}, {550, 2200}, {350, 2800}, {520, 920}, {360, 760}};

constexpr float LongestSeconds = 60;

// Lengthens the mix when the samples reach past its end, so layers and notes may come in any
// order. One sample is one frame here, as the mix is mono.
void MixInto(Pcm& mix, const std::vector<float>& samples, float seconds, float gain) {
  size_t at = std::lround(seconds * mix.sampleRate);
  mix.samples.resize(std::max(mix.samples.size(), at + samples.size()));
  for (float sample : samples) mix.samples[at++] += gain * sample;
}

// One line of a recipe, such as "bell C6 E6 G6*2 length=0.3 step=0.1".
class Layer {
 public:
  explicit Layer(const Json& source) : _source(source) {
    std::istringstream words(source.AsText());
    std::string word;
    words >> word;
    Names voices = WaveNames;
    voices.insert(voices.end(), InstrumentNames().begin(), InstrumentNames().end());
    int voice = IndexOf(word, voices, "wave or instrument");
    // Waves come first in the joint list, so subtracting their count leaves them negative and
    // makes an instrument's index its program number. "saw" is 3 and gives -4; "piano" is 7 and
    // gives 0.
    _instrument = voice - std::ssize(WaveNames);
    if (_instrument < 0) _tone.wave = static_cast<Tone::Wave>(voice);
    // The voice wave needs at least one vowel to glide over, so "a" stands until an option
    // replaces it.
    _tone.vowels = {VowelFormants[0]};

    while (words >> word) {
      Names option = Split(word, '=');
      // A word with one equals sign is an option wherever it stands; other words are steps,
      // checked only when played.
      option.size() == 2 ? SetOption(option[0], option[1]) : _steps.push_back(word);
    }
    if (_steps.empty()) source.Fail("expected a pitch, such as 440 or C5");
  }

  // The gain is found for the layer alone, so layers are equally loud unless their `gain` differs.
  // Echo 0 is the sound itself; with echoes on, four repeats follow at 0.3, 0.09, 0.027 and 0.0081
  // of its strength.
  void AddTo(Pcm& mix) const {
    constexpr int Echoes = 4;
    constexpr float EchoGain = 0.3f;
    Pcm dry = Play();
    float gain = GainToLevel(dry, _decibels);
    for (int echo = 0; echo <= (_echoSeconds > 0 ? Echoes : 0); ++echo, gain *= EchoGain) {
      MixInto(mix, dry.samples, _startSeconds + echo * _echoSeconds, gain);
    }
  }

 private:
  int IndexOf(const std::string& name, const Names& names, const char* what) const {
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
      _source.Fail(fmt::format("unknown {} '{}'{}", what, name, DidYouMean(name, names)));
    }
    return static_cast<int>(found - names.begin());
  }

  float Number(const std::string& text, float least, float most) const {
    std::optional<float> number = ParseNumber<float>(text);
    // The negated comparison turns away NaN as well, which no range check would otherwise catch.
    if (!number || !(*number >= least && *number <= most)) {
      _source.Fail(fmt::format("expected a number from {} to {}, not '{}'", least, most, text));
    }
    return *number;
  }

  void SetOption(const std::string& name, const std::string& value) {
    if (name == "shape") {
      _tone.shape = static_cast<Tone::Shape>(IndexOf(value, ShapeNames, "shape"));
      return;
    }
    if (name == "vowel") {
      _tone.vowels.clear();
      for (const std::string& vowel : Split(value, '>')) {
        _tone.vowels.push_back(VowelFormants[IndexOf(vowel, VowelNames, "vowel")]);
      }
      return;
    }
    // Ties each option to the field it sets and the range it accepts. The references write
    // straight into this layer.
    const struct {
      const char* name;
      float& value;
      float least, most;
    } options[] = {{"length", _tone.seconds, 0.005f, LongestSeconds},
                   {"step", _stepSeconds, 0.001f, LongestSeconds},
                   {"at", _startSeconds, 0, LongestSeconds},
                   {"gain", _decibels, -60, 20},
                   {"echo", _echoSeconds, 0, 2},
                   {"attack", _tone.attackSeconds, 0.001f, LongestSeconds},
                   {"vibrato", _tone.vibrato, 0, 24},
                   {"tremolo", _tone.tremolo, 0, 1},
                   {"wobble", _tone.wobbleHertz, 0, 200},
                   {"width", _tone.width, 0.01f, 4}};
    // Built in the order of the table, so an index into one fits the other. "shape" and "vowel"
    // were handled above and are added only for the suggestion in the error message.
    Names names;
    for (const auto& option : options) names.push_back(option.name);
    names.insert(names.end(), {"shape", "vowel"});
    const auto& option = options[IndexOf(name, names, "option")];
    option.value = Number(value, option.least, option.most);
  }

  // "440", "A4", "F#5" or "Bb3" as a MIDI key.
  float Key(const std::string& pitch) const {
    // The position in the string is the semitone above C: D is 2, F is 5, B is 11.
    size_t semitone = pitch.empty() ? pitch.npos : std::string_view("C D EF G A B").find(pitch[0]);
    // Anything that doesn't start with a note's letter is read as hertz: 880 is one octave above
    // 440 and gives 69 + 12 = 81.
    if (semitone == pitch.npos) return 69 + 12 * std::log2(Number(pitch, 10, 16000) / 440);
    int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    // "A4" gives 12 * 5 + 9 = 69, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (Number(pitch.substr(accidental ? 2 : 1), 0, 9) + 1) + semitone + accidental;
  }

  // In a step, `*` stretches it, `+` joins the notes of a chord and `>` lists the pitches of a
  // glide. A lone `-` is a rest, which plays nothing but still moves the start on.
  Pcm Play() const {
    Pcm played;
    std::vector<MidiNote> notes;
    float start = 0;
    for (const std::string& step : _steps) {
      Names parts = Split(step, '*');
      float stretch = parts.size() > 1 ? Number(parts[1], 0.1f, 32) : 1;
      for (const std::string& note : parts[0] == "-" ? Names() : Split(parts[0], '+')) {
        Tone tone = _tone;
        tone.seconds *= stretch;
        for (const std::string& pitch : Split(note, '>')) tone.keys.push_back(Key(pitch));
        if (_instrument < 0) {
          MixInto(played, Synthesise(tone, played.sampleRate), start, 1);
        } else if (tone.keys.size() == 1) {
          // Instruments play whole keys, so a pitch given in hertz goes to the nearest semitone.
          notes.push_back({RoundToInt(tone.keys[0]), start, tone.seconds});
        } else {
          _source.Fail("an instrument cannot glide");
        }
      }
      // Without a step each note starts where the last one ends. With length=0.3 and step=0.1,
      // "G6*2" sounds for 0.6 seconds but the next note starts after 0.2, so they overlap.
      start += stretch * (_stepSeconds > 0 ? _stepSeconds : _tone.seconds);
    }
    return notes.empty() ? played : RenderNotes(_instrument, notes);
  }

  // A reference, so the source must outlive the layer; it is kept so that errors can point to its
  // line.
  const Json& _source;
  // Negative for a wave.
  int _instrument;
  Tone _tone;
  Names _steps;
  // Zero for the step means the tone's own length, and zero for the echo means none.
  float _stepSeconds = 0, _startSeconds = 0, _echoSeconds = 0, _decibels = 0;
};

// Fades the end over the start, at constant power.
void CloseLoop(Pcm& pcm) {
  constexpr float OverlapSeconds = 0.25f;
  // At most half the sound, so the two stretches being blended never overlap.
  size_t overlap = std::min<size_t>(OverlapSeconds * pcm.sampleRate, pcm.Frames() / 2);
  size_t length = pcm.Frames() - overlap;
  for (size_t i = 0; i < overlap; ++i) {
    float angle = Pi / 2 * i / overlap;
    // Begins with the sample that follows the last one kept, so the jump back is smooth. The
    // squares of sine and cosine add up to 1. A 4 second sound comes out 3.75 seconds long.
    pcm.samples[i] = pcm.samples[i] * std::sin(angle) + pcm.samples[length + i] * std::cos(angle);
  }
  pcm.samples.resize(length);
}

}  // namespace

Level LevelOfRecipe(const Json& recipe) {
  if (recipe.IsMap()) recipe.AllowOnly({"layers", "gain", "loop"});
  return {recipe["gain"].Or(0.f), recipe["loop"].Or(false)};
}

Pcm RenderRecipe(const Json& recipe) {
  // A recipe is a map with `layers`, a list of layers or a single layer.
  const Json& layers = recipe.IsMap() ? recipe.At("layers") : recipe;
  Pcm mix;
  for (const Json& layer : layers.IsList() ? layers.Items() : Json::List{layers}) {
    Layer(layer).AddTo(mix);
  }
  if (LevelOfRecipe(recipe).loops) CloseLoop(mix);
  return mix;
}

}  // namespace tools
