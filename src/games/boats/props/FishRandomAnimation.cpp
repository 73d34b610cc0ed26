// A fish that swims along, jumps when it is told (an animation event or a tap), and at times sails
// away under the sea and comes back where it was.

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/selection/BoatData.h"
#include "games/vehicles/track/ObjectView.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Boats {

// The fish is either drifting, moved by OnFrame, or held, with NeedHide set and OnFrame idle.
// SailAway holds it and hands its position to a tween, whose end calls ResetPosition; that puts it
// back and lets it drift again, but leaves it inactive until ShowFish is called.
class FishRandomAnimation : public Component {
 public:
  void FishRandomNumberGenerator() {
    BoatDrag* boat = BoatDrag::Current();
    // Under water the jump is always number 4. Otherwise it is random from 1, and the max keeps
    // the upper bound above the lower one even when maxRange is set to 1 or less.
    RandomNumber =
        boat && boat->IsUnderWater() ? UnderBoatJump : Random::Range(1, std::max(maxRange, 2));
    if (_animator) {
      _animator->SetTrigger("Tap");
      _animator->SetInt("FishRandomInteger", RandomNumber);
    }
  }

  void SailAway() {
    if (!fish) return;
    // ResetPosition returns the fish here, so this must be stored before the tween moves it.
    _fishInitPosition = fish->Position();
    // Stops the drift in OnFrame, which would otherwise write the position on the same frames as
    // the tween.
    NeedHide = true;
    if (_animator) _animator->SetEnabled(false);
    if (_objectView) _objectView->SetEnabled(false);
    if (Fenra::Common::SoundsPlayer::Instance && sailAwaySound) {
      Fenra::Common::SoundsPlayer::Instance->PlaySoundOneShot(sailAwaySound);
    }
    // The x target is relative but the y target is absolute: a fish at (20, 3) heads for (120,
    // -15).
    Tweens::Move(fish, {fish->Position().x + SailAwayX, SailAwayY, 0}, _sailAwayTime)
        .OnComplete(this, &FishRandomAnimation::ResetPosition);
  }

  void ResetPosition() {
    if (!fish) return;
    // Hidden before it is moved, so the jump back to the old place is not seen.
    fish->SetActive(false);
    fish->SetPosition(_fishInitPosition);
    fish->SetAngles({0, 0, 0});
    if (_animator) _animator->Rebind();
    if (_objectView) _objectView->SetEnabled(true);
    NeedHide = false;
    if (_animator) _animator->SetEnabled(true);
  }

  void ShowFish() {
    if (fish) fish->SetActive(true);
  }

  int RandomNumber = 1;
  // Starts true, so the fish stays put until OnFirstFrame finds the boat close enough or
  // ResetPosition clears it.
  bool NeedHide = true;

 private:
  void OnFirstFrame() override {
    if (!_animator) _animator = Object().GetComponentInChildren<Animator>();
    if (!_objectView)
      _objectView = Object().GetComponentInChildren<Vehicles::Reusable::ObjectView>();
    // The chosen boat, also before it has left its garage.
    Ref<BoatData> data = BoatData::instance;
    Ref<BoatDragShared> boat = data ? data->CurrentBoatDrag : Ref<BoatDragShared>();
    // Tested once, and across only: with the boat at x 100, a fish at 125 starts to drift and one
    // at 126 does not.
    if (fish && boat &&
        std::abs(fish->Position().x - boat->AsComponent().Object().Position().x) <= NearBoat) {
      NeedHide = false;
    }
  }
  void OnFrame() override {
    if (NeedHide || !fish) return;
    const Vec3 at = fish->Position();
    // With delta at -1 the fish drifts one unit to the left each second, whatever the frame rate;
    // z is held at 0.
    fish->SetPosition({at.x + delta * Time::Delta(), at.y, 0});
  }

  static constexpr int UnderBoatJump = 4;
  static constexpr float NearBoat = 25, SailAwayX = 100, SailAwayY = -15;

  int maxRange = 4, delta = -1;
  Ref<Animator> _animator;
  Ref<SceneObject> fish;
  Vec3 _fishInitPosition;
  float _sailAwayTime = 6;
  Ref<Vehicles::Reusable::ObjectView> _objectView;
  std::shared_ptr<AudioClip> sailAwaySound;

  ENGINE_COMPONENT(FishRandomAnimation, Component,
                   Fields(maxRange, delta, _animator, fish, (_sailAwayTime, AtLeast(0)),
                          _objectView, sailAwaySound),
                   Operations(FishRandomNumberGenerator, SailAway, ResetPosition, ShowFish));
};

}  // namespace Boats
