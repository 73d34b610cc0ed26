// The owl of the bookcase: now and then it blinks, turns its head, looks about or shifts its feet;
// a tap makes it reset and jump.
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/view/Camera.h"
#include "ui/widgets/ScreenShape.h"

namespace Vezododod::ZoltGame::Legacy {

// `playingAnimation` is the lock between the parts: `Play` sets it, `Watch` clears it when the
// clip has ended, and `OnFrame` starts nothing in between. A tap only leaves a name in
// `nextAnimation`, which `OnFrame` picks up once the reset clip is over.
class OwlAnimator : public Component {
 public:
  void OnClick() {
    if (!animation || IsJumping()) return;
    animation->Stop();
    Play("Rezet");
    // The list must not be empty, since an index is drawn from it unchecked. The same goes for
    // `animations`.
    nextAnimation = animationsClick[Random::Range(0, static_cast<int>(animationsClick.size()))];
    // `timer` goes on from the last start, so this short wait has usually passed when the reset
    // clip ends.
    delta = ClickDelta;
  }

 private:
  static constexpr float IdleDelta = 3, ClickDelta = 0.1f, CheckSeconds = 0.25f;

  bool IsJumping() const {
    // The names come from the field, so whatever is listed there cannot be interrupted by a tap.
    return std::ranges::any_of(
        animationsClick, [this](const std::string& name) { return playingAnimation == name; });
  }

  void OnFrame() override {
    timer += Time::Delta();
    // `timer` counts from the start of the last pick, not its end: a clip of two seconds leaves
    // about one second of rest. `_first` skips the wait for the very first pick.
    if ((timer <= delta && !_first) || !playingAnimation.empty() || !animation) return;
    std::string pick;
    if (!nextAnimation.empty()) {
      // A jump asked for by a tap skips the repeat check below, so it may be the same as the last.
      pick = std::exchange(nextAnimation, "");
    } else {
      pick = animations[Random::Range(0, static_cast<int>(animations.size()))];
      // The same twice in a row is tried again on a later frame.
      if (pick == lastAnim) return;
    }
    _first = false;
    Play(pick);
    lastAnim = pick;
    timer = 0;
    delta = IdleDelta;
  }

  void OnDisable() override { _watch.Stop(); }
  void OnDestroy() override {
    if (animation) animation->Stop();
  }

  void Play(const std::string& name) {
    if (!animation || !animation->Play(name)) return;
    playingAnimation = name;
    // The old watch would otherwise clear the new name when its own clip is over.
    _watch.Stop();
    _watch = StartRoutine(Watch(name));
  }

  // The name is taken by value because the routine outlives the caller's string, such as `pick` in
  // `OnFrame`.
  Task<> Watch(std::string name) {
    while (animation && animation->IsPlaying(name)) co_await Seconds(CheckSeconds);
    // Cleared before the blink below, whose `Play` sets it anew. "Blinking" is not among the names
    // tested, so the chain ends there.
    playingAnimation.clear();
    if (name == "Jump" || name == "Jump2" || name == "Head") Play("Blinking");
  }

  Ref<Animation> animation;
  std::vector<std::string> animations = {"Blinking", "Head", "MoveEye", "Legs"};
  std::vector<std::string> animationsClick = {"Jump", "Jump2"};
  float timer = 0, delta = IdleDelta;
  std::string lastAnim, nextAnimation, playingAnimation;
  bool _first = true;
  Task<> _watch;

  ENGINE_COMPONENT(OwlAnimator, Component, Fields(animation, animations, animationsClick),
                   Operations(OnClick));
};

// Frames a shelf scene's camera by the screen's shape.
class AspectController : public Component {
 public:
  static float GetBaushesYValue() {
    return GameUtils::GetAspectRatio() == GameUtils::GameAspectRatio::FourToThree ? -8 : -7;
  }

 private:
  void OnCreate() override {
    static const std::map<GameUtils::GameAspectRatio, float> Sizes = {
        {GameUtils::GameAspectRatio::FourToThree, 9},
        {GameUtils::GameAspectRatio::NineteenToNine, 8},
        {GameUtils::GameAspectRatio::SixteenToNine, 7.5f}};
    if (auto camera = Object().GetComponent<Camera>())
      camera->SetOrthographicSize(Sizes.at(GameUtils::GetAspectRatio()));
  }

  ENGINE_COMPONENT(AspectController, Component);
};

// Enlarges the dinosaurs' island a little on wide screens.
class DinoIslandAspectController : public Component {
  void OnCreate() override {
    // Every shape but 4:3 gets the larger scale.
    float s = GameUtils::GetAspectRatio() == GameUtils::GameAspectRatio::FourToThree ? 1 : 1.1f;
    if (targetTransform) targetTransform->SetLocalScale({s, s, 0});
  }

  Ref<SceneObject> targetTransform;

  ENGINE_COMPONENT(DinoIslandAspectController, Component, Fields(targetTransform));
};

}  // namespace Vezododod::ZoltGame::Legacy
