/*
 * Flips a switch and keeps the others in its group off. A request goes through `Set`, which
 * settles it with an enabled group, and ends in `Switch`, which stores the state, fades the
 * checkmark and tells listeners. Disabled toggles and those that changed group stay in a group's
 * list, so `IsOnHere` tests an entry before it counts.
 */
#include "engine/canvas/controls/Toggle.h"

namespace engine {
namespace {

constexpr float CheckmarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  _group = group;
  if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (Responds()) SetOn(!_isOn);
}

void Toggle::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  ShowCheckmark(0);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark(0);
  JoinGroup();
}

void Toggle::JoinGroup() {
  if (!_group) return;
  // Dropping its own old entry lets a toggle join on every enable without being listed twice; dead
  // entries go along with it.
  std::erase_if(_group->_toggles, [&](const Ref<Toggle>& each) { return !each || each == this; });
  _group->_toggles.push_back(this);
  if (_isOn && _group->IsEnabled()) _group->SwitchOffAllBut(this, true);
}

void Toggle::Set(bool on, bool notify) {
  if (on == _isOn) return;
  if (_group && _group->IsEnabled() && IsActiveAndEnabled()) {
    if (!on && !_group->AllowsSwitchOff()) return;
    // Already, so that those who hear of the old one going off find the new one on.
    _isOn = on;
    if (on) _group->SwitchOffAllBut(this, notify);
    // Listeners called by the group may have destroyed this toggle or set it again, which makes
    // this change out of date.
    if (!IsAlive() || _isOn != on) return;
  }
  Switch(on, notify);
}

void Toggle::Switch(bool on, bool notify) {
  _isOn = on;
  ShowCheckmark(IsActiveAndEnabled() ? CheckmarkFadeSeconds : 0);
  if (notify) ValueChanged(on);
}

void Toggle::ShowCheckmark(float seconds) {
  if (_checkmark) _checkmark->CrossFadeAlpha(_isOn, seconds);
}

bool ToggleGroup::IsOnHere(const Ref<Toggle>& toggle) const {
  return IfEnabled(toggle.Get()) && toggle->_group == this && toggle->IsOn();
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  auto found = std::ranges::find_if(_toggles, [&](const auto& each) { return IsOnHere(each); });
  return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  // Runs over a copy, because a listener may make a toggle join and so alter the list.
  for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
    if (toggle != kept && IsOnHere(toggle)) toggle->Switch(false, notify);
  }
}

}  // namespace engine
