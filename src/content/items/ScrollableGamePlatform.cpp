/*
 * Lets a list hold an item with no pack behind it, by ignoring the ID and the tap handler it is
 * given. Starting a scroll turns its collider, sound and animator off, and reaching the centre
 * turns them on again.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "ui/scroll/Content.h"

namespace Common::ContentPackDownload {

// An item of a list that stands for no pack. It moves, sounds and takes taps only at the centre.
class ScrollableGamePlatform : public Component, public VelmoCore::Scroll::IContentView {
  void SetIdOfObject(int) override {}
  void SubscribeToTap(TapHandler) override {}
  Ref<SceneObject> GetTransform() override { return Object(); }
  void OnEndScroll() override { _collider->SetEnabled(false); }

  void OnStartScroll() override {
    _collider->SetEnabled(false);
    _audioSource->Stop();
    _audioSource->SetEnabled(false);
    // Starts at 1 to leave the base layer its weight.
    for (int layer = 1; layer < _animator->LayerCount(); ++layer) {
      _animator->SetLayerWeight(layer, 0);
    }
    // The reset comes before the disabling, so that the item does not stay frozen part way through
    // an animation.
    if (_animator->IsActiveAndEnabled()) _animator->Play("Default");
    _animator->Rebind();
    _animator->SetEnabled(false);
  }

  void OnCenterPosition() override {
    _collider->SetEnabled(true);
    _audioSource->SetEnabled(true);
    _animator->SetEnabled(true);
    // Keeps x and y and changes only z.
    Object().SetPosition(Vec3(Vec2(Object().Position()), FrontZ));
  }

  static constexpr float FrontZ = -0.1f;

  Ref<Collider> _collider;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(ScrollableGamePlatform, Component, Fields(_collider, _audioSource, _animator));
};

}  // namespace Common::ContentPackDownload
