/*
 * Clears pending swipes and holds the book's camera while a finger is busy with something else on
 * the page.
 */
#include "bookplayer/actions/touch/KeepPageStill.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/touch/SwipeAction.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"

namespace BookPlayer {

void KeepPageStill(const Scene& scene) {
  // The scene may itself be the current page; the second visit then only clears the same flags
  // again.
  for (const Scene* each :
       {&scene, static_cast<const Scene*>(scene.player->GetCurrentPage().Get())}) {
    if (!each) continue;
    for (const Ref<BaseAction>& action : each->allSceneActions) {
      if (Ref<SwipeAction> swipe = action.As<SwipeAction>()) swipe->StopSwipe();
    }
  }
}

void BookCameraHold::Hold(const Scene& scene) {
  // A repeated Hold does nothing, so one Release is enough.
  if (_book || !scene.player->flipBook) return;
  _book = scene.player->flipBook;
  _book->HoldCamera(true);
}

void BookCameraHold::Release() {
  if (Ref<IFlipBook> book = std::exchange(_book, nullptr)) book->HoldCamera(false);
}

}  // namespace BookPlayer
