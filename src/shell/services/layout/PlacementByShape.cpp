// Components that place their object according to the screen's shape.
#include "engine/canvas/RectTransform.h"
#include "shell/services/layout/ScreenClasses.h"
#include "ui/widgets/ScreenShape.h"

class YValueController : public Component {
 public:
  // The "wide" value is the one for 4:3.
  float GetYValue() const {
    bool isFourToThree = GameUtils::GetAspectRatio() == GameUtils::GameAspectRatio::FourToThree;
    return isFourToThree ? _wideScreenYValue : _regularScreenYValue;
  }

 private:
  void OnFirstFrame() override { Object().SetPosition({Object().Position().x, GetYValue(), 0}); }

  float _regularScreenYValue = 0, _wideScreenYValue = 0;

  ENGINE_COMPONENT(YValueController, Component, Fields(_regularScreenYValue, _wideScreenYValue));
};

class RectTransformPositionSetterByAspectRatio : public Component {
  void OnCreate() override {
    const Vec2 byRatioType[] = {_vgaPosition, _hdPosition, _hdPlusPosition, _hdPlusPlusPosition};
    Vec2 position =
        byRatioType[static_cast<int>(VezodOdod::Core::Utils::ScreenRatio::ScreenRatio().Type)];
    SceneObject& target = _targetTransform ? *_targetTransform : Object();
    if (_anchoredPosition) return RectTransform::Of(target).SetAnchoredPosition(position);
    target.SetPosition({position, 0});
  }

  // Its own object by default.
  Ref<SceneObject> _targetTransform;
  // Otherwise the positions are in the world.
  bool _anchoredPosition = false;
  Vec2 _vgaPosition, _hdPosition, _hdPlusPosition, _hdPlusPlusPosition;

  ENGINE_COMPONENT(RectTransformPositionSetterByAspectRatio, Component,
                   Fields(_targetTransform, _anchoredPosition, _vgaPosition, _hdPosition,
                          _hdPlusPosition, _hdPlusPlusPosition));
};

namespace Common {

// Keeps a panel clear of the notch on the widest screens.
class EmulateSafeArea : public Component {
  void OnFirstFrame() override {
    if (Cars2::_Utils::CurrentScreenType() != Cars2::_Utils::ScreenType::Type19_5x9) return;
    panel->SetSizeDelta(panel->SizeDelta() - Vec2(Margin, 0));
    panel->SetAnchoredPosition(panel->AnchoredPosition() + Vec2(Margin / 2, 0));
  }

  static constexpr float Margin = 540;

  Ref<RectTransform> panel;

  ENGINE_COMPONENT(EmulateSafeArea, Component, Fields(panel));
};

}  // namespace Common
