#pragma once

#include <vector>

#include "engine/canvas/controls/Selectable.h"

namespace engine {

class ToggleGroup;

// A switch that a tap flips. Its `checkmark` shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  // The last one that is on in a group stays on, unless the group allows otherwise.
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  Ref<ToggleGroup> Group() const { return _group; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(PointerEvent& event) override;
  void OnFieldsChanged() override;

  Event<bool> ValueChanged;

 protected:
  void OnEnable() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void Switch(bool on, bool notify);
  void JoinGroup();
  void ShowCheckmark(float seconds);

  bool _isOn = false;
  Ref<Graphic> _checkmark;
  Ref<ToggleGroup> _group;

  ENGINE_COMPONENT(Toggle, Selectable, Fields(_isOn, _checkmark, _group, ValueChanged),
                   Operations(SetOn, SetOnSilently));
};

// Keeps at most one of the enabled toggles that name it on.
class ToggleGroup : public Component {
 public:
  bool AllowsSwitchOff() const { return _allowSwitchOff; }
  void SetAllowsSwitchOff(bool allows) { _allowSwitchOff = allows; }

  // The first that is on, or none.
  Ref<Toggle> ActiveToggle() const;
  void SetAllOff() { SwitchOffAllBut(nullptr, true); }

 private:
  friend class Toggle;

  bool IsOnHere(const Ref<Toggle>& toggle) const;
  void SwitchOffAllBut(const Toggle* kept, bool notify);

  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;

  ENGINE_COMPONENT(ToggleGroup, Component, Fields(_allowSwitchOff), Operations(SetAllOff));
};

}  // namespace engine
