// The garage's wheels: a platform shows a row of them; the child pulls one onto a wheel spot of the
// car, where the spot's placeholder fades while the wheel hovers, and on release the spot takes the
// wheel's picture, collider and children and the car records its key. A wheel let go elsewhere
// drops out of the screen. Each wheel serves once; the platform brings a fresh copy.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"
#include "games/cars/car/CarView.h"

namespace Cars {

class FixSizeTrack;
class HeroAnimation;
class WheelPlatform;

// On a wheel spot of a car.
class WheelDropCell : public Component {
 public:
  WheelPosition wheelPosition = WheelPosition::Front;
  float defaultWheelScale = 1;
  // On a tracked car: the belt, refitted around each wheel dropped here.
  Ref<FixSizeTrack> fixSizeTrack;

  // A wheel hovers: the placeholder and what shows on it fade out and stop.
  void OnWheelEnter();
  void OnWheelExit();
  void OnDrop(SceneObject& wheel, const std::string& wheelKey);
  void ResetRotationOfWheel();
  void FreezeByX();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Show(bool shown);

  Ref<SpriteRenderer> _wheelSprite;
  float _defaultRadiusSize = 0;
  Ref<CircleCollider> _wheelCollider2D;
  bool _subscribed = false;

  ENGINE_COMPONENT(WheelDropCell, Component, Fields(wheelPosition, defaultWheelScale, fixSizeTrack),
                   Operations(ResetRotationOfWheel, FreezeByX));
};

// On every wheel or runner that a platform offers.
class DraggableWheel : public Component,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public PointerClickHandler {
 public:
  std::string wheelKey;
  bool isSkiing = false;
  float percentOfScale = 0.3f;
  float visualPercentOfScale = 0;
  float yOffset = 1;
  TemplateKey wheelReference;

  // On a 4:3 screen, or whatever the screen when `ignoreScreenType`, the wheel takes the
  // platform's display size.
  void ChangeWheelScale(bool canChange, bool ignoreScreenType);
  void OnDropCellEnter(Vec3 scale);
  void OnDropCellExit();
  bool IsDragged() const { return _canDrag; }

  // The first spot within a wheel's reach of `position`.
  static Ref<WheelDropCell> SpotAt(Vec3 position);
  static void ResetAllSpots();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnBeginDrag(PointerEvent&) override;
  void OnDrag(PointerEvent&) override;
  void OnEndDrag(PointerEvent&) override;
  // A tap, which pulls nothing, bounces the wheel where it stands, with its thump.
  void OnPointerClick(PointerEvent&) override;
  void StopBounce();
  void OnFocus(bool focused) override;
  void Follow();
  void Drop();
  void KillTweens();

  bool _canChangeScale = false;
  float _scale = 100, _yPos = 70;

  bool _isOver = false, _canDrag = false;
  Ref<WheelDropCell> _currentDropCell;
  Vec3 _startScale{1};
  Ref<WheelPlatform> _wheelPlatform;
  Ref<HeroAnimation> _heroInCar;
  Tween _move, _scaleTween, _bounce;
  Vec3 _restScale{1};

  ENGINE_COMPONENT(DraggableWheel, Component,
                   Fields(wheelKey, isSkiing, percentOfScale, visualPercentOfScale, yOffset,
                          wheelReference, _canChangeScale, _scale, _yPos));
};

// The parent of one row of wheels: it replaces each wheel taken with a fresh copy that pops up.
class WheelPlatform : public Component {
 public:
  void CreateNewWheel(SceneObject& wheel, const TemplateKey& wheelReference);
  void PopIn(Callback<> onComplete);
  void PopUp(Callback<> onComplete);

 private:
  void OnDestroy() override { _pop.Kill(); }

  float _platformStartYPosition = 0;
  Vec3 _wheelStartPosition{0};
  Tween _pop;
  [[maybe_unused]] bool _popping = false;

  ENGINE_COMPONENT(WheelPlatform, Component);
};

}  // namespace Cars
