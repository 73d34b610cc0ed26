/*
 * Runs `CompileMedia` on small packs written to a temporary folder and checks the entries that
 * come out: pixels and metadata of sprites, loudness of sounds, and the wording of errors. A test
 * writes its sources, calls `Compile`, and then reads through `Entry`, `Cut` or `Sound`, which
 * look in the entries of the latest run. The cache and the palette lie beside the pack, so they
 * outlast a recompile within a test. The last test times spoken words without any pack.
 */
#include "tools/media/MediaCompiler.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tools/media/pictures/Rasteriser.h"
#include "tools/media/sounds/Mastering.h"
#include "tools/media/sounds/Speech.h"

namespace tools {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Two bars of four quarter notes at 240 a minute last 8 / 4 = 2 seconds. The tune ends on a note,
// not on a rest, so there is sound left to ring on past the end.
constexpr char Tune[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 73\nC E z2|z2 G c|";

class MediaCompilerTest : public testing::Test {
 protected:
  MediaCompilerTest() { SetRed("#ff0000"); }

  void SetRed(const std::string& colour) {
    ReplaceFile(_settings.paletteFile, AsBytes("red: '" + colour + "'"));
  }
  void Write(const std::string& name, std::string_view content) {
    ReplaceFile(_folder / "pack" / name, AsBytes(content));
  }
  // Replaces all entries, so a reference got from `Entry` must not be used after the next call.
  void Compile(const std::vector<std::string>& illustrations = {}) {
    _entries = CompileMedia(_folder / "pack", illustrations, _settings);
  }

  // Throws when the name is missing, so a lookup alone is enough to check that an entry exists.
  const PackEntry& Entry(const std::string& name) const {
    auto found = std::ranges::find(_entries, name, &PackEntry::name);
    if (found == _entries.end()) throw std::out_of_range("no entry " + name);
    return *found;
  }
  Pcm Sound(const std::string& name) const { return DecodeSound(Entry(name).bytes); }

  // A sprite's pixels and `margin` more all round.
  Image Cut(const std::string& sprite, int margin = 0) const {
    const Json& meta = Entry(sprite).meta;
    const PackEntry& texture = Entry(meta["texture"].AsText());
    Image whole(texture.meta["width"].AsInt(), texture.meta["height"].AsInt());
    whole.pixels = DecompressLzf(texture.bytes, whole.pixels.size());
    const Json::List& rect = meta["rect"].Items();
    Image cut(rect[2].AsInt() + 2 * margin, rect[3].AsInt() + 2 * margin);
    for (int y = 0; y < cut.height; ++y) {
      std::copy_n(whole.At(rect[0].AsInt() - margin, rect[1].AsInt() - margin + y),
                  cut.width * Image::PixelSize, cut.At(0, y));
    }
    return cut;
  }
  // Four bytes as hex, in the order red, green, blue, alpha.
  static std::string Pixel(const Image& image, int x, int y) { return ToHex({image.At(x, y), 4}); }

  TemporaryFolder _folder;
  // Built from `_folder`, so it has to be declared after it. The constructor then writes the
  // palette to the path given here.
  MediaSettings _settings{_folder / "cache", ILLUSTRATIONS_DIR, _folder / "palette.yaml"};
  std::vector<PackEntry> _entries;
};

TEST_F(MediaCompilerTest, DrawsSheetsAndPngsUprightAndPremultiplied) {
  Write("art/hero.svg", R"(<svg data-sheet="" data-scale="2"> <!-- $comment -->
    <defs><rect id="half" width="20" height="5" fill="$red" opacity="0.5"/></defs>
    <svg id="hat" x="50" width="20" height="10" data-pivot="0.5 0" data-border="1 2 3 4">
      <use href="#half"/></svg>
    <svg id="apple" viewBox="0 0 40 40"><image href="picture:red-apple" x="20" width="20"/></svg>
    <svg id="wall" width="8" height="8" data-repeat=""><rect width="8" height="8"/></svg></svg>)");
  Compile();

  Image hat = Cut("art/hero/hat");
  // At a scale of 2 the hat is 40 by 20 pixels, and the rectangle fills its upper half. Rows count
  // from the bottom, so row 19 is red and row 0 is empty. Half opacity gives an alpha of 80, and
  // premultiplying brings red from ff down to 80 as well.
  EXPECT_EQ(Pixel(hat, 39, 19), "80000080");
  EXPECT_EQ(Pixel(hat, 39, 0), "00000000");
  // The picture takes the right half of the upper half, which is x and y from 40 to 80 in pixels.
  // The first probe is inside it, the second to its left.
  EXPECT_EQ(Pixel(Cut("art/hero/apple"), 60, 58), "f8312fff");
  EXPECT_EQ(Pixel(Cut("art/hero/apple"), 20, 58), "00000000");
  const Json& meta = Entry("art/hero/hat").meta;
  EXPECT_EQ(meta["pivot"], Json::Parse("[0.5,0]"));
  // Borders are given in the drawing's units and stored in pixels, so they double with the scale.
  EXPECT_EQ(meta["border"], Json::Parse("[2,4,6,8]"));
  EXPECT_EQ(meta["pixelsPerUnit"], Json(200));
  EXPECT_FALSE(meta["opaque"].AsBool());
  EXPECT_TRUE(Entry("art/hero/wall").meta["opaque"].AsBool());
  // A repeating sprite gets a texture to itself, 8 x 2 = 16 pixels a side, since it could not
  // repeat inside a shared atlas.
  EXPECT_EQ(Entry("texture:art/hero/wall").meta,
            Json::ParseYaml("{width: 16, height: 16, repeat: true}"));

  // The half transparent hat goes round through a PNG and has to come back with the same
  // premultiplied pixels.
  Write("photo.png", AsText(EncodePng(hat)));
  Compile();
  EXPECT_EQ(Cut("photo").pixels, hat.pixels);
}

TEST_F(MediaCompilerTest, KeepsOnlyTheInkThatShowsOfOutlinedShapes) {
  // Two outlined squares, the second over the first's corner: seen, only the ink is kept, and the
  // first's outline goes where the second covers it.
  Write("lines.svg", R"(<svg viewBox="0 0 40 40" data-scale="1" data-ink="">
    <style>rect { fill: #ffffff; stroke: #203040; stroke-width: 2px; }</style>
    <rect x="5" y="5" width="20" height="20"/><rect x="15" y="15" width="20" height="20"/></svg>)");
  Compile();

  Image lines = Cut("lines");
  // The edge at y = 5 has a stroke 2 wide, so it covers y from 4 to 6. Counted from the bottom of
  // 40 rows, those are rows 34 and 35.
  EXPECT_EQ(Pixel(lines, 10, 34), "203040ff");  // the first's top edge, rows from the bottom
  EXPECT_EQ(Pixel(lines, 10, 25), "00000000");  // inside the first
  EXPECT_EQ(Pixel(lines, 25, 15), "00000000");  // the first's corner, under the second
  EXPECT_EQ(Pixel(lines, 30, 5), "203040ff");   // the second's bottom edge
  EXPECT_EQ(Pixel(lines, 2, 2), "00000000");    // outside both
}

TEST_F(MediaCompilerTest, KeepsSpritesApartAcrossSeveralAtlases) {
  constexpr int Count = 30;
  for (int i = 0; i < Count; ++i) {
    // The sizes run from 40 to 599 in a scattered order; number 5 is 40 + 685 % 560 = 165 wide.
    // Each sprite's number is its amount of blue, so a pixel tells whose it is.
    Write(
        fmt::format("{}.svg", i),
        fmt::format(
            "<svg width='{}' height='{}'><rect width='999' height='999' fill='#0000{:02x}'/></svg>",
            40 + i * 137 % 560, 40 + i * 251 % 560, i));
  }
  Compile();
  // The sprites have to spill into a further atlas, or the test would not show what its name says.
  EXPECT_NO_THROW(Entry("atlas:1"));
  for (int i = 0; i < Count; ++i) {
    Image padded = Cut(std::to_string(i), 4), expected = padded;
    // The expected image is a copy with its blue overwritten, so just that channel is compared. It
    // has to match in the 4 pixels around the sprite too, where a neighbour's colour would
    // otherwise bleed in when the sprite is drawn smoothed.
    for (size_t at = 0; at < expected.pixels.size(); at += 4) expected.pixels[at + 2] = i;
    EXPECT_TRUE(padded.pixels == expected.pixels) << i;
  }
}

TEST_F(MediaCompilerTest, HullsCoverAllThatIsVisibleAndLittleElse) {
  Write("ball.svg", "<svg viewBox='0 0 200 200'><circle cx='50' cy='150' r='50'/></svg>");
  Compile({"banana", "backhand-index-pointing-right"});
  for (const char* name : {"ball", "picture:banana", "picture:backhand-index-pointing-right"}) {
    Image image = Cut(name);
    std::vector<Vec2> hull;
    for (const Json& point : Entry(name).meta["hull"].Items()) {
      hull.emplace_back(point.Items()[0].AsFloat(), point.Items()[1].AsFloat());
      // Clamping leaves a point unchanged just when it lies within the image.
      EXPECT_EQ(hull.back(), glm::clamp(hull.back(), Vec2(0), Vec2(image.width, image.height)));
    }
    int covered = 0, missed = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        bool inside = true;
        for (size_t i = 0; i < hull.size(); ++i) {
          Vec2 edge = hull[(i + 1) % hull.size()] - hull[i], to = Vec2(x, y) + 0.5f - hull[i];
          // The cross product is positive when the pixel's middle lies to the left of the edge.
          // Being left of all edges means inside, which holds for a convex hull listed
          // anticlockwise with y upwards.
          inside &= edge.x * to.y > edge.y * to.x;
        }
        covered += inside;
        // Any alpha above zero counts as visible, so even a faint pixel of a smoothed edge has to
        // be covered.
        missed += !inside && image.Alpha(x, y);
      }
    }
    EXPECT_EQ(missed, 0) << name;
    // Keeps a hull from passing by being the whole box. The ball itself fills about a fifth of its
    // 200 by 200.
    EXPECT_LT(covered, 0.75 * image.width * image.height) << name;
  }
}

TEST_F(MediaCompilerTest, SpritesCarryTheirConcaveOutline) {
  // A cup, open at the top.
  Write("cup.svg", "<svg width='64' height='64'><path d='M0 0H16V48H48V0H64V64H0Z'/></svg>");
  Compile();
  Image image = Cut("cup");
  std::vector<Vec2> outline;
  for (const Json& point : Entry("cup").meta["outline"].Items()) {
    outline.emplace_back(point.Items()[0].AsFloat(), point.Items()[1].AsFloat());
  }
  // The cup's path has eight corners, while a convex hull around it would need just four.
  ASSERT_GE(outline.size(), 8u);
  auto inside = [&](Vec2 share) {
    Vec2 p = share * Vec2(image.width, image.height);
    bool odd = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      Vec2 a = outline[i], b = outline[j];
      // Counts the edges that cross the point's row to its right; an odd number means inside. The
      // first condition also rules out level edges, for which the division would be by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
        odd = !odd;
      }
    }
    return odd;
  };
  // Shares of the width and height, from the bottom: the two walls, the floor, then the opening
  // between the walls, and a point above the image.
  EXPECT_TRUE(inside({0.1f, 0.6f}));
  EXPECT_TRUE(inside({0.9f, 0.6f}));
  EXPECT_TRUE(inside({0.5f, 0.1f}));
  EXPECT_FALSE(inside({0.5f, 0.6f}));
  EXPECT_FALSE(inside({0.5f, 1.1f}));
}

TEST_F(MediaCompilerTest, LevelsEverySoundWithoutClippingOrClicks) {
  // The glide asks for a gain of -30 and still has to come out as loud as the others. `taken` is
  // both described here and recorded as a file.
  Write("sfx/all.sounds.yaml", R"(
    glide: saw 200>400 length=0.4 shape=hold gain=-30
    wind: noise 900 length=2 shape=swell
    notes: [marimba C5 - E5+G5*2, voice A4 vowel=a>u at=0.1 echo=0.1]
    taken: sine 440)");
  Write("say/all.speech.yaml", "ru: {hello: 'Привет, малыш!'}");
  Write("sfx/taken.wav", AsText(EncodeSound(Speak("Hi", "en"), SoundFormat::Wav)));
  Compile();
  // The speech in the recording has this sample rate, so it shows which of the two sources was
  // used.
  EXPECT_EQ(Sound("sfx/taken").sampleRate, 22050) << "the recording wins";
  for (const char* name : {"sfx/glide", "sfx/wind", "sfx/notes", "sfx/taken", "say/ru/hello"}) {
    Pcm sound = Sound(name);
    EXPECT_NEAR(Loudness(sound), -20, 1) << name;
    for (float sample : sound.samples) ASSERT_LT(std::abs(sample), 0.9f) << name;
    // A sound that began or ended away from zero would be heard as a click.
    EXPECT_NEAR(sound.samples.front(), 0, 0.002) << name;
    EXPECT_NEAR(sound.samples.back(), 0, 0.002) << name;
  }
}

TEST_F(MediaCompilerTest, MusicIsQuieterAndRingsOnIntoItsOwnStart) {
  Write("tune.abc", Tune);
  Compile();
  Pcm tune = Sound("tune");
  // Exactly the written length: the ring of the last notes must not make the file longer, as it is
  // mixed into the start.
  EXPECT_EQ(tune.Seconds(), 2);
  EXPECT_NEAR(Loudness(tune), -28, 1);
  auto around = [&](size_t at) {
    // 400 samples of two channels are 200 frames, about 4 milliseconds at 48000 a second.
    return Loudness({48000, 2, {&tune.samples[at], &tune.samples[at] + 400}});
  };
  EXPECT_NEAR(around(0), around(tune.samples.size() - 400), 3);
  // Sample 1 and the last sample both belong to the second channel, so this compares the two sides
  // of the loop's seam.
  EXPECT_NEAR(tune.samples[1], tune.samples.back(), 0.02);
}

TEST_F(MediaCompilerTest, GivesTheSameBytesWhateverTheCacheHolds) {
  Write("dot.svg", "<svg width='4' height='4'><rect width='4' height='4' fill='$red'/></svg>");
  Write("a.sounds.yaml", "hiss: noise 900");
  Write("a.speech.yaml", "en: {yes: Yes please}");
  Write("tune.abc", Tune);
  Compile();
  std::vector<PackEntry> first = _entries;
  // This run finds the cache filled by the first.
  Compile();
  EXPECT_TRUE(engine::Pack::Encode(_entries) == engine::Pack::Encode(first));
  for (const auto& file : std::filesystem::directory_iterator(_folder / "cache/media")) {
    // A file cut in half stands for a damaged cache: it has to be noticed and made again, not
    // used.
    resize_file(file, file.file_size() / 2);
  }
  Compile();
  EXPECT_TRUE(engine::Pack::Encode(_entries) == engine::Pack::Encode(first));

  // dot.svg itself is unchanged, so the new colour appears only if cached drawings depend on the
  // palette as well.
  SetRed("#ee0000");
  Compile();
  EXPECT_EQ(Pixel(Cut("dot"), 0, 0), "ee0000ff");
}

TEST_F(MediaCompilerTest, NamesTheFileAndLineOfAMistake) {
  const struct {
    // `error` is what follows the file's name in the message, as in "a.svg:3: unknown colour".
    const char *file, *content, *error;
  } cases[] = {
      {"a.svg", "<svg>\n<rect\nfill='$rde'/></svg>",
       ":3: unknown colour 'rde'; did you mean 'red'?"},
      {"a.svg", "<svg>\n<image href='picture:red-aple' width='9'/></svg>",
       ":2: unknown illustration 'red-aple'; did you mean 'red-apple'?"},
      {"a.svg", "<svg>\n<g>\n</svg>", ":3: "},
      {"a.svg", "<svg data-sheet=''>\n<svg id='a'/></svg>", ":2: give a width"},
      {"a.svg", "<svg data-pivo='0 0'/>", ":1: unknown option 'data-pivo'"},
      {"a.png", "text", ":1: not a PNG"},
      {"a.ogg", "text", ":1: Not a sound"},
      {"a.sounds.yaml", "a:\n- sine 440\n- marimbo C4", ":3: unknown wave or instrument 'marimbo'"},
      {"a.sounds.yaml", "\na: sine 440 lenght=1",
       ":2: unknown option 'lenght'; did you mean 'length'?"},
      {"a.sounds.yaml", "a: sine H4", ":1: expected a number"},
      {"a.speech.yaml", "zzz:\n  a: Hello", ":2: espeak-ng failed"},
      {"a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC ? D E F|", ":5: Unrecognized character"},
      {"a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|", ":6: "},
  };
  for (auto [file, content, error] : cases) {
    // Each case starts from an empty pack, since the broken file of the one before would fail the
    // run first.
    std::filesystem::remove_all(_folder / "pack");
    Write(file, content);
    EXPECT_THAT([&] { Compile(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string(file) + error)));
  }
}

TEST(SpeechTest, TimesEveryWordWithinTheSound) {
  const std::string text = "Zoë sat in the sun. Then 21 ducks came!";
  std::vector<std::string> words;
  float end = 0;
  for (const SpokenWord& word : TimeWords(text, "en")) {
    words.push_back(word.text);
    // `end` still holds the previous word's end, so words may touch but not overlap or go back.
    EXPECT_GE(word.start, end) << word.text;
    EXPECT_GT(word.end, word.start) << word.text;
    end = word.end;
  }
  // Words come back as written, with accents and punctuation, and "21" stays one word however many
  // are spoken for it.
  EXPECT_THAT(words,
              ElementsAre("Zoë", "sat", "in", "the", "sun.", "Then", "21", "ducks", "came!"));
  // The times have to fit the mastered sound, so the last word ends within 0.3 seconds of its
  // length.
  EXPECT_NEAR(end, Master(Speak(text, "en")).Seconds(), 0.3);
}

}  // namespace
}  // namespace tools
