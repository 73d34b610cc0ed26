/*
 * Checks two parts of the book's display: the bar of popup buttons and the loading layer. The
 * first test leads one button through its states by opening and winning its popup, and compares
 * its picture after each step. The second samples the loading layer's opacity while simulated time
 * runs. Pointer events go straight to the button's handlers, so no hit testing takes part.
 */
#include "bookplayer/hud/HUD.h"

#include "bookplayer/BookTest.h"
#include "bookplayer/hud/PopupButtons.h"
#include "bookplayer/popups/BasePopup.h"

namespace BookPlayer {
namespace {

using HUDTest = BookTest;

// Two popups with a button's picture, of which the page opens one, and a third without a picture.
constexpr char Popups[] = R"(
  - id: 1
    actions: [{id: 11, type: Popup, scene: 3}]
  - {id: 3, type: popup, popup: custom, popup-button: button}
  - {id: 4, type: popup, popup: custom, popup-button: missing}
  - {id: 5, type: popup, popup: custom})";

TEST_F(HUDTest, APopupsButtonIsUsableOnceThePageOpenedItAndShowsWhenItWasWon) {
  AddPicture("button", Color::White);
  Open(Popups);
  auto& bar = dynamic_cast<PopupButtons&>(*player->hud->popupButtons);
  ASSERT_TRUE(bar.buttons);
  // Scenes 3 and 4 name a picture and get an entry, scene 5 names none. The entry of scene 4
  // exists but stays inactive, as its picture cannot be found.
  EXPECT_EQ(bar.buttons->size(), 2u);
  PopupButton& button = *bar.buttons->at(3);
  EXPECT_TRUE(button.Object().IsActiveSelf());
  EXPECT_FALSE(bar.buttons->at(4)->Object().IsActiveSelf());
  // The picture holds four looks. The x offset goes from 0 to 0.5 while pressed, and the y offset
  // from 0.5 to 0 once the popup is won. Alpha is 0.5 until the page has opened the popup.
  auto look = [&] {
    const RawImage& image = *button.GetComponent<RawImage>();
    return std::tuple(image.UvRect().x, image.UvRect().y, image.GetColor().a);
  };
  EXPECT_EQ(look(), std::tuple(0.f, 0.5f, 0.5f));

  // Disabled, it keeps its resting look under the finger and opens nothing.
  PointerEvent event;
  static_cast<PointerDownHandler&>(button).OnPointerDown(event);
  EXPECT_EQ(look(), std::tuple(0.f, 0.5f, 0.5f));
  static_cast<PointerUpHandler&>(button).OnPointerUp(event);
  static_cast<PointerClickHandler&>(button).OnPointerClick(event);
  Settle();
  EXPECT_FALSE(player->CurrentPopup);

  Invoke(11);
  Settle();
  EXPECT_EQ(look(), std::tuple(0.f, 0.5f, 1.f));
  // Pressed, dragged off and back on; an entry without a press does not light it.
  static_cast<PointerDownHandler&>(button).OnPointerDown(event);
  EXPECT_EQ(look(), std::tuple(0.5f, 0.5f, 1.f));
  static_cast<PointerExitHandler&>(button).OnPointerExit(event);
  EXPECT_EQ(look(), std::tuple(0.f, 0.5f, 1.f));
  static_cast<PointerEnterHandler&>(button).OnPointerEnter(event);
  EXPECT_EQ(look(), std::tuple(0.5f, 0.5f, 1.f));
  static_cast<PointerUpHandler&>(button).OnPointerUp(event);
  static_cast<PointerEnterHandler&>(button).OnPointerEnter(event);
  EXPECT_EQ(look(), std::tuple(0.f, 0.5f, 1.f));

  Find<Scene>(3).popup->PopupComplete();
  Settle();
  EXPECT_FALSE(player->CurrentPopup);
  EXPECT_EQ(look(), std::tuple(0.f, 0.f, 1.f));
  // Clicked now, it opens the popup again.
  static_cast<PointerClickHandler&>(button).OnPointerClick(event);
  Settle();
  EXPECT_EQ(player->CurrentPopup, &Find<Scene>(3));

  Close();
  // The entries go at once, while the button objects are gone only after the next frame, hence the
  // step before counting children.
  EXPECT_FALSE(bar.buttons);
  Step();
  EXPECT_EQ(bar.Object().Children().size(), 0u);
}

TEST_F(HUDTest, TheLoadingLayerFadesInAndOutAndAskingTwiceGoesOnFromWhereItIs) {
  HUD& hud = *player->hud;
  CanvasGroup& group = *hud.loadingProgressHud;
  ASSERT_FALSE(group.Object().IsActiveSelf());
  hud.SetLoading(false);
  EXPECT_FALSE(group.Object().IsActiveSelf());

  hud.SetLoading(true);
  EXPECT_TRUE(group.Object().IsActiveSelf());
  RunFor(0.1f);
  float halfway = group.Alpha();
  // A tenth of a second gives about half the opacity, so a whole fade takes about 0.2 seconds.
  EXPECT_NEAR(halfway, 0.5f, 0.1f);
  hud.SetLoading(true);
  Step();
  // A fade begun again from zero would fall below the value sampled before the second call.
  EXPECT_GE(group.Alpha(), halfway);
  RunFor(0.25f);
  EXPECT_EQ(group.Alpha(), 1);

  hud.SetLoading(false);
  RunFor(0.1f);
  // The layer has to stay active while it fades out, or it would vanish at once. It is switched
  // off when its opacity reaches 0.
  EXPECT_TRUE(group.Object().IsActiveSelf());
  RunFor(0.15f);
  EXPECT_FALSE(group.Object().IsActiveSelf());
  EXPECT_EQ(group.Alpha(), 0);
}

}  // namespace
}  // namespace BookPlayer
