#pragma once

#include "content/items/SecondaryPlatforms.h"
#include "engine/physics/Physics.h"
#include "ui/scroll/Content.h"
#include "ui/scroll/ScrollInput.h"

namespace Common::ContentPackDownload {

// The colouring menu's scroll.
struct IColoringMainScroll {
  // Plays that platform's animation and opens its pages.
  virtual void TapToPlatform(int id) = 0;
};

// One section in the colouring menu's row. A tap centres it, and a tap at the centre opens it.
class ColoringGamePlatform : public BaseSecondaryMenuGamePlatform,
                             public VelmoCore::Scroll::IContentView {
 public:
  void SetColliderState(bool on) { _collider->SetEnabled(on); }
  // The object that carries the colouring menu's animation of this platform.
  Ref<SceneObject> PlatformAnimation() const { return _platformAnimation; }
  int GetObjectID() const { return _objectId; }
  // Centred, a tap opens its section.
  bool CanOpenSection() const { return canOpenSection; }

  void SetIdOfObject(int id) override { _objectId = id; }
  void OnStartScroll() override;
  void OnEndScroll() override { SetColliderState(true); }
  void OnCenterPosition() override;
  void SubscribeToTap(TapHandler handler) override { TapTheContentHandle = handler; }
  Ref<SceneObject> GetTransform() override { return Object(); }

  Event<> LoadStarted;

 private:
  static constexpr float CentreSeconds = 0.5f;

  void OnStarted() override;
  void OnItemClicked() override;
  void OnItemDownloaded() override;
  void OnSceneLoadInvoked() override;

  Ref<SceneObject> _platformAnimation;
  Ref<IColoringMainScroll> _coloringMainScroll;
  Ref<Collider> _collider;
  bool canOpenSection = false;
  TapHandler TapTheContentHandle;
  Ref<VelmoCore::Scroll::ScrollInput> _scrollInput;
  int _objectId = 0;

  ENGINE_COMPONENT(ColoringGamePlatform, BaseSecondaryMenuGamePlatform,
                   Fields(_platformAnimation, _coloringMainScroll, _collider, LoadStarted));
};

}  // namespace Common::ContentPackDownload
