#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Spellnook {

// Hats that sway against the tilt of the hero's head, as if they had weight: the head's angle
// within `_minMaxHeadRotation` becomes each hat's "Inclination" from 0 to 1, and beyond that range
// goes on past either end.
class HeroRotatableHats : public Component {
 public:
  float InterpolationCoefficient() const { return interpolationCoefficient01; }

 private:
  void OnFrame() override {
    if (!_head) return;
    _headCurrentRotationZ = _head->Angles().z;
    if (_headCurrentRotationZ > 180) _headCurrentRotationZ -= 360;
    float range = _minMaxHeadRotation.y - _minMaxHeadRotation.x;
    if (range == 0) return;
    interpolationCoefficient01 = (_headCurrentRotationZ - _minMaxHeadRotation.x) / range;
    for (const Ref<Animator>& hat : _hatAnimators) {
      if (!hat || !hat->Object().IsActive()) continue;
      float now = hat->GetFloat(Inclination);
      hat->SetFloat(Inclination,
                    Lerp(now, interpolationCoefficient01, Clamp01(_animationUpdateSpeed)));
    }
  }

  static constexpr const char* Inclination = "Inclination";

  Ref<SceneObject> _head;
  Vec2 _minMaxHeadRotation{-10, 10};
  float _animationUpdateSpeed = 0.5f;
  std::vector<Ref<Animator>> _hatAnimators;
  float _headCurrentRotationZ = 0;
  float interpolationCoefficient01 = 0.5f;

  ENGINE_COMPONENT(HeroRotatableHats, Component,
                   Fields(_head, _minMaxHeadRotation, _animationUpdateSpeed, _hatAnimators));
};

}  // namespace Spellnook
