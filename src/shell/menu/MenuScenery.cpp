// What turns about the world's hub besides the ring. Each piece is a pivot there, switched off
// while it is far from the top.
#include "ui/scroll/ScrollDirection.h"

using VelmoCore::Scroll::ScrollDirection::AngleOf;

namespace {

// Objects assigned by hand win; the children are taken only when the list is empty.
void DefaultToChildren(std::vector<Ref<SceneObject>>& objects, const SceneObject& parent) {
  if (!objects.empty()) return;
  for (Ref<SceneObject> child : parent.Children()) objects.push_back(child);
}

}  // namespace

// A far layer, which follows the ring more slowly.
class FollowMainMenuScrollContent : public Component {
 public:
  void OnUpdateContentPosition() {
    float angle = AngleOf(*_followContent);
    // Measures the change in distance from the top, signed by the side. From 10 to 14 the step is
    // 4, and with a smoother of 0.2 the layer turns 0.8 degrees. A reading that flips from 179 to
    // -179 gives 0 instead of a leap of -358.
    float step = (angle >= 0 ? 1 : -1) * (std::abs(angle) - std::abs(_lastAngle));
    _currentContent->SetAngles({0, 0, AngleOf(*_currentContent) + smoother * step});
    // Starts at 0, so the first update counts the whole angle from the top as its step.
    _lastAngle = angle;
    ShowNearObjects();
  }

 private:
  void OnFirstFrame() override {
    DefaultToChildren(_followObjects, *_currentContent);
    // Sets visibility before any scrolling, which would otherwise be the first thing to do so.
    ShowNearObjects();
  }

  void ShowNearObjects() {
    for (const auto& object : _followObjects) {
      object->SetActive(std::abs(AngleOf(*object)) < _tresholdAngle);
    }
  }

  Ref<SceneObject> _followContent, _currentContent;
  float _tresholdAngle = 90;
  std::vector<Ref<SceneObject>> _followObjects;
  float smoother = 0.2f;
  float _lastAngle = 0;

  ENGINE_COMPONENT(FollowMainMenuScrollContent, Component,
                   Fields(_followContent, _currentContent, _tresholdAngle, _followObjects,
                          smoother),
                   Operations(OnUpdateContentPosition));
};

// Turns each cloud about the hub without end, independently of the ring.
class CloudMoveMainMenu : public Component {
  void OnFirstFrame() override {
    DefaultToChildren(clouds, Object());
    for (Ref<SceneObject> cloud : clouds) {
      // The turn is relative, so clouds keep their spacing. At 360 degrees in 400 s a cloud moves
      // 0.9 degrees a second, and is visible for the 160 degrees around the top, about 178 s of
      // each turn.
      Tweens::Rotate(cloud, {0, 0, 360}, SecondsPerTurn)
          .Relative()
          .Ease(Ease::Linear)
          .Loops(Forever)
          .OnUpdate(this, [cloud] { cloud->SetActive(std::abs(AngleOf(*cloud)) <= VisibleAngle); });
    }
  }

  void OnDestroy() override {
    // The tweens loop forever and would not end by themselves.
    for (const auto& cloud : clouds) Tweens::Kill(cloud);
  }

  static constexpr float SecondsPerTurn = 400, VisibleAngle = 80;

  std::vector<Ref<SceneObject>> clouds;

  ENGINE_COMPONENT(CloudMoveMainMenu, Component, Fields(clouds));
};
