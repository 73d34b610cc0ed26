// Shows a size's unit only beside a number: a row whose size is not known yet, as offline before
// its first probe, shows nothing rather than a unit alone.
#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"

namespace UI::Settings {

class SizeUnit : public Component {
 private:
  void OnLateFrame() override {
    if (!_number || !_unit) return;
    bool shown = !Trim(_number->GetText()).empty();
    if (_unit->IsActiveSelf() != shown) _unit->SetActive(shown);
  }

  Ref<Text> _number;
  Ref<SceneObject> _unit;

  ENGINE_COMPONENT(SizeUnit, Component, Fields(_number, _unit));
};

}  // namespace UI::Settings
