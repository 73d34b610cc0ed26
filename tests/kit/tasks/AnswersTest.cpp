/*
 * Plays a scene of three picture tasks by tapping on answers, and checks how answers are made,
 * reported, animated and taken away. A tap goes through the camera to an answer, the provider
 * turns the object's instance id back into what it stands for, and the handler judges it. The
 * scene's own event wiring keeps counts in object positions, which lets the tests tell the
 * immediate report of an answer from the later events that wait for its feedback.
 */
#include "engine/render/view/Camera.h"
#include "kit/tasks/Answers.h"
#include "support/EngineTest.h"

using namespace tasks;

namespace {

// Three tasks that ask for the pear, then the apple, then the lemon, among fruits that are made
// afresh for each task.
class AnswersTest : public EngineTest {
 protected:
  AnswersTest() {
    LoadScene("KitAnswers");
    Handler().ActionDone.Add(this, [this](Ref<ITaskPurposeData> data) {
      doneIds.push_back(data->GetData<VisualIdentifier>().Id);
    });
  }

  static TaskHandler& Handler() { return Get<TaskHandler>("Tasks"); }
  static TaskVisualIdentifierProvider& Provider() {
    return Get<TaskVisualIdentifierProvider>("Answers");
  }
  // The scene stores each count as the x position of the named object; the cast to int comes from
  // the return type.
  static int Tally(std::string_view name) { return Get(name).Position().x; }
  // The names of the answers in hand, in the order they were made.
  static std::vector<std::string> Answers() {
    std::vector<std::string> names;
    for (int i = 0; i < Get("Answers").ChildCount(); ++i) {
      names.push_back(Get("Answers").Child(i)->Name());
    }
    return names;
  }
  static Ref<SceneObject> Answer(std::string_view name) {
    return Get(fmt::format("Answers/{}(Clone)", name));
  }
  void TapOn(std::string_view name) {
    Tap(Camera::Main()->WorldToScreen(Answer(name)->Position()));
  }

  std::vector<int> doneIds;
};

TEST_F(AnswersTest, EachAnswerOfATaskIsMadeWithAnIdOfItsOwn) {
  EXPECT_EQ(Answers(), (std::vector<std::string>{"Apple(Clone)", "Pear(Clone)", "Lemon(Clone)"}));
  EXPECT_EQ(Tally("Spawned"), 3);
  std::set<int> ids;
  for (const char* name : {"Apple", "Pear", "Lemon"}) {
    int id = static_cast<int>(Answer(name)->InstanceId());
    ids.insert(id);
    EXPECT_EQ(Provider().GetByObjectIdentifier(id), Answer(name));
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(Provider().GetIdentifiersByVisualId(static_cast<int>(Answer("Lemon")->InstanceId())),
            std::vector{3});
}

TEST_F(AnswersTest, TheNextTaskComesOnlyOnceTheRightAnswerHasLanded) {
  // The id is taken before the tap, because this pear is gone by the time the last check needs it.
  int pear = static_cast<int>(Answer("Pear")->InstanceId());
  TapOn("Pear");
  // The handler reports the right answer at the tap itself. The tallies are still 0 after 0.3
  // seconds and have moved by 0.8, once the feedback has played.
  EXPECT_EQ(doneIds, std::vector{pear});
  RunFor(0.3f);
  EXPECT_EQ(Tally("TasksCompleted"), 0);
  EXPECT_EQ(Tally("ActionsDone"), 0);
  EXPECT_EQ(Answers().size(), 3u);

  RunFor(0.5f);
  EXPECT_EQ(Tally("ActionsDone"), 1);
  EXPECT_EQ(Tally("TasksCompleted"), 1);
  EXPECT_EQ(Answers(), (std::vector<std::string>{"Lemon(Clone)", "Apple(Clone)"}));
  // Three answers for the first task and two for the second make 5.
  EXPECT_EQ(Tally("Spawned"), 5);
  EXPECT_THROW(Provider().GetByObjectIdentifier(pear), std::out_of_range);
}

TEST_F(AnswersTest, AWrongAnswerShakesAndTheTaskWaits) {
  Vec3 home = Answer("Lemon")->Position();
  TapOn("Lemon");
  RunFor(0.1f);
  EXPECT_NE(Answer("Lemon")->Position(), home);
  RunFor(1);
  EXPECT_THAT(Answer("Lemon")->Position(), IsNear(home, 1e-3f));
  EXPECT_EQ(Tally("ActionsFailed"), 1);
  EXPECT_EQ(Tally("TasksCompleted"), 0);
  EXPECT_TRUE(doneIds.empty());
}

TEST_F(AnswersTest, ThreeRightAnswersEndTheQueueAndTakeTheAnswersAway) {
  for (const char* name : {"Pear", "Apple", "Lemon"}) {
    TapOn(name);
    // The wait lets the feedback end and the next task's answers appear; the next name is looked
    // up among those new objects.
    RunFor(1);
  }
  EXPECT_EQ(Tally("ActionsDone"), 3);
  // The third task ends the queue and is told as that, so it does not add to this tally.
  EXPECT_EQ(Tally("TasksCompleted"), 2);
  EXPECT_EQ(Tally("QueueCompleted"), 1);
  EXPECT_TRUE(Answers().empty());
}

TEST_F(AnswersTest, ASpawnWithoutDisposeKeepsBothSetsAndDataWithoutAnswersIsRefused) {
  Ref<BaseGameplayData> first = Handler().CurrentTask()->GetBaseGameplayData();
  // Nothing was disposed of first, so three more answers join the three in hand. Their names now
  // occur twice, which is why the loop goes by child index.
  Provider().InitialProvider(first);
  ASSERT_EQ(Answers().size(), 6u);
  for (int i = 0; i < 6; ++i) {
    Ref<SceneObject> answer = Get("Answers").Child(i);
    EXPECT_EQ(Provider().GetByObjectIdentifier(static_cast<int>(answer->InstanceId())), answer);
  }
  auto plain = std::make_shared<BaseGameplayData>();
  EXPECT_THROW(Provider().InitialProvider(plain.get()), std::logic_error);
  EXPECT_EQ(Answers().size(), 6u);
}

TEST_F(AnswersTest, AReportOfSeveralAnswersReactsOnEachThatIsStillThereInItsOrder) {
  auto& several = Get<ByVisualIdentifiersProvider>("Several");
  auto id = [](std::string_view name) { return static_cast<int>(Answer(name)->InstanceId()); };
  // No answer has the id -1, so it is passed over. Lemon comes before Apple as in the report,
  // although Apple was made first.
  VisualIdentifiersCollection picked({{id("Lemon"), {3}}, {-1, {1}}, {id("Apple"), {1}}});
  std::optional<TaskActionCollection> reacting = several.GetActionVisualizers(&picked);
  ASSERT_TRUE(reacting);
  EXPECT_EQ(reacting->visualizers,
            (std::vector{Answer("Lemon")->GetComponent<TaskActionVisualizer>(),
                         Answer("Apple")->GetComponent<TaskActionVisualizer>()}));

  VisualIdentifiersCollection gone({{-1, {1}}});
  // With no answer left the result still holds a value, an empty list, which differs from having
  // no result.
  ASSERT_TRUE(several.GetActionVisualizers(&gone));
  EXPECT_TRUE(several.GetActionVisualizers(&gone)->visualizers.empty());
  VisualIdentifier one(id("Pear"), {2});
  EXPECT_THROW(several.GetActionVisualizers(&one), std::bad_cast);
}

TEST(ObjectIdentifierComparerTest, HoldersAreAlikeBySharingOneIdentifierAndHashAllOfTheirs) {
  ObjectIdentifierComparer comparer;
  VisualIdentifier oneTwo(0, {1, 2}), twoFive(0, {2, 5}), four(0, {4}), none(0, {});
  EXPECT_TRUE(comparer.Equals(&oneTwo, &twoFive));
  EXPECT_FALSE(comparer.Equals(&oneTwo, &four));
  EXPECT_TRUE(comparer.Equals(&none, &none));
  EXPECT_FALSE(comparer.Equals(&oneTwo, nullptr));
  EXPECT_TRUE(comparer.Equals(&twoFive, 5));
  EXPECT_FALSE(comparer.Equals(&twoFive, 1));
  EXPECT_FALSE(comparer.Equals(nullptr, 1));
  // The hash starts at 17 and, for each identifier, multiplies by 32 and adds it: 17 * 32 + 1 =
  // 545, then 545 * 32 + 2 = 17442.
  EXPECT_EQ(comparer.GetHashCode(oneTwo), 17442);
  EXPECT_EQ(comparer.GetHashCode(none), 17);
  // The sum overflows an int, so the expected value is worked out in unsigned arithmetic, which
  // wraps: the result is 17383.
  VisualIdentifier large(0, {std::numeric_limits<int>::max(), 7});
  EXPECT_EQ(comparer.GetHashCode(large),
            static_cast<int32_t>((17u * 32 + uint32_t(std::numeric_limits<int>::max())) * 32 + 7));
}

}  // namespace
