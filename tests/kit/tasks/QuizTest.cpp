#include "kit/tasks/Quiz.h"
#include "support/EngineTest.h"

using namespace tasks;
using namespace tasks::QuizFramework;

// Knows every answer as standing for 3.
class ThreeProvider : public Component, public IVisualizationProvider {
 public:
  Ref<SceneObject> GetByObjectIdentifier(int) override { return &Object(); }
  std::vector<int> GetIdentifiersByVisualId(int) override { return {3}; }

 private:
  ENGINE_COMPONENT(ThreeProvider, Component);
};

namespace {

class QuizTest : public EngineTest {
 protected:
  QuizTest() {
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
  const Case cases[] = {
      {{"OneOrThree", "drop"}, "+"},          {{"drop"}, "-"},
      {{"OneOrThree", "Five", "drop"}, "-"},  {{"Five", "OneOrThree", "drop"}, "+"},
      {{"OneOrThree", "drop", "drop"}, "+-"}, {{"OneOrThree", "reset", "drop"}, "-"},
  };
  for (const Case& each : cases) {
    outcome.clear();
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

}  // namespace
