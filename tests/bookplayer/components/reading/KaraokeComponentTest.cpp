#include "bookplayer/components/reading/KaraokeComponent.h"

#include "bookplayer/BookTest.h"
#include "bookplayer/flipbook/Book.h"

namespace BookPlayer {
namespace {

using KaraokeComponentTest = BookRenderTest;

// On a read page of the 3D book the words are a picture: its red numbers each word from 1, its
// green the block. The page lights the words that the narration has reached, in the text's colour.
TEST_F(KaraokeComponentTest, OnAReadPageTheWordsThatAreReadLightUpInTheirBlock) {
  constexpr Color Paper{1, 1, 1, 1}, Lit{1, 0, 0, 1};
  AddPicture("paper", Paper);
  AddPicture("words", Color(0, 0, 0, 0));
  // Everywhere the second word of the first block, and the first word of the second.
  AddPicture("first", Color(2 / 255.f, 0, 0, 1));
  AddPicture("second", Color(1 / 255.f, 2 / 255.f, 0, 1));
  // The second page also has a picture of buttons, none of them pressed.
  for (const char* numbers : {"first", "second"}) {
    bool first = std::string_view(numbers) == "first";
    Open(fmt::format(R"({{type: 3d, scenes: [
      {{id: 1, type: read_page, camera: false, left_page: paper, right_page: paper, text: words,
        karaoke: {}{}, nodes: [{{id: 10, components: {{karaoke: {{highlight_color: "#ff0000"}}}}}}]}},
      {{id: 2, type: read_page, camera: false}}]}})",
                     numbers, first ? "" : ", active: words"));
    Settle();
    auto& book = *player->flipBook.As<FlipBook::Book>();
    Camera& eye = *book.cameraControl->rayCamera;
    Vec2 right(eye.WorldToScreen(book.cover->Object().TransformPoint({1.75f, 0.5f, 0})));
    auto seen = [&](int from, int to) {
      Find(10).karaokeComponent->UpdateMaterial(from, to);
      Step();
      return Frame().At(int(right.x), int(right.y));
    };
    // The words are counted from 0 by the narration: the second word is 1.
    EXPECT_THAT(seen(0, 0), IsColor(Paper)) << numbers;
    EXPECT_THAT(seen(1, 2), IsColor(first ? Lit : Paper)) << numbers;
    EXPECT_THAT(seen(0, 2), IsColor(first ? Lit : Paper)) << numbers;
    EXPECT_THAT(seen(0, 1), IsColor(Paper)) << numbers;
    EXPECT_THAT(seen(-1, 0), IsColor(Paper)) << numbers;
    // The second block's own first word.
    Find(10).karaokeComponent->karaokeIndex = 2;
    EXPECT_THAT(seen(0, 1), IsColor(first ? Paper : Lit)) << numbers;
    Close();
  }
}

}  // namespace
}  // namespace BookPlayer
