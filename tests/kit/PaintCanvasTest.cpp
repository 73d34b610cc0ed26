#include "engine/physics/colliders/Collider3D.h"
#include "engine/render/Texture.h"
#include "engine/render/view/Camera.h"
#include "kit/Kit.h"
#include "kit/painting/RidadUduzu.h"
#include "support/EngineTest.h"

namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color Blue{0, 0, 1, 1};

class PaintCanvasTest : public EngineTest {
 protected:
  PaintCanvasTest() {
    UseBuiltContent();
    // A canvas of 400 × 200 pixels is 4 × 2 units; a box stands in front of its left end.
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [{Camera: {orthographic: true, size: 2}}]}
- {name: Canvas, components: [RidadUduzu]}
- {name: Box, position: [-1.8, 0, -1], components: [{BoxCollider3D: {size: [0.4, 2, 0.1]}}]}
)");
    _texture = Texture::Create(Image({400, 200}, White));
    Canvas().SetPaintTexture(_texture);
    Canvas().UsePencil(Blue, 5);
    Step();
  }

  static kit::RidadUduzu& Canvas() { return Get<kit::RidadUduzu>("Canvas"); }
  // The screen point over a canvas pixel.
  static Vec2 Over(float x, float y) {
    return Camera::Main()->WorldToScreen({(x - 200) * 0.01f, (y - 100) * 0.01f, 0});
  }
  int Painted() const {
    int count = 0;
    for (Color32 pixel : _texture->Pixels().Pixels()) count += pixel != White;
    return count;
  }

  std::shared_ptr<Texture> _texture;
};

TEST_F(PaintCanvasTest, AFingerPaintsTheTextureItShows) {
  Press(Over(200.5f, 100.5f));
  EXPECT_EQ(Painted(), 69);
  EXPECT_EQ(_texture->Pixels().At(200, 100), Color32::From(Blue));
  MoveFinger(Over(300.5f, 100.5f));
  Release(Over(300.5f, 100.5f));
  // One unbroken line along the row.
  for (int x = 200; x <= 300; ++x)
    EXPECT_EQ(_texture->Pixels().At(x, 100), Color32::From(Blue)) << x;
  EXPECT_FALSE(Canvas().Audio() && Canvas().Audio()->IsPlaying());

  // A stroke over the box in front paints nothing there; paused, nothing at all.
  int before = Painted();
  Press(Over(20, 100));
  Release(Over(20, 100));
  EXPECT_EQ(Painted(), before);
  Canvas().Pause();
  Press(Over(200, 30));
  Release(Over(200, 30));
  EXPECT_EQ(Painted(), before);
  Canvas().Resume();
  Canvas().Clear();
  Step();
  EXPECT_EQ(Painted(), 0);
}

TEST_F(PaintCanvasTest, PaintingPlaysTheModesSoundAndEffectUntilTheFingerLifts) {
  ASSERT_TRUE(Canvas().Audio());
  ASSERT_TRUE(Canvas().Audio()->Clip());
  ASSERT_TRUE(Canvas().ParticleObject());
  auto& particles = *Canvas().ParticleObject()->GetComponent<ParticleSystem>();
  Press(Over(100, 100));
  EXPECT_FALSE(Canvas().Audio()->IsPlaying());
  MoveFinger(Over(150, 100));
  EXPECT_TRUE(Canvas().Audio()->IsPlaying());
  EXPECT_TRUE(particles.IsPlaying());
  Release(Over(150, 100));
  Step();
  EXPECT_FALSE(Canvas().Audio()->IsPlaying());
  EXPECT_FALSE(particles.IsPlaying());
}

// The effect takes each colour that the rainbow paints, while the chosen colour stays.
TEST_F(PaintCanvasTest, ARainbowStrokesEffectDriftsWithItsPaint) {
  Canvas().UseRainbow(4);
  ASSERT_TRUE(Canvas().ParticleObject());
  auto& particles = *Canvas().ParticleObject()->GetComponent<ParticleSystem>();
  Press(Over(100.5f, 100.5f));
  MoveFinger(Over(180.5f, 100.5f));
  Color32 painted = _texture->Pixels().At(180, 100);
  EXPECT_NE(painted, Color32::From(Blue));
  EXPECT_EQ(Color32::From(particles.color.max), painted);
  EXPECT_EQ(Canvas().GetColor(), Blue);
  Release(Over(180.5f, 100.5f));
}

// A sticker asked for a size in the world covers it, however many pixels it has and however
// finely the canvas is laid over its object: a tenth of a unit is 10 pixels at 100 a unit, 20 at
// 200.
TEST_F(PaintCanvasTest, AStickerOfAWorldSizeCoversItWhateverTheCanvasesPixels) {
  for (auto [scale, side] : {std::pair(1.0f, 10), {0.5f, 20}}) {
    SCOPED_TRACE(scale);
    Canvas().Clear(Color{1, 1, 1, 1});
    Canvas().Object().SetLocalScale({scale, scale, 1});
    Canvas().UsePaster(Texture::Create(Image({2, 2}, {255, 0, 0, 255})), false, {0.1f, 0.1f});
    Canvas().Paster({0, 0, 0});
    Step();
    EXPECT_EQ(Painted(), side * side);
  }
}

TEST_F(PaintCanvasTest, AStickerGoesOnlyWhereTheCanvasIsHit) {
  Image sticker({2, 2}, {255, 0, 0, 255});
  Canvas().UsePaster(Texture::Create(sticker), false);
  Canvas().SetColor(Blue);         // leaves the sticker as it is
  Canvas().Paster({-1.8f, 0, 0});  // behind the box
  Step();
  EXPECT_EQ(Painted(), 0);
  Canvas().Paster({0, 0, 0});
  Step();
  EXPECT_EQ(Painted(), 4);
  EXPECT_EQ(_texture->Pixels().At(200, 100), (Color32{255, 0, 0, 255}));

  // Sand from a grain of red 100 paints the new colour at half its brightness.
  Canvas().UseSand(Texture::Create(Image({2, 2}, {100, 0, 0, 255})), 4, Color{0, 0, 1, 1});
  EXPECT_EQ(Canvas().GetDrawMode(), kit::DrawMode::Sand);
  Canvas().UsePattern(Canvas().PreReadTex(_texture), 4);
  EXPECT_EQ(Canvas().GetDrawMode(), kit::DrawMode::Pattern);
  Canvas().UseSand(Canvas().PreReadTex(Texture::Create(Image({2, 2}, {100, 0, 0, 255}))), 4);
  Press(Over(300.5f, 50.5f));
  Release(Over(300.5f, 50.5f));
  EXPECT_EQ(_texture->Pixels().At(300, 50), (Color32{0, 0, 127, 255}));
}

}  // namespace

class PaintingBoardTest : public EngineTest {
 protected:
  PaintingBoardTest() {
    UseBuiltContent();
    LoadScene("paint/PaintingBoard");
  }
  static kit::RidadUduzu& Canvas() { return Get<kit::RidadUduzu>("Canvas"); }
  static Vec2 On(std::string_view path) {
    return Camera::Main()->WorldToScreen(Get(path).Position());
  }
  static Vec2 Across(float share) {
    return Camera::Main()->WorldToScreen(Get("Canvas").Position() + Vec3(share * 4, share, 0));
  }
  static std::vector<Color32> Page() {
    auto pixels = Canvas().GetPaintTexture()->Pixels().Pixels();
    return {pixels.begin(), pixels.end()};
  }
};

TEST_F(PaintingBoardTest, EveryModeButtonPaintsAndTheClearsRestoreThePage) {
  const std::vector<Color32> page = Page();
  const std::pair<const char*, kit::DrawMode> buttons[] = {
      {"Pencil", kit::DrawMode::Pencil},   {"Brush", kit::DrawMode::Brush},
      {"Spray", kit::DrawMode::Spray},     {"Scatter", kit::DrawMode::Scatter},
      {"Rail", kit::DrawMode::Rail},       {"Sand", kit::DrawMode::Sand},
      {"Pattern", kit::DrawMode::Pattern}, {"Rainbow", kit::DrawMode::Rainbow},
      {"Paster", kit::DrawMode::Paster},
  };
  for (const auto& [name, mode] : buttons) {
    Tap(On(name));
    EXPECT_EQ(Canvas().GetDrawMode(), mode) << name;
    EXPECT_NE(Get(name).LocalRotation(), Quat(1, 0, 0, 0)) << name;
    EXPECT_EQ(Get("Pencil").LocalRotation() == Quat(1, 0, 0, 0), mode != kit::DrawMode::Pencil)
        << name;
    const std::vector<Color32> before = Page();
    Drag(Across(-0.3f), Across(0.3f));
    EXPECT_NE(Page(), before) << name;
  }
  // The magic wand leaves the mode as it was; a colour in the sticker mode leaves the sticker.
  Tap(On("ScatterPro"));
  EXPECT_EQ(Canvas().GetDrawMode(), kit::DrawMode::Paster);
  Color paint = Canvas().GetColor();
  Tap(On("Colour2"));
  EXPECT_EQ(Canvas().GetColor(), paint);
  EXPECT_FLOAT_EQ(Get("Colour2").LocalPosition().y, -0.8f);

  Tap(On("Sponge"));
  Step();
  EXPECT_NE(Page(), page);
  Tap(On("Broom"));
  Step();
  EXPECT_EQ(Page(), page);
}
