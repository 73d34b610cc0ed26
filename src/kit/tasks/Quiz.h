// Answering by contact: an answer object brought onto a target is right when the two share an
// identifier. The answer's invoker remembers the target it touched last and, at the drop, hands
// it over the quiz channel to the observer, which reports both to the task.
#pragma once

#include "engine/physics/colliders/Collider.h"
#include "kit/tasks/Answers.h"
#include "kit/tasks/Feedback.h"
#include "kit/tasks/PurposeOrder.h"

namespace VezodOdod::TaskBasedGameplayFramework::QuizFramework {

struct QuizChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  // The identifiers of the target that an answer was dropped on; none when it touched none.
  struct CacheIdentifierSignal
      : VezodOdod::SimpleIoC::Modules::Signals::ASignal<Ref<IObjectIdentifier>> {};
};

// Gives its object identifiers, so that it can be matched or hit.
class ObjectIdentifier : public Component, public IObjectIdentifier {
 public:
  std::span<const int> Identifiers() const override {
    return _identifiersData.SelectedIdentifiers();
  }

 private:
  IdentifiersData _identifiersData;

  ENGINE_COMPONENT(ObjectIdentifier, Component, Fields(_identifiersData));
};

// The report of a drop: the answer's visual id and identifiers, as a tapped answer's, and the
// target's, so that the feedback of tapped answers plays on a dropped one too.
class CollidedIdentifierPair : public VisualIdentifier {
 public:
  CollidedIdentifierPair(int id, std::vector<int> identifiers, std::vector<int> collided)
      : VisualIdentifier(id, std::move(identifiers)), _collided(std::move(collided)) {}
  std::span<const int> CollidedObjectIdentifiers() const { return _collided; }

 private:
  std::vector<int> _collided;
};

// Met by a drop whose answer and target share an identifier.
class MatchByCollidedIdentifiers : public TaskPurpose {
 public:
  bool Passed(Ref<ITaskPurposeData> data) override;

 private:
  ENGINE_TYPE(MatchByCollidedIdentifiers, TaskPurpose);
};

class CollidedTaskActionInvoker : public Component,
                                  public IActionInvoker,
                                  public kit::IResettableBehaviour {
 public:
  // Remembers the collider's identifiers, if it has any.
  void CacheIdentifier(Ref<Collider> collider);
  void CacheObjectIdentifier(Ref<SceneObject> object);
  void DoAction() override;
  void ResetToDefault() override { _cachedIdentifier = nullptr; }

 private:
  Ref<IObjectIdentifier> _cachedIdentifier;

  ENGINE_COMPONENT(CollidedTaskActionInvoker, Component, Fields(ActionComplete),
                   Operations(CacheIdentifier, CacheObjectIdentifier, DoAction, ResetToDefault));
};

class CollidedIdentifierActionsObserver : public Component, public IActionsObserver {
 public:
  void SetAction(Ref<ITaskAction> action) override { _action = action; }
  void CheckAction(int id);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Cache(Ref<IObjectIdentifier> identifier) { _cachedIdentifier = identifier; }

  Ref<IVisualizationProvider> _provider;
  Ref<ITaskAction> _action;
  Ref<IObjectIdentifier> _cachedIdentifier;

  ENGINE_COMPONENT(CollidedIdentifierActionsObserver, Component, Fields(_provider),
                   Operations(CheckAction));
};

}  // namespace VezodOdod::TaskBasedGameplayFramework::QuizFramework
