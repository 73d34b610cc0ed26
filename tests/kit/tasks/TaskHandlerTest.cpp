#include "kit/tasks/Feedback.h"
#include "kit/tasks/PurposeOrder.h"
#include "kit/tasks/TaskHandler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using namespace tasks;

// One action of the player: an answer that stands for these identifiers.
struct Answer : Owner, IObjectIdentifier {
  explicit Answer(std::vector<int> ids) : ids(std::move(ids)) {}
  // The span points into this object's own vector, so it is valid just as long as the answer
  // lives.
  std::span<const int> Identifiers() const override { return ids; }
  std::vector<int> ids;
};

// A task's data, known by its label.
class LabelledData : public BaseGameplayData {
 public:
  std::string label;

 private:
  ENGINE_TYPE(LabelledData, BaseGameplayData, Fields(label));
};

// Stands for the player, and writes down what the handler and the channel tell.
class Player : public Component, public IActionsObserver {
 public:
  // Static, so every Player and the Stage write to the same list and it outlives a scene. A test
  // has to clear it before it compares.
  static inline std::vector<std::string> notes;

  void SetAction(Ref<ITaskAction> action) override {
    _action = action;
    notes.push_back("asked");
  }
  void Answer(std::vector<int> ids) {
    ::Answer answer(std::move(ids));
    _action->DoAction(&answer);
  }
  bool HasAction() const { return bool(_action); }

  // Kept apart from OnEnable because it needs a particular handler: a copied Player hears the
  // signals by itself, but hears its handler only after a call to this. Call it before Initialize,
  // or the first events are missed.
  void Listen(TaskHandler& handler) {
    handler.TaskInitialized.Add(this, &Player::Initialized);
    handler.TaskCompleted.Add(this, &Player::Completed);
    handler.ActionDone.Add(this, &Player::Done);
    handler.ActionFail.Add(this, &Player::Fail);
    handler.TaskQueueCompleted.Add(this, &Player::QueueCompleted);
  }

 private:
  void OnEnable() override {
    using VezodOdod::SimpleIoC::Modules::Signals::Bus;
    Bus::GetSignal<TBGChannel::TaskActionInitialized>().AddListener(this, &Player::HeardInit);
    Bus::GetSignal<TBGChannel::TaskActionDone>().AddListener(this, &Player::HeardDone);
    Bus::GetSignal<TBGChannel::TaskActionFail>().AddListener(this, &Player::HeardFail);
    Bus::GetSignal<TBGChannel::TaskActionCompleted>().AddListener(this, &Player::HeardCompleted);
    Bus::GetSignal<TBGChannel::TaskActionQueueCompleted>().AddListener(this, &Player::HeardQueue);
  }
  static std::string Label(Ref<BaseGameplayData> data) {
    // The cast is to a reference, so data of another type throws std::bad_cast instead of giving
    // an empty label.
    return dynamic_cast<LabelledData&>(*data).label;
  }
  void Initialized(Ref<BaseGameplayData> data) { notes.push_back("initialized " + Label(data)); }
  // The data that comes with a completed task is that of the task now in hand, not of the one just
  // finished; hence the "now".
  void Completed(Ref<BaseGameplayData> data) { notes.push_back("completed, now " + Label(data)); }
  void Done(Ref<ITaskPurposeData>) { notes.push_back("done"); }
  void Fail(Ref<ITaskPurposeData>) { notes.push_back("fail"); }
  void QueueCompleted() { notes.push_back("queue completed"); }
  void HeardInit(Ref<BaseGameplayData> data) {
    notes.push_back("heard initialized " + Label(data));
  }
  void HeardDone(Ref<ITaskPurposeData>) { notes.push_back("heard done"); }
  void HeardFail(Ref<ITaskPurposeData>) { notes.push_back("heard fail"); }
  void HeardCompleted(Ref<BaseGameplayData> data) {
    notes.push_back("heard completed, now " + Label(data));
  }
  void HeardQueue() { notes.push_back("heard queue completed"); }

  Ref<ITaskAction> _action;

  ENGINE_COMPONENT(Player, Component);
};

// The feedback's side: every report plays on one answer object, and what the feedback handler
// tells is written down.
class Stage : public Component, public ITaskActionVisualizerProvider {
 public:
  // Whatever the report says, the same answer object reacts, so a test needs no spawned answers.
  std::optional<TaskActionCollection> GetActionVisualizers(Ref<ITaskPurposeData>) override {
    return TaskActionCollection{{_answer}};
  }
  void Done() { Player::notes.push_back("told done"); }
  void Completed(Ref<BaseGameplayData> data) {
    Player::notes.push_back("told completed, now " + dynamic_cast<LabelledData&>(*data).label);
  }

 private:
  Ref<TaskActionVisualizer> _answer;

  ENGINE_COMPONENT(Stage, Component, Fields(_answer), Operations(Done, Completed));
};

namespace {

// A task whose purposes each want one identifier.
std::string TaskYaml(std::string_view label, std::vector<int> wanted,
                     std::string_view rule = "DefaultPurposeOrderModifier", bool permitted = true) {
  std::string purposes;
  for (int id : wanted) {
    // Doubled braces are how fmt writes a single one. The comma left after the last purpose does
    // no harm, as a YAML flow list may end with one.
    purposes += fmt::format(
        "{{taskPurpose: {{type: MatchByIdentifiers, correctlyData: "
        "{{selectedIdentifiers: [{}]}}}}}}, ",
        id);
  }
  // The rule goes in last, right after "type:", so a caller can add fields to it: "X, repeatCount:
  // 4" becomes {type: X, repeatCount: 4}.
  return fmt::format(
      "{{type: BaseTaskData, taskObtainCondition: {{type: DefaultTaskObtainCondition, "
      "isPermitted: {}}}, taskData: {{type: LabelledData, label: {}}}, "
      "taskActionPurposeCollection: {{type: TaskActionPurposeCollection, "
      "taskActionPurposes: [{}], purposeOrderModifier: {{type: {}}}}}}}",
      permitted, label, purposes, rule);
}

class TaskHandlerTest : public EngineTest {
 protected:
  void Load(const std::vector<std::string>& tasks, std::string_view type = "TaskHandler",
            std::string_view collection = "TaskDataCollection") {
    notes.clear();
    LoadYaml(
        fmt::format("- {{name: It, components: [Player, {}: {{actionsObserver: ., "
                    "taskDataCollection: {{type: {}, taskDatas: [{}]}}}}]}}",
                    type, collection, Join(tasks, ", ")));
    // Listening starts before any test calls Initialize, and the second clearing drops whatever
    // loading has noted, so each script begins empty.
    player().Listen(handler());
    notes.clear();
  }
  static TaskHandler& handler() { return Get<TaskHandler>("It"); }
  static Player& player() { return Get<Player>("It"); }

  std::vector<std::string>& notes = Player::notes;
};

TEST_F(TaskHandlerTest, RunsTheQueueTellingTheChannelBeforeItsOwnEvents) {
  Load({TaskYaml("A", {1}), TaskYaml("B", {2}), TaskYaml("C", {3})});
  handler().Initialize();
  player().Answer({2});
  player().Answer({1});
  // The 2 fails because A wants 1. Once the 1 is right, the player is asked for B's action before
  // A's completion is told, so a listener to the completion already finds the next task in place.
  EXPECT_THAT(notes, ElementsAre("heard initialized A", "initialized A", "asked", "heard fail",
                                 "fail", "heard done", "done", "asked", "heard completed, now B",
                                 "completed, now B"));
  notes.clear();
  player().Answer({2});
  player().Answer({3});
  // C is the last task: nothing further is asked, and the end of the queue is told in place of a
  // completion.
  EXPECT_THAT(notes, ElementsAre("heard done", "done", "asked", "heard completed, now C",
                                 "completed, now C", "heard done", "done", "heard queue completed",
                                 "queue completed"));
}

TEST_F(TaskHandlerTest, PassesOverRefusedTasksAndStaysIdleWithoutOne) {
  Load({TaskYaml("A", {1}, "DefaultPurposeOrderModifier", false), TaskYaml("B", {2})});
  handler().Initialize();
  // The signal's note is at 0 and the handler's own at 1, an order on which other tests here rely
  // as well.
  EXPECT_EQ(notes.at(1), "initialized B");
  player().Answer({2});
  // The refused task is still there, and still refuses: the queue is done.
  EXPECT_THAT(notes, testing::Contains("queue completed"));

  // With no permitted task the handler stays silent: no event, no action for the player and no
  // current task.
  Load({TaskYaml("A", {1}, "DefaultPurposeOrderModifier", false)});
  handler().Initialize();
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_FALSE(player().HasAction());
  EXPECT_EQ(handler().CurrentTask(), nullptr);
}

TEST_F(TaskHandlerTest, StartingOverDropsTheTaskInHand) {
  Load({TaskYaml("A", {1, 2}, "SequencedPurposeOrderModifier"), TaskYaml("B", {3})});
  handler().Initialize();
  player().Answer({1});
  handler().Initialize();
  notes.clear();
  // The first purpose is asked again, and the answer to the second counts for nothing.
  player().Answer({2});
  player().Answer({1});
  player().Answer({2});
  EXPECT_THAT(notes, ElementsAre("heard fail", "fail", "heard done", "done", "asked", "heard done",
                                 "done", "asked", "heard completed, now B", "completed, now B"));
}

TEST_F(TaskHandlerTest, OrderRulesCountAnswersTheirOwnWay) {
  struct Case {
    // The rule's type, and its fields.
    std::string rule;
    std::vector<int> wanted, answers;
    // For each answer: whether it counted, and whether the task was then done.
    std::string outcome;
  };
  // The default rule counts right answers and does not mind repeats: with three purposes, three
  // times 1 is enough. The repeatable rows end with the first whole pass in which the right
  // answers outnumber repeatCount: with three purposes, 2 needs one pass (3 answers) and 3 needs
  // two (6). With the field left out, seven answers do not end the task.
  const Case cases[] = {
      {"DefaultPurposeOrderModifier", {1, 2, 3}, {1, 4, 1, 1}, "+-++!"},
      {"AnyCompletedPurposeOrderModifier", {1, 2, 3}, {4, 3}, "-+!"},
      {"SequencedPurposeOrderModifier", {1, 2}, {2, 1, 2}, "-++!"},
      {"RepeatableSequencedPurposeOrderModifier, repeatCount: 0", {1}, {1}, "+!"},
      {"RepeatableSequencedPurposeOrderModifier, repeatCount: 4", {1}, {1, 1, 1, 1, 1}, "+++++!"},
      {"RepeatableSequencedPurposeOrderModifier, repeatCount: 2", {1, 2, 3}, {1, 2, 3}, "+++!"},
      {"RepeatableSequencedPurposeOrderModifier, repeatCount: 3",
       {1, 2, 3},
       {1, 2, 3, 1, 2, 3},
       "++++++!"},
      {"RepeatableSequencedPurposeOrderModifier", {1}, {1, 1, 1, 1, 1, 1, 1}, "+++++++"},
  };
  for (const Case& each : cases) {
    Load({TaskYaml("A", each.wanted, each.rule)});
    handler().Initialize();
    std::string outcome;
    for (int answer : each.answers) {
      // Cleared per answer, so that index 1 below is the handler's verdict on this answer alone.
      notes.clear();
      player().Answer({answer});
      outcome += notes.at(1) == "done" ? "+" : "-";
      if (std::ranges::count(notes, "queue completed")) outcome += "!";
    }
    EXPECT_EQ(outcome, each.outcome) << each.rule;
  }
}

TEST_F(TaskHandlerTest, ASecondRunOfATaskStartsWithClearedCounters) {
  Load({TaskYaml("A", {1, 2})});
  handler().Initialize();
  player().Answer({1});
  handler().Initialize();
  notes.clear();
  // If the first run's right answer still counted, this second one would fill both purposes and
  // end the queue, which holds a single task.
  player().Answer({2});
  EXPECT_THAT(notes, testing::Not(testing::Contains("queue completed")));
}

TEST_F(TaskHandlerTest, AShuffledCollectionGivesEveryTaskInANewOrderAtEachStart) {
  std::vector<std::string> tasks;
  for (char label : std::string("ABCDEFGH")) tasks.push_back(TaskYaml(std::string(1, label), {1}));
  Load(tasks, "TaskHandler", "TaskDataCollectionShuffled");
  std::set<std::string> firsts;
  for (int start = 0; start < 12; ++start) {
    notes.clear();
    handler().Initialize();
    // Cuts off "initialized ", 12 characters, and leaves the label; the 15 below does the same for
    // "completed, now ".
    std::string order = notes.at(1).substr(12);
    // Seven answers reach the other seven tasks. The eighth is left open, since finishing it would
    // end the queue without naming a task.
    for (int task = 0; task < 7; ++task) {
      player().Answer({1});
      order += notes.back().substr(15);
    }
    std::string sorted = order;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, "ABCDEFGH");
    // Stores the whole order and not just its first task, so the last check fails only if twelve
    // shuffles in a row came out the same.
    firsts.insert(order);
  }
  EXPECT_GT(firsts.size(), 1u);
}

TEST_F(TaskHandlerTest, OnlyTheColouringHandlerStopsHearingItsTaskWhenDisabled) {
  for (auto [type, hears] : {std::pair{"TaskHandler", true}, {"ColoringTaskHandler", false}}) {
    Load({TaskYaml("A", {1}), TaskYaml("B", {2})}, type);
    handler().Initialize();
    handler().SetEnabled(false);
    notes.clear();
    player().Answer({1});
    // The bool is compared as a number: one "done" is expected if the handler hears, none if not.
    // "heard done" is a different note and is not counted.
    EXPECT_EQ(std::ranges::count(notes, "done"), hears) << type;
  }
}

TEST_F(TaskHandlerTest, ATaskIsToldDoneOnlyOnceTheFeedbackOfItsLastActionHasPlayed) {
  // This test does not go through Load, so it has to empty the shared notes itself. The handler's
  // own events are not listened to here either; the checks are on the "told" notes.
  notes.clear();
  LoadYaml(fmt::format(R"(
- name: Answer
  components:
    - TaskActionVisualizer: {{correctActionVisualizer: .}}
    - SequentialPlaybackAsync: {{visualizers: [.]}}
    - WaiterAsync: {{durationData: {{type: DurationData, duration: 1}}}}
- name: It
  components:
    - Player
    - Stage: {{answer: /Answer}}
    - TaskHandler: {{actionsObserver: ., taskDataCollection: {{type: TaskDataCollection, taskDatas: [{}, {}, {}]}}}}
    - SingleTaskVisualizationHandler:
        taskHandler: .
        taskActionVisualizerProvider: .
        actionDone: [call: Stage.Done]
        taskCompleted: [call: Stage.Completed]
)",
                       TaskYaml("A", {1}), TaskYaml("B", {2}), TaskYaml("C", {3})));
  handler().Initialize();
  player().Answer({1});
  // The feedback waits 1 second, so 0.9 falls just before its end and the 0.2 below goes past it.
  RunFor(0.9f);
  EXPECT_THAT(notes, testing::Not(testing::Contains("told done")));
  EXPECT_THAT(notes, testing::Not(testing::Contains("told completed, now B")));
  RunFor(0.2f);
  EXPECT_THAT(notes, testing::IsSupersetOf({"told done", "told completed, now B"}));

  // Stopped mid-way, the feedback tells nothing, nor does the task's end wait on.
  notes.clear();
  player().Answer({2});
  RunFor(0.5f);
  Get<SingleTaskVisualizationHandler>("It").KillCurrentProcess();
  // Half a second was left when the process was killed, so this runs well past the moment when the
  // feedback would have ended.
  RunFor(1);
  EXPECT_THAT(notes, testing::Not(testing::Contains("told done")));
  EXPECT_THAT(notes, testing::Not(testing::Contains("told completed, now C")));
}

// Two waits played together end with the longer; one after the other, with their sum.
TEST_F(TaskHandlerTest, APlayerPlaysItsVisualizersTogetherOrOneAfterTheOther) {
  LoadYaml(R"(
- name: Together
  components:
    - ParallelPlaybackAsync: {visualizers: [Short, Long], onComplete: [{target: /Ended, call: SetActive, with: true}]}
  children:
    - {name: Short, components: [WaiterAsync: {durationData: {type: DurationData, duration: 0.5}}]}
    - {name: Long, components: [WaiterAsync: {durationData: {type: DurationData, duration: 1}}]}
- name: InTurn
  components:
    - SequentialPlaybackForUIAsync: {visualizers: [/Together/Short, /Together/Long], onComplete: [{target: /EndedInTurn, call: SetActive, with: true}]}
- {name: Ended, active: false}
- {name: EndedInTurn, active: false}
)");
  CancellationSource source;
  Task<> together = Get<ParallelPlaybackAsync>("Together").Play(source.Token());
  Task<> inTurn = Get<SequentialPlaybackForUIAsync>("InTurn").Play(source.Token());
  // The waits are 0.5 and 1 second. Played together they end at 1, between the checks at 0.9 and
  // 1.1; in turn they end at 1.5, between those at 1.1 and 1.6.
  RunFor(0.9f);
  EXPECT_FALSE(Get("Ended").IsActive());
  RunFor(0.2f);
  EXPECT_TRUE(Get("Ended").IsActive());
  EXPECT_FALSE(Get("EndedInTurn").IsActive());
  RunFor(0.5f);
  EXPECT_TRUE(Get("EndedInTurn").IsActive());
}

// Answers for another player while its own object is being destroyed, as the parting words of
// an old screen may reach a task that the next screen's handler already holds.
class Parting : public Component {
 public:
  Ref<Player> next;

 private:
  void OnDestroy() override {
    if (next) next->Answer({1});
  }

  ENGINE_COMPONENT(Parting, Component);
};

TEST_F(TaskHandlerTest, ADyingHandlerNoLongerHearsTheSharedTask) {
  // The engine drops the listeners of a destroyed handler only once every destroy hook of its
  // objects has run; until then, only letting go of the task keeps its reports away.
  Load({TaskYaml("A", {1}), TaskYaml("B", {2})});
  handler().Initialize();
  SceneObject& next = *Instantiate(&Get("It"), {});
  auto& nextHandler = *next.GetComponent<TaskHandler>();
  next.GetComponent<Player>()->Listen(nextHandler);
  nextHandler.Initialize();
  // Added after the copy was made, so just the dying object answers on its way out, and it does so
  // for the copy's player.
  Get("It").AddComponent<Parting>()->next = next.GetComponent<Player>();
  notes.clear();
  Get("It").DestroyNow();
  // The one note is the next handler's. A second would mean that the dying handler had heard the
  // same answer through the shared task.
  EXPECT_EQ(std::ranges::count(notes, "done"), 1);
}

TEST_F(TaskHandlerTest, ADestroyedHandlerNoLongerHearsTheSharedTask) {
  Load({TaskYaml("A", {1}), TaskYaml("B", {2})});
  handler().Initialize();
  // The copy shares the task assets, as the next visit's handler does.
  SceneObject& next = *Instantiate(&Get("It"), {});
  // Here the old handler is destroyed before the copy starts and before anything is answered, so
  // what is checked is that nothing of it stays attached to the task.
  Get("It").DestroyNow();
  auto& nextHandler = *next.GetComponent<TaskHandler>();
  next.GetComponent<Player>()->Listen(nextHandler);
  nextHandler.Initialize();
  notes.clear();
  next.GetComponent<Player>()->Answer({1});
  EXPECT_EQ(std::ranges::count(notes, "done"), 1);
}

}  // namespace
