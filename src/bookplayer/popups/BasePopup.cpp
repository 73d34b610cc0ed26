#include "bookplayer/popups/BasePopup.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/BookActions.h"
#include "bookplayer/model/Scene.h"

namespace BookPlayer {
namespace {

const PopupKind<CustomPopup> custom("custom");

}  // namespace

void BasePopup::PopupComplete() {
  Ref<CustomCompleteAction> waiting = scene->FindAction<CustomCompleteAction>(
      [](const CustomCompleteAction& action) { return action.isActive; });
  if (waiting) return waiting->Complete();
  scene->player->HidePopup({}, true);
}

std::string BasePopup::GetAudioKey(const Value& value) const {
  return LocalizedKey(value, scene->player->locale);
}

}  // namespace BookPlayer
