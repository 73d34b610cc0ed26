/*
 * Holds a popup's entries in the book's drawing order with the player's manager while the popup is
 * enabled, and ends a won game by completing the scene's active custom action or, if none is
 * active, by hiding the popup.
 */
#include "bookplayer/popups/BasePopup.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/BookActions.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/RenderOrderManager.h"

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

std::unique_ptr<RenderOrder> BasePopup::MakeRenderOrder(int order, Callback<int> onUpdate) {
  auto entry = std::make_unique<RenderOrder>(order, onUpdate);
  _renderOrders.push_back(entry.get());
  // An entry made after the popup was enabled would otherwise wait, unregistered, for the next
  // OnEnable.
  if (IsActiveAndEnabled()) OnEnable();
  return entry;
}

void BasePopup::OnEnable() {
  Ref<RenderOrderManager> manager =
      scene && scene->player ? scene->player->renderOrderManager : nullptr;
  if (!manager) return;
  for (const Ref<RenderOrder>& entry : _renderOrders) {
    // MakeRenderOrder can bring the same entries here again, so each is taken out before it is put
    // in.
    manager->UnRegister(entry);
    manager->Register(entry);
  }
}

void BasePopup::OnDisable() {
  Ref<RenderOrderManager> manager =
      scene && scene->player ? scene->player->renderOrderManager : nullptr;
  if (!manager) return;
  for (const Ref<RenderOrder>& entry : _renderOrders) manager->UnRegister(entry);
}

std::string BasePopup::GetAudioKey(const Value& value) const {
  return LocalizedKey(value, scene->player->locale);
}

}  // namespace BookPlayer
