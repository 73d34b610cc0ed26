/*
 * Derives one of three states from the finger, the interactable switch and the canvas groups, and
 * shows it as a tint and, on an image, a sprite. Pointer handlers only note which finger is down
 * and whether it is over the control; `Refresh` then works out the state afresh and calls
 * `ShowState` only if it differs from `_shown`.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::EffectOn(&Object()).interactable;
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  Refresh();
}

Selectable::State Selectable::GetState() const {
  if (!IsActiveAndEnabled()) return State::Normal;
  if (!IsInteractable()) return State::Disabled;
  return _finger && _isInside ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEvent& event) {
  // Set before `NoteInside`, which ignores any finger but this one. A later finger takes over from
  // an earlier one.
  _finger = event.pointerId;
  NoteInside(event, true);
}

void Selectable::OnPointerUp(PointerEvent& event) {
  if (_finger == event.pointerId) _finger.reset();
  Refresh();
}

void Selectable::NoteInside(const PointerEvent& event, bool inside) {
  if (_finger == event.pointerId) _isInside = inside;
  Refresh();
}

void Selectable::OnEnable() {
  UiComponent::OnEnable();
  // No fade here, so a control that starts out disabled does not flash its normal look.
  if (_shown = GetState(); _shown != State::Normal) ShowState(_shown, 0);
}

void Selectable::OnDisable() {
  _finger.reset();
  if (std::exchange(_shown, State::Normal) != State::Normal) ShowState(_shown, 0);
}

void Selectable::Refresh() {
  if (State state = GetState(); std::exchange(_shown, state) != state) {
    ShowState(state, _fadeSeconds);
  }
}

void Selectable::ShowState(State state, float seconds) {
  Ref<Graphic> target = TargetGraphic();
  if (!target) return;
  // In the order of `State`.
  int index = static_cast<int>(state);
  target->CrossFadeTint(std::array{Color::White, _pressedTint, _disabledTint}[index], seconds);
  if (auto image = target.As<UiImage>()) {
    image->SetOverrideSprite(
        std::array{std::shared_ptr<Sprite>(), _pressedSprite, _disabledSprite}[index]);
  }
}

}  // namespace engine
