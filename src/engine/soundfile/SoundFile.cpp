/*
 * Decodes and encodes sounds in memory by giving libsndfile a set of callbacks in place of a file.
 * A MemoryFile holds the bytes and the position that those callbacks share, so it has to stay at
 * its address while its handle is open. DecodeSound drives a SoundFileReader to its end.
 * EncodeSound writes through a handle, closes it and only then takes the bytes, and rewrites the
 * page headers of Ogg output so that equal input gives equal files.
 */
#include "engine/soundfile/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>
#include <numeric>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr size_t FramesAtOnce = 4096;
constexpr double VorbisQuality = 0.4;

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// Bytes that the codec library reads, or writes, as if they were a file.
struct MemoryFile {
  // The caller's bytes when reading. When writing it is a view of `written`, so that Size, Seek
  // and Read work in both modes.
  ByteView content;
  Bytes written;
  sf_count_t position = 0;

  Handle Open(int mode, SF_INFO& info) {
    static SF_VIRTUAL_IO calls{Size, Seek, Read, Write, Tell};
    // Opening goes through the library's global error state.
    static std::mutex opening;
    // Held until the message has been read too, since sf_strerror(nullptr) tells of the latest
    // failure of any thread.
    std::lock_guard lock(opening);
    Handle handle(sf_open_virtual(&calls, mode, &info, this), sf_close);
    if (!handle) throw DecodeError(std::string("Not a sound file: ") + sf_strerror(nullptr));
    return handle;
  }

  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).content); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    // Tests the range without computing a sum that could overflow. From origin 10, an offset of
    // -11 is refused and -10 leads to 0. A target past the end is accepted, and Read then returns
    // 0.
    if (offset < -origin || offset > SF_COUNT_MAX - origin) return -1;
    return Of(self).position = origin + offset;
  }
  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    count = std::min(count, Size(self) - Tell(self));
    if (count <= 0) return 0;
    std::memcpy(target, &Of(self).content[Tell(self)], count);
    Of(self).position += count;
    return count;
  }
  static sf_count_t Write(const void* source, sf_count_t count, void* self) {
    MemoryFile& file = Of(self);
    // Grows only when the write passes the end. With 100 bytes present, 4 bytes written at
    // position 40 leave the size at 100, and 50 written at position 100 make it 150.
    file.written.resize(std::max(Size(self), file.position + count));
    std::copy_n(static_cast<const uint8_t*>(source), count, file.written.begin() + file.position);
    // Taken anew after each write, because the resize may have moved the bytes.
    file.content = file.written;
    file.position += count;
    return count;
  }
};

// Ogg's CRC-32 works from the highest bit down, starts at 0 and inverts nothing at the end, so the
// common zlib variant gives other values.
uint32_t OggChecksum(ByteView page) {
  uint32_t sum = 0;
  for (uint32_t byte : page) {
    sum ^= byte << 24;
    for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04c11db7 : 0);
  }
  return sum;
}

// The encoder draws the stream's serial number at random.
void FixOggSerial(Bytes& file) {
  // The fixed header of a page ends with the segment count, at offset 26. A table of that many
  // lengths follows, and their sum is the size of the body: segments of 255, 255 and 10 make a
  // page of 27 + 3 + 520 = 550 bytes.
  constexpr size_t SerialAt = 14, ChecksumAt = 22, SegmentCountAt = 26;
  for (ByteReader reader(file); !reader.AtEnd();) {
    size_t start = reader.Position();
    reader.Take(SegmentCountAt);
    ByteView segments = reader.Take(reader.Read<uint8_t>());
    reader.Take(std::accumulate(segments.begin(), segments.end(), size_t{0}));

    std::span page(&file[start], reader.Position() - start);
    auto put = [&](size_t at, uint32_t value) {
      for (int i = 0; i < 4; ++i) page[at + i] = static_cast<uint8_t>(value >> 8 * i);
    };
    put(SerialAt, 1);
    // The checksum covers the new serial number and counts its own field as zero, so both are
    // written before it is computed.
    put(ChecksumAt, 0);
    put(ChecksumAt, OggChecksum(page));
  }
}

}  // namespace

struct SoundFileReader::State {
  // The order of the members matters: opening the handle uses the two above it, and the handle is
  // closed before they are destroyed.
  MemoryFile file;
  SF_INFO info{};
  Handle handle = file.Open(SFM_READ, info);
};

SoundFileReader::SoundFileReader(ByteView file) : _state(new State{{file}}) {}
SoundFileReader::~SoundFileReader() = default;

int SoundFileReader::SampleRate() const { return _state->info.samplerate; }
int SoundFileReader::Channels() const { return _state->info.channels; }
int64_t SoundFileReader::Frames() const { return _state->info.frames; }

void SoundFileReader::Seek(int64_t frame) {
  SNDFILE* handle = _state->handle.get();
  if ((_state->info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS) {
    sf_seek(handle, frame, SEEK_SET);
    return;
  }
  // In Vorbis the library's jumps miss their frame near either end, except that to the start.
  int64_t at = sf_seek(handle, 0, SEEK_CUR);
  if (frame < at) at = sf_seek(handle, 0, SEEK_SET);
  // Counts samples here, not frames. To skip 3000 stereo frames, the loop reads 4096 samples (2048
  // frames) and then 1904 (952 frames). A read of 0 frames ends it when the target lies past the
  // end.
  std::array<float, FramesAtOnce> skipped;
  for (size_t count = 1; at < frame && count > 0; at += count) {
    count = Read({skipped.data(), std::min<size_t>(skipped.size(), (frame - at) * Channels())});
  }
}

size_t SoundFileReader::Read(std::span<float> samples) {
  // A negative result would turn into a huge size_t. Samples beyond the last whole frame of the
  // span are left untouched.
  return std::max<sf_count_t>(
      0, sf_readf_float(_state->handle.get(), samples.data(), std::ssize(samples) / Channels()));
}

Pcm DecodeSound(ByteView file) {
  SoundFileReader reader(file);
  Pcm pcm{reader.SampleRate(), reader.Channels()};
  std::vector<float> piece(FramesAtOnce * pcm.channels);
  // The length follows from what is really decoded, not from the frame count that the file claims.
  while (size_t frames = reader.Read(piece)) {
    pcm.samples.insert(pcm.samples.end(), piece.data(), piece.data() + frames * pcm.channels);
  }
  return pcm;
}

Bytes EncodeSound(const Pcm& pcm, SoundFormat format) {
  bool ogg = format == SoundFormat::OggVorbis;
  SF_INFO info{.samplerate = pcm.sampleRate,
               .channels = pcm.channels,
               .format = ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  MemoryFile file;
  Handle handle = file.Open(SFM_WRITE, info);
  double quality = VorbisQuality;
  if (ogg) sf_command(handle.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // Without clipping, samples beyond -1 to 1 could wrap around when they become 16-bit integers.
  sf_command(handle.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  for (size_t frame = 0; frame < pcm.Frames(); frame += FramesAtOnce) {
    sf_writef_float(handle.get(), &pcm.samples[frame * pcm.channels],
                    std::min(FramesAtOnce, pcm.Frames() - frame));
  }
  // Closing writes out what the encoder still holds, so the bytes are complete only from here on.
  handle.reset();
  if (ogg) FixOggSerial(file.written);
  return std::move(file.written);
}

}  // namespace engine
