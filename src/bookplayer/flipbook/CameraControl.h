#pragma once

#include "bookplayer/flipbook/Cover.h"
#include "engine/render/view/Camera.h"

namespace BookPlayer::FlipBook {

using CameraView = IFlipBook::CameraView;

// The camera over the 3D book. It looks down on flat pages (`Top`) and from the front at a scene
// that stands up from the book (`Front`), moving between the two in a second. In front, a drag
// tilts the view a little, and it springs back when let go. The rig is a chain: the wrapper,
// placed around the book; the camera, smoothed towards what others ask; the rotator, which carries
// the tilt; and the ray camera, which draws the book and casts the rays of touches.
class CameraControl : public Component {
 public:
  static constexpr float MoveSeconds = 1;

  CameraView GetCameraView() const { return _cameraView; }
  // A view it has already starts no move.
  void SetCameraView(CameraView view);

  Ref<Cover> cover;
  Ref<SceneObject> cameraWrapper, cameraTransform, rotator;
  Ref<Camera> rayCamera;

  // The device is held level here, so the sway has nothing to follow; it stays ready for a sensor.
  bool accelerometerEnabled = true;
  bool moveByHandEnabled = true;
  // Drags of the page's own objects under way; no tilting meanwhile.
  int freezeMoveByHand = 0;
  // Moves of the camera under way, its own and those that pages ask for.
  int cameraMoving = 0;
  Vec3 targetPosition, internalPosition;
  Quat targetRotation{1, 0, 0, 0}, internalRotation{1, 0, 0, 0};

 private:
  struct ViewPose {
    Vec3 position, lookAt;
    float swayAngle, weight;
  };
  static constexpr ViewPose TopView{{0, 71.7f, -2.9f}, {0, 1.7f, -2.9f}, 0, 0};
  // The top view of a screen of that shape: further up on a narrow one, where the book would fill
  // the width and reach under the display's corner buttons.
  static ViewPose TopViewFor(float aspect);
  // The front view of a screen of 16:9 or wider, and of one of 4:3. The page's words lie flat on
  // the book and shrink with the angle at which the camera meets it. On a narrow screen the book
  // would fill the width and reach under the page arrows, so the camera stands further back, and
  // there is height to spare for a steeper look.
  static constexpr ViewPose WideFrontView{{0, 35.4f, -69.2f}, {0, 11.2f, -2.4f}, 20, 1};
  static constexpr ViewPose NarrowFrontView{{0, 65, -75}, {0, 9, -2}, 20, 1};
  static constexpr float NarrowAspect = 4.f / 3, WideAspect = 16.f / 9;
  // Between the two front views, by the screen's shape.
  static ViewPose FrontView(float aspect);
  static constexpr Vec3 BookCentre{0, 3.75f, -1.7f};

  void OnCreate() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void MoveCamera(const ViewPose& pose);
  void StepMove(float f);
  void Smooth(float dt);
  void Sway(float dt);
  void Tilt();
  void EndDrag();

  Vec3 lookAt{0, 2, -3.31f};
  Vec3 cameraRotaion{0};
  Vec3 cameraTargetRotation{0};
  Vec3 targetAcc{0}, currentAcc{0};
  float accCurAngle = 0, accTargetAngle = 0, accelerationValue = 0;
  CameraView _cameraView = CameraView::None;
  ViewPose _frontView = WideFrontView, _topView = TopView;
  Vec2 rotDragPosition;
  Vec3 pressCameraTargetRotation{0};
  bool isRotDrag = false, isRotDraging = false;

  // Where a move starts from.
  struct MoveStart {
    float distance, angle, targetDistance, targetAngle, weight, swayAngle;
    Vec3 lookAt;
    const ViewPose* pose;
  } _move{};

  ENGINE_COMPONENT(CameraControl, Component,
                   Fields(cover, cameraWrapper, cameraTransform, rotator, rayCamera));
};

}  // namespace BookPlayer::FlipBook
