#include "games/boats/hero/HeroEat.h"

#include "games/boats/hero/Hero.h"

namespace Boats {

void HeroEat::OnCreate() {
  instance = this;
  if (!eatCollider) eatCollider = GetComponent<BoxCollider>();
}

void HeroEat::Mouth(bool open) {
  if (Hero* hero = Hero::Current()) hero->SetBoolAnimation("isOpenMouth", open);
  _mouthCall.Stop();
  _mouthCall = CallAfter(open ? 0.f : CloseSeconds, [this, open] { _isEating = open; });
}

bool HeroEat::CanEat() const {
  Hero* hero = Hero::Current();
  return !hero || (!hero->IsUnderWater() && !hero->IsInState("Cake"));
}

}  // namespace Boats
