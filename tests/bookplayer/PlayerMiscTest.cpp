/*
 * Builds a small book on disk and checks which picture PlayerMisc::GetARColoringImage takes from
 * it, what it writes and when it answers false. WriteBook encodes the file list as BOR under the
 * key "files", WritePicture puts a two by two PNG on disk, and Extract makes the call. The output
 * lies beside the book's folder, not in it, so wiping the temporary folder clears both together.
 */
#include "bookplayer/PlayerMisc.h"

#include "engine/render/Image.h"
#include "formats/BOR.h"
#include "support/EngineTest.h"

namespace BookPlayer {
namespace {

// The book lies in a folder of its own, so that a name may lead out of it to a real picture.
class PlayerMiscTest : public EngineTest {
 protected:
  void WriteBook(formats::ArrayList files, bool compressed = true) {
    Bytes data = formats::BOR::Encode(formats::Hashtable{{"files", files}});
    if (compressed) {
      ReplaceFile(Book() / "out.datalzf", CompressLzf(data));
    } else {
      ReplaceFile(Book() / "out.data", data);
    }
  }
  // A name is in the book's folder.
  void WritePicture(const Path& path, Color32 pixel) {
    ReplaceFile(Book() / path, Image({2, 2}, pixel).EncodePng());
  }
  bool Extract(size_t sizeLimit = Download::SizeLimit) {
    return PlayerMisc::GetARColoringImage(Book().string(), Out().string(), sizeLimit);
  }
  Path Book() const { return _folder / "book"; }
  Path Out() const { return _folder / "grey.png"; }

  TemporaryFolder _folder;
};

TEST_F(PlayerMiscTest, WritesTheBlueOfTheFirstColouringPictureAsGrey) {
  WritePicture("cat-ar-paint.png", {10, 20, 30, 40});
  WritePicture("dog-ar-paint.png", {1, 2, 3, 4});
  // The first two names must be passed over, the second because its AR is in capitals. The cat
  // then wins over the dog by its place in the list.
  WriteBook({"cover.png", "cat-AR-paint.png", "cat-ar-paint.png", "dog-ar-paint.png"});
  ASSERT_TRUE(Extract());
  // Blue 30 fills the three colours and alpha 40 stays. The dog would have given 3, 3, 3, 4.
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
           {"a name that leads out of the folder",
            [&] {
              // Joining an absolute path replaces the left side, so this picture lands outside the
              // book's folder.
              WritePicture(_folder / "cat-ar-paint.png", {1, 2, 3, 4});
              WriteBook({"../cat-ar-paint.png"});
            }},
           {"an absolute name",
            [&] {
              WritePicture(_folder / "cat-ar-paint.png", {1, 2, 3, 4});
              WriteBook({(_folder / "cat-ar-paint.png").string()});
            }},
           {"a place that cannot be written",
            [&] {
              WritePicture("cat-ar-paint.png", {1, 2, 3, 4});
              WriteBook({"cat-ar-paint.png"});
              // A folder stands where the picture should go, which is why the check below asks for
              // a regular file and not for mere existence.
              std::filesystem::create_directories(Out());
            }},
       }) {
    std::filesystem::remove_all(_folder.Location());
    std::filesystem::create_directories(Book());
    book.make();
    EXPECT_FALSE(Extract()) << book.what;
    EXPECT_FALSE(std::filesystem::is_regular_file(Out())) << book.what;
  }
}

TEST_F(PlayerMiscTest, RefusesBookDataThatInflatesPastTheLimit) {
  WritePicture("cat-ar-paint.png", {1, 2, 3, 4});
  formats::ArrayList files(std::vector<formats::Value>(200, std::string("padding.png")));
  files.Add(std::string("cat-ar-paint.png"));
  WriteBook(files);
  size_t inflated = formats::BOR::Encode(formats::Hashtable{{"files", files}}).size();
  // The limit counts inflated bytes and includes its own value: one byte less refuses, the exact
  // size passes. The refusal comes first, while no output of a success exists yet.
  EXPECT_FALSE(Extract(inflated - 1));
  EXPECT_FALSE(std::filesystem::exists(Out()));
  EXPECT_TRUE(Extract(inflated));
}

}  // namespace
}  // namespace BookPlayer
