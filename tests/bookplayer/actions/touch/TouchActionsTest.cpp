/*
 * Checks the actions that answer fingers: taps on nodes, swipes, taps anywhere on the screen, and
 * the two that watch where a node goes and what it meets. The tests send presses, moves and
 * releases at screen points worked out from the nodes, and compare the events that Fired() has
 * gathered. Since reading Fired() empties it, the order of the checks matters.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/actions/touch/Touches.h"
#include "bookplayer/resources/AudioManager.h"
#include "engine/text/WorldText.h"

namespace BookPlayer {
namespace {

using TouchActionsTest = BookTest;

TEST_F(TouchActionsTest, ATapGoesToTheNodeOnTopUnlessTheFingerStrays) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [8, 8], render_order: 1}, {id: 11, box: [8, 8]}]
    actions:
      - {id: 2, type: TapTween, objects: [10], autostart: true, watch: [MouseDown, Complete]}
      - {id: 3, type: TapTween, objects: [10], autostart: true, watch: [MouseDown, Complete]}
      - {id: 4, type: TapTween, objects: [11], autostart: true, watch: [Complete]})");
  Vec2 middle = ScreenPointOf(10);
  // A stray of 24 pixels is still a tap and 25 is not. Both actions on node 10 complete, though
  // only the first reports MouseDown, and node 11 beneath gets nothing.
  Drag(middle, middle + Vec2(24, 0));
  EXPECT_EQ(Fired(), "2.MouseDown 2.Complete 3.Complete");
  Drag(middle, middle + Vec2(25, 0));
  EXPECT_EQ(Fired(), "2.MouseDown");

  // Node 10 lets the tap through to node 11 only once neither of its actions is listening.
  Invoke(2, "Stop");
  Invoke(3, "Stop");
  Tap(middle);
  EXPECT_EQ(Fired(), "4.Complete");
}

TEST_F(TouchActionsTest, ATapBouncesSoundsAndSaysItsWord) {
  AddSound("miaow", 2);
  player->locale = "de";
  Open(R"(
  locales: [de]
  scenes:
    - id: 1
      nodes: [{id: 10, name: Cat, box: [4, 4], scale: [2, 2, 1]}]
      actions:
        - {id: 2, type: TapTween, objects: [10], autostart: true, watch: [Start, Complete],
           animate: true, time: 0.3, audio: {key: miaow}, tag: tips, volume: 0.5,
           text: Miaow, locales: {de: {text: Miau}}, stroke_size: 2})");
  player->audioManager->Set("tips", true);
  TapNode(10);
  // The second tap lands while the first bounce is running and starts nothing, hence a single
  // Start.
  TapNode(10);
  EXPECT_EQ(Fired(), "2.Start");
  RunFor(0.25f);
  // The bounce is a share of the node's own scale, here 2 * 0.9 across and 2 * 1.1 up, not of 1.
  EXPECT_THAT(Find(10).Object().LocalScale(), IsNear(Vec3(1.8f, 2.2f, 1), 0.02f));

  AudioSource& sound = Get<AudioSource>("audio");
  EXPECT_TRUE(sound.IsPlaying() && !sound.IsMuted());
  EXPECT_EQ(sound.Volume(), 0.5f);
  player->audioManager->Set("tips", false);
  // Switching the tag off silences a sound that is already playing, not just later ones.
  EXPECT_TRUE(sound.IsMuted());

  Ref<WorldText> word = Get<WorldText>("tap-text-Cat");
  EXPECT_EQ(word->GetText(), "Miau");
  EXPECT_EQ(word->Object().ChildCount(), 8);
  RunFor(0.6f);
  EXPECT_EQ(Fired(), "2.Complete");
  EXPECT_EQ(Find(10).Object().LocalScale(), Vec3(2, 2, 1));
  EXPECT_GT(word->Object().Position().y, 2.5f);
  RunFor(1.3f);
  // The reference turns false once the word's object is destroyed, so this shows that the word
  // clears itself away.
  EXPECT_FALSE(word);
}

TEST_F(TouchActionsTest, ASwipeMustBeLongAndQuickAndHaveARelation) {
  Open("[{id: 1, actions: [{id: 2, type: Swipe, watch: [Left, Up]}, {id: 3, type: Swipe}]}]");
  struct Case {
    Vec2 way;
    float seconds;
    const char* fired;
  };
  float sixth = static_cast<float>(Screen::Width()) / 6;
  // In turn: long and quick enough, too slow, ten pixels shorter than the first, exactly a sixth
  // upwards, and a swipe to the right, for which action 2 has nothing listening.
  const Case cases[] = {
      {{-sixth - 5, 40}, 0.5f, "2.Left"}, {{-sixth - 5, 0}, 1.5f, ""}, {{-sixth + 5, 0}, 0.2f, ""},
      {{50, sixth}, 0.2f, "2.Up"},        {{sixth * 2, 0}, 0.2f, ""},
  };
  Vec2 from(500, 200);
  for (const Case& each : cases) {
    Invoke(2);
    Drag(from, from + each.way, each.seconds);
    EXPECT_EQ(Fired(), each.fired) << each.way.x << " in " << each.seconds;
  }

  // It is still armed, but only for one; and another swipe's start disarms it.
  for (int stroke = 0; stroke < 2; ++stroke) Drag(from, from + cases[0].way);
  Invoke(2);
  Invoke(3);
  Drag(from, from + cases[0].way);
  // Three strokes give one event: the first uses up the arming, the second finds none, and before
  // the third action 3 has taken over.
  EXPECT_EQ(Fired(), "2.Left");
}

// Stands in for an action that makes copies, and is its own copy: a position means that the copy
// exists, and Remove empties it. The test can thus read where the copy is without any object being
// drawn.
class StampAction : public BaseAction, public IInstantiator, public IInstance {
 public:
  std::optional<Vec3> position;

 private:
  Ref<IInstance> Instantiate(Vec3 world) override { return position = world, this; }
  void SetPosition(Vec3 world) override { position = world; }
  void Remove() override { position.reset(); }
};
const ActionKind<StampAction> stamp("TestStamp");

TEST_F(TouchActionsTest, AScreenTapCarriesACopyUnderOneFingerButNotOnTheDisplay) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, position: [5, 3]}]
    actions:
      - {id: 3, type: TestStamp}
      - {id: 2, type: ScreenTap, autostart: true, watch: [MouseDown, MouseMove, MouseUp],
         on: {MouseDown: 3.Return, MouseMove: 3.Update, MouseUp: 3.Destroy}}
  - id: 4
    type: hud
    nodes: [{id: 40, box: [2, 2], position: [-9, 9]}]
    actions: [{id: 41, type: TapTween, objects: [40], autostart: true}])");
  TapNode(40);
  EXPECT_EQ(Fired(), "");

  Press({100, 100});
  // A second finger comes and goes while the first is down. It must neither move the copy nor end
  // the touch, so one event of each kind is expected.
  Press({200, 100}, 1);
  Release({200, 100}, 1);
  MoveFinger(ScreenPointOf(10));
  EXPECT_THAT(Find<StampAction>(3).position, testing::Optional(IsNear(Vec3(5, 3, 0))));
  Release(ScreenPointOf(10));
  EXPECT_FALSE(Find<StampAction>(3).position);
  EXPECT_EQ(Fired(), "2.MouseDown 2.MouseMove 2.MouseUp");
}

TEST_F(TouchActionsTest, TellsWhereANodeGoesAndWhatItMeets) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2]}, {id: 11, box: [2, 2], position: [9, -9]}]
    actions:
      - {id: 2, type: Trigger, object: 10, objects: [11], autostart: true, watch: [Enter, Exit]}
      - {id: 3, type: CheckDirection, object: 11, autostart: true,
         watch: [Start, Left, Right, Up, Down, None]})");
  // Directions are told against the place at the previous Invoke, starting from [9, -9]. The boxes
  // are 2 wide, so they meet while their centres are less than 2 apart on both axes: at 1 they do,
  // at 5 they do not.
  const std::pair<Vec2, const char*> moves[] = {
      {{1, 1}, "3.Left 3.Up 3.Start 2.Enter"},
      {{1, 1}, "3.None 3.Start"},
      {{5, 1}, "3.Right 3.Start 2.Exit"},
      {{0, 0}, "3.Left 3.Down 3.Start 2.Enter"},
  };
  for (auto [place, fired] : moves) {
    Find(11).Object().SetPosition({place, 0});
    Invoke(3);
    Step(3);
    EXPECT_EQ(Fired(), fired);
  }
  // The boxes still overlap here, and stopping the trigger reports no Exit.
  Invoke(2, "Stop");
  Step(3);
  EXPECT_EQ(Fired(), "");
}

}  // namespace
}  // namespace BookPlayer
