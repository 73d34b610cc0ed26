/*
 * Plays small books written as YAML and checks what shows on the screen and in the log. The
 * fixture lays out the pictures, a test writes its book beside them and then launches the player
 * on the folder, so the book has to be written first. The pictures are single flat colours, so one
 * pixel of a screenshot tells which of them was drawn.
 */
#include "bookplayer/BookYaml.h"
#include "engine/render/Image.h"
#include "formats/BOR.h"
#include "support/Journey.h"

namespace {

using testing::HasSubstr;

// A lossless WebP picture of one green pixel.
constexpr std::string_view WebpPicture = "UklGRhgAAABXRUJQVlA4TAwAAAAvAAAAEChwUYrS/wA=";

// A square of that texture, 8 units wide.
std::string Mesh(std::string_view key) {
  // Doubled braces come out of the format as single ones. The result goes into a book's text as an
  // argument, so its own braces are not read as places to fill.
  return fmt::format(
      "{{materials: [{{key: {}}}], indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], "
      "[0, 1]], vertices: [[-4, -4, 0], [4, -4, 0], [4, 4, 0], [-4, 4, 0]]}}",
      key);
}
std::string Picture(std::string_view key) { return fmt::format("{{mesh: {}}}", Mesh(key)); }

// A book folder "7-en" with pictures, and one beside it that the book must not reach.
class BookPagesJourney : public Journey {
 protected:
  BookPagesJourney() {
    AddPicture("blue.png", Image({4, 4}, Color32{40, 80, 255, 255}).EncodePng());
    AddPicture("red.png", Image({4, 4}, Color32{255, 40, 40, 255}).EncodePng());
    AddPicture("green.webp", FromBase64(WebpPicture));
    // This picture lies one level above the book's folder, where only a path with ".." leads.
    ReplaceFile(_root / "x.png", Image({4, 4}, Magenta).EncodePng());
  }

  void AddPicture(const std::string& name, ByteView content) {
    ReplaceFile(Folder() / name, content);
  }
  Path Folder() const { return _root / "7-en"; }
  void Write(std::string_view yaml) {
    ReplaceFile(Folder() / "out.datalzf",
                CompressLzf(formats::BOR::Encode(BookPlayer::BookYaml::Parse(yaml))));
  }

  // At the middle of what the driver sees of it, or of the screen.
  Color32 PixelAt(std::string_view target = {}) {
    // The row is flipped because the two count from opposite ends: on a screen 768 high, the
    // driver's row 0 is the image's row 767.
    Image screen = Image::Decode(Screenshot());
    Vec2 middle = target.empty() ? Vec2(screen.Size()) / 2.f : RectOf(target).Center();
    // The driver counts rows from the top.
    return screen.At(int(middle.x), screen.Height() - 1 - int(middle.y));
  }
  int Count(std::string_view text) const {
    std::string log = LogText();
    int count = 0;
    for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  // None of the books' own pictures or boxes has this colour, so seeing it means the outside
  // picture was drawn.
  static constexpr Color32 Magenta{255, 0, 255, 255};

 private:
  TemporaryFolder _root;
};

TEST_F(BookPagesJourney, AnswersTheTopmostPictureOnlyToATapThatStays) {
  // High and Low lie on the same spot, High in front by its render order. A tap on High leads to
  // scene 2 with Star, one on Low or Side to scene 3 with Moon, so the scene reached tells which
  // node answered. Action 24 starts itself, to set off the cycling message.
  Write(fmt::format(R"(
files: [blue.png, green.webp, ../x.png]
scenes:
  - id: 1
    nodes:
      - {{id: 11, name: High, render_order: 1, position: [-8, 0], components: {}}}
      - {{id: 10, name: Low, position: [-8, 0], components: {}}}
      - {{id: 12, name: Outside, position: [8, 0], components: {{hologram: {{}}, mesh: {}}}}}
      - {{id: 13, name: Side, position: [8, -9], box: [5, 5], color: "#ffffff"}}
    actions:
      - {{id: 20, type: TapTween, objects: [11], autostart: true, on: {{Complete: 21}}}}
      - {{id: 21, type: ChangeScene, scene: 2}}
      - {{id: 22, type: TapTween, objects: [10, 13], autostart: true, on: {{Complete: 23}}}}
      - {{id: 23, type: ChangeScene, scene: 3}}
      - {{id: 24, type: Tunnel, autostart: true, on: {{Start: 24}}}}
  - {{id: 2, nodes: [{{name: Star, box: [9, 9], color: "#fcd53f"}}]}}
  - {{id: 3, nodes: [{{name: Moon, box: [9, 9], color: "#ffffff"}}]}})",
                    Picture("green"), Picture("blue"), Mesh("../x")));
  Launch({"--size", "1024x768", "--book", Folder()});
  Play({"until visible High", "wait 1"});
  // Green is High's picture; Low's blue here would mean the order was wrong.
  EXPECT_EQ(PixelAt("High"), (Color32{40, 192, 40, 255}));
  EXPECT_NE(PixelAt("Outside"), Magenta);
  EXPECT_THAT(LogText(), HasSubstr("Unknown component: hologram"));
  EXPECT_THAT(LogText(), HasSubstr("Actions cycling detected"));

  Vec2 high = RectOf("High").Center();
  auto at = [](Vec2 point) { return fmt::format("{},{}", int(point.x), int(point.y)); };
  // The finger goes down on High but slides 25 pixels before it lifts, so this must not count as a
  // tap.
  Play({"touch 0 down " + at(high), "touch 0 move " + at(high + Vec2(25, 0)),
        "touch 0 up " + at(high + Vec2(25, 0)), "wait 1.5"});
  EXPECT_TRUE(Sees("High"));

  // The second tap falls into the switch, which fades through white.
  Play({"tap High", "tap Side", "wait 0.55"});
  Color32 veil = PixelAt();
  EXPECT_GT(std::min({veil.r, veil.g, veil.b}), 150);
  Play({"until visible Star", "wait 3"});
  // Moon would show if Low had taken the first tap, or if Side's tap had been obeyed during the
  // switch.
  EXPECT_FALSE(Sees("Moon"));
  EXPECT_THAT(LogText(), HasSubstr("InterTrigger"));

  Play({"back", "wait 2"});
  EXPECT_NE(SceneName(), "Plova_Player");
}

TEST_F(BookPagesJourney, ASwipeMustBeQuick) {
  Write(R"(
scenes:
  - id: 1
    nodes: [{name: Sun, box: [9, 9], color: "#fcd53f"}]
    actions: [{id: 20, type: Swipe, autostart: true, on: {Left: 21}}, {id: 21, type: ChangeScene}]
  - {id: 2, nodes: [{name: Moon, box: [9, 9], color: "#ffffff"}]})");
  Launch({"--size", "1560x720", "--book", Folder()});
  // A sixth of the width is 260 pixels.
  Play({"until visible Sun", "wait 1", "drag 1000,360 700,360 1.5", "wait 2"});
  // Both drags cover the same 300 pixels, more than the 260 needed, so only the time of 1.5 or 0.3
  // seconds can make the difference.
  EXPECT_FALSE(Sees("Moon"));
  Play({"drag 1000,360 700,360 0.3", "until visible Moon"});
}

TEST_F(BookPagesJourney, ReopensThePageInTheChosenLanguage) {
  Write(fmt::format(R"(
locales: [en, de]
files: [blue.png, red.png]
scenes:
  - id: 1
    nodes: [{{id: 10, name: Flag, box: [9, 9], color: "#fcd53f"}}]
    actions:
      - {{id: 20, type: TapTween, objects: [10], autostart: true, on: {{Complete: 21}}}}
      - {{id: 21, type: ChangeLanguage, locale: de, on: {{Complete: 22}}}}
      - {{id: 22, type: ChangeScene, scene: 2}}
  - id: 2
    nodes: [{{name: Sign, components: {{mesh: {{en: {}, de: {}}}}}}}])",
                    Mesh("blue"), Mesh("red")));
  Launch({"--size", "1024x768", "--book", Folder()});
  Play({"until visible Flag", "wait 1", "tap Flag", "until visible Sign", "wait 2"});
  // Red is the picture under de, blue the one under en.
  EXPECT_EQ(PixelAt("Sign"), (Color32{255, 40, 40, 255}));
}

TEST_F(BookPagesJourney, LeavesABookItCannotRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "FailedToLoad"},
      {"scenes: [{id: 1}]", "FailedToLoad"},
      {"{converter_version: 3, scenes: [{id: 1}]}", "UnsupportedVersion"},
      {"scenes: [{id: 1, type: hud}]", "InvalidProject"},
  };
  for (const auto& [book, reason] : cases) {
    SCOPED_TRACE(book);
    // Clears the last case's book, so that the empty case finds no data file wherever it stands in
    // the list.
    std::filesystem::remove(Folder() / "out.datalzf");
    if (*book) Write(book);
    // The second is cut short.
    if (book == cases[1].first) {
      // The test above compares pointers, not text, which works because both come from the same
      // array entry.
      Bytes whole = ReadFile(Folder() / "out.datalzf");
      ReplaceFile(Folder() / "out.datalzf", ByteView(whole).first(whole.size() / 2));
    }
    std::string told = fmt::format("cannot be opened: {}", reason);
    // Two cases share the reason FailedToLoad, so an earlier message could pass for this one.
    // Counting before and after shows that this launch added exactly one.
    int before = Count(told);
    Launch({"--book", Folder()});
    Do("wait 2");
    EXPECT_NE(SceneName(), "Plova_Player");
    EXPECT_EQ(Count(told), before + 1);
  }
}

}  // namespace
