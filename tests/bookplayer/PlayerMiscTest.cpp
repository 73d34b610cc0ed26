#include "bookplayer/PlayerMisc.h"

#include "engine/render/Image.h"
#include "formats/BOR.h"
#include "support/EngineTest.h"

namespace BookPlayer {
namespace {

class PlayerMiscTest : public EngineTest {
 protected:
  void WriteBook(formats::ArrayList files, bool compressed = true) {
    Bytes data = formats::BOR::Encode(formats::Hashtable{{"files", files}});
    if (compressed) {
      ReplaceFile(_folder / "out.datalzf", CompressLzf(data));
    } else {
      ReplaceFile(_folder / "out.data", data);
    }
  }
  void WritePicture(const std::string& name, Color32 pixel) {
    ReplaceFile(_folder / name, Image({2, 2}, pixel).EncodePng());
  }
  bool Extract() {
    return PlayerMisc::GetARColoringImage(_folder.Location().string(), Out().string());
  }
  Path Out() const { return _folder / "grey.png"; }

  TemporaryFolder _folder;
};

TEST_F(PlayerMiscTest, WritesTheBlueOfTheFirstColouringPictureAsGrey) {
  WritePicture("cat-ar-paint.png", {10, 20, 30, 40});
  WritePicture("dog-ar-paint.png", {1, 2, 3, 4});
  WriteBook({"cover.png", "cat-AR-paint.png", "cat-ar-paint.png", "dog-ar-paint.png"});
  ASSERT_TRUE(Extract());
  EXPECT_EQ(Image::Decode(ReadFile(Out())).At(1, 1), (Color32{30, 30, 30, 40}));
}

TEST_F(PlayerMiscTest, AnswersFalseWhenNothingIsWritten) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  for (const Case& book : std::vector<Case>{
           {"an uncompressed book", [&] { WriteBook({"cat-ar-paint.png"}, false); }},
           {"no such file", [&] { WriteBook({"cat-ar-paint.png"}); }},
           {"a first picture that is damaged",
            [&] {
              ReplaceFile(_folder / "bad-ar-paint.png", AsBytes("not a picture"));
              WritePicture("cat-ar-paint.png", {1, 2, 3, 4});
              WriteBook({"bad-ar-paint.png", "cat-ar-paint.png"});
            }},
           {"a name outside the folder", [&] { WriteBook({"../cat-ar-paint.png"}); }},
           {"a place that cannot be written",
            [&] {
              WritePicture("cat-ar-paint.png", {1, 2, 3, 4});
              WriteBook({"cat-ar-paint.png"});
              std::filesystem::create_directories(Out());
            }},
       }) {
    std::filesystem::remove_all(_folder.Location());
    std::filesystem::create_directories(_folder.Location());
    book.make();
    EXPECT_FALSE(Extract()) << book.what;
  }
}

}  // namespace
}  // namespace BookPlayer
