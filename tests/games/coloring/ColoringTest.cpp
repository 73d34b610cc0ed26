/*
 * Tests the colouring game at two levels. The smaller tests build single data objects or
 * components from YAML and check their rules: which exercise, start value, mode or blink colour
 * comes out. The larger ones load the game's real scene, open a picture from its menu tile and
 * play it by clicking paints and tapping zones, then look at what is active, coloured, said or
 * stored. The preferences sit on an object kept across scenes, so a test can store a value, load
 * the scene again and see how the game takes it up. Loading spans many frames, so these tests run
 * until an object appears before they touch it.
 */
#include <set>

#include "core/storage/AutoPrefs.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/Raycaster.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/effects/Balloons.h"
#include "games/coloring/effects/Trails.h"
#include "games/coloring/menu/ContentScenes.h"
#include "games/coloring/menu/MenuTiles.h"
#include "games/coloring/menu/Progress.h"
#include "games/coloring/model/Collections.h"
#include "games/coloring/model/ColoringGameplayData.h"
#include "games/coloring/play/ColoringPlay.h"
#include "games/coloring/play/Hints.h"
#include "games/coloring/sounds/ColoringSounds.h"
#include "kit/audio/AudioProviders.h"
#include "support/EngineTest.h"

using namespace Coloring;
using testing::ElementsAre;

// Holds what a test reads from data.
class ColoringData : public Component {
 public:
  // These fields are filled from the YAML that Load is given. The type key there picks the
  // concrete class, so a field of a base type can hold an addition or a subtraction.
  std::shared_ptr<ExerciseData> exercises;
  std::shared_ptr<PaintColorButtonStartValueOccurenceData> starts;
  std::shared_ptr<ColoringStrategyCollection> modes;

 private:
  ENGINE_COMPONENT(ColoringData, Component, Fields(exercises, starts, modes));
};

namespace {

class ColoringTest : public EngineTest {
 protected:
  // The preferences live on their own object, which outlives every scene.
  void Load(std::string_view data) {
    LoadYaml(
        fmt::format("- {{name: Prefs, components: [AutoPrefsProxy: {{password: p, salt: s}}]}}\n"
                    "- {{name: It, components: [ColoringData: {{{}}}]}}",
                    data));
    Get("Prefs").KeepAcrossScenes();
  }
  static ColoringData& It() { return Get<ColoringData>("It"); }
  static std::string Twenty() {
    std::string values;
    // Each value leaves a comma behind it, the last one too, which a YAML flow list accepts.
    for (int value = 1; value <= 20; ++value) values += fmt::format("\"{}\", ", value);
    return "{type: PaintColorButtonValuesData, colorValues: [" + values + "]}";
  }
};

TEST_F(ColoringTest, ExercisesComeRoundOnceEachBeforeAnyRepeats) {
  struct Case {
    std::string data;
    int result, count;
    std::string first;  // the pairs' first numbers, sorted
  };
  // Sums stop before the second number reaches 0: 5 comes as 0+5 to 4+1, which is five pairs.
  // Differences take away 0 to 10: 3 comes as 3-0 to 13-10, which is eleven.
  const Case cases[] = {
      {"{type: ExerciseAdditionData, maxNumber: 10, sign: '+'}", 1, 1, "0"},
      {"{type: ExerciseAdditionData, maxNumber: 10, sign: '+'}", 5, 5, "01234"},
      {"{type: ExerciseSubtractionData, maxNumber: 10, sign: '-'}", 3, 11,
       "3 4 5 6 7 8 9 10 11 12 13"},
  };
  for (const Case& each : cases) {
    Load("exercises: " + each.data);
    ExerciseData& data = *It().exercises;
    // The order within a round is free, so the draws are sorted before they are compared. The
    // second round shows that the whole set comes back after it has run out.
    for (int round = 0; round < 2; ++round) {
      std::vector<int> firsts;
      for (int draw = 0; draw < each.count; ++draw) {
        const Exercise& exercise = *data.GetExercise(each.result);
        EXPECT_EQ(data.Sign() == "+" ? exercise.first + exercise.second
                                     : exercise.first - exercise.second,
                  each.result);
        firsts.push_back(exercise.first);
      }
      std::ranges::sort(firsts);
      std::vector<std::string> texts;
      for (int number : firsts) texts.push_back(std::to_string(number));
      // The sums' first numbers have one digit and are joined without a gap; those of the
      // differences reach 13 and need a space to stay apart.
      EXPECT_EQ(Join(texts, data.Sign() == "+" ? "" : " "), each.first)
          << each.data << " round " << round;
    }
    // A result that no pair within the maximum can give yields null here and an empty list of
    // texts, so a caller has to check before it reads the exercise.
    EXPECT_EQ(data.GetExercise(each.result + 40), nullptr);
    // What the pack measures its zones by: every exercise, drawn or not.
    EXPECT_EQ(data.Texts(each.result).size(), static_cast<size_t>(each.count)) << each.data;
    EXPECT_THAT(data.Texts(each.result + 40), ElementsAre());
  }
}

TEST_F(ColoringTest, PicturesStartTheirPaintsAtEachPlaceOnceARound) {
  Load("starts: {type: PaintColorButtonStartValueOccurenceData, valuesData: " + Twenty() + "}");
  PaintColorButtonStartValueOccurenceData& starts = *It().starts;
  // Of twenty values the places 0 to 10 can start a picture, as ten values are still left from
  // place 10 on. The nine values further down leave no such place, and the index then rests at 0.
  ASSERT_EQ(starts.ValueOccurrences().size(), 11u);
  for (int round = 0; round < 3; ++round) {
    std::set<int> used;
    for (int start = 0; start < 11; ++start) {
      starts.SelectValue();
      used.insert(starts.SelectedValueIndex());
    }
    // Eleven different places in eleven draws mean that none came twice. With 10 as the highest,
    // they are exactly 0 to 10.
    EXPECT_EQ(used.size(), 11u) << "round " << round;
    EXPECT_EQ(*used.rbegin(), 10);
  }

  Load(
      "starts: {type: PaintColorButtonStartValueOccurenceData, "
      "valuesData: {type: PaintColorButtonValuesData, colorValues: [a, b, c, d, e, f, g, h, i]}}");
  It().starts->SelectValue();
  EXPECT_TRUE(It().starts->ValueOccurrences().empty());
  EXPECT_EQ(It().starts->SelectedValueIndex(), 0);
}

TEST_F(ColoringTest, AStoredModeThatIsNotThereIsPlayedAsTheFirst) {
  Load(
      "modes: {type: ColoringStrategyCollection, gameStrategyPatterns: "
      "[{exerciseStrategy: {type: ExerciseCharactersStrategy}}, "
      "{exerciseStrategy: {type: ExerciseCharactersStrategy}}]}");
  ColoringStrategyCollection& modes = *It().modes;
  // Each pair is a stored number and the place of the mode that is played for it. With two modes 0
  // and 1 are valid; 2, 7 and -1 lie outside and fall back to 0.
  for (auto [stored, played] : {std::pair{0, 0}, {1, 1}, {2, 0}, {7, 0}, {-1, 0}}) {
    AutoPrefsProxy::Instance->SavePrefData(modes.StrategyIdKey(), stored);
    // The two modes have the same content, so only their addresses tell them apart.
    EXPECT_EQ(&modes.SelectedStrategy(), &modes.GameStrategyPatterns()[played]) << stored;
  }
  EXPECT_THAT(LogText(), testing::HasSubstr("The stored mode 7 is not one of the 2"));
}

// The game as it is shipped, played through its components as taps reach them.
class ColoringPlayTest : public EngineTest {
 protected:
  // The parents' gate has a picture of its own.
  static constexpr std::string_view PicturePath = "ColoringPicture(Clone)/Frame/Picture";

  // The preferences are made before any scene is loaded and kept, so what a test stores through
  // them is still there after the next LoadScene.
  ColoringPlayTest() {
    UseBuiltContent();
    LoadYaml("[{name: Prefs, components: [AutoPrefsProxy: {password: p, salt: s}]}]");
    Get("Prefs").KeepAcrossScenes();
  }
  // Goes the way a player goes: menu, tile, picture. It returns only once the picture has zones,
  // so callers may use Zones() at once. It can be called again in the same test, as it starts by
  // loading the scene anew.
  void Open(std::string_view tile = "Tile1") {
    LoadScene("ColoringByCode");
    RunUntil([] { return FindIn("Tile1"); });
    RunFor(0.5f);  // until the menu is handed over
    Get<Button>(tile).Clicked();
    // The order of these checks matters: Zones() follows the pointer that Picture() returns, which
    // is null until the picture hangs in its frame.
    RunUntil([] { return FindIn(PicturePath) && Picture() && !Zones().empty(); });
  }
  // Get throws for a name that is not in the scene, which is an ordinary state while a screen
  // loads. Here that counts as not there, the same as an inactive object, so that RunUntil can
  // keep asking.
  static bool FindIn(std::string_view name) {
    try {
      return Get(name).IsActive();
    } catch (const std::exception&) {
      return false;
    }
  }
  static SceneObject* Picture() {
    for (SceneObject& picture : Get(PicturePath).Children()) return &picture;
    return nullptr;
  }
  // This is the container's live list, not a copy, and a zone leaves it when it is painted. A loop
  // that paints zones has to walk a copy or take the first one again each time.
  static std::vector<Ref<ColoringZone>>& Zones() {
    return Picture()->GetComponent<ColoringZonesContainer>()->ColoringZones();
  }
  // The paint button that shows this text.
  static std::string PaintOf(const ColoringZone& zone) { return zone.ZoneExerciseText().GetText(); }
  // A picture starts its paints at a varying value, so a button is found by the number it shows
  // and not by its place. A value that no button shows throws and ends the test there.
  static Button& ButtonShowing(const std::string& value) {
    for (int paint = 1; paint <= 10; ++paint) {
      std::string path = fmt::format("Paints/Paint{}", paint);
      if (Get<Text>(path + "/Number").GetText() == value) return Get<Button>(path);
    }
    throw std::runtime_error("No paint shows " + value);
  }
  // Calls the zone's action directly, past the raycast and the collider, so it works wherever the
  // zone lies. What a real tap would hit is tested on its own further down.
  void Tap(ColoringZone& zone) {
    zone.Object().GetComponent<tasks::TaskActionInvoker>()->DoAction();
    RunFor(0.5f);
  }
  // Whether one of the zone's pieces is there at a point of the world.
  static bool Showing(const ColoringZone& zone, Vec2 point) {
    for (const Ref<SpriteRenderer>& renderer : zone.SpriteRenderers()) {
      Rect area = renderer->GetSprite()->Area(renderer->Size());
      Vec3 local = renderer->Object().InverseTransformPoint(Vec3(point, 0));
      // The point becomes a fraction of the sprite's area: with x from -2 and a width of 4, a
      // local x of 1 gives 0.75. Outside 0 to 1 this piece has nothing to sample.
      Vec2 place((local.x - area.x) / area.width, (local.y - area.y) / area.height);
      if (place.x < 0 || place.y < 0 || place.x > 1 || place.y > 1) continue;
      // The low threshold lets faint edge pixels count as shown, so a zone is only said not to
      // show where it is practically clear.
      if (renderer->GetSprite()->Sample(place).a > 0.05f) return true;
    }
    return false;
  }
  static bool Painted(const ColoringZone& zone) {
    // The colours are compared exactly, so this holds only once the fill has arrived at its final
    // colour.
    return zone.Object().GetComponent<SpriteRenderer>()->GetColor() == zone.ZoneColor();
  }
};

TEST_F(ColoringPlayTest, ThePaintOfAZoneFillsItOnceAndTheLastZoneCompletesThePicture) {
  Open();
  // A copy, since the container's own list shrinks with each painted zone while the indices below
  // have to keep their meaning.
  std::vector<Ref<ColoringZone>> zones = Zones();
  ASSERT_EQ(zones.size(), 9u);
  std::set<std::string> shown;
  for (int paint = 1; paint <= 7; ++paint) {
    shown.insert(Get<Text>(fmt::format("Paints/Paint{}/Number", paint)).GetText());
  }
  // Seven consecutive values.
  std::vector<int> values;
  for (const std::string& value : shown) values.push_back(std::stoi(value));
  // The set is sorted as text, with "10" before "9", so the numbers need sorting again once they
  // are converted.
  std::ranges::sort(values);
  EXPECT_EQ(values.back() - values.front(), 6);

  ColoringZone& first = *zones[0];
  Tap(first);  // before any paint
  // Two zones can share a paint. If the second zone has the first one's paint, the third supplies
  // a wrong one instead.
  std::string other =
      PaintOf(*zones[0]) == PaintOf(*zones[1]) ? PaintOf(*zones[2]) : PaintOf(*zones[1]);
  ButtonShowing(other).Clicked();
  Tap(first);
  // Covers both taps so far: the one without a paint and the one with another zone's paint.
  EXPECT_FALSE(Painted(first));
  ButtonShowing(PaintOf(first)).Clicked();
  Tap(first);
  EXPECT_TRUE(Painted(first));
  // Tap has already run half a second, so this brings the fade to 1.1 seconds, just past its end.
  RunFor(0.6f);  // its number fades in a second
  EXPECT_FLOAT_EQ(first.ZoneExerciseText().Alpha(), 0);
  Tap(first);  // painted already: it counts for nothing
  // Of nine zones one is gone, although the zone was tapped twice with its own paint.
  EXPECT_EQ(Zones().size(), 8u);

  for (size_t zone = 1; zone < zones.size(); ++zone) {
    // Checked before each zone, so a party that starts one zone early is caught as well as one
    // that does not start.
    EXPECT_FALSE(Get("Party").IsActive());
    ButtonShowing(PaintOf(*zones[zone])).Clicked();
    Tap(*zones[zone]);
    EXPECT_TRUE(Painted(*zones[zone]));
  }
  EXPECT_TRUE(Get("Party").IsActive());
  EXPECT_TRUE(Get("Finished").IsActive());
  // Every paint's button is retired.
  for (int paint = 1; paint <= 7; ++paint) {
    EXPECT_TRUE(Get(fmt::format("Paints/Paint{}/Done", paint)).IsActive()) << paint;
  }
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

TEST_F(ColoringPlayTest, LeavingMidFinaleLeavesNoBalloonOrTrailBehind) {
  Open();
  // Walks a copy, because each tap takes a zone out of the list that Zones() refers to.
  for (const Ref<ColoringZone>& zone : std::vector(Zones())) {
    ButtonShowing(PaintOf(*zone)).Clicked();
    Tap(*zone);
  }
  RunFor(1.5f);
  EXPECT_FALSE(FindComponents<BalloonExploder>().empty());
  // A finger on the meadow beside the easel draws.
  Vec2 meadow(Camera::Main()->WorldToScreen({6, -3, 0}));
  Press(meadow, 1);
  MoveFinger(meadow + Vec2(30, 10), 1);
  EXPECT_EQ(Get<MultiDragParticlesConfigurator>("Trails").FollowedCount(), 1);

  // Home is clicked while the finger is still down, so the trail loses its scene before its finger
  // is lifted. The release comes only once the menu is there, and six more seconds let anything
  // left over show itself.
  Get<Button>("Home").Clicked();
  RunUntil([] { return FindIn("Tile1"); });
  Release(meadow, 1);
  RunFor(6);
  EXPECT_THAT(FindComponents<BalloonExploder>(Search::All), ElementsAre());
  EXPECT_THAT(FindComponents<EmissionConfigurator>(Search::All), ElementsAre());
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

TEST_F(ColoringPlayTest, APictureShowsOneButtonForEachOfItsPaintsInACentredRow) {
  struct Case {
    std::string_view tile;
    int paints;
  };
  for (Case c : {Case{"Tile1", 7}, {"Tile4", 9}}) {
    Open(c.tile);
    std::vector<int> values;
    for (int paint = 1; paint <= 10; ++paint) {
      std::string path = fmt::format("Paints/Paint{}", paint);
      // The scene holds ten buttons; those past the picture's number of paints have to be hidden.
      EXPECT_EQ(Get(path).IsActive(), paint <= c.paints) << c.tile << paint;
      if (paint <= c.paints) values.push_back(std::stoi(Get<Text>(path + "/Number").GetText()));
    }
    // Consecutive values, each once.
    std::ranges::sort(values);
    // A spread alone would also fit a list with a repeat, such as 1, 1, 3. Together with the check
    // for equal neighbours it proves a run: seven different whole numbers that span 6 have no gap.
    EXPECT_EQ(values.back() - values.front(), c.paints - 1) << c.tile;
    EXPECT_EQ(std::ranges::adjacent_find(values), values.end()) << c.tile;
    float first = Get(fmt::format("Paints/Paint{}", 1)).Position().x;
    float last = Get(fmt::format("Paints/Paint{}", c.paints)).Position().x;
    EXPECT_GT(last - first, 0) << c.tile;
    // The row is centred when its two ends lie equally far from the middle of Paints, whatever the
    // number of buttons.
    EXPECT_NEAR((first + last) / 2, Get("Paints").Position().x, 0.5f) << c.tile;
  }
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

TEST_F(ColoringPlayTest, WhileAScreenLoadsItsTilesTakeNoTapsAndASignWaits) {
  auto tilesOn = [] { return Get<CanvasGroup>("Row/Content").IsInteractable(); };
  auto waiting = [] { return Get("Screens/Wait/Sign").IsActive(); };
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  // The first tile is already active at this point, but the screen is not handed over yet: being
  // visible and taking taps are separate steps, half a second apart at most.
  EXPECT_TRUE(waiting());
  EXPECT_FALSE(tilesOn());
  RunFor(0.5f);
  EXPECT_FALSE(waiting());
  EXPECT_TRUE(tilesOn());
  // And again on the way back from a picture.
  Get<Button>("Tile1").Clicked();
  RunUntil([&] { return FindIn(PicturePath) && !waiting(); });
  // The filter that lets a new screen be asked for stays shut while the picture is open. After a
  // load that was cancelled it is open, as the next test shows.
  EXPECT_FALSE(Get<kit::DefaultFilter>("Screens").IsPermitted());
  Get<Button>("Home").Clicked();
  RunUntil([] { return FindIn("Tile1"); });
  EXPECT_TRUE(waiting());
  EXPECT_FALSE(tilesOn());
  RunFor(0.5f);
  EXPECT_TRUE(tilesOn());
  TakeCaughtErrors();
}

TEST_F(ColoringPlayTest, HomeMidLoadEndsTheLoad) {
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  int cancels = 0;
  using VezodOdod::SimpleIoC::Modules::Signals::Bus;
  // The listener belongs to the preferences' object, which outlives the scenes, so leaving the
  // menu cannot take it away before the count is read.
  Bus::GetSignal<LoadChannel::CancelLoading>().AddListener(&Get("Prefs"), [&] { ++cancels; });
  Get<Button>("Home").Clicked();
  EXPECT_EQ(cancels, 1);
  // A cancelled load hands nothing over.
  Bus::GetSignal<LoadChannel::CancelLoading>().Dispatch();
  RunFor(0.5f);
  // The half second is the time in which a load would otherwise have been handed over.
  EXPECT_TRUE(Get<kit::DefaultFilter>("Screens").IsPermitted());
  TakeCaughtErrors();
}

TEST_F(ColoringPlayTest, EveryModeIsNamedByItsPlaceItsExerciseAndItsValues) {
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Mode1"); });
  using Names = std::vector<StrategyName>;
  // One mode button lists the names of all the modes, each with its place counted from 0. The
  // second and third differ in nothing but that place, so without it they could not be told apart.
  EXPECT_EQ(Get<ColoringSelectStrategy>("Mode3").StrategyNames(),
            (Names{{"0: ExerciseCharactersStrategy - Numbers", 0},
                   {"1: ExerciseStrategy - SmallNumbers", 1},
                   {"2: ExerciseStrategy - SmallNumbers", 2},
                   {"3: ExerciseRandomStrategy - SmallNumbers", 3}}));
}

TEST_F(ColoringPlayTest, AScreenThatCannotBeMadeLeadsBackToTheMenu) {
  Open();
  RunFor(0.5f);
  using VezodOdod::SimpleIoC::Modules::Signals::Bus;
  // Asks for a screen by a key that has no content, through the same signal that loads a real one.
  Bus::GetSignal<LoadChannel::LoadContentSignal>().Dispatch(TemplateKey{"NoSuchScreen"});
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(0.5f);
  EXPECT_THAT(LogText(), testing::HasSubstr("'NoSuchScreen' could not be loaded"));
  // And the menu still takes requests.
  Get<Button>("Tile1").Clicked();
  RunUntil([] { return FindIn(PicturePath); });
  TakeCaughtErrors();
}

// The row goes round without end both ways, and one left far round shows its tiles again.
TEST_F(ColoringPlayTest, TheMenuRowGoesRoundAndComesBackWithItsTilesInView) {
  auto tilesInView = [] {
    int seen = 0;
    for (int tile = 1; tile <= 10; ++tile) {
      float x = Camera::Main()->WorldToScreen(Get(fmt::format("Tile{}", tile)).Position()).x;
      // Adds 1 for each tile whose centre is on the screen; a tile that only reaches in with its
      // edge does not count.
      seen += x > 0 && x < static_cast<float>(Screen::Width());
    }
    return seen;
  };
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(3);
  // A finger that lands between two tiles moves the row as well.
  auto screenX = [](std::string_view tile) {
    return Camera::Main()->WorldToScreen(Get(tile).Position()).x;
  };
  // The place of the second tile is read before the drag, as the lambda reads the current position
  // each time.
  float gap = (screenX("Tile1") + screenX("Tile2")) / 2, before = screenX("Tile2");
  float y = Camera::Main()->WorldToScreen(Get("Tile1").Position()).y;
  Drag({gap, y}, {gap - 300, y}, 1.5f);
  RunFor(1);
  // A finger that moves 300 pixels left has to take the row at least 250 along, which leaves room
  // for the start of the drag.
  EXPECT_LT(screenX("Tile2"), before - 250);
  Vec2 middle = Vec2(Screen::Size()) / 2.f;
  // Twelve drags of 500 pixels make 6000 in each direction. Each starts half its way from the
  // middle, so it is centred on the screen either way.
  for (Vec2 way : {Vec2(-500, 0), Vec2(500, 0)}) {
    for (int drag = 0; drag < 12; ++drag) Drag(middle - way / 2.f, middle + way / 2.f, 0.2f);
    RunFor(2);
    EXPECT_GE(tilesInView(), 3) << way.x;
  }

  // Stores a place far outside the 0 to 1 of an ordinary scroll position, as a row that has gone
  // round many times could leave it.
  AutoPrefsProxy::Instance->SavePrefData("coloring_menu_scroll", -4.5);
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(0.5f);
  EXPECT_GE(tilesInView(), 3);
}

TEST_F(ColoringPlayTest, TheMenuColoursPaintedPicturesAndComesBackWhereItsRowWasLeft) {
  auto rowAt = [] { return Get<ScrollView>("Canvas/Row").NormalizedPosition().x; };
  // Whether the tile shows its picture's coloured version.
  auto coloured = [this](std::string_view tile) {
    auto& item = Get<ColoringMenuItemVisualization>(tile);
    // Loads the coloured sprite by the tile's own reference and compares pointers, so the tile
    // counts as coloured only if it shows that very asset. The load has to be done first, or there
    // is no result to compare.
    Delivery::AssetHandle<Sprite> colouredSprite =
        Delivery::LoadAsset(item.ColoredSpriteReference());
    RunUntil([&] { return colouredSprite.IsDone(); });
    return Get<canvas::Image>(tile).GetSprite() == colouredSprite.Result();
  };
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(3);  // past the first visit's glide
  EXPECT_FLOAT_EQ(rowAt(), 0);
  for (int tile = 1; tile <= 10; ++tile)
    EXPECT_FALSE(coloured(fmt::format("Tile{}", tile))) << tile;

  // The mark is made of the collection's and the picture's name. It belongs to the second tile, so
  // that tile alone may change.
  AutoPrefsProxy::Instance->SavePrefData("coloring_painted_Everyday_Fish", true);
  AutoPrefsProxy::Instance->SavePrefData("coloring_menu_scroll", 0.75);
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  // Half a second is enough here: a stored place is taken up directly, while the first visit above
  // needs three seconds for its glide.
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(rowAt(), 0.75f);
  EXPECT_TRUE(coloured("Tile2"));
  EXPECT_FALSE(coloured("Tile1"));
  EXPECT_FALSE(coloured("Tile7"));

  // A tap keeps the tile's place in the row, and its picture for the gameplay.
  Get<Button>("Tile4").Clicked();
  // Ten tiles lie at nine equal steps from 0 to 1, so the fourth is at 3/9. The picture is stored
  // by its place counted from 0, hence 3 for the same tile.
  EXPECT_NEAR(AutoPrefsProxy::Instance->GetPrefData<double>("coloring_menu_scroll"), 1.0 / 3, 1e-6);
  EXPECT_EQ(AutoPrefsProxy::Instance->GetPrefData<int>("coloring_collection"), 0);
  EXPECT_EQ(AutoPrefsProxy::Instance->GetPrefData<int>("coloring_picture"), 3);
  RunUntil([] { return FindIn(PicturePath) && Picture(); });
  // Only the start of the name is compared, as an instance can carry an ending such as the one in
  // "ColoringPicture(Clone)".
  EXPECT_THAT(Picture()->Name(), testing::StartsWith("Flower"));
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

TEST_F(ColoringPlayTest, AMenuTileAndThePictureItOpensNameThePicturesMarkAlike) {
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(0.5f);
  auto& tile = Get<SelectCollection>("Tile4");
  EXPECT_EQ(tile.SelectedCollectionName(), "Everyday");
  EXPECT_EQ(tile.SelectedPaintName(), "Flower");
  // The gameplay stores this mark and the menu reads it. If the two sides formed it differently, a
  // finished picture would never turn coloured in the menu.
  std::string mark = static_cast<IPaintIdHolder&>(tile).GetName();
  EXPECT_EQ(mark, "coloring_painted_Everyday_Flower");
  Get<Button>("Tile4").Clicked();
  RunUntil([] { return FindIn(PicturePath) && Picture(); });
  IPaintIdHolder& picture = Get<PrefsGameplayIdHolder>("ColoringPicture(Clone)/Game");
  EXPECT_EQ(picture.GetName(), mark);

  LoadYaml(R"(
- name: Tile
  components:
    - SelectCollection: {coloringCollectionHolder: Pictures, selectedCollection: 1, selectedPaint: 3}
    - SelectedPaintIndexProvider: {selectCollection: .}
)");
  // Both indices pass through as they were set, counted from 0, and the paint's name comes from
  // the second collection: its fourth picture is the cake.
  IPaintIndexProvider& indices = Get<SelectedPaintIndexProvider>("Tile");
  EXPECT_EQ(indices.GetCollectionIndex(), 1);
  EXPECT_EQ(indices.GetPaintIndex(), 3);
  EXPECT_EQ(Get<SelectCollection>("Tile").SelectedPaintName(), "Cake");
}

// Each store rewrites the whole file, so the row's place is kept as the child leaves by Home, not
// at every step of the row's motion.
TEST_F(ColoringPlayTest, TheRowsPlaceIsKeptAsTheChildLeavesNotWhileItMoves) {
  auto stored = [] {
    return AutoPrefsProxy::Instance->GetPrefData<double>("coloring_menu_scroll");
  };
  LoadScene("ColoringByCode");
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(3);  // past the first visit's glide
  // Nothing has been stored yet, and the glide of the first visit must not store anything either.
  EXPECT_EQ(stored(), 0);
  Vec2 middle = Vec2(Screen::Size()) / 2.f;
  Drag(middle, middle - Vec2(400, 0), 0.6f);
  RunFor(1);
  // Taken before Home is clicked, since that click is what stores the place.
  float row = Get<ScrollView>("Canvas/Row").NormalizedPosition().x;
  EXPECT_GT(row, 0.01f);
  EXPECT_EQ(stored(), 0);
  Get<Button>("Home").Clicked();
  EXPECT_NEAR(stored(), row, 1e-6);
  // There is no scene manager here to lead home.
  TakeCaughtErrors();
}

// The car's wheels are one zone of two pieces, the front one turned a quarter, whose collider the
// pack was made with: it takes taps on both wheels and none on the car between them.
TEST_F(ColoringPlayTest, AZoneOfTwoPiecesTakesTapsOnBothAndNotBetween) {
  Open("Tile8");
  SceneObject& wheels = *Picture()->Find("Wheels");
  // Held as a plain Collider so that it can be compared with what the physics query returns.
  Ref<Collider> zone = wheels.Find("Zone")->GetComponent<PolygonCollider>();
  // One outline for each wheel; a single outline around both would take in the car between them.
  EXPECT_EQ(zone->GetComponent<PolygonCollider>()->Outlines().size(), 2u);
  // The picture's trails take a finger anywhere behind the zones, so ask for every collider there.
  auto zoneAt = [&](Vec2 point) {
    std::vector<Ref<Collider>> found = Physics::OverlapPointAll(point);
    return std::find(found.begin(), found.end(), zone) != found.end();
  };
  for (const char* piece : {"BackWheel", "FrontWheel"})
    EXPECT_TRUE(zoneAt(Vec2(wheels.Find(piece)->Position()))) << piece;
  // The parent of the two wheels lies between them, where the zone must not answer.
  EXPECT_FALSE(zoneAt(Vec2(wheels.Position())));
}

TEST_F(ColoringPlayTest, AZoneTakesNoTapsOnWhatItsNeighboursShow) {
  constexpr float Margin = 0.25f;  // in units, about a fingertip; a picture is eight across
  // Goes over every picture in the menu and tries a grid of points on each piece of each zone. A
  // point that a zone clearly shows must not be taken by another zone that shows nothing there.
  for (int tile = 1; tile <= 10; ++tile) {
    Open(fmt::format("Tile{}", tile));
    std::vector<Ref<ColoringZone>> zones = Zones();
    int wrong = 0;
    // Each piece of each zone: a zone of several takes their outlines when the pack is made.
    for (const Ref<ColoringZone>& zone : zones) {
      for (const Ref<SpriteRenderer>& piece : zone->SpriteRenderers()) {
        auto& renderer = *piece;
        const Sprite& sprite = *renderer.GetSprite();
        // Packed with its outline, which its collider takes without tracing it again.
        EXPECT_FALSE(sprite.TracedOutline().empty()) << zone->Object().Name();
        Rect area = sprite.Area(renderer.Size());
        // Points well inside what the zone shows, a finger's breadth clear of its edges.
        Vec2 clear = Vec2(Margin) / Vec2(area.width, area.height);
        auto shows = [&](Vec2 place) {
          // The point and its four neighbours at the margin's distance all have to be nearly
          // opaque. A neighbour beyond the sprite's edge fails too, so points near the edges and
          // on thin parts drop out.
          for (Vec2 step : {Vec2(0, 0), Vec2(clear.x, 0), Vec2(-clear.x, 0), Vec2(0, clear.y),
                            Vec2(0, -clear.y)}) {
            Vec2 at = place + step;
            if (at.x < 0 || at.y < 0 || at.x > 1 || at.y > 1 || sprite.Sample(at).a < 0.9f)
              return false;
          }
          return true;
        };
        // The steps hit the centres of a grid of 20 by 20 cells, 0.025 to 0.975, and so stay off
        // the sprite's border.
        for (float u = 0.025f; u < 1; u += 0.05f) {
          for (float v = 0.025f; v < 1; v += 0.05f) {
            if (!shows({u, v})) continue;
            // The reverse of what Showing does: from the fraction back to the local point, and
            // from there to the world.
            Vec3 local(area.x + u * area.width, area.y + v * area.height, 0);
            Vec2 point = Vec2(renderer.Object().TransformPoint(local));
            // The zone in front of the tap takes it: this one, or one that is drawn over it there.
            Vec2 screen = Vec2(Camera::Main()->WorldToScreen(Vec3(point, 0)));
            // The hits come with the foremost first. Those that are not zones are passed over, and
            // the loop ends at the first zone, as that one takes the tap.
            for (const PointerHit& hit : Raycaster::RaycastAll(screen)) {
              Ref<ColoringZone> taker = hit.object->GetComponent<ColoringZone>();
              if (!taker) continue;
              // Another zone may take the tap if it shows something there itself, since it is then
              // drawn on top. The counter comes last in the condition, so it rises only for real
              // mistakes; all of them count, but only the first three of a picture are described.
              if (taker != zone && !Showing(*taker, point) && ++wrong <= 3) {
                ADD_FAILURE() << Picture()->Name() << ": " << taker->Object().Name()
                              << " takes a tap on " << zone->Object().Name() << " at " << point.x
                              << "," << point.y;
              }
              break;
            }
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0) << Picture()->Name();
  }
  TakeCaughtErrors();
}

TEST_F(ColoringPlayTest, TilesStayAsTheyAreWhenOneOfTheirPicturesCannotBeLoaded) {
  LoadYaml(R"(
- name: Tiles
  components:
    - ColoringMenuItemsVisualizationContainer:
        menuItems: [Good, Lost]
        loadComplete: [{target: /Tiles, call: SceneObject.SetActive, with: false}]
  children:
    - name: Good
      components:
        - Image
        - ColoringMenuItemVisualization: {spriteRenderer: ., defaultSpriteReference: coloring/pictures/tiles/fish-white, coloredSpriteReference: coloring/pictures/tiles/fish}
    - name: Lost
      components:
        - Image
        - ColoringMenuItemVisualization: {spriteRenderer: ., defaultSpriteReference: coloring/pictures/tiles/no-such-picture, coloredSpriteReference: coloring/pictures/tiles/boat}
)");
  // The completion event would switch Tiles off, so an object that is still active proves that the
  // event did not fire.
  Get<ColoringMenuItemsVisualizationContainer>("Tiles").LoadAssets();
  RunFor(1);
  EXPECT_TRUE(Get("Tiles").IsActive());
  // Both pictures of this tile exist, yet it stays empty as well: the sprites are set for all the
  // tiles together or for none.
  EXPECT_EQ(Get<canvas::Image>("Good").GetSprite(), nullptr);
  EXPECT_EQ(Get<canvas::Image>("Lost").GetSprite(), nullptr);
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

TEST_F(ColoringPlayTest, AStoredPictureOrCollectionThatIsNotThereOpensTheFirstPicture) {
  struct Case {
    int collection, picture;
    std::string_view opened, logged;
  };
  // Only the value that is out of range is replaced. Collection 0 with picture 5 gives the first
  // picture, House; collection 9 with picture 1 falls back to collection 0 but keeps picture 1,
  // which is Fish.
  for (Case c : {Case{0, 5, "House", "'coloring_picture' holds 5"},
                 {1, -2, "Balloons", "'coloring_picture' holds -2"},
                 {9, 1, "Fish", "'coloring_collection' holds 9"}}) {
    LoadScene("ColoringByCode");
    RunUntil([] { return FindIn("Tile1"); });
    RunFor(0.5f);
    // Stored after the menu is up, and the picture is then asked for by signal: a click on a tile
    // would write its own choice over these values.
    AutoPrefsProxy::Instance->SavePrefData("coloring_collection", c.collection);
    AutoPrefsProxy::Instance->SavePrefData("coloring_picture", c.picture);
    using VezodOdod::SimpleIoC::Modules::Signals::Bus;
    Bus::GetSignal<LoadChannel::LoadContentSignal>().Dispatch(TemplateKey{"ColoringPicture"});
    RunUntil([] { return FindIn(PicturePath) && Picture() && !Zones().empty(); });
    EXPECT_THAT(Picture()->Name(), testing::StartsWith(std::string(c.opened))) << c.logged;
    EXPECT_THAT(LogText(), testing::HasSubstr(c.logged));
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre()) << c.logged;
  }
}

TEST_F(ColoringPlayTest, AfterAWhileWithoutATouchTheChosenPaintsZoneBlinksUnderAHand) {
  Open("Tile3");
  RunFor(1);
  ColoringZone& zone = *Zones()[0];
  auto& blink = *zone.Object().GetComponent<ColoringZoneBlink>();
  ButtonShowing(PaintOf(zone)).Clicked();
  // With the step below this brackets the wait: no hint 4 seconds after the paint was chosen, but
  // one by 5.5.
  RunFor(4);
  EXPECT_FALSE(blink.IsPlaying());
  EXPECT_FALSE(Get("Hint/Hand").IsActive());
  RunFor(1.5f);
  EXPECT_TRUE(blink.IsPlaying());
  ASSERT_TRUE(Get("Hint/Hand").IsActive());
  // Under the number, pointing up at it: the fingertip stays clear of its ink as the hand bobs.
  Bounds ink = zone.ZoneExerciseText().WorldBounds();
  auto& finger = Get<SpriteRenderer>("Hint/Hand/Finger");
  float highest = -1e9f;
  // Runs a second frame by frame and keeps the highest point the finger reaches, because the hand
  // bobs and a single look could miss its top.
  for (int frame = 0; frame < 60; ++frame) {
    RunFor(1 / 60.f);
    Bounds hand = finger.WorldBounds();
    highest = std::max(highest, hand.max.y);
    EXPECT_LT(hand.min.x, ink.Center().x);
    EXPECT_GT(hand.max.x, ink.Center().x);
  }
  // Between them these two limits keep the fingertip below the number, but by less than 0.3 units,
  // so it neither covers the number nor points from afar.
  EXPECT_LT(highest, ink.min.y);
  EXPECT_GT(highest, ink.min.y - 0.3f);

  // A touch anywhere puts the hint away and whitens the zone again.
  Press({20, 300});
  Release({20, 300});
  EXPECT_FALSE(blink.IsPlaying());
  EXPECT_FALSE(Get("Hint/Hand").IsActive());
  // A blink tints the sprites, so ending it has to put white back, or the zone would look partly
  // painted.
  for (const Ref<SpriteRenderer>& sprite : zone.SpriteRenderers()) {
    EXPECT_EQ(sprite->GetColor(), Color::White);
  }
}

TEST_F(ColoringPlayTest, AModesTutorialHandComesUntilAPaintIsPressedInThatMode) {
  auto hand = [] { return Get("Canvas/TutorialHand").IsActive(); };
  Open("Tile3");
  RunFor(1.5f);
  EXPECT_TRUE(hand());
  // Just above one of the first paints, pointing down at it.
  Vec3 at = Get("Canvas/TutorialHand").Position();
  // The range ends before 5, so the hand may point at any of the first four paints. It has to be
  // in line with the button and 0.8 to 1.8 units above it.
  EXPECT_TRUE(std::ranges::any_of(
      std::views::iota(1, 5),
      [&](int paint) {
        Vec3 button = Get(fmt::format("Paints/Paint{}", paint)).Position();
        return std::abs(at.x - button.x) < 0.1f && at.y - button.y > 0.8f && at.y - button.y < 1.8f;
      }))
      << at.x << ", " << at.y;
  ButtonShowing(PaintOf(*Zones()[0])).Clicked();
  EXPECT_FALSE(hand());
  // The mark carries the mode's number, so it ends the tutorial for mode 0 alone. That is why the
  // hand comes back below, once mode 1 is selected.
  EXPECT_TRUE(AutoPrefsProxy::Instance->GetPrefData<bool>("coloring_tutorial_0"));

  Open("Tile3");
  RunFor(1.5f);
  EXPECT_FALSE(hand());
  AutoPrefsProxy::Instance->SavePrefData("selected_id_strategy", 1);
  Open("Tile3");
  RunFor(1.5f);
  EXPECT_TRUE(hand());
}

// A paint chosen before the tutorial's hand comes: the hint waits for the tutorial to end, so that
// two hands never point at once, and none comes once the picture is finished.
TEST_F(ColoringPlayTest, TheIdleHintWaitsWhileTheTutorialHandPointsAndEndsWithThePicture) {
  auto tutorial = [] { return Get("Canvas/TutorialHand").IsActive(); };
  auto hint = [] { return Get("Hint/Hand").IsActive(); };
  Open("Tile3");
  ColoringZone& zone = *Zones()[0];
  ButtonShowing(PaintOf(zone)).Clicked();
  RunFor(1.5f);
  ASSERT_TRUE(tutorial());
  // Longer than the idle wait of at most 5.5 seconds, so the hint would be there by now if the
  // tutorial did not hold it back.
  RunFor(6);
  EXPECT_FALSE(hint());
  EXPECT_FALSE(zone.Object().GetComponent<ColoringZoneBlink>()->IsPlaying());

  // Pressing the paint again ends the tutorial and starts the idle wait from the beginning.
  ButtonShowing(PaintOf(zone)).Clicked();
  EXPECT_FALSE(tutorial());
  RunFor(5.5f);
  EXPECT_TRUE(hint());

  for (const Ref<ColoringZone>& each : std::vector(Zones())) {
    ButtonShowing(PaintOf(*each)).Clicked();
    Tap(*each);
  }
  ASSERT_TRUE(Get("Party").IsActive());
  EXPECT_FALSE(hint());
  // A paint pressed as the picture ends starts no hint over the party.
  Bus::GetSignal<ColoringGameplayPaintChannel::SelectedPaintId>().Dispatch(std::vector<int>{0});
  RunFor(6);
  EXPECT_FALSE(hint());
  // The choice moved on to the next picture.
  EXPECT_EQ(AutoPrefsProxy::Instance->GetPrefData<int>("coloring_picture"), 3);
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

// A white zone blinks towards a paler shade of its colour, or, for a colour that is nearly white,
// towards another.
TEST_F(ColoringTest, AZoneBlinksTowardsAPalerShadeOfItsColour) {
  struct Case {
    std::string color;
    float factor;
    Color blink;
  };
  // The factor leads from the zone's colour towards white and is held within 0 to 1: half way,
  // red's green goes from 0 to 0.5; 1.5 ends at white and -1 leaves the colour alone. The last
  // colour lies in the given range on every channel, so the alternative takes its place.
  const Case cases[] = {{"[1, 0, 0, 1]", 0.5f, {1, 0.5f, 0.5f, 1}},
                        {"[1, 0, 0, 1]", 1.5f, {1, 1, 1, 1}},
                        {"[0, 0.4, 1, 1]", -1, {0, 0.4f, 1, 1}},
                        {"[0.95, 0.95, 0.9, 1]", 0.5f, {0, 1, 0, 1}}};
  for (const Case& each : cases) {
    LoadYaml(fmt::format(R"(
- name: Zone
  components:
    - ColoringZone: {{zoneColor: {}}}
    - ColoringZoneBlink:
        {{coloringZone: ., colorRange: {{minColor: [0.9, 0.9, 0.9, 1], maxColor: [1, 1, 1, 1]}},
         blinkAlternativeColor: [0, 1, 0, 1], interpolationFactor: {}}}
)",
                         each.color, each.factor));
    Color blink = Get<ColoringZoneBlink>("Zone").GetBlinkColor();
    EXPECT_THAT(Vec4(blink.r, blink.g, blink.b, blink.a),
                IsNear(Vec4(each.blink.r, each.blink.g, each.blink.b, each.blink.a), 1e-4f))
        << each.color << " " << each.factor;
  }
}

// What the game says, in the order it is started, by clip name.
class ColoringVoiceTest : public ColoringPlayTest {
 protected:
  ColoringVoiceTest() {
    Audio::Started().Add(this, [this](const AudioClip& clip) {
      static const std::set<std::string> others = {
          "coloring", "coloring-hop", "coloring-breeze", "click", "chime", "pop", "success"};
      if (!others.contains(clip.Name())) said.push_back(clip.Name());
      // Looked at in the moment the greeting starts and then kept, since by the end of the test
      // neither clip need be playing.
      if (IsGreeting(clip.Name()) && Get<kit::SoundPlayer>("Voice/Names").IsPlaying()) {
        greetedOverTheName = true;
      }
    });
  }
  static bool IsGreeting(const std::string& clip) { return clip.starts_with("hello"); }

  std::vector<std::string> said;
  bool greetedOverTheName = false;
};

TEST_F(ColoringVoiceTest, APictureIsNamedAtTheTapThenGreetsAndNamesTheMode) {
  Open("Tile3");
  RunFor(5);
  ASSERT_EQ(said.size(), 3u) << Join(said, ", ");
  EXPECT_EQ(said[0], "boat");
  EXPECT_TRUE(IsGreeting(said[1])) << said[1];
  // The order is name, greeting, mode: the clip said last is named after the first mode's values.
  EXPECT_EQ(said[2], "numbers");
  // One voice at a time: the greeting waits for the name to end.
  EXPECT_FALSE(greetedOverTheName);

  said.clear();
  std::string value = PaintOf(*Zones()[0]);
  ButtonShowing(value).Clicked();
  RunFor(0.5f);
  // Number clips are called by the value with an n before it, so the paint that shows 7 says "n7".
  EXPECT_THAT(said, ElementsAre("n" + value));
}

TEST_F(ColoringVoiceTest, AfterNextTheNameComesFirstAndLeavingCutsTheRestShort) {
  Open("Tile3");
  RunFor(5);
  // Takes the first remaining zone each time and relies on the tap removing it from the list.
  while (!Zones().empty()) {
    ColoringZone& zone = *Zones()[0];
    ButtonShowing(PaintOf(zone)).Clicked();
    Tap(zone);
  }
  RunUntil([] { return FindIn("Finished/Next"); });
  RunFor(1);
  // Clears what the play-through said, so that the list starts with the next picture.
  said.clear();
  Get<Button>("Finished/Next").Clicked();
  RunUntil([] { return FindIn(PicturePath) && Picture() && !Zones().empty(); });
  RunFor(5);
  ASSERT_EQ(said.size(), 3u) << Join(said, ", ");
  EXPECT_EQ(said[0], "flower");
  EXPECT_TRUE(IsGreeting(said[1])) << said[1];
  EXPECT_EQ(said[2], "numbers");

  // Leaving while the greeting is said: the mode is not named.
  said.clear();
  Get<Button>("Finished/Menu").Clicked();
  RunUntil([] { return FindIn("Tile1"); });
  RunFor(0.5f);
  Get<Button>("Tile2").Clicked();
  // Stops as soon as a greeting has started, which is after the name and before the mode, the
  // point at which leaving has something to cut short.
  RunUntil([this] { return std::ranges::any_of(said, IsGreeting); });
  // The full path picks the picture's own button, as the menu has a Home as well.
  Get<Button>("ColoringPicture(Clone)/HomeButton/Home").Clicked();
  RunFor(4);
  EXPECT_TRUE(FindIn("Tile1"));
  EXPECT_THAT(said, testing::Not(testing::Contains("numbers"))) << Join(said, ", ");
}

// A zone tapped before any paint is chosen is no mistake: the hand points at the paints, until
// one is pressed.
TEST_F(ColoringVoiceTest, AZoneTappedBeforeAnyPaintPointsAtThePaints) {
  auto hand = [] { return Get("Canvas/TutorialHand").IsActive(); };
  // Marks the first mode's tutorial as done, so a hand that shows up later can only come from the
  // tap.
  AutoPrefsProxy::Instance->SavePrefData("coloring_tutorial_0", true);
  Open("Tile3");
  RunFor(5);
  ASSERT_FALSE(hand());
  said.clear();
  ColoringZone& zone = *Zones()[0];
  Tap(zone);
  EXPECT_TRUE(hand());
  EXPECT_THAT(said, testing::Not(testing::Contains("wrong")));
  EXPECT_FALSE(Painted(zone));
  // Long enough for the idle hint, which stays away because no paint is chosen that it could point
  // out a zone for.
  RunFor(6);
  EXPECT_FALSE(Get("Hint/Hand").IsActive());
  ButtonShowing(PaintOf(zone)).Clicked();
  EXPECT_FALSE(hand());
  Tap(zone);
  EXPECT_TRUE(Painted(zone));
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre());
}

// A retired paint hands on to the next, but the last one hands on to none: no value is said over
// the fanfare.
TEST_F(ColoringVoiceTest, AfterTheLastZoneNoPaintIsChosen) {
  Open("Tile3");
  RunFor(5);
  while (Zones().size() > 1) {
    // Leaves one zone unpainted, so the finish can be heard by itself.
    ColoringZone& zone = *Zones()[0];
    ButtonShowing(PaintOf(zone)).Clicked();
    Tap(zone);
  }
  ColoringZone& last = *Zones()[0];
  ButtonShowing(PaintOf(last)).Clicked();
  // Lets the value of the paint be said before the list is cleared; otherwise it could be taken
  // for one said at the finish.
  RunFor(1);
  said.clear();
  Tap(last);
  RunFor(1);
  ASSERT_TRUE(Get("Party").IsActive());
  EXPECT_THAT(said, ElementsAre()) << Join(said, ", ");
}

TEST_F(ColoringVoiceTest, EachLanguageSaysTheNamesFromItsOwnFolder) {
  Open();
  kit::ISoundDataProvider& sounds = Get<kit::SoundDataProvider>("AudioProviders");
  for (std::string language : {"en", "ru", "sv"}) {
    Ref<const kit::ISoundData> boat = sounds.Get(NamedSound("ColoringVoices", "boat"), language);
    ASSERT_TRUE(boat) << language;
    EXPECT_THAT(boat->GetAssetReference().key, testing::EndsWith("voice/" + language + "/boat"));
    // Asked again, the same entry.
    EXPECT_EQ(sounds.Get(NamedSound("ColoringVoices", "boat"), language), boat);
  }
}

TEST(ColoringSoundsDataTest, APictureIsListedByTheReadableWordsOfItsName) {
  // The technical ending drops out and a space goes before each further capital. A name that is
  // nothing but the ending becomes empty, and a single word stays as it is.
  const std::pair<std::string, std::string> cases[] = {{"SeaColoringTaskData", "Sea"},
                                                       {"AppleTree", "Apple Tree"},
                                                       {"IceCream", "Ice Cream"},
                                                       {"TaskData", ""},
                                                       {"Boat", "Boat"}};
  for (const auto& [asset, readable] : cases) {
    EXPECT_EQ(ColoringSoundsData::ReadableName(asset), readable) << asset;
  }
}

}  // namespace
