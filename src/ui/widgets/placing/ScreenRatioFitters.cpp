// Components that, whenever they are enabled, apply what was prepared for the screen's shape.
#include "engine/canvas/RectTransform.h"
#include "ui/widgets/ScreenShape.h"

namespace {

// The first for this screen, or null.
template <class Variant>
const Variant* ForThisScreen(const std::vector<Variant>& variants) {
  auto found =
      std::ranges::find(variants, ScreenAspect::GetScreenType(), &Variant::_screenAspectType);
  return found == variants.end() ? nullptr : &*found;
}

}  // namespace

namespace VezodOdod::Core::Utils::ScreenRatio {

struct PositionByScreenRatio {
  ScreenAspectType _screenAspectType = ScreenAspectType::VGA;
  // In the world.
  Vec3 _position;
  // A marker to take the position from.
  Ref<SceneObject> _transform;

  void TransformToPosition() { _position = _transform->Position(); }

  ENGINE_RECORD(PositionByScreenRatio, Fields(_screenAspectType, _position, _transform));
};

struct ObjectPositionsByScreenRatio {
  Ref<SceneObject> _sceneObject;
  std::vector<PositionByScreenRatio> _positionByScreenRatio;

  ENGINE_RECORD(ObjectPositionsByScreenRatio, Fields(_sceneObject, _positionByScreenRatio));
};

// From the anchors to the edges, so `Right` and `Top` are negative inwards.
struct RectBoundPositions {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;

  ENGINE_RECORD(RectBoundPositions, Fields(Left, Right, Top, Bottom));
};

struct RectByScreenRatio {
  ScreenAspectType _screenAspectType = ScreenAspectType::VGA;
  // A marker to take the bounds from.
  Ref<RectTransform> _uiRect;
  RectBoundPositions _rectBoundPositions;

  void CacheRect() {
    Vec2 low = _uiRect->OffsetMin(), high = _uiRect->OffsetMax();
    _rectBoundPositions = {low.x, high.x, high.y, low.y};
  }

  ENGINE_RECORD(RectByScreenRatio, Fields(_screenAspectType, _uiRect, _rectBoundPositions));
};

struct RectLayoutsByScreenRatio {
  Ref<RectTransform> _uiRect;
  std::vector<RectByScreenRatio> _rectByScreenRatios;

  ENGINE_RECORD(RectLayoutsByScreenRatio, Fields(_uiRect, _rectByScreenRatios));
};

class UIScreenRatioFitter : public Component {
  void OnEnable() override {
    for (const auto& [rect, variants] : _rectLayoutsByScreenRatio) {
      if (const RectByScreenRatio* variant = ForThisScreen(variants)) {
        const RectBoundPositions& bounds = variant->_rectBoundPositions;
        rect->SetOffsets({bounds.Left, bounds.Bottom}, {bounds.Right, bounds.Top});
      }
    }
  }

  std::vector<RectLayoutsByScreenRatio> _rectLayoutsByScreenRatio;

  ENGINE_COMPONENT(UIScreenRatioFitter, Component, Fields(_rectLayoutsByScreenRatio));
};

}  // namespace VezodOdod::Core::Utils::ScreenRatio

namespace VezodOdod::Core::Utils {

class ScreenRatioFitter : public Component {
  void OnEnable() override {
    for (const auto& [object, variants] : _objectPositionsByScreenRatio) {
      if (const auto* variant = ForThisScreen(variants)) object->SetPosition(variant->_position);
    }
  }

  std::vector<ScreenRatio::ObjectPositionsByScreenRatio> _objectPositionsByScreenRatio;

  ENGINE_COMPONENT(ScreenRatioFitter, Component, Fields(_objectPositionsByScreenRatio));
};

}  // namespace VezodOdod::Core::Utils
