// Things on the sea that answer the boat and its hero.

#include "core/signals/SceneTransition.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/voyage/VoyageShared.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Boats {

namespace {
constexpr std::string_view BoatTag = "Boat";
}

// A cake floating on the sea: the boat's bow sends it splashing to the side the boat comes from,
// and the hero gets it in the face.
class CakeSplash : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override {
    if (other.Object().Name() != _eatTrigger) return;
    BoatDrag* boat = BoatDrag::Current();
    const bool left = boat && boat->Rigid() && boat->Rigid()->Velocity().x < 0;
    if (const auto& splash = left ? splashLeft : splashRight) splash->Play();
    if (_cakeAnimator) {
      _cakeAnimator->SetEnabled(true);
      _cakeAnimator->PlayFrom(_cake, 0, 0);
    }
    if (Hero* hero = Hero::Current()) hero->Cake();
    if (Fenra::Common::SoundsPlayer::Instance && cakeSound) {
      Fenra::Common::SoundsPlayer::Instance->PlaySoundOneShot(cakeSound, _splashVol);
    }
  }
  void OnDisable() override {
    if (_cakeAnimator) _cakeAnimator->SetEnabled(false);
  }

  static constexpr std::string_view _eatTrigger = "EatTrigger", _cake = "TortInBoats";

  Ref<ParticleSystem> splashRight, splashLeft;
  float _splashVol = 0.8f;
  std::shared_ptr<AudioClip> cakeSound;
  Ref<Animator> _cakeAnimator;

  ENGINE_COMPONENT(CakeSplash, Component,
                   Fields(splashRight, splashLeft, (_splashVol, Between(0, 1)), cakeSound,
                          _cakeAnimator));
};

// A whale's back: the hero has fun while the boat rides it.
class HeroWhaleFun : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider& other) override {
    if (other.Object().Tag() == _boatTag && Hero::Current()) Hero::Current()->EnableWhaleFun();
  }
  void OnTriggerExit(Collider& other) override {
    if (other.Object().Tag() == _boatTag && Hero::Current()) Hero::Current()->DisableWhaleFun();
  }
  std::string _boatTag{BoatTag};
  ENGINE_COMPONENT(HeroWhaleFun, Component, Fields(_boatTag));
};

// What may be collected on the sea goes away while an island is open.
class CollectibleObjectDisabler : public Component {
  void OnFirstFrame() override {
    IslandShared::onOpenAction.Add(this, &CollectibleObjectDisabler::DisableObjects);
    IslandShared::onCloseAction.Add(this, &CollectibleObjectDisabler::EnableObjects);
  }
  void OnDestroy() override {
    IslandShared::onOpenAction.RemoveAllOf(this);
    IslandShared::onCloseAction.RemoveAllOf(this);
  }
  void DisableObjects() {
    if (_objects) _objects->SetActive(false);
  }
  void EnableObjects() {
    if (_objects) _objects->SetActive(true);
  }
  Ref<SceneObject> _objects;
  ENGINE_COMPONENT(CollectibleObjectDisabler, Component, Fields(_objects));
};

// Waves that run along a strip: its picture slides, one `speed` of its width a frame.
class WaveMover : public Component {
  void OnCreate() override {
    if (auto renderer = GetComponent<Renderer>()) _material = &renderer->OwnMaterial();
  }
  void OnFrame() override {
    if (!_material) return;
    _textureOffset.x += speed;
    if (_textureOffset.x >= 1) _textureOffset.x = 0;
    _material->SetTextureOffset(_textureOffset);
  }
  float speed = 0.01f;
  Material* _material = nullptr;
  Vec2 _textureOffset{1, 1};
  ENGINE_COMPONENT(WaveMover, Component, Fields(speed));
};

// A sound that rises in pitch as the boat nears a height: a whale's song, a bell in the deep.
class AddPitchOverDistance : public Component {
  void OnFirstFrame() override {
    if (source) source->SetPitch(startPitch);
    if (!target && BoatDrag::Current()) target = Ref<SceneObject>(&BoatDrag::Current()->Object());
  }
  void OnFrame() override {
    if (!source || !maxSoundPosition || !target) return;
    // Across, the pitch falls off with the distance as it does below the reference.
    distance = horizontalDistance ? -std::abs(target->Position().x - maxSoundPosition->Position().x)
                                  : target->Position().y - maxSoundPosition->Position().y;
    source->SetPitch(distance >= 0
                         ? maxPitch
                         : std::clamp(pitchMultiplier / std::abs(distance), startPitch, maxPitch));
  }
  Ref<AudioSource> source;
  float startPitch = 0.2f, maxPitch = 0.7f, pitchMultiplier = 2;
  Ref<SceneObject> target, maxSoundPosition;
  bool horizontalDistance = true;
  float distance = 0;
  ENGINE_COMPONENT(AddPitchOverDistance, Component,
                   Fields(source, startPitch, maxPitch, pitchMultiplier, target, maxSoundPosition,
                          horizontalDistance));
};

// An island's rope, drawn wider while it holds the boat.
class CurvedLineWidthManager : public Component {
 public:
  void IncreaseLineWidth() { SetWidth(_targetWidth); }
  void ResetLineWidth() { SetWidth(_defaultwidth); }

 private:
  void OnFirstFrame() override {
    if (auto line = GetComponent<LineRenderer>()) _defaultwidth = line->EndWidth();
    IncreaseLineWidth();
    SceneTransition::OnBoatsLoaded.Add(this, &CurvedLineWidthManager::ResetLineWidth);
  }
  void OnDestroy() override { SceneTransition::OnBoatsLoaded.RemoveAllOf(this); }
  void SetWidth(float width) {
    if (auto line = GetComponent<LineRenderer>()) {
      line->SetWidth(width);
      line->SetWidthCurve(Curve::Linear(1, 1));
    }
  }
  float _targetWidth = 1.5f, _defaultwidth = 1;
  ENGINE_COMPONENT(CurvedLineWidthManager, Component, Fields(_targetWidth),
                   Operations(IncreaseLineWidth, ResetLineWidth));
};

}  // namespace Boats
