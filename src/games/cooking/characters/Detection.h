// Who receives dropped food, a character that asks for attention after a quiet while, and a filter
// on whether the screen is touched.
#pragma once

#include "games/cooking/characters/Characters.h"
#include "kit/events/PhysicsHelpers.h"
#include "kit/filters/Filters.h"
#include "kit/tasks/Feedback.h"

namespace Cooking {

// Decides, when food is let go, whether a character of the right identifiers takes it, and plays
// the right or the wrong feedback.
class PlayerDetectedEventInvoker : public Component, public kit::IResettableBehaviour {
 public:
  void CacheByCollider(Ref<Collider> playerCollider);
  void TryDetect();
  void CancelPlay();
  void ResetToDefault() override { _player = nullptr; }

 private:
  Ref<CommonCharacterAnimator> TryGetCharacterAnimator(const Ref<SceneObject>& target) const;
  Task<> Dropped(Ref<SceneObject> character, std::shared_ptr<CancellationSource> source);
  Task<> NotDropped(std::shared_ptr<CancellationSource> source);

  Event<Ref<SceneObject>> _detected;
  Event<> _notDetected;
  Ref<kit::IRayCastTrigger> _rayCastTrigger;
  Ref<tasks::TaskActionVisualizer> _taskActionVisualizer;
  IdentifiersData _playerIdentifiersData;
  // Belongs to the feedback of the latest drop; released, not cancelled, by the next.
  std::shared_ptr<CancellationSource> _tokenSource;
  Ref<SceneObject> _player;

  ENGINE_COMPONENT(PlayerDetectedEventInvoker, Component,
                   Fields(_detected, _notDetected, _rayCastTrigger, _taskActionVisualizer,
                          _playerIdentifiersData),
                   Operations(CacheByCollider, TryDetect, CancelPlay, ResetToDefault));
};

// After a reaction, a character left alone for a while asks for attention: in a room, or on the
// menu.
class CharacterInactivityVisualizer : public Component {
 private:
  void OnCreate() override { kit::DefaultToOwn(_animator, *this); }
  void OnEnable() override;
  void OnDisable() override;
  void Restart();
  void InGame() { _isInGame = true; }
  void InMenu() { _isInGame = false; }
  Task<> Attention();

  Ref<CommonCharacterAnimator> _animator;
  float _inactivityTimeInterval = 5;
  bool _isInGame = false;
  Task<> _attention;

  ENGINE_COMPONENT(CharacterInactivityVisualizer, Component,
                   Fields(_animator, _inactivityTimeInterval, _isInGame));
};

// Permits while the screen is touched, or with the flag cleared while it is not.
class OnTouchFilter : public Component, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  bool _isPermittedOnTouch = true;

  ENGINE_COMPONENT(OnTouchFilter, Component, Fields(_isPermittedOnTouch));
};

}  // namespace Cooking
