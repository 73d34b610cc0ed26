/*
 * Reads finished books back and checks the verdict, which is empty for a sound book and otherwise
 * tells what is wrong. Every book of the build must pass, while a copy of one is damaged in a
 * different way for each case and read at both depths.
 */
#include "bookplayer/resources/BookReadBack.h"

#include "support/EngineTest.h"

namespace BookPlayer {
namespace {

class BookReadBackTest : public EngineTest {
 protected:
  // A copy of a book that the build made, to be damaged.
  Path CopyOfBook() {
    // Clears the last case's damage. The copy would also fail on files that are already there,
    // since it is not told to overwrite.
    std::filesystem::remove_all(_copy.Location());
    std::filesystem::copy(BuildFolder() / "books/102-en", _copy.Location(),
                          std::filesystem::copy_options::recursive);
    return _copy.Location();
  }

  Path FirstWithExtension(std::string_view extension) {
    // The order of a directory is unspecified, so no case may depend on which file it gets.
    for (const auto& entry : std::filesystem::directory_iterator(_copy.Location())) {
      if (entry.path().extension() == extension) return entry.path();
    }
    // Records the failure but does not stop the test, so an empty path is still returned.
    ADD_FAILURE() << "no " << extension;
    return {};
  }

  TemporaryFolder _copy;
};

TEST_F(BookReadBackTest, ReadsEveryBookThatTheBuildMakes) {
  for (const auto& book : std::filesystem::directory_iterator(BuildFolder() / "books")) {
    if (book.is_directory()) EXPECT_EQ(ReadBackBook(book.path()), "") << book.path();
  }
}

TEST_F(BookReadBackTest, TellsWhatIsWrongWithADamagedBook) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* tells;
    // Whether a look over the listing finds it.
    bool listed;
  };
  std::vector<Case> cases = {
      {"no book data", [&] { remove(_copy / "out.datalzf"); }, "no book data", true},
      {"garbage for book data", [&] { ReplaceFile(_copy / "out.datalzf", AsBytes("not a book")); },
       "data is damaged", true},
      {"a picture cut short",
       [&] {
         Path picture = FirstWithExtension(".png");
         Bytes bytes = ReadFile(picture);
         // The first half keeps the start of the PNG intact, so the damage shows only when the
         // picture is read further.
         ReplaceFile(picture, ByteView(bytes).first(bytes.size() / 2));
       },
       "is damaged", false},
      {"a sound that is no sound",
       [&] { ReplaceFile(FirstWithExtension(".ogg"), AsBytes("silence")); }, "is damaged", false},
      {"a listed file missing", [&] { remove(FirstWithExtension(".jpg")); }, "has no file", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Must come before the damage, which looks for its files in the fresh copy when it runs.
    CopyOfBook();
    each.damage();
    EXPECT_THAT(ReadBackBook(_copy.Location()), testing::HasSubstr(each.tells));
    // The quick look finds missing files and bad book data, but not a bad picture or sound, whose
    // contents only the full reading checks.
    EXPECT_EQ(ReadBackBook(_copy.Location(), ReadBackDepth::Listing).empty(), !each.listed);
  }
}

}  // namespace
}  // namespace BookPlayer
