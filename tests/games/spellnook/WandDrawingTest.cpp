#include "engine/audio/Audio.h"
#include "engine/render/view/Camera.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/drawing/Drawing.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Spellnook;

TEST(WandDrawingMeasureTest, CountsTheUnionOfStrokesRoundTheLoop) {
  const struct {
    std::vector<std::pair<float, float>> strokes;
    float radius, drawn;
  } cases[] = {
      // All round in one stroke across the start: up to 1, then on from 0.
      {{{0.4f, 1}, {0, 0.4f}}, 0.02f, 1},
      // Back and forth over the same half counts it once.
      {{{0, 0.5f}, {0.5f, 0}, {0, 0.5f}}, 0, 0.5f},
      {{{0.1f, 0.4f}, {0.3f, 0.6f}}, 0, 0.5f},
      // Two strokes that meet are one; a gap lowers the measure by its width and the two radii.
      {{{0, 0.5f}, {0.5f, 1}}, 0.02f, 1},
      {{{0, 0.45f}, {0.55f, 1}}, 0.02f, 0.9f + 0.04f},
  };
  for (const auto& [strokes, radius, drawn] : cases) {
    std::vector<LineSegment> segments;
    for (auto [from, to] : strokes)
      segments.push_back({.StartPoint = {from, 0}, .EndPoint = {to, 0}});
    EXPECT_NEAR(DrawnLineLength(segments, radius), drawn, 1e-5) << strokes.size();
    // Measured again after the next stroke, a segment is not widened twice.
    EXPECT_NEAR(DrawnLineLength(segments, radius), drawn, 1e-5);
  }
}

TEST(WandDrawingMeasureTest, PathTimesGoTheShortWayRoundAndTheDemonstrationOnceAround) {
  const struct {
    float start, end, t, at;
  } joins[] = {
      {0.98f, 0.02f, 0.5f, 0},  {0.98f, 0.02f, 0.25f, 0.99f}, {0.02f, 0.98f, 0.75f, 0.99f},
      {0.2f, 0.6f, 0.5f, 0.4f}, {0.2f, 0.6f, 2, 0.6f},
  };
  for (const auto& [start, end, t, at] : joins)
    EXPECT_NEAR(LineDrawer::Lerp(start, end, t, 0.1f), at, 1e-5) << start << " " << end << " " << t;
  const std::tuple<float, float, float> around[] = {
      {0.25f, 0, 0.25f}, {0.25f, 0.5f, 0.75f}, {0.25f, 0.875f, 0.125f}, {0.25f, 1, 0.25f}};
  for (const auto& [start, t, at] : around)
    EXPECT_NEAR(Drawing::TutorialLerp(start, t), at, 1e-5) << t;
}

class WandDrawingTest : public EngineTest {
 protected:
  WandDrawingTest() { UseBuiltContent(); }

  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }
  static Drawing& Game() { return Get<Drawing>("WandGame"); }
  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

  void Enter() {
    GameDataPrefs::SetHasShownStartScene(true);
    LoadScene("Spellnook");
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    Scenes().LoadScene(SceneName::MagicWands);
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    RunFor(LoadingScreen::Instance->EffectDuration() + 1);
  }
  static WandButton& Wand(std::string_view name) {
    for (const Ref<SceneObject>& root : Scenes::Roots())
      for (const Ref<WandButton>& button : root->GetComponentsInChildren<WandButton>(Search::All))
        if (button->Object().Name() == name) return *button;
    throw std::out_of_range(std::string(name));
  }
  // As the wand's button does: the choice, then the popup closes.
  static void Choose(std::string_view name) {
    Wand(name).StartDrawing();
    Signals::Get<HideActiveScreenSignal>().Dispatch();
  }
  // The wand buttons that the child can see, in however many popups are open.
  static int ShownWands(std::string_view name) {
    int shown = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots())
      for (const Ref<WandButton>& button : root->GetComponentsInChildren<WandButton>(Search::All))
        if (button->Object().Name() == name && button->Object().IsActive()) ++shown;
    return shown;
  }
  static bool PopupOpen() {
    return Get<VelmoCore::UI::ScreenController>("Screens").GetActiveScreensCount() > 0;
  }
  // Traces the current line from path time `from` over `share` of the loop, a little off it.
  void Trace(float from, float share, Vec3 off = Vec3(0.2f, 0, 0)) {
    Ref<PathLine> line = Game().CurrentLine();
    auto at = [&](float t) { return OnScreen(line->Path().PointAtTime(from + t) + off); };
    Press(at(0));
    for (int step = 1; step <= 60; ++step) {
      MoveFinger(at(share * step / 60));
      Step();
    }
    Release(at(share));
    Step();
  }
  static int PaintedPixels() {
    const std::vector<Color32>& pixels = Game().CurrentLine()->Drawer().PaintPixels();
    return static_cast<int>(std::ranges::count_if(pixels, [](Color32 c) { return c.a > 0; }));
  }
};

TEST_F(WandDrawingTest, ThreeDifferentLoopsTracedEarnAPinkWandAndThePopupComesBack) {
  std::vector<std::string> started;
  Audio::Started().Add(this, [&](const AudioClip& clip) { started.push_back(clip.Name()); });
  Enter();
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(ShownWands("Pink"), 1) << "the school's screens open the popup, once";
  Choose("Pink");
  // A second choice within 2 s is refused.
  Wand("Blue").StartDrawing();
  Step();
  EXPECT_FALSE(Wand("Blue").CanSelect());
  RunFor(1.5f);
  std::vector<Ref<PathLine>> lines = Game().LinesInPlay();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_NE(lines[1], lines[2]);
  EXPECT_NE(lines[0], lines[2]);

  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Game().CurrentPathIndex(), i);
    ASSERT_TRUE(Game().IsDrawingStarted());
    started.clear();
    Trace(0.3f, 1.02f);
    ASSERT_FALSE(Game().IsDrawingStarted()) << "line " << i << " is filled in";
    // Each stroke rings while it goes on.
    EXPECT_EQ(std::ranges::count(started, "wand-stroke"), 1) << "line " << i;
    RunFor(3.5f);
  }
  ASSERT_TRUE(RunUntil([] { return GameDataPrefs::GetElementCountByUniqueName("MagicWandPink"); }));
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("MagicWandPink"), 1);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("MagicWandBlue"), 0);
  EXPECT_TRUE(Get("Finale/Show").IsActive());
  EXPECT_THAT(started, testing::IsSupersetOf({"chime", "magic", "wand-finale"}));
  EXPECT_TRUE(Get("Show/Wand/Pink").IsActive());
  EXPECT_FALSE(Get("Show/Wand/Blue").IsActive());

  // The finale ends by itself, and a wand can be chosen again at once.
  ASSERT_TRUE(RunUntil([] { return PopupOpen(); }));
  EXPECT_FALSE(Get("Finale/Show").IsActive());
  EXPECT_TRUE(Wand("Blue").CanSelect());
}

TEST_F(WandDrawingTest, AStrokeFarFromTheLinePaintsNothingAndHalfALoopTwiceIsNotEnough) {
  Enter();
  // The loops come up at random: draw this one the same whatever the hall used of the random
  // numbers on the way in.
  Random::Seed(1);
  Choose("Green");
  RunFor(1.5f);
  // A way off the line that keeps the whole stroke well away from it, and on the screen.
  const BezierPath& path = Game().CurrentLine()->Path();
  auto away = [&](Vec3 off) {
    for (int i = 0; i <= 10; ++i) {
      Vec3 at = path.PointAtTime(0.1f + 0.04f * i) + off;
      // The game finds the line's nearest point in its own plane.
      at.z = 0;
      if (std::abs(at.x) > 7 || std::abs(at.y) > 4.5f) return false;
      if (glm::distance(Vec2(at), Vec2(path.ClosestPoint(at))) < 1.2f) return false;
    }
    return true;
  };
  Vec3 off;
  for (float reach = 1.5f; reach < 8 && !away(off); reach += 0.5f) {
    for (int turn = 0; turn < 360 && !away(off); turn += 15)
      off = Vec3(std::cos(turn * DegreesToRadians), std::sin(turn * DegreesToRadians), 0) * reach;
  }
  ASSERT_TRUE(away(off));
  Trace(0.1f, 0.4f, off);
  EXPECT_EQ(PaintedPixels(), 0);

  Trace(0.1f, 0.5f);
  Trace(0.1f, 0.5f);
  EXPECT_TRUE(Game().IsDrawingStarted());
  EXPECT_NEAR(Game().GetDrawedLineLength(), 0.5f, 0.05f);
  int childs = PaintedPixels();
  EXPECT_GT(childs, 0);

  // The finger shows the way 5 s later; its strokes go again and the child's stay.
  RunFor(4.8f);
  EXPECT_FALSE(Game().IsDemonstrating() && PaintedPixels() > childs);
  RunFor(2.5f);
  EXPECT_TRUE(Game().IsDemonstrating());
  EXPECT_GT(PaintedPixels(), childs);
  Press(OnScreen(Vec3(6, -4, 0)));
  Step();
  EXPECT_FALSE(Game().IsDemonstrating());
  EXPECT_EQ(PaintedPixels(), childs);
  Release(OnScreen(Vec3(6, -4, 0)));
}

// A brush of 3×1: transparent, half and full.
TEST(LineDrawerTest, StampsByTheBrushesAlphaAndAWipeKeepsWhatTheChildPainted) {
  Ref<SceneObject> area = SceneObject::Create("Area");
  Ref<LineDrawer> drawer = area->AddComponent<LineDrawer>();
  Image brush({3, 1});
  brush.At(1, 0) = {0, 0, 0, 128};
  brush.At(2, 0) = {0, 0, 0, 255};
  drawer->CreateDrawingArea(Texture::Create(Image({4, 4}, {10, 20, 30, 0})), brush,
                            {200, 100, 50, 255});
  drawer->DrawBrush(0, 0);
  const std::vector<Color32>& paint = drawer->PaintPixels();
  // The brush's middle lands on the pixel; its left column falls outside the picture.
  EXPECT_EQ(paint[0].a, 128);
  EXPECT_EQ(paint[0].r, static_cast<uint8_t>(10 + (200 - 10) * (128 * 0.004f)));
  EXPECT_EQ(paint[1].a, 255);
  EXPECT_EQ(paint[1].r, 200);
  EXPECT_EQ(paint[1].b, 50);
  EXPECT_EQ(paint[2].a, 0);

  drawer->UpdateClearPixels();
  drawer->DrawBrush(2, 1);
  drawer->DrawBrush(1, 0);
  drawer->Clear();
  EXPECT_EQ(drawer->PaintPixels()[4 + 2].a, 0) << "a stroke after the snapshot goes";
  EXPECT_EQ(drawer->PaintPixels()[0].a, 128) << "the child's stays as it was";
  EXPECT_EQ(drawer->PaintPixels()[1].r, 200);
  area->Destroy();
}

}  // namespace
