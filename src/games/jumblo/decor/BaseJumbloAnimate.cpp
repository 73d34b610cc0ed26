/*
 * Runs endless to-and-fro tweens on menu decorations, with one tween slot for each item. On the
 * first frame the base sizes the slots, lets the derived class record the resting values, and then
 * starts the motion. Derived classes only say what one way of the motion is; `LoopEach` and
 * `SettleEach` handle timing, repeats and the replacing of older tweens. Stopping either eases the
 * items back to their recorded values or, for rotation, leaves them as they are.
 */
#include "engine/Engine.h"
#include "engine/canvas/controls/ScrollView.h"

namespace Jumblo {

// Keeps a row of decorations moving to and fro, each at a pace of its own.
class BaseJumbloAnimate : public Component {
 public:
  virtual void TweenTransforms() {}
  virtual void StopTweens() {}

 protected:
  // Called once the slots exist and before any motion, so what is read here is the resting state.
  virtual void OnInitializeVariables() {}
  virtual void Init() {
    InitializeVariables();
    TweenTransforms();
  }

  void InitializeVariables() {
    // Must come before any loop starts, as `KillTweenById` throws for a slot that isn't there.
    movingTweens.resize(movingTransforms.size());
    OnInitializeVariables();
  }

  // Pops them in one after another, and calls back as each is there.
  void ShowAnimatingObjects(const Callback<>& onComplete) {
    for (int i = 0; i < Count(); ++i) {
      const Ref<SceneObject>& item = movingTransforms[i];
      Tweens::Kill(item);
      // Set to zero before the item is switched on, so it never shows at full size first.
      item->SetLocalScale(Vec3(0));
      item->SetActive(true);
      Tweens::Scale(item, 1, _showingObjectDuration)
          .Delay(_showingDelay + _arrayLengthConvertValue * i / Count())
          .Ease(Ease::OutBack)
          .OnComplete(onComplete);
    }
  }

  // Plays `make(item, index, seconds)` back and forth on each.
  void LoopEach(Ease ease, auto make) {
    for (int i = 0; i < Count(); ++i) {
      KillTweenById(i);
      // The pace is drawn once for each start, so an item keeps it on all its passes while its
      // neighbours drift out of step.
      movingTweens[i] = make(movingTransforms[i], i, GetRandomValue(movingDuration))
                            .Ease(ease)
                            .Loops(Forever, LoopType::BackAndForth);
    }
  }

  // Ends each loop with `make(item, index, seconds)`.
  void SettleEach(auto make) {
    for (int i = 0; i < Count(); ++i) {
      KillTweenById(i);
      // Settling takes the loop's own slot, so a new `LoopEach` replaces it. It uses the shortest
      // time, the same for all items.
      movingTweens[i] = make(movingTransforms[i], i, movingDuration.x).Ease(Ease::InOutSine);
    }
  }

  void KillTweenById(int id) { movingTweens.at(id).Kill(); }
  static float GetRandomValue(Vec2 range) { return Random::Range(range.x, range.y); }
  int Count() const { return std::ssize(movingTransforms); }

  std::vector<Ref<SceneObject>> movingTransforms;

 private:
  void OnFirstFrame() override { Init(); }

  // The fewest and the most seconds of one way.
  Vec2 movingDuration{1, 2};
  float _showingDelay = 0.1f;
  // The seconds over which the items' appearances are spread.
  float _arrayLengthConvertValue = 0.5f;
  float _showingObjectDuration = 0.3f;
  std::vector<Tween> movingTweens;

  ENGINE_COMPONENT(BaseJumbloAnimate, Component,
                   Fields(movingTransforms, (movingDuration, AtLeast(0)),
                          (_showingDelay, AtLeast(0)), _arrayLengthConvertValue,
                          (_showingObjectDuration, AtLeast(0))),
                   Operations(TweenTransforms, StopTweens));
};

class FlyingObjectsInMenu : public BaseJumbloAnimate {
  void OnInitializeVariables() override {
    for (const auto& item : movingTransforms) _originalPosition.emplace_back(item->LocalPosition());
  }

  void TweenTransforms() override {
    LoopEach(Ease::InOutQuad, [this](Ref<SceneObject> item, int i, float seconds) {
      // Measured from the recorded height, not the present one, so restarts don't make the goal
      // creep: a resting y of 3 and a draw of 0.5 give 3.5.
      float top = _originalPosition[i].y + GetRandomValue(_offsetVector2);
      return Tweens::LocalMoveY(item, top, seconds);
    });
  }

  void StopTweens() override {
    SettleEach([this](Ref<SceneObject> item, int i, float seconds) {
      return Tweens::LocalMove(item, {_originalPosition[i], 0}, seconds);
    });
  }

  // The least and the greatest rise.
  Vec2 _offsetVector2;
  std::vector<Vec2> _originalPosition;

  ENGINE_COMPONENT(FlyingObjectsInMenu, BaseJumbloAnimate, Fields(_offsetVector2));
};

// Records no resting angle, so a stopped item simply stays at the angle it has reached.
class RotatingObjectsInMenu : public BaseJumbloAnimate {
  void TweenTransforms() override {
    LoopEach(Ease::Linear, [this](Ref<SceneObject> item, int, float seconds) {
      return Tweens::Rotate(item, _rotateAngle, seconds);
    });
  }

  void StopTweens() override {
    for (int i = 0; i < Count(); ++i) KillTweenById(i);
  }

  Vec3 _rotateAngle{0, 0, 35};

  ENGINE_COMPONENT(RotatingObjectsInMenu, BaseJumbloAnimate, Fields(_rotateAngle));
};

// Pops its items in, and holds their list still meanwhile. They pulse only when told to.
class ScalingObjectsInMenu : public BaseJumbloAnimate {
  void Init() override {
    // The sizes have to be recorded before the pop-in sets every scale to zero.
    InitializeVariables();
    LetScroll(false);
    ShowAnimatingObjects({this, [this] { LetScroll(true); }});
  }

  void OnInitializeVariables() override {
    for (const auto& item : movingTransforms) _originalScale.emplace_back(item->LocalScale());
  }

  void TweenTransforms() override {
    LoopEach(Ease::InOutQuad, [this](Ref<SceneObject> item, int, float seconds) {
      // Relative to the size at the moment of the call: an item at scale 1 pulses between 1 and
      // 1.5.
      return Tweens::Scale(item, item->LocalScale() * _scaleCoefficient, seconds);
    });
  }

  void StopTweens() override {
    SettleEach([this](Ref<SceneObject> item, int i, float seconds) {
      return Tweens::Scale(item, {_originalScale[i], 0}, seconds);
    });
  }

  void LetScroll(bool let) {
    // The list is optional; without one the items just pop in.
    if (_scrollRect) _scrollRect->SetEnabled(let);
  }

  float _scaleCoefficient = 1.5f;
  Ref<ScrollView> _scrollRect;
  std::vector<Vec2> _originalScale;

  ENGINE_COMPONENT(ScalingObjectsInMenu, BaseJumbloAnimate, Fields(_scaleCoefficient, _scrollRect));
};

}  // namespace Jumblo
