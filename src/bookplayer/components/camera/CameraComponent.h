#pragma once

#include "bookplayer/components/BaseComponent.h"
#include "bookplayer/resources/ScreenOrientationManager.h"
#include "engine/render/view/Camera.h"

namespace BookPlayer {

class PhysicsRaycaster2D;

// The kind "camera": a scene's view, which for a popup also slides in and out.
class CameraComponent : public BaseComponent {
 public:
  using ScreenOrientation = ScreenOrientationManager::ScreenOrientation;

  // Half the visible height at zoom 1.
  static constexpr float POPUP_ZOOM = 17.5f, HUD_POPUP_ZOOM = 15.8f, DEFAULT_ZOOM = 14.5f;

  // How much smaller than its design a windowed popup is drawn: on narrow screens it shrinks, so
  // that it keeps clear of the page's corner buttons; 1 on wide ones.
  static float WindowScale();

  void Initialize(formats::Hashtable data) override;
  void Reset() override;

  float Zoom() const { return zoom; }
  void SetZoom(float value);
  void UpdateZoom(bool animated);

  // Without a render camera these complete at once; in the HUD of popups, never.
  void OpenPopup(Callback<> onComplete = {});
  void HidePopup(Callback<> onComplete = {});

  // In a 3D book, sends the book's camera to this node's pose.
  void UpdatePosition();

  // None when the 3D book's camera or the augmented-reality one serves the scene.
  Ref<Camera> renderCamera;
  Ref<PhysicsRaycaster2D> raycaster;
  ScreenOrientation screenOrientation = ScreenOrientation::Unknown;
  ScreenOrientation defaultScreenOrientation = ScreenOrientation::Unknown;
  float zoom = -1, initialZoom = 1;
  Color backgroundColor = Color::Black;
  // A finger that came down on this scene's objects is still down.
  bool isTouchDown = false;
  bool isOrthographic = true;

  // Perspective in a 3D book: the book's camera shows the scene, and this only steers it.
  bool UsesBookCamera() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLateFrame() override;

  void FollowOrientation() { UpdateZoom(Object().IsActive()); }
  void Slide(bool in, Callback<> onComplete);

  // Where an open popup's camera rests, in the world.
  Vec3 _initialCameraPosition;
  bool _positionUpdateRequired = false;

  ENGINE_COMPONENT(CameraComponent, BaseComponent);
};

}  // namespace BookPlayer
