/*
 * Plays a puzzle from loose pieces to a dressed figure: pieces are dragged from spawn points to
 * their places, then hats are put on, then the result is applied. The fixture starts the scene
 * with the pieces already at spawn points, and tests that need a whole figure call Assemble first.
 * Most steps go through simulated touches, but the attachments, the tutorial and the apply step
 * are called directly on their components. Since moves and fades take time, the clock is run
 * before a result is read.
 */
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/puzzles/Attachments.h"
#include "games/jumblo/puzzles/PuzzleController.h"
#include "games/jumblo/puzzles/ShowScene.h"
#include "shell/services/Placements.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Jumblo {
namespace {

// A figure of two pieces with a spare spawn point, standing away from the origin so that its own
// space and the world's differ, and two hats for one slot.
constexpr std::string_view PuzzleScene = R"(
- name: Sounds
  components: [AudioSource, PuzzleSoundController]
- name: Show
  components: [ShowScene: {buttonAnimatePuzzle: /Controls/Apply, nextButton: /Controls/Next, yellowStar: /Star, viewport: /Bar/Content}]
- {name: Star, active: false}
- name: Backgrounds
  components: [BackgroundSwitcher]
  children: [{name: Workshop}, {name: Stage, active: false}]
- name: Bar
  components: [AttachmentViewport: {content: Content}]
  children: [{name: Content}]
- name: Controls
  components: [Canvas, CanvasScaler]
  children:
    - {name: Apply, active: false, components: [RectTransform: {size: 100}]}
    - {name: Next, active: false, components: [RectTransform: {size: 100}]}
- name: Tutorial
  components:
    - Animator: {machine: {parameters: {down: trigger, up: trigger, press: trigger}, states: {Up: {}}}}
    - PuzzleTurtorial: {fingerSprite: Picture, fingerAnimator: ., attachmentPos: /Robot/Wardrobe/Cell1, headPosition: [2, 2.6]}
  children: [{name: Picture, components: [SpriteRenderer: {color: "#ffffff00"}]}]
- name: Robot
  components:
    - PuzzleController: {spawnPoints: Spawns, targetPoints: Targets, targetAnimator: Figure, stackObjects: Figure, attachmentsController: Wardrobe}
  children:
    - name: Spawns
      children: [{name: S1, position: [-5, 3]}, {name: S2, position: [-5, -3]}, {name: S3, position: [-5, 0]}]
    - name: Targets
      position: [2, 1]
      children:
        - {name: APlace, position: [0, 1], active: false, components: [BoxCollider: {size: 1}, PositionProperty: {tag: A}]}
        - {name: BPlace, position: [0, -1], active: false, components: [BoxCollider: {size: 1}, PositionProperty: {tag: B}]}
    - name: Figure
      position: [2, 1]
      components: [Animator: {enabled: false, machine: {states: {Dance: {}}}}]
      children:
        - name: A
          position: [0, 1]
          active: false
          components: [SortingGroup, CircleCollider: {radius: 0.5}, DragPuzzleObjects: {tagObject: A, targetPointSprite: /Robot/Targets/APlace, falsePointSprites: [/Robot/Targets/BPlace]}]
          children: [{name: Hat, position: [0, 0.6], components: [ContainerAttachments]}]
        - name: B
          position: [0, -1]
          active: false
          components: [SortingGroup, CircleCollider: {radius: 0.5}, DragPuzzleObjects: {tagObject: B, targetPointSprite: /Robot/Targets/BPlace, falsePointSprites: [/Robot/Targets/APlace]}]
    - name: Wardrobe
      components: [AttachmentsController]
      children:
        - name: Cell1
          position: [0, 2]
          active: false
          children: [{name: Back}, {name: Crown, components: [SortingGroup, CircleCollider: {radius: 0.5}, DragAttachments: {scaleInChoose: 0.1, containerAttachments: /Robot/Figure/A/Hat, background: ../Back}]}]
        - name: Cell2
          position: [0, 0]
          active: false
          children: [{name: Back}, {name: Cap, components: [SortingGroup, CircleCollider: {radius: 0.5}, DragAttachments: {scaleInChoose: 0.1, containerAttachments: /Robot/Figure/A/Hat, background: ../Back}]}]
)";

class PuzzlesTest : public JumbloTest {
 protected:
  void SetUp() override {
    PlayGame(PuzzleScene, "Robot");
    Step();
  }

  static PuzzleController& Controller() { return Get<PuzzleController>("Robot"); }
  // Counts from 1, as the names S1 to S3 do.
  static Vec3 Spawn(int i) { return Get(fmt::format("Robot/Spawns/S{}", i)).Position(); }
  // Drags the pieces from wherever they were spawned to their places, which are at (2, 2) for A
  // and (2, 0) for B in the world: the parent's (2, 1) plus (0, 1) or (0, -1). The places are
  // inactive until a piece is held, but their positions can be read all the same. The half second
  // lets a piece settle before the next one is taken.
  void Assemble() {
    for (std::string_view piece : {"A", "B"}) {
      auto path = fmt::format("Robot/Figure/{}", piece);
      Drag(ScreenOf(path), ScreenOf(Get(fmt::format("Robot/Targets/{}Place", piece)).Position()));
      RunFor(0.5f);
    }
  }
};

TEST_F(PuzzlesTest, APieceDroppedAwayFromItsPlaceGoesBackToItsSpawnPoint) {
  // Read at run time, because the test can't know which of the three points A was given.
  Vec3 spawn = Get("Robot/Figure/A").Position();
  Drag(ScreenOf(spawn), ScreenOf(Vec3(5, -4, 0)));
  RunFor(1);
  EXPECT_THAT(Get("Robot/Figure/A").Position(), IsNear(spawn, 0.01f));
  EXPECT_FALSE(Get("Robot/Targets/APlace").IsActive());
}

TEST_F(PuzzlesTest, AHeldPieceShowsItsPlaceAndOneThatIsFree) {
  Vec2 from = ScreenOf("Robot/Figure/A");
  // The touch is made by hand, since Drag would also release the piece and the places have to be
  // looked at while it is held.
  Press(from);
  for (int step = 1; step <= 5; ++step) MoveFinger(from + Vec2(20.f * step, 0));
  EXPECT_TRUE(Get("Robot/Targets/APlace").IsActive());
  EXPECT_TRUE(Get("Robot/Targets/BPlace").IsActive());
  Release(from + Vec2(100, 0));
  // Gives the piece time to go home, so that the second press at the same point finds it there.
  RunFor(1);
  // Marks B's place as occupied without moving B. A's own place must still be shown, but this one
  // may no longer be offered as a false choice.
  Get<PositionProperty>("Robot/Targets/BPlace").isTaken = true;
  Press(from);
  for (int step = 1; step <= 5; ++step) MoveFinger(from + Vec2(20.f * step, 0));
  EXPECT_TRUE(Get("Robot/Targets/APlace").IsActive());
  EXPECT_FALSE(Get("Robot/Targets/BPlace").IsActive());
  Release(from);
}

TEST_F(PuzzlesTest, EveryRestartGivesEachPieceASpawnPointOfItsOwn) {
  // One round could pass by luck. If two pieces picked among three points independently, they
  // would differ in 2 of 3 rounds, and in all eight only about 4 times in 100.
  for (int restart = 0; restart < 8; ++restart) {
    Controller().IsOnRestart = true;
    Controller().ResetScene();
    Controller().PlayScene();
    Vec3 a = Get("Robot/Figure/A").Position(), b = Get("Robot/Figure/B").Position();
    // The spawn points are at least 3 units apart, so a distance above 1 means two different
    // points. The loop below then checks that these are spawn points at all.
    EXPECT_GT(glm::distance(a, b), 1) << "restart " << restart;
    for (Vec3 piece : {a, b}) {
      EXPECT_TRUE(std::ranges::any_of(
          std::array{1, 2, 3}, [&](int i) { return glm::distance(piece, Spawn(i)) < 0.01f; }));
    }
  }
}

TEST_F(PuzzlesTest, ASecondHatSendsTheFirstBackToItsCell) {
  Assemble();
  EXPECT_TRUE(Get("Controls/Apply").IsActive());
  // The references are taken once and kept, because the hats change their parents during the test
  // and a full path to them would stop matching.
  auto& crown = Get<DragAttachments>("Crown");
  auto& cap = Get<DragAttachments>("Cap");
  crown.BeginChoose(true);
  RunFor(0.5f);
  EXPECT_EQ(crown.Object().Parent(), &Get("Robot/Figure/A/Hat"));
  // Both hats name the same Hat container, so putting on the cap has to free the slot. The crown
  // must end up under its own cell again, no longer marked as pasted, and with the cell showing.
  cap.BeginChoose(true);
  RunFor(0.5f);
  EXPECT_EQ(cap.Object().Parent(), &Get("Robot/Figure/A/Hat"));
  EXPECT_EQ(crown.Object().Parent(), crown.Cell());
  EXPECT_FALSE(crown.IsPasted);
  EXPECT_TRUE(crown.Cell()->IsActive());
}

TEST_F(PuzzlesTest, TheHandShowsAThingToWearOnlyUntilTheFigureWearsOne) {
  Assemble();
  // As the apply button calls it when it shows.
  for (const Ref<Component>& part : Get("Tutorial").GetComponents<Component>()) {
    // The component is found by its type's name and its operation is called through the type
    // information, so the class itself is not needed here.
    const TypeInfo& type = Types::Of(*part);
    if (type.IsCalled("PuzzleTurtorial")) type.FindOperation("TutorialAttachment")->call(*part, {});
  }
  auto& hand = Get<SpriteRenderer>("Tutorial/Picture");
  // The picture starts with alpha 0, so an alpha above one half proves that the hand has faded in.
  RunFor(2.5f);
  EXPECT_GT(hand.GetColor().a, 0.5f);
  Get<DragAttachments>("Crown").BeginChoose(true);
  // It ends the turn that it has begun.
  RunFor(3.5f);
  EXPECT_EQ(hand.GetColor().a, 0);
  // Alpha 0 alone could be the pause between two turns of the hand. Another look 3 s later shows
  // that no new turn has begun.
  RunFor(3);
  EXPECT_EQ(hand.GetColor().a, 0);
}

TEST_F(PuzzlesTest, ApplyingStoresThePassAndOffersTheNextButtonAfterSixSeconds) {
  Assemble();
  Get<ShowScene>("Show").ToShow();
  EXPECT_TRUE(UserPreferences::Instance()->GetTutorialPass("Test"));
  // The two runs stop at 5.9 s and 6.1 s, on either side of the six seconds.
  RunFor(5.9f);
  EXPECT_FALSE(Get("Controls/Next").IsActive());
  RunFor(0.2f);
  EXPECT_TRUE(Get("Controls/Next").IsActive());
}

TEST_F(PuzzlesTest, APuzzleAnnouncesItsEndAndItsStartByItsTemplatesName) {
  std::vector<std::string> activities;
  // The listeners are added after the fixture has started the puzzle, so the list holds just what
  // the switching off and on below causes.
  Signals::Get<ActivityPlacementSignal>().AddListener(
      this, [&](const std::string& name) { activities.push_back(name); });
  Signals::Get<ActivityExitPlacementSignal>().AddListener(this,
                                                          [&] { activities.push_back("exit"); });
  // Takes the name that an instantiated template has. The announcement must drop the suffix
  // "(Clone)", and from here on the object is found only by its new name.
  Get("Robot").SetName("Robot(Clone)");
  Get("Robot(Clone)").SetActive(false);
  Get("Robot(Clone)").SetActive(true);
  EXPECT_THAT(activities, testing::ElementsAre("exit", "puzzle: Robot"));
  // The listeners write to a local vector, so they must be gone before the test returns. The check
  // above is an EXPECT and not an ASSERT, which would return early on failure and skip this.
  Signals::Get<ActivityPlacementSignal>().RemoveListenersOf(this);
  Signals::Get<ActivityExitPlacementSignal>().RemoveListenersOf(this);
}

}  // namespace
}  // namespace Jumblo
