// Small pieces of the voyage's scenery, each doing one thing.

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"
#include "ui/widgets/URandom.h"

namespace Boats {

namespace {

constexpr std::string_view IslandAreaTag = "IslandArea";

// Puts `object` `gap` to the right of an island's area that it was placed in.
void ClearOfIsland(SceneObject& object, const Collider& island, float gap) {
  object.SetPosition({island.WorldBounds().max.x + gap, object.Position().y, 0});
}

}  // namespace

// A buoy that landed on an island floats just right of it instead.
class Buoy : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override {
    if (other.Object().Tag() == IslandAreaTag) ClearOfIsland(Object(), other, Gap);
  }
  static constexpr float Gap = 2;
  ENGINE_COMPONENT(Buoy, Component);
};

class CakeOnCollisionPosition : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override {
    if (other.Object().Tag() == IslandAreaTag) ClearOfIsland(Object(), other, _shiftPositionXValue);
  }
  float _shiftPositionXValue = 5;
  ENGINE_COMPONENT(CakeOnCollisionPosition, Component, Fields(_shiftPositionXValue));
};

// A wall or a trigger sized to the screen's shape: one width for squarer screens, one for wider.
class ColliderSize : public Component {
  void OnFirstFrame() override {
    auto box = GetComponent<BoxCollider>();
    if (!box) return;
    const float aspect = Screen::Aspect();
    if (aspect >= Squarest && aspect <= Middle) {
      box->SetSize({XSize4x3, box->Size().y});
    } else if (aspect >= Middle && aspect <= Widest) {
      box->SetSize({XSize16x9, box->Size().y});
    }
  }
  static constexpr float Squarest = 1.3f, Middle = 1.73f, Widest = 2.3f;
  float XSize4x3 = 0, XSize16x9 = 0;
  ENGINE_COMPONENT(ColliderSize, Component, Fields(XSize4x3, XSize16x9));
};

// While the child sails nobody touches the screen for a while; it must not go dark.
class ScreenSleepBlocker : public Component {
  void OnCreate() override { Device::KeepsScreenAwake() = true; }
  ENGINE_COMPONENT(ScreenSleepBlocker, Component);
};

// A drummer crab plays one of its beats, never the first (its rest), each time it starts again.
class CrabDrummerRandom : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    _randomIndex = Random::Range(1, std::max(animationCount, 2));
    animator.SetInt(parameter, _randomIndex);
  }

 private:
  std::string parameter = "RandomAnimation";
  int animationCount = 3;
  int _randomIndex = 1;
  ENGINE_TYPE(CrabDrummerRandom, StateBehaviour, Fields(parameter, (animationCount, AtLeast(2))));
};

// The hamster with the ketchup: its animations call its squeaks, never one twice in a row.
class HamsterKetchupController : public Component {
 public:
  void RandomSound() {
    if (_audioClips.empty() || !_audioSource || !_random) return;
    _audioSource->Stop();
    _audioSource->SetClip(_audioClips.at(_random->Next()));
    _audioSource->Play();
  }
  void EnableAudioSourceFromAnimation() {
    if (_audioSource) _audioSource->SetEnabled(true);
  }
  void DisableAudioSourceFromAnimation() {
    if (_audioSource) _audioSource->SetEnabled(false);
  }

 private:
  void OnFirstFrame() override { _random.emplace(0, static_cast<int>(_audioClips.size()) - 1); }

  Ref<AudioSource> _audioSource;
  std::vector<std::shared_ptr<AudioClip>> _audioClips;
  std::optional<URandom> _random;

  ENGINE_COMPONENT(HamsterKetchupController, Component, Fields(_audioSource, _audioClips),
                   Operations(RandomSound, EnableAudioSourceFromAnimation,
                              DisableAudioSourceFromAnimation));
};

}  // namespace Boats
