/*
 * Runs the boats' pieces by hand and tells the outcome through Say, which writes to both the log
 * and the label. TouchReport feeds the same Say from the dispatcher's callbacks and stays
 * registered with it while enabled. In mouse mode the dispatcher component is disabled, and
 * OnFrame calls its mouse detection instead.
 */
#include "games/boats/parts/BoatsParts.h"

namespace Boats {

void BoatsParts::Say(std::string text) {
  // Logged first, because the move on the next line gives the text away.
  Log::Info("{}", text);
  if (_label) _label->SetText(std::move(text));
}

void BoatsParts::SetSail() {
  // A boat that is already the current one is left alone, so a second press does not start the run
  // again.
  if (!_boat || BoatDrag::Current() == _boat.Get()) return;
  // Without a set destination the boat runs to the place where it already is.
  Vec3 to = _sailTo ? _sailTo->Position() : _boat->Object().Position();
  _boat->Run(to, {this, [this] { Say("The boat is yours: drag it, or push the sea"); }});
  Say("Setting sail");
}

void BoatsParts::OpenChest() {
  if (!_chest) return;
  if (_chestBox) _chestBox->SetActive(true);
  _chest->canOpen = true;
  _chest->EnabeChest({});
  _chest->OpenChest();
  // The wording follows the chest's own state after the calls above, not the wish to open it.
  Say(_chest->IsEnabled() ? "The chest opens"
                          : "The chest stays shut: the voyage gives no sticker");
}

void BoatsParts::SendSticker() {
  if (!_chest) return;
  if (_chestBox) _chestBox->SetActive(true);
  // Set before the animation starts, so the handler is in place whenever the sticker lands.
  _chest->gotStickerEvent = {this, [this] { Say("The sticker is on the painting"); }};
  _chest->StickerFlyToStickerPositionAnimation();
  Say("The sticker jumps out");
}

void BoatsParts::ToggleMouse() {
  _mouse = !_mouse;
  // The dispatcher's own step reads the fingers; while it is off, this reads the mouse for it.
  if (_dispatcher) _dispatcher->SetEnabled(!_mouse);
  Say(_mouse ? "Touches come as the mouse" : "Touches come as fingers");
}

void BoatsParts::ToggleFrameRate() {
  if (_frameRate) _frameRate->SetEnabled(!_frameRate->IsEnabled());
}

void BoatsParts::OnFrame() {
  if (_mouse && _dispatcher) _dispatcher->MakeDetectionMouse();
}

bool TouchReport::TouchBegan(Vec2 position, int fingerId) {
  // One counter serves all fingers: a second finger coming down sets it back to 0 for the first
  // one too.
  _moves = 0;
  if (_parts) _parts->Say(fmt::format("Finger {} came down", fingerId));
  return true;
}

void TouchReport::TouchEnded(Vec2 position, int fingerId) {
  if (_parts) _parts->Say(fmt::format("Finger {} lifted after {} moves", fingerId, _moves));
}

void TouchReport::TouchCanceled(Vec2 position, int fingerId) {
  if (_parts) _parts->Say(fmt::format("Finger {} was cancelled", fingerId));
}

void TouchReport::TouchClick(Vec2 position, int fingerId) {
  if (_parts) _parts->Say(fmt::format("Finger {} tapped", fingerId));
}

void TouchReport::OnEnable() {
  if (Ref<TouchTargetDispatcher> dispatcher = TouchTargetDispatcher::Instance) {
    dispatcher->AddTargetedDelegate(Ref<ITouchTarget>(this), _priority, true);
  }
}

void TouchReport::OnDisable() {
  if (Ref<TouchTargetDispatcher> dispatcher = TouchTargetDispatcher::Instance) {
    dispatcher->RemoveDelegate(Ref<ITouchTarget>(this));
  }
}

}  // namespace Boats
