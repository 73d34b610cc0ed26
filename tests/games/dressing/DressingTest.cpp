/*
 * Plays the dressing game through its real scenes with simulated fingers, and reads the result
 * from the heroes, the scroll rows and the scene manager. Most tests first bring the cat into the
 * dressing room, then tap or drag a cloth found through its row's selected object, and let time
 * run until the movement is over. Signals, the log and started sounds are watched where the scene
 * itself shows nothing. Two smaller fixtures build their own scenes from YAML, one for a row of
 * only five hats and one for the choice of a bored hero.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/localization/Localization.h"
#include "engine/physics/touch/GestureTrigger.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/dressing/cloth/DraggableCloth.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "games/dressing/flow/ScenesManagerDressing.h"
#include "games/dressing/hero/DressingHero.h"
#include "games/dressing/scroll/DressingExtensions.h"
#include "games/dressing/scroll/DressingScroll.h"
#include "kit/audio/SoundPlayer.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Dressing;

TEST(DressingExtensionsTest, ArrangesFromTheMiddleOutAndRotatesRoundTheRing) {
  // The first item takes the middle, and the next ones go left and right of it in turn: for abcde,
  // b goes left of a, c right, d to the far left and e to the far right, giving dbace.
  const std::pair<std::string, std::string> arranged[] = {{"", ""},           {"a", "a"},
                                                          {"ab", "ba"},       {"abcd", "dbac"},
                                                          {"abcde", "dbace"}, {"abcdef", "fdbace"}};
  for (const auto& [from, to] : arranged) {
    std::vector<char> list(from.begin(), from.end());
    DressingExtensions::RearrangeFromCenter(list);
    EXPECT_EQ(std::string(list.begin(), list.end()), to) << from;
  }
  // The list turns left by the sum of both numbers, wrapped into its length. For 2 and -9 the sum
  // is -7, which is 3 in a ring of five, so d comes first.
  const std::tuple<int, int, std::string> rotated[] = {
      {0, 0, "abcde"}, {1, 0, "bcdea"}, {0, -4, "bcdea"}, {2, -9, "deabc"}};
  for (const auto& [start, number, to] : rotated) {
    std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    DressingExtensions::Rotate(list, start, number);
    EXPECT_EQ(std::string(list.begin(), list.end()), to) << start << " " << number;
  }
}

class DressingTest : public EngineTest {
 protected:
  // Comes before any scene is loaded, here and in the fixtures derived from this one.
  DressingTest() { UseBuiltContent(); }

  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  static Vec2 OnScreen(std::string_view path) { return OnScreen(Get(path).Position()); }
  // Usable only once a scene with a DressingEvents component is loaded, as the instance is
  // dereferenced unchecked.
  static DressingEvents& Hub() { return *DressingEvents::Instance; }
  static DressingHero& Hero(std::string_view name) { return Get<DressingHero>(name); }
  static bool Wears(std::string_view hero, ClothName name) {
    return Hero(hero).IsClothApplied(name);
  }

  // Opens the room for the cat, as a tap on it does, and waits out the scrolls' glide.
  void DressTheCat() {
    LoadScene("Dressing");
    // Both conditions matter: the manager refuses a load while another is running, so the room
    // could not be asked for any earlier.
    RunUntil([] {
      return ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Menu &&
             !ScenesManagerDressing::Instance->IsLoading();
    });
    // The hero is announced before the room is loaded, so the choice is already made when the room
    // starts.
    Signals::Get<Messages::UpdateHeroSignal>().Dispatch(HeroName::Cat);
    ScenesManagerDressing::Instance->LoadScene(SceneName::Dressing);
    RunUntil(
        [] { return ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Dressing; });
    RunFor(1);
  }

  // Just above the head, where hats are taken.
  static Vec2 AboveHead(std::string_view hero) {
    return OnScreen(Get(std::string(hero) + "/Body/Head/Top").Position() + Vec3(0, 0.3f, 0));
  }
};

TEST_F(DressingTest, AHatDroppedOnTheHeadIsWornAndTheFormerHatRejoinsTheRing) {
  DressTheCat();
  auto& hats = Get<DressingScroll>("Hats");
  Ref<DraggableCloth> santa = hats.SelectedObject();
  ASSERT_TRUE(santa);
  EXPECT_EQ(santa->GetClothName(), ClothName::HatSanta);
  // The size before anything is worn. A worn hat leaves the ring, and the one it replaces comes
  // back, so after both drags the ring is just one short.
  size_t ring = hats.CurrentObjects().size();

  Drag(OnScreen(santa->Object().Position()), AboveHead("Cat"), 1);
  RunFor(0.6f);
  EXPECT_TRUE(Wears("Cat", ClothName::HatSanta));
  EXPECT_EQ(hats.AppliedObject(), santa);
  EXPECT_EQ(hats.CurrentObjects().size(), ring - 1);

  // A quick drag, let go while the hat still trails the finger, is judged where it is let go.
  Ref<DraggableCloth> next = hats.SelectedObject();
  // Read again after the first hat went on, since the row has selected another one by now.
  Drag(OnScreen(next->Object().Position()), AboveHead("Cat"), 0.15f);
  RunFor(0.6f);
  EXPECT_TRUE(Wears("Cat", next->GetClothName()));
  EXPECT_FALSE(Wears("Cat", ClothName::HatSanta));
  EXPECT_EQ(hats.CurrentObjects().size(), ring - 1);
  // The size alone would not tell which hat is missing; this shows that the first one is back.
  EXPECT_NE(std::ranges::find(hats.CurrentObjects(), santa), hats.CurrentObjects().end());
}

// The heroes' voices come from the game's sound library, in the app's language: a tap giggles, a
// worn hat is cheered, and a cloth let go off the hero is puzzled over.
TEST_F(DressingTest, TheHeroesVoicesSpeakTheAppsLanguage) {
  // Only the cheer has a recording for each language. The giggle and the puzzled sound have the
  // same key in both rounds.
  for (const char* language : {"en", "ru"}) {
    Localization::SetLanguage(language);
    DressTheCat();
    std::vector<std::string> heard;
    // The listener writes to a list that lives for one round of the loop, so it is removed before
    // the round ends.
    Audio::Started().Add(this, [&](const AudioClip& clip) { heard.push_back(clip.Key()); });
    auto& voice = Get<kit::SoundPlayer>("Cat/Voice");
    Tap(OnScreen("Cat/Body/Costume"));
    RunUntil([&] { return voice.IsPlaying(); }, 0.3f);
    RunFor(0.5f);
    auto& hats = Get<DressingScroll>("Hats");
    Drag(OnScreen(hats.SelectedObject()->Object().Position()), AboveHead("Cat"), 1);
    RunFor(0.6f);
    // The puzzled sound comes from the room's own player, not from the cat's.
    auto& roomVoice = Get<kit::SoundPlayer>("DressingRoom(Clone)/Voice");
    // A hat let go over the body counts as off the hero, as it is taken only at the head.
    Drag(OnScreen(hats.SelectedObject()->Object().Position()), OnScreen("Cat/Body/Costume"), 1);
    RunUntil([&] { return roomVoice.IsPlaying(); }, 0.3f);
    RunFor(0.6f);
    Audio::Started().RemoveAllOf(this);
    // A superset, because other sounds may start in the meantime and their order does not matter.
    EXPECT_THAT(heard, testing::IsSupersetOf({std::string("dressing/sounds/giggle"),
                                              fmt::format("dressing/voice/{}/hooray", language),
                                              std::string("dressing/sounds/hmm")}))
        << language;
  }
}

TEST_F(DressingTest, AClothLetGoOffTheHeroReturnsAndAHatOnTheBodyIsRefused) {
  DressTheCat();
  auto& hats = Get<DressingScroll>("Hats");
  Ref<DraggableCloth> santa = hats.SelectedObject();
  // Kept in local coordinates, as the place in the row to which the hat must return.
  Vec3 home = santa->Object().LocalPosition();

  Drag(OnScreen(santa->Object().Position()), OnScreen("Cat/Body/Costume"), 1);
  // Asked right after the release, before the hat has had time to travel back.
  EXPECT_FALSE(Wears("Cat", ClothName::HatSanta));
  RunFor(0.6f);
  EXPECT_THAT(santa->Object().LocalPosition(), IsNear(home));
  EXPECT_FALSE(Hub().CurrentMovingCloth());
}

TEST_F(DressingTest, ASecondFingerOnAnotherClothNeitherDropsNorFreesTheOneThatMoves) {
  DressTheCat();
  auto& hats = Get<DressingScroll>("Hats");
  Ref<DraggableCloth> held = hats.SelectedObject();
  Ref<DraggableCloth> other = &Get<DraggableCloth>("Hats/Clothes/Wizard");

  // Finger 0 takes the first hat and stays down, while finger 1 goes through a whole press, move
  // and release on another.
  Press(OnScreen(held->Object().Position()), 0);
  MoveFinger(OnScreen(held->Object().Position()) + Vec2(-40, -60), 0);
  Press(OnScreen(other->Object().Position()), 1);
  MoveFinger(OnScreen(other->Object().Position()) + Vec2(0, -80), 1);
  Release(OnScreen(other->Object().Position()) + Vec2(0, -80), 1);
  RunFor(0.2f);
  // The second finger's release must neither drop the held hat nor clear the record of which cloth
  // is moving.
  EXPECT_EQ(Hub().CurrentMovingCloth(), held);
  EXPECT_TRUE(DraggableCloth::IsDragging());

  // The same point is sent twenty times because the hat trails behind the finger and needs time to
  // arrive before it is let go.
  for (int step = 1; step <= 20; ++step) MoveFinger(AboveHead("Cat"), 0);
  Release(AboveHead("Cat"), 0);
  RunFor(0.6f);
  EXPECT_TRUE(Wears("Cat", held->GetClothName()));
  EXPECT_FALSE(Wears("Cat", other->GetClothName()));
  EXPECT_FALSE(Hub().CurrentMovingCloth());
}

TEST_F(DressingTest, ATappedCostumeFliesOnAndDraggedOffItFallsAndTheDefaultComesBack) {
  DressTheCat();
  auto& costumes = Get<DressingScroll>("Costumes");
  Ref<DraggableCloth> santa = costumes.SelectedObject();
  // A tap is enough to put a cloth on; the wait covers its flight to the hero.
  Tap(OnScreen(santa->Object().Position()));
  RunFor(0.7f);
  ASSERT_TRUE(Wears("Cat", ClothName::BodyCostumeSanta));
  // The arm's colour goes with the costume, so a change of it shows that the sleeves are swapped
  // along with the body.
  Color sleeve = Get<SpriteRenderer>("Cat/Body/ArmL").GetColor();

  Vec2 body = OnScreen("Cat/Body/Costume");
  Press(body, 0);
  // A small move already takes the costume off: the default is worn again while the finger is
  // still down.
  MoveFinger(body + Vec2(30, 0), 0);
  EXPECT_TRUE(Wears("Cat", ClothName::Default));
  EXPECT_NE(Get<SpriteRenderer>("Cat/Body/ArmL").GetColor(), sleeve);
  for (int step = 1; step <= 20; ++step) MoveFinger(body + Vec2(300, 0), 0);
  Release(body + Vec2(300, 0), 0);
  // Measured after the release, so the drop of more than 4 units in half a second is the fall
  // alone and not the drag.
  Vec3 start = santa->Object().LocalPosition();
  RunFor(0.5f);
  EXPECT_LT(santa->Object().LocalPosition().y, start.y - 4);
  RunFor(0.6f);
  EXPECT_FALSE(santa->Object().IsActiveSelf());
  // Once it has fallen, the costume is hidden and waits at the end of the ring.
  EXPECT_EQ(costumes.CurrentObjects().back(), santa);
}

TEST_F(DressingTest, ALoadWhileOneRunsIsRefusedAndTheHeroStaysDressedOnTheMenu) {
  DressTheCat();
  Tap(OnScreen(Get<DressingScroll>("Hats").SelectedObject()->Object().Position()));
  RunFor(0.7f);
  ASSERT_TRUE(Wears("Cat", ClothName::HatSanta));

  ScenesManagerDressing::Instance->LoadScene(SceneName::Menu);
  // Asked for while the menu is still loading, so it is logged and dropped, not queued: the game
  // ends on the menu.
  ScenesManagerDressing::Instance->LoadScene(SceneName::Dressing);
  EXPECT_THAT(LogText(), testing::HasSubstr("Scene load is already in progress!"));
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  RunFor(0.3f);
  EXPECT_EQ(ScenesManagerDressing::Instance->CurrentSceneName(), SceneName::Menu);
  // The raccoon is hidden while the cat is dressed, so seeing it active shows that the stage is
  // back.
  EXPECT_TRUE(Get("Raccoon").IsActive());
  EXPECT_TRUE(Wears("Cat", ClothName::HatSanta));
  // Checks the hat object on the head itself, besides the hero's record of what is worn.
  EXPECT_TRUE(Get("Cat/Body/Head/Top/HeroHats/Santa").IsActive());
}

// In the room only the hero being dressed is there to yawn; on the stage any of the four may.
TEST_F(DressingTest, BoredomInTheRoomFallsOnTheDressedHeroAndOnTheStageOnAnyOfTheFour) {
  std::set<HeroName> bored;
  Signals::Get<Messages::SetHeroBoredSignal>().AddListener(
      this, [&bored](HeroName hero) { bored.insert(hero); });
  DressTheCat();
  // The way into the room passes the menu, where another hero may have yawned, so those are
  // forgotten first.
  bored.clear();
  RunFor(40);
  // An exact match: the cat must have yawned at least once, and nobody else at all.
  EXPECT_EQ(bored, std::set{HeroName::Cat});

  ScenesManagerDressing::Instance->LoadScene(SceneName::Menu);
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  bored.clear();
  RunFor(60);
  // Heroes are drawn at random, so a minute need not reach all four; two different ones are enough
  // to tell the stage from the room.
  EXPECT_GT(bored.size(), 1u);
}

// A manager of an earlier visit leaves its instantiation behind; the next visit must still start.
TEST_F(DressingTest, ASecondVisitStartsAfreshInsteadOfWaitingForASubSceneThatWentWithTheFirst) {
  DressTheCat();
  Tap(OnScreen(Get<DressingScroll>("Hats").SelectedObject()->Object().Position()));
  RunFor(0.7f);

  // The scene is loaded anew straight from the room, without going back to the menu first.
  LoadScene("Dressing");
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  RunFor(0.3f);
  // The new manager looks for a menu to unload, finds none, logs it and carries on.
  EXPECT_THAT(LogText(), testing::HasSubstr("Menu has not been found for unloading!"));
  EXPECT_NO_THROW(Get("DressingMenu(Clone)"));
  // A new visit starts undressed, whereas going back to the menu within one visit keeps the
  // clothes on.
  EXPECT_FALSE(Wears("Cat", ClothName::HatSanta));
}

TEST_F(DressingTest, OnlyTheChosenHeroJumpsAndTheLoadingScreenGoesAQuarterSecondAfterTheRoom) {
  LoadScene("Dressing");
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  RunFor(1);
  std::vector<std::pair<double, bool>> screens;
  // Keeps the time of each change along with its value, since the test needs both the order and
  // the delay.
  Signals::Get<ToggleLoadingScreenSignal>().AddListener(
      this, [&screens](bool shown) { screens.emplace_back(Time::RealNow(), shown); });
  double completed = 0;
  ScenesManagerDressing::Instance->LoadSceneComplete.Add(
      this, [&completed] { completed = Time::RealNow(); });

  Tap(OnScreen("Choose.Cat"));
  // The jump is looked for two frames after the tap, on the animator's layer 1, and must show on
  // the cat alone.
  Step(2);
  for (std::string_view hero : {"Raccoon", "Cat", "Tiger", "Panda"})
    EXPECT_EQ(Get<Animator>(hero).CurrentState(1).IsName("Jump"), hero == "Cat") << hero;
  // Waits for two changes, the screen shown and then hidden.
  RunUntil([&] { return screens.size() == 2; });
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(screens[0].second);
  EXPECT_FALSE(screens[1].second);
  // The delay runs from the end of the load to the hiding, both taken in real time; 0.02 seconds
  // allow for the length of a frame.
  EXPECT_NEAR(screens[1].first - completed, ScenesManagerDressing::LoadingScreenDelay, 0.02);
  EXPECT_FALSE(Get("Raccoon").IsActive());
  EXPECT_TRUE(Get("Cat").IsActive());
}

TEST_F(DressingTest, TheRowsGlideFourStepsToTheirFirstSetAndOnlyThenTakeTheArrows) {
  // The steps of DressTheCat are repeated here without its last second, because that wait would
  // hide the glide.
  LoadScene("Dressing");
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  Signals::Get<Messages::UpdateHeroSignal>().Dispatch(HeroName::Cat);
  ScenesManagerDressing::Instance->LoadScene(SceneName::Dressing);
  RunUntil(
      [] { return ScenesManagerDressing::Instance->CurrentSceneName() == SceneName::Dressing; });
  Step(2);
  auto& hats = Get<DressingScroll>("Hats");
  Ref<DraggableCloth> middle = hats.SelectedObject();
  EXPECT_EQ(middle->GetClothName(), ClothName::HatSanta);
  // The middle hat is chosen from the start, but it still stands more than a unit away from the
  // middle, and the arrow takes no touches until the glide is over.
  EXPECT_GT(std::abs(middle->Object().LocalPosition().x), 1);
  EXPECT_FALSE(Get<GestureTrigger>("Hats/Right").IsEnabled());

  RunFor(0.8f);
  EXPECT_NEAR(middle->Object().LocalPosition().x, 0, 0.01);
  EXPECT_TRUE(Get<GestureTrigger>("Hats/Right").IsEnabled());
}

TEST_F(DressingTest, ThePhotoComesOnlyAfterAClothAndShowsTheWornClothesAt900By780) {
  DressTheCat();
  EXPECT_FALSE(Get("Photo").IsActiveSelf());
  Tap(OnScreen(Get<DressingScroll>("Costumes").SelectedObject()->Object().Position()));
  RunFor(0.7f);
  ASSERT_TRUE(Get("Photo").IsActiveSelf());

  // The second click must work as well as the first, with a photo already taken.
  for (int twice = 0; twice < 2; ++twice) {
    Get<Button>("Photo").Clicked();
    RunFor(0.4f);
  }
  auto texture = Get<RawImage>("PhotoPanel/Frame/Picture").GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Size(), Vec2Int(900, 780));
  // The studio has its own copies of the heroes. Only the one being dressed is shown, in the
  // clothes worn in the room.
  EXPECT_TRUE(Get("PhotoStudio/Cat").IsActiveSelf());
  EXPECT_FALSE(Get("PhotoStudio/Panda").IsActiveSelf());
  EXPECT_TRUE(Get("PhotoStudio/Cat/Body/Costume/HeroCostumes/Santa").IsActiveSelf());
}

TEST_F(DressingTest, NoPoseOfThePhotoFoldsTheArmsOverTheCostume) {
  DressTheCat();
  Tap(OnScreen(Get<DressingScroll>("Costumes").SelectedObject()->Object().Position()));
  RunFor(0.7f);
  Get<Button>("Photo").Clicked();
  RunFor(0.4f);
  auto& cat = Get<Animator>("PhotoStudio/Cat");
  for (int pose = 0; pose < 4; ++pose) {
    // Each of the four poses is set in turn, not left to chance, so none can be missed.
    cat.SetInt("RandomBodyIndex", pose);
    cat.SetTrigger("BodyEmotion");
    RunFor(1.2f);
    // The costume's front, where its badges and stars are, is the middle third of the body.
    Bounds body = Get<SpriteRenderer>("PhotoStudio/Cat/Body/BodyBottom").WorldBounds();
    // With a body from 0 to 3, the left arm must end before 1 and the right arm begin after 2.
    float third = (body.max.x - body.min.x) / 3;
    Bounds left = Get<SpriteRenderer>("PhotoStudio/Cat/Body/ArmL").WorldBounds();
    Bounds right = Get<SpriteRenderer>("PhotoStudio/Cat/Body/ArmR").WorldBounds();
    EXPECT_LT(left.max.x, body.min.x + third) << "pose " << pose;
    EXPECT_GT(right.min.x, body.max.x - third) << "pose " << pose;
  }
}

TEST_F(DressingTest, TheHintMovesOnOnceItsKindIsWornAndWaitsWhileAClothMoves) {
  DressTheCat();
  // The hint fades, so it counts as shown from half opacity on.
  auto shown = [] { return Get<SpriteRenderer>("Hint").GetColor().a > 0.5f; };
  // Where the finger goes, once it has faded in, paused and moved.
  auto hintedRow = [this]() -> std::string {
    RunFor(1.3f);
    const std::pair<const char*, const char*> slots[] = {{"Hats", "Cat/Body/Head/Top"},
                                                         {"Faces", "Cat/Body/Head/Face"},
                                                         {"Costumes", "Cat/Body/Costume"}};
    for (const auto& [row, slot] : slots)
      if (glm::distance(Get("Hint").Position(), Get(slot).Position()) < 0.2f) return row;
    return "";
  };

  ASSERT_TRUE(RunUntil(shown, 10));
  std::string first = hintedRow();
  ASSERT_FALSE(first.empty());
  // Wearing a cloth of the hinted kind hides the hint, and the next one has to point to another
  // row.
  Tap(OnScreen(Get<DressingScroll>(first).SelectedObject()->Object().Position()));
  RunFor(0.5f);
  EXPECT_FALSE(shown());
  ASSERT_TRUE(RunUntil(shown, 10));
  std::string second = hintedRow();
  EXPECT_NE(second, first);
  EXPECT_FALSE(second.empty());

  Vec2 cloth = OnScreen(Get<DressingScroll>(second).SelectedObject()->Object().Position());
  Press(cloth, 0);
  // A small move makes the press a drag, and the finger then stays down for all eight seconds.
  MoveFinger(cloth + Vec2(0, -20), 0);
  RunFor(8);
  EXPECT_FALSE(shown());
  Release(cloth + Vec2(0, -20), 0);
}

TEST_F(DressingTest, TheStageIsSeenFromWhereItWasLeftAndTheRoomFromItsMiddle) {
  DressTheCat();
  ScenesManagerDressing::Instance->LoadScene(SceneName::Menu);
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  EXPECT_EQ(Get("Camera").Position().x, 0);
  // Moves the view aside on the stage. The room must still open at 0, and the way back must
  // restore 2.5, so the stage's place is remembered apart from the room's.
  Get("Camera").SetPosition({2.5f, 0, -10});
  ScenesManagerDressing::Instance->LoadScene(SceneName::Dressing);
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  EXPECT_EQ(Get("Camera").Position().x, 0);
  ScenesManagerDressing::Instance->LoadScene(SceneName::Menu);
  RunUntil([] { return !ScenesManagerDressing::Instance->IsLoading(); });
  EXPECT_THAT(Get("Camera").Position(), IsNear(Vec3(2.5f, 0, -10)));
}

// Five hats are enough for a scroll, also once one is worn and the ring is down to four.
class SmallScrollTest : public DressingTest {
 protected:
  SmallScrollTest() {
    // Just what a row of hats needs: a camera, the hero's data, the managers, a dressed cat and
    // five hats of the same name, so tests here can count hats but not tell them apart by name.
    // Each hat has one collider for the shelf and one for the hero, the latter disabled at first.
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5, minimumWidth: 13.3}]}
- name: Game
  components:
    - DressingHeroesDataContainer: {data: [{heroName: Cat}]}
    - DressingEvents: {heroesDataContainer: .}
    - ScenesManagerDressing
- {template: AudioProviders, components: [SoundDataProvider: {library: DressingSounds}]}
- {template: DressedCat, name: Cat, position: [-3.5, -4.4], scale: 1.3}
- name: Room
  components:
    - DressingScrollClothSetsContainer: {uniqueHats: [Hats/A, Hats/B, Hats/C, Hats/D, Hats/E]}
    - MinMaxValueRandomizer
    - DressingInitialClothSetter: {randomizer: ., clothSetsContainer: ., indices: [0]}
  children:
    - name: Hats
      position: [3, 3]
      components:
        - Dressing.DressingButtons
        - Dressing.DressingScroll:
            data: {objectsType: Hat, positionOffsetX: 1.75}
            autoScrollData: {autoScrollNumber: 4}
            controlButtons: .
            clothSetsContainer: ..
            initialClothSetter: ..
            objects: [A, B, C, D, E]
      children:
        - name: A
          components:
            - BoxCollider: {size: [1.6, 1.6]}
            - BoxCollider: {size: [2, 1.4], enabled: false}
            - DraggableClothMainColliderChanger: {inShelfCollider: ".:BoxCollider", onHeroCollider: ".:BoxCollider#2"}
            - DraggableCloth: {clothName: HatCrown, clothType: Hat, mainCollider: .}
        - name: B
          components:
            - BoxCollider: {size: [1.6, 1.6]}
            - BoxCollider: {size: [2, 1.4], enabled: false}
            - DraggableClothMainColliderChanger: {inShelfCollider: ".:BoxCollider", onHeroCollider: ".:BoxCollider#2"}
            - DraggableCloth: {clothName: HatCrown, clothType: Hat, mainCollider: .}
        - name: C
          components:
            - BoxCollider: {size: [1.6, 1.6]}
            - BoxCollider: {size: [2, 1.4], enabled: false}
            - DraggableClothMainColliderChanger: {inShelfCollider: ".:BoxCollider", onHeroCollider: ".:BoxCollider#2"}
            - DraggableCloth: {clothName: HatCrown, clothType: Hat, mainCollider: .}
        - name: D
          components:
            - BoxCollider: {size: [1.6, 1.6]}
            - BoxCollider: {size: [2, 1.4], enabled: false}
            - DraggableClothMainColliderChanger: {inShelfCollider: ".:BoxCollider", onHeroCollider: ".:BoxCollider#2"}
            - DraggableCloth: {clothName: HatCrown, clothType: Hat, mainCollider: .}
        - name: E
          components:
            - BoxCollider: {size: [1.6, 1.6]}
            - BoxCollider: {size: [2, 1.4], enabled: false}
            - DraggableClothMainColliderChanger: {inShelfCollider: ".:BoxCollider", onHeroCollider: ".:BoxCollider#2"}
            - DraggableCloth: {clothName: HatCrown, clothType: Hat, mainCollider: .}
)");
    // Sent after the load, when the room's components are there to hear it; the second that
    // follows covers the opening glide.
    Signals::Get<Messages::UpdateHeroSignal>().Dispatch(HeroName::Cat);
    RunFor(1);
  }
};

TEST_F(SmallScrollTest, StepsBothWaysRoundARingThatShrankWhenAHatWentOn) {
  auto& hats = Get<DressingScroll>("Hats");
  Tap(OnScreen(hats.SelectedObject()->Object().Position()));
  RunFor(1);
  // Makes sure that the hat really went on, since the steps below are meant for a ring of four.
  ASSERT_EQ(hats.CurrentObjects().size(), 4u);

  // Five steps one way and one the other make four in all, a full turn of the ring, with a change
  // of direction on the way.
  for (bool right : {false, false, true, false, false, false}) {
    hats.MoveObjectsOnClick(right);
    // Lets one step finish before the next is asked for.
    RunFor(0.4f);
    ASSERT_TRUE(hats.SelectedObject());
    EXPECT_EQ(hats.CurrentObjects().size(), 4u);
  }
  // Also fails if an error was caught while the ring turned, even when the counts came out right.
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

}  // namespace

namespace {

using Dressing::HeroName;

class BoredomTest : public EngineTest {
 protected:
  BoredomTest() {
    Signals::Get<Dressing::Messages::SetHeroBoredSignal>().AddListener(
        this, [this](HeroName hero) { bored.push_back(hero); });
  }

  // The randomizer that picks heroes gives `draw` over and over; the one for the chance gives 0.
  std::vector<HeroName> Bore(int chance, int draw) {
    bored.clear();
    // The upper bound is exclusive, so a range from draw to draw + 1 holds one value: draw 1
    // always names the second hero, the cat. The chance randomizer has an upper bound of 1 and so
    // gives 0. The first frame's event sets off the choice, so the answer is ready when this
    // returns.
    LoadYaml(fmt::format(R"(
- name: Boredom
  components:
    - MinMaxValueRandomizer: {{minValue: {1}, maxValue: {2}}}
    - BoredAnimationDispatcher:
        heroNames: [Raccoon, Cat]
        randomizer: .
        multipleBoredChance: {0}
        multipleBoredRandomizer: Chance
    - FirstFrameEventDispatcher: {{event: [{{call: BoredAnimationDispatcher.SetHeroBored}}]}}
  children:
    - {{name: Chance, components: [MinMaxValueRandomizer: {{maxValue: 1}}]}}
)",
                         chance, draw, draw + 1));
    return bored;
  }

  // A vector and not a set, so a hero bored twice in one call would show up as two entries.
  std::vector<HeroName> bored;
};

TEST_F(BoredomTest, ASecondHeroIsSoughtOnlyWhenTheChanceAllowsAndNeverForever) {
  // A chance of -1 is below the drawn 0, so no second hero is sought. A chance of 0 allows one,
  // but each draw names the cat again, so the search has to give up and leave the cat listed once.
  EXPECT_EQ(Bore(-1, 0), std::vector{HeroName::Raccoon});
  // The randomizer only ever names the hero that is bored already.
  EXPECT_EQ(Bore(0, 1), std::vector{HeroName::Cat});
}

}  // namespace
