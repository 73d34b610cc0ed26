#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

// The raccoon in the hall: it stands where the child last let it go, drops back to the floor with
// a bounce when the child lets go of it, and yawns when nobody has touched the screen for a while.
class HeroInHall : public Component {
 public:
  // Wired to the carrying drag's end.
  void Fall() {
    _fall.Kill();
    _fall = Tweens::MoveY(&Object(), _floorY, FallSeconds)
                .Ease(Ease::OutBounce)
                .OnComplete(this, [this] {
                  Vec3 at = Object().Position();
                  GameDataPrefs::SetHeroPosition({at.x, at.y});
                });
    _untouched = 0;
  }

 private:
  static constexpr float FallSeconds = 0.6f;

  void OnFirstFrame() override {
    Vec3 at = Object().Position();
    // Within the hall, whatever was saved; always on the floor.
    at.x = std::clamp(GameDataPrefs::HeroPosition().x, -_halfWidth, _halfWidth);
    at.y = _floorY;
    Object().SetPosition(at);
  }
  void OnEnable() override {
    Signals::Get<HeroToggleDragAreaSignal>().AddListener(this, &HeroInHall::ToggleDragArea);
  }
  void OnDisable() override {
    Signals::Get<HeroToggleDragAreaSignal>().RemoveListener(this, &HeroInHall::ToggleDragArea);
  }
  void OnDestroy() override { _fall.Kill(); }

  void ToggleDragArea(bool enabled) {
    if (Ref<Collider> area = Object().GetComponent<Collider>()) area->SetEnabled(enabled);
  }

  void OnFrame() override {
    if (Input::TouchCount() > 0) {
      _untouched = 0;
      return;
    }
    _untouched += Time::Delta();
    if (_untouched < _boredSeconds) return;
    _untouched = 0;
    if (_animation) _animation->Play("Bored");
    if (_yawn) _yawn->Play();
  }

  float _floorY = -4.1f;
  float _halfWidth = 18;
  float _boredSeconds = 8;
  Ref<Animation> _animation;
  Ref<AudioSource> _yawn;
  Tween _fall;
  float _untouched = 0;

  ENGINE_COMPONENT(HeroInHall, Component,
                   Fields(_floorY, _halfWidth, (_boredSeconds, AtLeast(0)), _animation, _yawn),
                   Operations(Fall));
};

}  // namespace Spellnook
