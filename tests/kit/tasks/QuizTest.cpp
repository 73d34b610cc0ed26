/*
 * Checks quiz answers that are dropped on a target, where a drop is right if the target shares an
 * identifier with the answer. The first fixture replaces the visual side with a stub, so that just
 * the remembering of targets and the judging are under test. The second test wires up the real
 * provider and feedback, and follows a drop from the spawned answer through the observer and the
 * handler to the effect on the scene. Colliders are handed to the invoker directly, so no physics
 * has to run.
 */
#include "kit/tasks/Answers.h"
#include "kit/tasks/Quiz.h"
#include "support/EngineTest.h"

using namespace tasks;
using namespace tasks::QuizFramework;

// Knows every answer as standing for 3.
class ThreeProvider : public Component, public IVisualizationProvider {
 public:
  // The id is ignored in both methods, so whatever number is reported, the answer stands for 3.
  Ref<SceneObject> GetByObjectIdentifier(int) override { return &Object(); }
  std::vector<int> GetIdentifiersByVisualId(int) override { return {3}; }

 private:
  ENGINE_COMPONENT(ThreeProvider, Component);
};

namespace {

class QuizTest : public EngineTest {
 protected:
  QuizTest() {
    // The task has two purposes, so one right drop does not end it, and a second drop is still
    // judged by the same task.
    LoadYaml(R"(
- name: Quiz
  components:
    - ThreeProvider
    - CollidedIdentifierActionsObserver: {provider: .}
    - TaskHandler:
        actionsObserver: .
        taskDataCollection:
          type: TaskDataCollection
          taskDatas:
            - {type: BaseTaskData, taskObtainCondition: {type: DefaultTaskObtainCondition},
               taskActionPurposeCollection: {type: TaskActionPurposeCollection,
                 taskActionPurposes: [{taskPurpose: {type: MatchByCollidedIdentifiers}},
                                      {taskPurpose: {type: MatchByCollidedIdentifiers}}],
                 purposeOrderModifier: {type: DefaultPurposeOrderModifier}}}
- {name: Answer, components: [CollidedTaskActionInvoker]}
- {name: OneOrThree, components: [BoxCollider, ObjectIdentifier: {identifiersData: {selectedIdentifiers: [1, 3]}}]}
- {name: Five, components: [BoxCollider, ObjectIdentifier: {identifiersData: {selectedIdentifiers: [5]}}]}
)");
    // A finished drop is passed on to the observer, as an answer provider would do. The 7 is
    // arbitrary, since ThreeProvider gives {3} for any number.
    Invoker().ActionComplete.Add(
        this, [] { Get<CollidedIdentifierActionsObserver>("Quiz").CheckAction(7); });
    auto& handler = Get<TaskHandler>("Quiz");
    handler.ActionDone.Add(this, [this](Ref<ITaskPurposeData>) { outcome += "+"; });
    handler.ActionFail.Add(this, [this](Ref<ITaskPurposeData>) { outcome += "-"; });
    handler.Initialize();
  }
  static CollidedTaskActionInvoker& Invoker() { return Get<CollidedTaskActionInvoker>("Answer"); }

  std::string outcome;
};

TEST_F(QuizTest, ADropIsRightOnATargetThatSharesAnIdentifier) {
  struct Case {
    std::vector<std::string> steps;  // a target touched, "reset", or "drop"
    std::string outcome;
  };
  // The target touched last is the one that counts, so OneOrThree then Five fails and the reverse
  // succeeds. A drop uses up its target: the second of two drops in a row finds none and fails. A
  // reset forgets the target in the same way.
  const Case cases[] = {
      {{"OneOrThree", "drop"}, "+"},          {{"drop"}, "-"},
      {{"OneOrThree", "Five", "drop"}, "-"},  {{"Five", "OneOrThree", "drop"}, "+"},
      {{"OneOrThree", "drop", "drop"}, "+-"}, {{"OneOrThree", "reset", "drop"}, "-"},
  };
  for (const Case& each : cases) {
    outcome.clear();
    // Starting over gives each case a fresh task, whatever the case before had answered.
    Get<TaskHandler>("Quiz").Initialize();
    for (const std::string& step : each.steps) {
      if (step == "drop") {
        Invoker().DoAction();
      } else if (step == "reset") {
        Invoker().ResetToDefault();
      } else {
        Invoker().CacheIdentifier(Get(step).GetComponent<Collider>());
      }
    }
    EXPECT_EQ(outcome, each.outcome) << Join(each.steps, ", ");
  }
}

// The quiz's answers are made and shown as tapped answers are: a dropped answer is one of the
// provider's, and its right-answer feedback plays on it.
class QuizAnswersTest : public EngineTest {};

TEST_F(QuizAnswersTest, ADroppedAnswerIsMadeAndAnsweredAsATappedOneIs) {
  // The events form a chain: the handler's start makes the provider spawn a copy of Ball, the
  // copy's selection goes to CheckAction, and a right answer plays the copy's correctAction, which
  // switches Cheers on.
  LoadYaml(R"(
- name: Ball
  active: false
  components:
    - CollidedTaskActionInvoker
    - TaskActionVisualizer: {correctAction: [{target: /Cheers, call: SetActive, with: true}]}
- {name: Cheers, active: false}
- {name: Three, components: [BoxCollider, ObjectIdentifier: {identifiersData: {selectedIdentifiers: [3]}}]}
- name: Answers
  components:
    - TaskVisualIdentifierProvider:
        rootTransform: .
        AnswerSelected: [{target: /Tasks, call: CollidedIdentifierActionsObserver.CheckAction}]
- name: Tasks
  components:
    - CollidedIdentifierActionsObserver: {provider: /Answers}
    - TaskHandler:
        actionsObserver: .
        taskDataCollection:
          type: TaskDataCollection
          taskDatas:
            - type: BaseTaskData
              taskObtainCondition: {type: DefaultTaskObtainCondition}
              taskData: {type: VisualBaseGameplayData, visualData: [{template: /Ball, identifier: {selectedIdentifiers: [3]}}]}
              taskActionPurposeCollection:
                type: TaskActionPurposeCollection
                taskActionPurposes: [taskPurpose: {type: MatchByCollidedIdentifiers}]
                purposeOrderModifier: {type: DefaultPurposeOrderModifier}
    - ByVisualIdentifierProvider: {visualizationProvider: /Answers}
    - SingleTaskVisualizationHandler:
        taskHandler: .
        taskActionVisualizerProvider: .
        initialized: [{target: /Answers, call: TaskVisualIdentifierProvider.InitialProvider}]
)");
  // This has to come first, because it is what makes the "Ball(Clone)" looked up next.
  Get<TaskHandler>("Tasks").Initialize();
  auto& answer = Get<CollidedTaskActionInvoker>("Answers/Ball(Clone)");
  answer.CacheIdentifier(Get("Three").GetComponent<Collider>());
  answer.DoAction();
  Step();
  EXPECT_TRUE(Get("Cheers").IsActive());
  EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre());
}

}  // namespace
