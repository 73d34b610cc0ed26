/*
 * Follows one toy at a time through `entered`, from touching the mouth to being eaten or let go.
 * OnTriggerStay takes a held eatable toy and opens the mouth, or starts a refusal. OnFrame then
 * waits for the finger to release it and either leaves it to the boat or passes it to Eat.
 */
#include "games/boats/hero/HeroEat.h"

#include "engine/tween/Tweens.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/boats/toys/ObjectDrag.h"

namespace Boats {

void HeroEat::OnCreate() {
  instance = this;
  if (!eatCollider) eatCollider = GetComponent<BoxCollider>();
}

// `_isEating` changes through a task, and stopping the previous one keeps a late close from
// undoing a newer open. After closing, the flag stays set for a second, and OnTriggerStay takes
// nothing until it clears.
void HeroEat::Mouth(bool open) {
  if (Hero* hero = Hero::Current()) hero->SetBoolAnimation("isOpenMouth", open);
  _mouthCall.Stop();
  _mouthCall = CallAfter(open ? 0.f : CloseSeconds, [this, open] { _isEating = open; });
}

bool HeroEat::CanEat() const {
  Hero* hero = Hero::Current();
  return !hero || (!hero->IsUnderWater() && !hero->IsInState("Cake"));
}

void HeroEat::OnTriggerStay(Collider& other) {
  Hero* hero = Hero::Current();
  if (!isActive || entered || _isEating || _isArguing || (hero && hero->IsFearing())) return;
  Ref<ObjectDrag> toy = other.Object().GetComponentInParent<ObjectDrag>();
  if (!toy || !toy->IsTouching()) return;
  if (toy->IsEatable()) {
    entered = toy;
    toy->SetEating(true);
    Mouth(true);
    return;
  }
  _isArguing = true;
  if (hero) hero->PlayAnimation(hero->NoState());
  // Contact is reported again and again, so this pause keeps the refusal from restarting each
  // time.
  CallAfter(ArguingSeconds, [this] { _isArguing = false; });
}

void HeroEat::OnTriggerExit(Collider& other) {
  if (!entered) return;
  entered->SetEating(false);
  if (other.Object().GetComponentInParent<ObjectDrag>() != entered) return;
  entered->SetScale(1, 0.3f);
  entered = {};
  Mouth(false);
}

void HeroEat::OnFrame() {
  // If eating is not possible now, the toy stays in `entered` and is tried again on later frames.
  if (!entered || entered->IsTouching() || !CanEat()) return;
  Ref<DropToBoat> hold = DropToBoat::Instance;
  if ((hold && hold->GetEntered() == entered) || entered->isDroppedToBoat) {
    entered->SetEating(false);
    entered = {};
    Mouth(false);
    return;
  }
  CallAfter(EatDelay, [this] {
    if (Hero* hero = Hero::Current()) hero->PlayAnimationFromBeginning(hero->EatState());
    Mouth(false);
  });
  Eat(*entered);
  entered = {};
}

void HeroEat::Eat(ObjectDrag& obj) {
  Ref<SceneObject> food = &obj.Object();
  if (Hero* hero = Hero::Current()) food->SetParent(&hero->Object());
  obj.Stop();
  obj.SetActive(false);
  Tweens::Kill(food);
  // The target is in the food's parent space, so the jump follows the hero as the boat moves.
  // Without a mouth position it jumps in place.
  Vec3 mouth = mouthPosition && food->Parent()
                   ? food->Parent()->InverseTransformPoint(mouthPosition->Position())
                   : food->LocalPosition();
  Tweens::LocalJump(food, mouth, 1, 1, JumpSeconds);
  // Shrinking takes 0.7 seconds and the jump 0.5, so the food is destroyed only after it has
  // arrived.
  Tweens::Scale(food, Vec3(0), ShrinkSeconds).OnComplete(this, [food] {
    if (food) food->Destroy();
  });
}

}  // namespace Boats
