/*
 * Starts tweens on one object, moves simulated time on and compares the object's position, scale
 * and angles with values worked out by hand. MoveTo is linear, so its expected x follows from the
 * elapsed share of its seconds. Callbacks made by Note add a word to the journal when they run,
 * which shows both their order and which of them were dropped. The easing curves are also tested
 * on their own, without an object or a clock.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
 protected:
  Tween MoveTo(float x, float seconds) {
    return Tweens::MoveX(thing, x, seconds).Ease(Ease::Linear);
  }
  float X() const { return thing->Position().x; }
  auto Note(std::string what) {
    // The text is captured by value, since the callback runs long after the call that made it.
    return [this, what] { journal.push_back(what); };
  }

  Ref<SceneObject> thing = SceneObject::Create("Thing");
  std::vector<std::string> journal;
};

TEST(EaseTest, CurvesPassThroughKnownPoints) {
  // The simpler values can be checked by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
  // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InBack, 0.5f, -0.0877f},     {Ease::InOutBack, 0.25f, -0.0997f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::InFlash, 0.5f, 0.25f},       {Ease::InOutFlash, 0.75f, 0.875f}};
  for (auto [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, 1e-3) << EnumName(ease);
}

TEST(EaseTest, AFlashFlickersAcrossTheEndAsOftenAsAskedAndDiesDown) {
  for (Ease ease : {Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    EXPECT_EQ(EvaluateFlash(ease, 0, 15), 0);
    EXPECT_EQ(EvaluateFlash(ease, 1, 15), 1);
    EXPECT_NEAR(EvaluateFlash(ease, 0.3f, 0), Evaluate(ease, 0.3f), 1e-6) << EnumName(ease);
    int crossings = 0;
    float before = 0, firstSwing = 0, lastSwing = 0;
    for (int i = 1; i < 1000; ++i) {
      float value = EvaluateFlash(ease, i / 1000.f, 15);
      // Counts each change from below the end value 1 to at or above it, or back.
      crossings += (before < 1) != (value < 1);
      // The swings are compared as the greatest distance from 1 in the first and in the last tenth
      // of the curve.
      if (i < 100) firstSwing = std::max(firstSwing, std::abs(value - 1));
      if (i > 900) lastSwing = std::max(lastSwing, std::abs(value - 1));
      before = value;
    }
    EXPECT_EQ(crossings, 15) << EnumName(ease);
    EXPECT_LT(lastSwing, firstSwing) << EnumName(ease);
    EXPECT_LT(std::abs(EvaluateFlash(ease, 0.4f, 15, 3) - 1),
              std::abs(EvaluateFlash(ease, 0.4f, 15, 1) - 1))
        << "a stronger damping swings less";
  }
}

TEST_F(TweenTest, LoopsOfEachKind) {
  // At 1.25 seconds the second loop is a quarter done, which is 1 of 4 units: Restart counts it
  // from 0, BackAndForth back from 4, and Incremental on from 4.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 1, 4}, {LoopType::BackAndForth, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (auto [type, inSecondLoop, atEnd] : cases) {
    // A tween begins where its object is, so the place left by the case before has to be cleared.
    thing->SetPosition({});
    Tween tween = MoveTo(4, 1).Loops(2, type);
    RunFor(1.25f);
    EXPECT_NEAR(X(), inSecondLoop, 1e-3) << EnumName(type);
    RunFor(0.75f);
    EXPECT_EQ(X(), atEnd) << EnumName(type);
    EXPECT_TRUE(tween.IsComplete());
  }
}

TEST_F(TweenTest, TheStartValueIsReadAfterTheDelayAndZeroLengthWaitsForTheUpdate) {
  // Had this relative move read its start at once, it would end at 1. It reads it after the delay,
  // when the other tween has already set 10, and so ends at 11.
  MoveTo(1, 0).Relative().Delay(0.5f);
  MoveTo(10, 0);
  EXPECT_EQ(X(), 0);
  Step();
  EXPECT_EQ(X(), 10);
  RunFor(0.5f);
  EXPECT_EQ(X(), 11);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderInEveryLoop) {
  Tweens::Sequence()
      .AppendCall(this, Note("begin"))
      .Append(MoveTo(2, 1).OnComplete(this, Note("there")))
      .Join(Tweens::Scale(thing, 3, 0.5f))
      .AppendInterval(0.5f)
      .Append(MoveTo(2, 0.5f).Relative())
      .Loops(2)
      .OnComplete(this, Note("end"));
  // One loop lasts 1 + 0.5 + 0.5 = 2 seconds, as the joined scaling runs beside the first move. At
  // 1.75 the last move is halfway from 2 to 4; at 2.5 the second loop is halfway through its first
  // move, which starts from 0 again.
  RunFor(1.75f);
  EXPECT_NEAR(X(), 3, 1e-3);
  EXPECT_EQ(thing->LocalScale(), Vec3(3));
  RunFor(0.75f);
  EXPECT_NEAR(X(), 1, 1e-3);
  RunFor(1.5f);
  EXPECT_EQ(X(), 4);
  EXPECT_THAT(journal, ElementsAre("begin", "there", "begin", "there", "end"));
}

TEST_F(TweenTest, ASequencesEaseBendsTheTimeOfAllItsSteps) {
  Tweens::Sequence().Append(MoveTo(2, 1)).Append(MoveTo(4, 1)).Ease(Ease::InQuad);
  // After half of the 2 seconds the ease gives 0.25, so the steps stand at 0.5 seconds and x at 1.
  // After 1.5 it gives 0.5625, or 1.125 seconds: an eighth of the second move, x = 2.25.
  RunFor(1);
  EXPECT_NEAR(X(), 1, 1e-3);
  RunFor(0.5f);
  EXPECT_NEAR(X(), 2.25f, 1e-3);
  RunFor(0.5f);
  EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, KillingWithAndWithoutCompleting) {
  Task<> dropped = MoveTo(8, 1).OnComplete(this, Note("dropped")).Completion();
  RunFor(0.5f);
  Tweens::Kill(thing);
  EXPECT_TRUE(dropped.WasCancelled());
  EXPECT_NEAR(X(), 4, 1e-3);

  Task<> hurried = MoveTo(9, 1).Id("hop").OnComplete(this, Note("hurried")).Completion();
  // With true the tween jumps to its end and runs its callback before it goes, where the kill
  // above left x halfway and cancelled the task.
  Tweens::KillById("hop", true);
  EXPECT_TRUE(hurried.Succeeded());
  EXPECT_EQ(X(), 9);
  EXPECT_THAT(journal, ElementsAre("hurried"));
}

TEST_F(TweenTest, LaterTweensWinAndAnyCanBeKilledByItsHandleOrAllAtOnce) {
  // Both tweens write x in each update, and the one started later writes last.
  MoveTo(4, 1);
  MoveTo(8, 1);
  RunFor(1);
  EXPECT_EQ(X(), 8);

  Tween hurried = MoveTo(2, 1).OnComplete(this, Note("hurried"));
  Tween stopped = Tweens::Scale(thing, 3, 1).OnComplete(this, Note("stopped"));
  RunFor(0.5f);
  hurried.Kill(true);
  stopped.Kill();
  EXPECT_EQ(X(), 2);
  RunFor(1);
  EXPECT_LT(thing->LocalScale().x, 3);
  EXPECT_FALSE(hurried.IsActive() || stopped.IsActive());

  MoveTo(5, 1).OnComplete(this, Note("moved"));
  Tweens::DelayedCall(1, this, Note("called"));
  Tween endless = MoveTo(9, 1).Loops(Forever);
  // An endless tween has no end to jump to, so it is dropped without moving the object to 9, and x
  // stays at the 5 of the finite move.
  Tweens::KillAll(true);
  EXPECT_EQ(X(), 5);
  EXPECT_FALSE(endless.IsActive());
  Tweens::DelayedCall(0.1f, this, Note("dropped"));
  Tweens::KillAll();
  RunFor(0.5f);
  EXPECT_THAT(journal, ElementsAre("hurried", "moved", "called"));
}

TEST_F(TweenTest, ATargetDestroyedFromACallbackEndsItsTweens) {
  Tween endless = Tweens::Sequence().Append(MoveTo(1, 1)).Loops(Forever);
  // Destroys the target in the middle of an update, while other tweens of the same object are
  // still active.
  Tween killer = MoveTo(5, 1).OnUpdate(this, [this] { thing->DestroyNow(); });
  // Ended reports false for a tween that did not complete, where a Completion task would be
  // cancelled.
  Task<bool> later = MoveTo(2, 1).OnComplete(this, Note("never")).Ended();
  RunFor(2);
  EXPECT_FALSE(endless.IsActive() || killer.IsActive() || later.Result());
  EXPECT_THAT(journal, ElementsAre());
}

TEST_F(TweenTest, PausesRestartsAndCountsDelayedCallsInRealTime) {
  Tween tween = MoveTo(4, 1);
  RunFor(0.5f);
  tween.Pause();
  RunFor(1);
  EXPECT_NEAR(X(), 2, 1e-3);
  tween.Restart();
  // Restart puts the start value back at once, without waiting for an update.
  EXPECT_EQ(X(), 0);

  // With time standing still the restarted tween stays at 0, while the delayed call counts real
  // seconds and still comes.
  Time::SetScale(0);
  Tweens::DelayedCall(0.5f, this, Note("called"));
  RunFor(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(journal, ElementsAre("called"));
}

TEST_F(TweenTest, ShapedMovesEndWhereTheyShould) {
  Tweens::Jump(thing, {4, 0, 0}, 3, 1, 1);
  // Half the time is the top of the single jump: half the way along x, at the full height of 3.
  RunFor(0.5f);
  EXPECT_THAT(thing->Position(), IsNear(Vec3(2, 3, 0)));
  RunFor(0.5f);

  Tweens::Shake(thing, 0.5f, {.vibrato = 30});
  RunFor(0.1f);
  EXPECT_NE(thing->Position(), Vec3(4, 0, 0));
  RunFor(0.4f);
  // The comparison is exact: a shake must leave no remainder once it is over.
  EXPECT_EQ(thing->Position(), Vec3(4, 0, 0));

  Tweens::Path(thing, {{6, 2, 0}, {8, 0, 0}}, 1).Ease(Ease::Linear);
  Tweens::Rotate(thing, {0, 0, 270}, 1).Ease(Ease::Linear);
  // Both halves of the path are equally long, so half the time reaches the middle point. The turn
  // takes the short way round: 270 is -90, and half of that is -45, or 315.
  RunFor(0.5f);
  EXPECT_THAT(thing->Position(), IsNear(Vec3(6, 2, 0)));
  EXPECT_THAT(thing->Angles(), IsNear(Vec3(0, 0, 315)));
}

TEST_F(TweenTest, APathThatLooksAheadFacesWhereItGoesAndKeepsItsTurnAtTheEnd) {
  // Up the side of a square, then left along its top: the object faces up, then left.
  Tween route = Tweens::Path(thing, {{0, 4, 0}, {-4, 4, 0}}, 1, Tweens::PathType::Linear, 0.1f)
                    .Ease(Ease::Linear);
  // The route is 8 units long, so a quarter second covers 2 of them, halfway up the side. At 0.75
  // seconds it is 6 units along, in the middle of the top.
  RunFor(0.25f);
  EXPECT_THAT(thing->Position(), IsNear(Vec3(0, 2, 0)));
  EXPECT_NEAR(thing->Angles().z, 90, 1e-2);
  RunFor(0.5f);
  EXPECT_NEAR(thing->Angles().z, 180, 1e-2);
  // Runs past the end, where no path lies ahead to face, so the last turn has to stay.
  RunFor(0.5f);
  EXPECT_THAT(thing->Position(), IsNear(Vec3(-4, 4, 0)));
  EXPECT_NEAR(thing->Angles().z, 180, 1e-2);

  // Without a look-ahead the turn is left alone.
  thing->SetAngles({0, 0, 30});
  Tweens::Path(thing, {{4, 4, 0}}, 1, Tweens::PathType::Linear);
  RunFor(0.5f);
  EXPECT_NEAR(thing->Angles().z, 30, 1e-2);
}

}  // namespace
