// The dressing room's hint: a hand that takes a costume from its row to the raccoon, again and
// again, until a cloth is touched. It comes 5 s after the room opens and 5 s after each drag that
// missed, as long as no cloth has ever been put on, and at once from the tutorial button.
#pragma once

#include "engine/tasks/Task.h"
#include "kit/tutorial/DressingTutorialVisualization.h"

namespace Spellnook {

class DressingTutorial : public Component {
 public:
  static constexpr float FirstDelay = 5;
  static constexpr float CallDelay = 0.5f;

  void ShowTutorial(float delay);
  void ShowTutorialOnTap();
  void HideTutorial();
  void ShowFinger(Ref<SceneObject> from, Ref<SceneObject> to);
  void HideFinger();
  bool IsShowing() const { return _finger && _finger->IsShowing(); }
  bool IsPending() const { return _callTween.IsActive() || _waitRoutine.IsRunning(); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<SceneObject> _scrollBodyCostume;
  Ref<SceneObject> _slotBodyCostume;
  Ref<kit::DressingTutorialVisualization> _finger;
  Tween _callTween;
  Task<> _waitRoutine;
  bool _subscribed = false;

  ENGINE_COMPONENT(DressingTutorial, Component, Fields(_scrollBodyCostume),
                   Operations(ShowTutorialOnTap, HideTutorial));
};

}  // namespace Spellnook
