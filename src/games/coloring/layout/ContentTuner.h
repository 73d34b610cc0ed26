// Fits the menu's scrolling row to the shape of the screen: how far it scrolls, where it starts,
// and the row it carries.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/colliders/Collider.h"
#include "games/coloring/layout/CameraHandOver.h"
#include "games/coloring/layout/Layout.h"
#include "kit/Config.h"

namespace Coloring {

// In world coordinates: where the content starts, and its two ends.
struct ContentTunerDataItem {
  RatioType _screenType = RatioType::VGA;
  Vec2 _startPosition, _leftBorder, _rightBorder;

  RatioType GetRatioType() const { return _screenType; }
  RatioType ScreenType() const { return _screenType; }
  Vec2 StartPosition() const { return _startPosition; }
  Vec2 LeftBorder() const { return _leftBorder; }
  Vec2 RightBorder() const { return _rightBorder; }

  ENGINE_RECORD(ContentTunerDataItem,
                Fields(_screenType, _startPosition, _leftBorder, _rightBorder));
};

class ContentTunerData : public ConfigAsset {
 public:
  std::optional<ContentTunerDataItem> GetCurrentContentTunerDataItem() const;

 private:
  std::vector<ContentTunerDataItem> _contentTunerDataItems;

  ENGINE_TYPE(ContentTunerData, ConfigAsset, Fields(_contentTunerDataItems));
};

// With the camera it is given, sizes the scroll view's content to span the class's two borders,
// hangs the row on it, and moves it to the class's start.
class ContentTuner : public Component, public CameraReceiver {
 public:
  void SetValue(Ref<Camera> camera) override { _camera = camera; }
  void ConfigureContent();
  Ref<SceneObject> TargetObject() const { return _targetObject; }

 private:
  Ref<RectTransform> _scrollContent;
  Ref<SceneObject> _targetObject;
  kit::Config<ContentTunerData> _contentTunerData;
  Ref<BoxCollider> _collider2D;
  Vec3 _contentPosition{0, 0, -1};
  Ref<Camera> _camera;
  std::optional<ContentTunerDataItem> _currentContentTunerDataItem;

  ENGINE_COMPONENT(ContentTuner, Component,
                   Fields(_scrollContent, _targetObject, _contentTunerData, _collider2D,
                          _contentPosition),
                   Operations(SetValue, ConfigureContent));
};

}  // namespace Coloring
