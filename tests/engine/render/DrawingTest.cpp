#include <GLES3/gl3.h>

#include "engine/describe/TypeInfo.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "support/RenderTest.h"

namespace {

constexpr int Columns = 8, PixelsPerUnit = 10;

// Draws whatever the test wants.
struct Scribble : Renderer {
  Bounds WorldBounds() const override { return {{0, 0, 0}, {1, 1, 0}}; }
  void Draw(Batcher& batcher) override { draw(batcher); }
  bool IsOverlay() const override { return overlay; }

  std::function<void(Batcher&)> draw;
  bool overlay = false;
};

// The screen is a strip of eight squares, from x = 0 to 8, and reads as a letter for each.
class DrawingTest : public RenderTest {
 protected:
  DrawingTest() : RenderTest({Columns * PixelsPerUnit, PixelsPerUnit}) {}

  // In `objects`, "$r(2,3" opens a red sprite from x = 2 to 5, and the next ")" closes it.
  void Show(std::string objects) {
    const std::map<char, const char*> colors = {
        {'r', "#ff0000"}, {'g', "#00ff00"}, {'b', "#0000ff"}, {'w', "#ffffff"}};
    for (size_t at; (at = objects.find('$')) != objects.npos;) {
      char letter = objects[at + 1];
      int from = objects[at + 3] - '0', width = objects[at + 5] - '0';
      objects.replace(objects.find(')', at), 1, "}]");
      objects.replace(
          at, 6,
          fmt::format("name: {}, position: [{}, 0], components: [{}: {{sprite: white, size: {}, "
                      "color: '{}'",
                      letter, from + width / 2.f, letter == 'm' ? "SpriteMask" : "SpriteRenderer",
                      width, colors.at(letter == 'm' ? 'w' : letter)));
    }
    LoadYaml(
        "[{name: Camera, position: [4, 0, -10], components: [Camera: {size: 0.5, layers: "
        "[Default]}]}, " +
        objects + "]");
  }

  static std::string Letters(const Image& image) {
    std::string letters;
    for (int column = 0; column < Columns; ++column) {
      Color32 c = image.At((column + 0.5f) * image.Width() / Columns, image.Height() / 2);
      bool isPure =
          std::ranges::all_of(std::array{c.r, c.g, c.b}, [](int v) { return v < 9 || v > 246; });
      letters += isPure ? ".rgybmcw"[(c.r > 127) + 2 * (c.g > 127) + 4 * (c.b > 127)] : '?';
    }
    return letters;
  }
  std::string Strip() { return Letters(Frame()); }
  // What the last drawn frame left in the window.
  static std::string WindowStrip() {
    Image window(Screen::Size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, window.Width(), window.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 window.Pixels().data());
    return Letters(window);
  }

  // A row of pixels, each one unit wide.
  static std::shared_ptr<Sprite> Stripes(std::vector<Color> colors, SpriteLayout layout = {}) {
    Image image({colors.size(), 1});
    std::ranges::transform(colors, image.Pixels().begin(), Color32::From);
    auto texture = Texture::Create(image);
    texture->SetSmooth(false);
    layout.pixelsPerUnit = 1;
    return Sprite::Create(texture, layout);
  }

  // Shows a picture file of eight bands of 250 pixels over the strip, so halved three times.
  SpriteRenderer& ShowBandsHalved(const std::shared_ptr<Texture>& texture);

  static Scribble& AddScribble() {
    return *SceneObject::Create("Scribble")->AddComponent<Scribble>();
  }
  static void Bar(Batcher& batcher, float from, float width, Color color) {
    batcher.AddQuad({}, Mat4(1), {from, -9, width, 99}, {}, Color32::From(color));
  }
};

TEST_F(DrawingTest, SortsGroupsAndMasks) {
  const struct {
    const char *what, *objects, *expected;
  } cases[] = {
      {"newer over older", "{$r(0,4)}, {$g(2,4)}", "rrgggg.."},
      {"order", "{$r(0,4, order: 1)}, {$g(2,4)}", "rrrrgg.."},
      {"layer over order", "{$r(0,4, sortingLayer: Popup)}, {$g(2,4, order: 9)}", "rrrrgg.."},
      {"near over far", "{$r(0,4)}, {name: Far, position: [0, 0, 1], children: [{$g(2,4)}]}",
       "rrrrgg.."},
      {"queue over nearness",
       "{$r(0,4, material: {queue: 2900})}, {name: Far, position: [0, 0, 1], children: "
       "[{$g(2,4)}]}",
       "rrgggg.."},
      {"a group sorts as one",
       "{$b(1,6, order: 5)}, {name: G, components: [SortingGroup: {order: 6}], children: [{$r(0,3, "
       "order: 1)}, {$g(2,2)}]}",
       "rrrgbbb."},
      {"a disabled group is none",
       "{$b(1,6, order: 5)}, {name: G, components: [SortingGroup: {order: 6, enabled: false}], "
       "children: [{$r(0,3)}]}",
       "rbbbbbb."},
      {"groups nest",
       "{name: G, components: [SortingGroup: {}], children: [{$r(0,3, order: 2)}, "
       "{name: H, components: [SortingGroup: {order: 1}], children: [{$g(2,4, order: 9)}]}, "
       "{$b(4,4)}]}",
       "rrrgggbb"},
      {"inside and outside of two masks",
       "{$m(1,2)}, {$m(2,3)}, {$r(0,7, maskInteraction: Inside)}, {$g(0,6, maskInteraction: "
       "Outside)}, {$b(3,1)}",
       "grrbrg.."},
      {"no mask at all", "{$g(0,4, maskInteraction: Outside)}, {$r(2,4, maskInteraction: Inside)}",
       "gggg...."},
      {"a mask's range",
       "{$m(0,2, front: {order: 1})}, {$m(4,2, back: {order: 1})}, "
       "{$r(0,8, order: 1, maskInteraction: Inside)}, {$g(0,8, order: 2, maskInteraction: Inside)}",
       "rr..gg.."},
      {"a mask stays in its group, and reaches into groups",
       "{$m(6,1)}, {name: G, components: [SortingGroup: {}], children: [{$m(0,2)}, {$r(0,8, "
       "maskInteraction: Inside)}]}, "
       "{$g(0,5, maskInteraction: Inside)}",
       "rr....r."},
      {"blend modes",
       "{$r(0,4)}, {$g(0,2, material: {shader: Additive})}, {$w(4,4)}, {$b(3,3, material: {blend: "
       "Multiply})}",
       "yyr.bbww"},
      {"a material's stencil",
       "{$w(2,2, material: {writesColor: false, stencil: {reference: 2, write: Replace}})}, "
       "{$r(3,4, material: {stencil: {reference: 2, test: Equal}})}",
       "...r...."},
      {"depth over order",
       "{$r(0,4, material: {depth: Write})}, "
       "{name: Far, position: [0, 0, 1], children: [{$g(2,4, order: 1, material: {depth: Test})}]}",
       "rrrrgg.."},
      {"a later camera that does not clear",
       "{name: Hud, position: [2, 0, -10], components: [Camera: {size: 0.5, depth: 1, clear: "
       "false, layers: [UI]}]}, "
       "{$g(0,2), layer: UI}, {$r(0,3, order: 9)}",
       "rrgg...."},
      {"a line with a corner",
       "{name: L, components: [LineRenderer: {points: [[1, 0], [4.5, 0], [4.5, 0], [4.5, 5]], "
       "width: 0.8, color: '#ff0000'}]}",
       ".rrrr..."},
      {"a round end",
       "{name: L, components: [LineRenderer: {points: [[3, 0], [5, 0]], width: 4, roundEnds: "
       "true}]}",
       ".wwwwww."},
  };
  for (const auto& [what, objects, expected] : cases) {
    Show(objects);
    EXPECT_EQ(Strip(), expected) << what;

    DrawFrame();
    EXPECT_EQ(WindowStrip(), expected) << what << ", in the window";
  }
}

TEST_F(DrawingTest, FillsASpritesSizeInEachMode) {
  Show("{$w(0,8)}");
  auto& renderer = Get<SpriteRenderer>("w");
  renderer.SetSprite(Stripes({Red, Green, Blue, Color::White}, {.border = {1, 0, 1, 0}}));
  const struct {
    DrawMode mode;
    Vec2 size;
    bool flip;
    const char* expected;
  } cases[] = {
      {DrawMode::Simple, {0, 0}, false, "..rgbw.."},
      {DrawMode::Simple, {0, 0}, true, "..wbgr.."},
      {DrawMode::Simple, {0, 2}, false, "rrggbbww"},
      {DrawMode::Sliced, {8, 1}, false, "rgggbbbw"},
      {DrawMode::Sliced, {1.5f, 1}, false, "...rw..."},
      {DrawMode::Tiled, {8, 1}, false, "rgbgbgbw"},
      {DrawMode::Tiled, {6, 1}, true, ".wbgbgr."},
  };
  for (const auto& [mode, size, flip, expected] : cases) {
    renderer.SetDrawMode(mode);
    renderer.SetSize(size);
    renderer.SetFlipX(flip);
    EXPECT_EQ(Strip(), expected);
  }
}

// A frame keeps what drawing each sprite takes from one frame to the next: whatever changes after
// that must show in the next.
TEST_F(DrawingTest, ShowsEachChangeToASpriteInTheNextFrame) {
  const struct {
    const char* what;
    std::function<void()> change;
    const char* expected;
  } cases[] = {
      {"nothing", [] {}, "rrggggbb"},
      {"moved", [] { Get("g").SetLocalPosition({6, 0, 0}); }, "rrrrggbb"},
      {"its parent moved", [] { Get("P").SetLocalPosition({2, 0, 0}); }, "rrrrggbb"},
      // What stood still for frames is drawn from a copy of where it stood.
      {"moved after standing still",
       [this] {
         Strip();
         Get("g").SetLocalPosition({6, 0, 0});
       },
       "rrrrggbb"},
      {"its parent moved after standing still",
       [this] {
         Strip();
         Get("P").SetLocalPosition({2, 0, 0});
       },
       "rrrrggbb"},
      {"put on a layer that the camera does not see, after standing still",
       [this] {
         Strip();
         Get("g").SetLayer(Layers::UI);
       },
       "rrrr..bb"},
      {"one of two on the same object moved",
       [this] {
         SceneObject& red = Get("r");
         auto second = red.AddComponent<SpriteRenderer>();
         second->SetSprite(Get<SpriteRenderer>("r").GetSprite());
         second->SetColor(Blue);
         second->SetSize({2, 2});
         second->SetOrder(1);
         Strip();
         Strip();
         red.SetLocalPosition({5, 0, 0});
       },
       "..ggbbbb"},
      {"recoloured", [] { Get<SpriteRenderer>("g").SetColor(Blue); }, "rrbbbbbb"},
      {"recoloured from outside, as animation does",
       [] {
         auto& green = Get<SpriteRenderer>("g");
         const FieldInfo* color = Types::Find(typeid(green))->FindField("color");
         *static_cast<Color*>(color->In(InstanceOf(green))) = Blue;
         green.OnFieldsChanged();
       },
       "rrbbbbbb"},
      {"made transparent", [] { Get<SpriteRenderer>("g").SetAlpha(0); }, "rrrr..bb"},
      {"resized", [] { Get<SpriteRenderer>("g").SetSize({2, 1}); }, "rrrgg.bb"},
      {"without a sprite", [] { Get<SpriteRenderer>("g").SetSprite({}); }, "rrrr..bb"},
      {"given another sprite",
       [] { Get<SpriteRenderer>("g").SetSprite(Stripes({Color::White, Color::Clear})); },
       "rrgg..bb"},
      {"flipped",
       [this] {
         auto& green = Get<SpriteRenderer>("g");
         green.SetSprite(Stripes({Color::White, Color::Clear}));
         Strip();
         green.SetFlipX(true);
       },
       "rrrrggbb"},
      {"disabled", [] { Get<SpriteRenderer>("g").SetEnabled(false); }, "rrrr..bb"},
      {"its parent deactivated", [] { Get("P").SetActive(false); }, "rrrr..bb"},
      {"reordered", [] { Get<SpriteRenderer>("r").SetOrder(1); }, "rrrrggbb"},
      {"on a later layer", [] { Get<SpriteRenderer>("r").SetSortingLayer(SortingLayer::Popup); },
       "rrrrggbb"},
      {"given a later queue",
       [] {
         auto material = std::make_shared<Material>();
         material->SetQueue(Material::DefaultQueue + 1);
         Get<SpriteRenderer>("r").SetMaterial(material);
       },
       "rrrrggbb"},
      {"destroyed", [] { Get("g").DestroyNow(); }, "rrrr..bb"},
      {"destroyed with many others, and then another recoloured",
       [this] {
         Get("g").DestroyNow();
         // So many that the frame lets go of their places.
         for (size_t i = SpriteRenderer::Drawings().size(); i > 0; --i) {
           Ref<SceneObject> other = SceneObject::Create("Other");
           other->AddComponent<SpriteRenderer>();
           other->DestroyNow();
         }
         Step();
         Strip();
         Get<SpriteRenderer>("b").SetColor(Red);
       },
       "rrrr..rr"},
      {"standing still while many more were made",
       [this] {
         Strip();
         for (size_t i = SpriteRenderer::Drawings().size() * 2; i > 0; --i) {
           SceneObject::Create("Other")->AddComponent<SpriteRenderer>();
         }
       },
       "rrggggbb"},
      {"moved after many others were destroyed",
       [this] {
         for (size_t i = SpriteRenderer::Drawings().size(); i > 0; --i) {
           Ref<SceneObject> other = SceneObject::Create("Other");
           other->AddComponent<SpriteRenderer>();
           other->DestroyNow();
         }
         Strip();
         Strip();
         Get("b").SetLocalPosition({1, 0, 0});
       },
       "bbgggg.."},
  };
  for (const auto& [what, change, expected] : cases) {
    Show("{$r(0,4)}, {name: P, children: [{$g(2,4)}]}, {$b(6,2)}");
    ASSERT_EQ(Strip(), "rrggggbb");
    change();
    EXPECT_EQ(Strip(), expected) << what;
  }
}

// The window's frames are written straight into the device's buffers, which have the room that
// the frame before needed: one that needs far more, or less, must still show all of itself.
TEST_F(DrawingTest, ShowsEachFrameWholeInTheWindowAsItGrowsAndShrinks) {
  Show("{$r(0,4)}, {$g(4,4)}");
  auto white = Get<SpriteRenderer>("r").GetSprite();
  std::vector<Ref<SceneObject>> added;
  auto add = [&](int count, Color color) {
    for (int i = 0; i < count; ++i) {
      Ref<SceneObject> object = SceneObject::Create("Added");
      object->SetLocalPosition({7, 0, 0});
      auto renderer = object->AddComponent<SpriteRenderer>();
      renderer->SetSprite(white);
      renderer->SetSize({2, 1});
      renderer->SetColor(color);
      added.push_back(object);
    }
  };
  const struct {
    const char* what;
    std::function<void()> change;
    const char* expected;
  } frames[] = {
      {"the first", [] {}, "rrrrgggg"},
      {"the same again, moved", [] { Get("g").SetLocalPosition({5, 0, 0}); }, "rrrgggg."},
      // The last of them is drawn from the end of the list, after it outgrew the room.
      {"many times as large", [&] { add(300, Blue), add(1, Red); }, "rrrgggrr"},
      {"as large, recoloured",
       [&] { added.back()->GetComponent<SpriteRenderer>()->SetColor(Green); }, "rrrggggg"},
      {"small again",
       [&] {
         for (auto& object : added) object->DestroyNow();
         added.clear();
         Get("g").SetLocalPosition({6, 0, 0});
       },
       "rrrrgggg"},
      {"larger by a little", [&] { add(1, Blue); }, "rrrrggbb"},
  };
  for (const auto& [what, change, expected] : frames) {
    change();
    DrawFrame();
    EXPECT_EQ(WindowStrip(), expected) << what;
  }
}

TEST_F(DrawingTest, AMaskHasTheShapeOfItsOpaquePixels) {
  Show("{$m(0,8)}, {$r(0,8, maskInteraction: Inside)}");
  Get<SpriteShape>("m").SetSprite(
      Stripes({Blue, Blue.WithAlpha(0.4f), Blue.WithAlpha(0.6f), Color::Clear}));
  EXPECT_EQ(Strip(), "rr..rr..");
}

TEST_F(DrawingTest, MultipliesTheAlphaOfTextureAndColour) {
  Show("{$b(0,8)}, {$w(0,4)}, {$r(4,4)}");
  Get<SpriteRenderer>("w").SetSprite(Stripes({Red.WithAlpha(0.5f)}));
  for (const char* name : {"w", "r"}) Get<SpriteRenderer>(name).SetAlpha(0.5f);
  EXPECT_THAT(Frame().At(20, 5), IsColor(Color{0.25f, 0, 0.75f}));
  EXPECT_THAT(Frame().At(60, 5), IsColor(Color{0.5f, 0, 0.5f})) << "An opaque sprite can fade";
}

TEST_F(DrawingTest, AFinePatternShownSmallTurnsEven) {
  Image lines({320, 320}, {0, 0, 0, 255});
  for (size_t i = 0; i < lines.Pixels().size(); i += 4) lines.Pixels()[i] = {};
  Show("{$w(0,8)}");
  Get<SpriteRenderer>("w").SetSprite(Sprite::Create(Texture::Create(lines)));
  EXPECT_THAT(Frame().At(33, 5), IsColor(Color{0.25f, 0.25f, 0.25f}));
}

TEST_F(DrawingTest, TexturesNewToAFrameEachShowTheirOwnPixels) {
  auto halves = [](Color left, Color right, bool compressed) {
    Image image({512, 512});
    for (int y = 0; y < 512; ++y) {
      for (int x = 0; x < 512; ++x) image.At(x, y) = Color32::From(x < 256 ? left : right);
    }
    if (!compressed) return Texture::Create(image);
    ByteView pixels(reinterpret_cast<const uint8_t*>(image.Pixels().data()),
                    image.Pixels().size_bytes());
    return Texture::FromCompressed(image.Size(), CompressLzf(pixels));
  };
  Show("{$w(0,2)}, {$r(2,2)}, {$g(4,2)}, {$b(6,2)}");
  const std::pair<const char*, std::shared_ptr<Texture>> textures[] = {
      {"w", halves(Red, Green, true)},
      {"r", halves(Blue, Color::White, false)},
      {"g", halves(Red, Blue, true)},
      {"b", halves(Color::White, Green, false)}};
  for (const auto& [name, texture] : textures) {
    Get<SpriteRenderer>(name).SetColor(Color::White);
    Get<SpriteRenderer>(name).SetSprite(Sprite::Create(texture, {.pixelsPerUnit = 256}));
  }
  EXPECT_EQ(Strip(), "rgbwrbwg");
}

// An untinted sprite may take the rasteriser's fast path, which a tinted one never does.
TEST_F(DrawingTest, ATintOfAlmostWhiteChangesAlmostNothing) {
  Show("{$b(0,8, order: -1)}, {$w(0,8)}");
  Screen::Resize({320, 200});
  Image waves({256, 256});
  for (int i = 0; Color32 & pixel : waves.Pixels()) {
    auto wave = [&](float x, float y) { return 0.5f + std::sin(i % 256 * x + i / 256 * y) / 2; };
    pixel = Color32::From({wave(0.4f, 0), wave(0, 0.4f), wave(0.1f, 0.2f), wave(0.05f, 0.03f)});
    ++i;
  }
  auto texture = Texture::Create(waves);
  auto& renderer = Get<SpriteRenderer>("w");
  renderer.SetSize({});

  for (int round = 0; round < 120; ++round) {
    Rect rect = round % 3 ? Rect{8, 16, 200, 150} : Rect();
    renderer.SetSprite(Sprite::Create(texture, {.rect = rect, .pixelsPerUnit = 200}));
    renderer.OwnMaterial().SetBlend(static_cast<BlendMode>(round / 20));
    auto scale = [&] { return round % 4 ? Random::Range(-3.f, 3.f) : 1; };
    Get("w").SetLocalScale({scale(), scale(), 1});
    Get("w").SetPosition({Random::Range(3.5f, 4.5f), Random::Range(-0.4f, 0.4f), 0});
    Get("w").SetAngles({0, 0, round % 5 ? 0 : round * 9});

    renderer.SetColor(Color::White);
    Image plain = Frame();
    renderer.SetColor(Color::FromBytes(255, 255, 254));
    Image tinted = Frame();
    int worst = 0;
    for (size_t i = 0; i < plain.Pixels().size(); ++i) {
      Color32 a = plain.Pixels()[i], b = tinted.Pixels()[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 8) << "in round " << round;
  }
}

TEST_F(DrawingTest, ClipsAndMasksNestAndLeaveNothingBehind) {
  Show("");
  AddScribble().draw = [](Batcher& batcher) {
    auto mask = [&](float from, float width) {
      batcher.BeginMask();
      Bar(batcher, from, width, Color::White);
      batcher.ApplyMask();
    };
    mask(1, 4);
    mask(3, 5);
    Bar(batcher, 0, 8, Green);
    batcher.EndMask();
    batcher.PushClip(Mat4(1), {0, -1, 3, 2});
    batcher.PushClip(Mat4(1), {2, -1, 6, 2});
    Bar(batcher, 0, 8, Red);
    batcher.PopClip();
    batcher.PopClip();
    batcher.EndMask();
    mask(6, 1);
    Bar(batcher, 0, 8, Blue);
    throw std::runtime_error("with a mask open");
  };
  AddScribble().draw = [](Batcher& batcher) { Bar(batcher, 7, 1, Color::White); };
  EXPECT_EQ(Strip(), "..rgg.bw");
  EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

// A mask on an upright rectangle is applied without the stencil, and must cut as the stencil does,
// which a mask drawn as loose triangles still uses.
TEST_F(DrawingTest, AnUprightMaskCutsWhereTheStencilWould) {
  Show("");
  Screen::Resize({320, 200});
  Get("Camera").SetPosition({0.5f, 0, -10});
  Image round({12, 12});
  for (int i = 0; Color32 & pixel : round.Pixels()) {
    float reach = std::hypot(i % 12 - 5.5f, i / 12 - 5.5f) / 6;
    pixel = Color32::From(Color{1, 1, 1, std::clamp(1.4f - reach, 0.f, 1.f)});
    ++i;
  }
  auto mask = Texture::Create(round);
  Image stripes({4, 1});
  std::ranges::copy(
      std::array{Red, Green, Blue, Color::White} | std::views::transform(Color32::From),
      stripes.Pixels().begin());
  auto picture = Texture::Create(stripes);

  bool byStencil = false, textured = true;
  Rect shape, uv;
  Mat4 turned;
  AddScribble().draw = [&](Batcher& batcher) {
    Paint paint{textured ? mask.get() : nullptr};
    batcher.BeginMask();
    if (byStencil) {
      Vec2 corners[] = {
          shape.Min(), {shape.Max().x, shape.Min().y}, shape.Max(), {shape.Min().x, shape.Max().y}};
      Vec2 uvs[] = {uv.Min(), {uv.Max().x, uv.Min().y}, uv.Max(), {uv.Min().x, uv.Max().y}};
      std::vector<Vertex> vertices;
      for (int i = 0; i < 4; ++i) vertices.push_back({{corners[i], 0}, uvs[i]});
      batcher.AddTriangles(paint, Mat4(1), vertices, std::array{0, 1, 2, 0, 2, 3});
    } else {
      batcher.AddQuad(paint, Mat4(1), shape, uv, {});
    }
    batcher.ApplyMask();
    batcher.AddQuad({}, Mat4(1), {-0.2f, -0.4f, 0.8f, 0.5f}, {}, Color32::From(Red));
    batcher.AddQuad({picture.get()}, turned, {-0.3f, -0.2f, 0.6f, 0.4f}, {0, 0, 1, 1},
                    Color32::From(Color::White.WithAlpha(0.7f)));
    batcher.AddQuad({picture.get()}, Mat4(1), {0.6f, -0.1f, 0.9f, 0.7f}, {0, 0, 1, 1}, {});
    batcher.EndMask();
    batcher.AddQuad({}, Mat4(1), {1.1f, -0.5f, 0.1f, 1}, {}, Color32::From(Blue));
  };
  auto usesStencil = [] {
    FrameBuilder builder;
    return std::ranges::any_of(builder.BuildFrame().passes, &DrawList::Pass::needsDepthOrStencil);
  };
  int cutRounds = 0;
  for (int round = 0; round < 40; ++round) {
    textured = round % 4 != 0;
    Vec2 from{Random::Range(-0.3f, 0.4f), Random::Range(-0.5f, 0.f)};
    shape =
        Rect::FromCorners(from, from + Vec2{Random::Range(0.2f, 0.9f), Random::Range(0.1f, 0.5f)});
    uv = round % 3 ? Rect{0, 0, 1, 1} : Rect::FromCorners({1, 0.1f}, {0.2f, 0.9f});
    turned = glm::rotate(glm::translate(Mat4(1), {0.5f, 0, 0}), Random::Range(0.f, 6.f), {0, 0, 1});
    byStencil = false;
    Image cut = Frame();
    // One whose edge falls almost on the centre of a pixel keeps the stencil.
    cutRounds += !usesStencil();
    byStencil = true;
    Image stenciled = Frame();
    ASSERT_TRUE(usesStencil());
    ASSERT_EQ(cut.Size(), stenciled.Size());
    size_t differing = 0;
    for (size_t i = 0; i < cut.Pixels().size(); ++i) {
      differing += cut.Pixels()[i] != stenciled.Pixels()[i];
    }
    EXPECT_EQ(differing, 0u) << "in round " << round;
  }
  EXPECT_GT(cutRounds, 30);
}

TEST_F(DrawingTest, TheOverlayIsInPixelsAndOverEverything) {
  Show("{$r(0,8, sortingLayer: Overlay)}");
  Scribble& scribble = AddScribble();
  scribble.overlay = true;
  scribble.draw = [](Batcher& batcher) { Bar(batcher, 20, 30, Green); };
  EXPECT_EQ(Strip(), "rrgggrrr");
}

TEST_F(DrawingTest, ACameraDrawsToATextureThatTheScreenShowsInTheSameFrame) {
  Show(
      "{$w(0,8)}, {$g(0,2), layer: UI}, {name: Photo, position: [2, 0, -10], components: "
      "[Camera: {size: 0.5, depth: 1, layers: [UI], background: '#0000ff80'}]}");
  Camera& photo = Get<Camera>("Photo");
  EXPECT_THAT(photo.Capture({40, 10}).At(30, 5), IsColor(Blue.WithAlpha(0.5f)));

  photo.SetBackground(Red);
  photo.SetTarget(Texture::CreateTarget({40, 10}));
  Get<SpriteRenderer>("w").SetSprite(Sprite::Create(photo.Target()));
  EXPECT_EQ(Strip(), "ggggrrrr");
}

TEST_F(DrawingTest, ShowsWhatIsWrittenToATexture) {
  Show("{$w(0,8)}");
  auto sprite = Stripes({Red, Red, Red, Red});
  Get<SpriteRenderer>("w").SetSprite(sprite);
  EXPECT_EQ(Strip(), "rrrrrrrr");

  Texture& texture = *sprite->GetTexture();
  texture.Edit({1, 0, 1, 1}).At(1, 0) = Color32::From(Green);
  texture.Edit({3, 0, 9, 9}).At(3, 0) = Color32::From(Blue);
  EXPECT_EQ(Strip(), "rrggrrbb");
  texture.SetPixels(Image({9, 9}, {}));
  EXPECT_EQ(Strip(), "wwwwwwww");
}

// The device lets go of levels that nothing has drawn with for a while, and makes them again,
// from the picture's file, when they are needed.
// Red, green, blue and white bands, `width` pixels wide each, twice over.
std::shared_ptr<Texture> BandsFile(int width = 40) {
  Image bands({8 * width, width / 5});
  for (int x = 0; x < bands.Width(); ++x) {
    for (int y = 0; y < bands.Height(); ++y) {
      bands.At(x, y) = Color32::From(std::array{Red, Green, Blue, Color::White}[x / width % 4]);
    }
  }
  return Texture::Decode(bands.EncodePng());
}

constexpr int BandPixels = 250;

SpriteRenderer& DrawingTest::ShowBandsHalved(const std::shared_ptr<Texture>& texture) {
  Show("{$w(0,8)}");
  auto& renderer = Get<SpriteRenderer>("w");
  renderer.SetSprite(Sprite::Create(texture, {.pixelsPerUnit = BandPixels}));
  EXPECT_EQ(Strip(), "rgbwrgbw");
  return renderer;
}

TEST_F(DrawingTest, MakesALevelAgainAfterLettingGoOfIt) {
  auto texture = BandsFile();
  Show("{$w(0,8)}");
  auto& renderer = Get<SpriteRenderer>("w");
  renderer.SetSprite(Sprite::Create(texture, {.pixelsPerUnit = 40}));
  EXPECT_EQ(Strip(), "rgbwrgbw");
  RunFor(4);
  EXPECT_EQ(Strip(), "rgbwrgbw");
  renderer.SetSprite(Sprite::Create(texture, {.rect = {0, 0, 80, 8}, .pixelsPerUnit = 10}));
  EXPECT_EQ(Strip(), "rrrrgggg") << "at full size again";
}

// Drawn only halved, a picture needs its whole pixels just once, to make the halving from. One
// this large is sent whole by the frame's first step, which once did not look at its halvings.
TEST_F(DrawingTest, APictureDrawnOnlyHalvedIsNotMadeWholeAgain) {
  auto texture = BandsFile(BandPixels);
  ShowBandsHalved(texture);
  const size_t whole = size_t(texture->Width()) * texture->Height();
  int framesWhole = 0;
  for (int frame = 0; frame < 40; ++frame) {
    RunFor(0.25);
    Strip();
    if (frame >= 16 && gpu::Device::Current()->PixelsHeld(*texture) >= whole) ++framesWhole;
  }
  EXPECT_EQ(framesWhole, 0) << "the whole level was let go of and made again";
  EXPECT_EQ(Strip(), "rgbwrgbw");
}

// Drawn larger than the halving that it has, as while it zooms in, a picture is sent whole to halve
// the other sizes from, rather than unpacked again for each.
TEST_F(DrawingTest, APictureDrawnLargerThanItsHalvingIsSentWhole) {
  auto texture = BandsFile(BandPixels);
  auto& renderer = ShowBandsHalved(texture);
  const size_t whole = size_t(texture->Width()) * texture->Height();
  ASSERT_LT(gpu::Device::Current()->PixelsHeld(*texture), whole) << "only halved at first";
  // Two bands, 500 texels on 80 pixels: halved twice, not three times.
  renderer.SetSprite(
      Sprite::Create(texture, {.rect = {0, 0, 2.f * BandPixels, 50}, .pixelsPerUnit = 62.5f}));
  EXPECT_EQ(Strip(), "rrrrgggg");
  EXPECT_GE(gpu::Device::Current()->PixelsHeld(*texture), whole);
}

// A picture that a frame first draws only halved is halved as it is unpacked, and its full size
// never reaches the device; the halving is the one that the device makes from the full size.
TEST_F(DrawingTest, APictureFirstDrawnHalvedIsHalvedBeforeItReachesTheDevice) {
  // Odd sides, and pixels that differ from each neighbour, show a halving off by a part of a pixel.
  Image pattern({201, 401});
  for (int y = 0; y < pattern.Height(); ++y) {
    for (int x = 0; x < pattern.Width(); ++x) {
      pattern.At(x, y) = {uint8_t(x * 37 + y * 91), uint8_t(x * x + y * 13), uint8_t(x ^ y),
                          uint8_t(128 + (x * 7 + y * 3) % 128)};
    }
  }
  Show("{$w(0,8)}");
  auto& renderer = Get<SpriteRenderer>("w");
  auto drawHalved = [&](const std::shared_ptr<Texture>& texture) {
    // Fitted into 8 units by 8, 201 by 401 texels on 40 by 80 pixels: halved twice.
    renderer.SetSprite(Sprite::Create(texture, {.pixelsPerUnit = 201 / 8.f}));
    return Frame();
  };
  auto byTheDevice = Texture::Decode(pattern.EncodePng());
  renderer.SetSprite(Sprite::Create(byTheDevice, {.rect = {0, 0, 80, 10}, .pixelsPerUnit = 10}));
  Frame();
  ASSERT_TRUE(byTheDevice->IsReadyToDraw()) << "drawn at its full size";
  Image fromTheDevice = drawHalved(byTheDevice);

  auto halvedFirst = Texture::Decode(pattern.EncodePng());
  Image fromUnpacking = drawHalved(halvedFirst);
  EXPECT_LE(gpu::Device::Current()->PixelsHeld(*halvedFirst) * 4, size_t(201) * 401)
      << "its full size was sent to the device";
  int worst = 0;
  for (size_t i = 0; i < fromTheDevice.Pixels().size(); ++i) {
    Color32 a = fromTheDevice.Pixels()[i], b = fromUnpacking.Pixels()[i];
    for (auto [one, other] : {std::pair(a.r, b.r), {a.g, b.g}, {a.b, b.b}}) {
      worst = std::max(worst, std::abs(one - other));
    }
  }
  EXPECT_LE(worst, 2);
}

// What the device holds of a picture drawn only halved is enough to draw it so again: a page that
// asks for it to be unpacked ahead neither waits for that nor keeps a second copy of its pixels.
TEST_F(DrawingTest, APictureHeldOnlyHalvedIsReadyAndNotUnpackedAgain) {
  auto texture = BandsFile(BandPixels);
  auto& renderer = ShowBandsHalved(texture);
  EXPECT_TRUE(texture->IsReadyToDraw()) << "drawn as before, it needs nothing unpacked";
  texture->DecodeAhead();
  for (int frame = 0; frame < 8; ++frame) {
    RunFor(0.25);
    EXPECT_EQ(Strip(), "rgbwrgbw");
  }
  renderer.Object().SetActive(false);
  RunFor(4);
  Strip();
  EXPECT_FALSE(texture->IsReadyToDraw()) << "unpacked ahead and kept beside its halving";
}

// Of a large atlas that a frame draws at full size only in a corner, the device is sent only the
// texels there and the halving that the frame draws too, made as it is unpacked; a picture
// elsewhere on it drawn at full size later has the whole sent.
TEST_F(DrawingTest, AnAtlasDrawnAtFullSizeOnlyInACornerIsSentOnlyThere) {
  // Pixels that differ from each neighbour show a texel read from the wrong place.
  Image pattern({1024, 1024});
  for (int y = 0; y < pattern.Height(); ++y) {
    for (int x = 0; x < pattern.Width(); ++x) {
      pattern.At(x, y) = {uint8_t(x * 37 + y * 91), uint8_t(x * x + y * 13), uint8_t(x ^ y), 255};
    }
  }
  auto alone = [&](Vec2Int corner) {
    Image texels({40, 10});
    for (int y = 0; y < texels.Height(); ++y) {
      for (int x = 0; x < texels.Width(); ++x)
        texels.At(x, y) = pattern.At(corner.x + x, corner.y + y);
    }
    return Texture::Create(texels);
  };
  // The left half of the strip shows 40 by 10 texels at full size, the right half the whole
  // atlas, halved, on 40 by 10 pixels.
  Show("{$w(0,4)}, {$r(4,4)}");
  auto& full = Get<SpriteRenderer>("w");
  auto& halved = Get<SpriteRenderer>("r");
  halved.SetColor(Color::White);
  auto show = [&](const std::shared_ptr<Texture>& fullSize, Rect rect,
                  const std::shared_ptr<Texture>& small) {
    full.SetSprite(Sprite::Create(fullSize, {.rect = rect, .pixelsPerUnit = 10}));
    halved.SetSprite(Sprite::Create(small, {.rect = {0, 256, 1024, 256}, .pixelsPerUnit = 256}));
    return Frame();
  };
  auto worstDifference = [](const Image& one, const Image& other) {
    int worst = 0;
    for (size_t i = 0; i < one.Pixels().size(); ++i) {
      Color32 a = one.Pixels()[i], b = other.Pixels()[i];
      for (auto [x, y] : {std::pair(a.r, b.r), {a.g, b.g}, {a.b, b.b}}) {
        worst = std::max(worst, std::abs(x - y));
      }
    }
    return worst;
  };
  const size_t whole = size_t(pattern.Width()) * pattern.Height();

  // Made from pixels, and from a pack's compressed ones, which are unpacked a row at a time.
  auto packed = [&] {
    auto bytes = std::as_bytes(std::span(pattern.Pixels()));
    return Texture::FromCompressed(
        pattern.Size(),
        CompressLzf({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
  };
  for (auto atlas : {Texture::Create(pattern), packed()}) {
    Image expected = show(alone({16, 8}), {0, 0, 40, 10}, Texture::Create(pattern));
    EXPECT_LE(worstDifference(show(atlas, {16, 8, 40, 10}, atlas), expected), 2);
    EXPECT_LT(gpu::Device::Current()->PixelsHeld(*atlas), whole / 2) << "sent whole";

    expected = show(alone({900, 1000}), {0, 0, 40, 10}, Texture::Create(pattern));
    EXPECT_LE(worstDifference(show(atlas, {900, 1000, 40, 10}, atlas), expected), 2);
    EXPECT_GE(gpu::Device::Current()->PixelsHeld(*atlas), whole);
  }
}

// A damaged picture is reported when it is first drawn, at any size, and then shows nothing. One
// this large is unpacked by the frame's first step, on a helper thread.
TEST_F(DrawingTest, ADamagedPictureIsReportedOnceAndShowsNothing) {
  Image bands({8 * BandPixels, BandPixels / 5}, Color32::From(Red));
  Bytes png = bands.EncodePng();
  Show("{$w(0,8)}");
  auto& renderer = Get<SpriteRenderer>("w");
  for (float pixelsPerUnit : {BandPixels / 10.f, float(BandPixels)}) {
    auto cut = Texture::Decode(ByteView(png).first(png.size() / 2));
    renderer.SetSprite(Sprite::Create(cut, {.pixelsPerUnit = pixelsPerUnit}));
    EXPECT_EQ(Strip(), "........") << pixelsPerUnit;
    EXPECT_EQ(TakeCaughtErrors().size(), 1u) << pixelsPerUnit;
    EXPECT_EQ(Strip(), "........") << pixelsPerUnit;
    EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty()) << pixelsPerUnit;
  }
}

TEST_F(DrawingTest, UnpacksAPictureFileOnAWorkerAheadOfTheFrameThatDrawsIt) {
  auto texture = BandsFile();
  auto unpackAhead = [&] {
    texture->DecodeAhead();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!texture->IsReadyToDraw() && std::chrono::steady_clock::now() < deadline) {
      BackgroundWork::WaitForNews(deadline);
    }
    return texture->IsReadyToDraw();
  };
  EXPECT_FALSE(texture->IsReadyToDraw()) << "only the file is kept";
  ASSERT_TRUE(unpackAhead()) << "without a frame";
  Show("{$w(0,8)}");
  auto& renderer = Get<SpriteRenderer>("w");
  renderer.SetSprite(Sprite::Create(texture, {.rect = {0, 0, 80, 8}, .pixelsPerUnit = 10}));
  EXPECT_EQ(Strip(), "rrrrgggg");

  // Once the device lets go of its copy, only the file is left: the pixels went with the upload.
  renderer.Object().SetActive(false);
  RunFor(4);
  Strip();
  EXPECT_FALSE(texture->IsReadyToDraw());
  ASSERT_TRUE(unpackAhead());
  renderer.Object().SetActive(true);
  EXPECT_EQ(Strip(), "rrrrgggg") << "made again from the pixels unpacked ahead";
}

TEST_F(DrawingTest, AShaderTakesOwnThenGlobalThenDefaultValues) {
  Show("{$w(0,4)}, {$r(4,4)}");
  auto shared = std::make_shared<Material>(std::make_shared<Shader>(R"(
    uniform vec4 _Paint = vec4(1, 0, 0, 1);  // Red.
    uniform vec4 _More[2];
    uniform int _Index = 1;
    uniform sampler2D _SecondTex;
    vec4 Shade() {
      #ifdef SECOND
      return texture(_SecondTex, uv);
      #endif
      return _Paint + _More[_Index];
    })"));
  Renderer &left = Get<Renderer>("w"), &right = Get<Renderer>("r");
  left.SetMaterial(shared);
  right.SetMaterial(shared);
  EXPECT_EQ(Strip(), "rrrrrrrr");

  Shader::Globals().SetColor("_Paint", Green);
  left.OwnMaterial().SetColor("_Paint", Blue);
  shared->SetColors("_More", std::array{Blue, Red});
  EXPECT_EQ(Strip(), "bbbbyyyy");

  left.OwnMaterial().SetKeyword("SECOND", true);
  left.OwnMaterial().SetTexture("_SecondTex", Stripes({Red, Green, Blue, Red})->GetTexture());
  left.OwnMaterial().SetTextureOffset({0.25f, 0});
  EXPECT_EQ(Strip(), "gbrryyyy");
}

TEST_F(DrawingTest, AShadersVertexPartMovesWhatItDraws) {
  Show("{$w(0,2)}");
  Get<Renderer>("w").OwnMaterial().SetShader(std::make_shared<Shader>(R"(
    uniform float _Shift = 2.0;
    vec4 Shade() { return tint; }
    #pragma vertex
    vec3 Place(vec3 position) { return position + vec3(_Shift, 0.0, 0.0); }
    #pragma pixel
    uniform vec4 _Paint = vec4(1, 0, 0, 1);
    vec4 Painted() { return _Paint; })"));
  EXPECT_EQ(Strip(), "..ww....");
  Get<Renderer>("w").OwnMaterial().SetFloat("_Shift", 5);
  EXPECT_EQ(Strip(), ".....ww.");
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
  Show("{$w(0,4)}, {$r(4,4)}");
  Get<Renderer>("w").OwnMaterial().SetShader(
      std::make_shared<Shader>("vec4 Shade() { return oops; }"));
  EXPECT_EQ(Strip(), "....rrrr");
  Frame();
  EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(DrawingTest, EachSubMeshHasItsMaterialAndBadIndicesDrawNothing) {
  Show(R"({name: M, components: [MeshRenderer: {
    mesh: {vertices: [[0, -9], [0, 9], [3, 0], [8, -9], [8, 9], [6, 0]], triangles: [0, 1, 2]},
    material: {properties: {_Color: '#ff0000'}}, moreMaterials: [{properties: {_Color: '#0000ff'}}]}]})");
  Mesh& mesh = *Get<MeshRenderer>("M").GetMesh();
  mesh.SetTriangles(std::array{3, 4, 5}, 1);
  mesh.SetTriangles(std::array{0, 1, 3, 0, 1, -1}, 2);
  mesh.SetTriangles(std::array{0, 1, 3, 0, 1, 6}, 3);
  EXPECT_EQ(Strip(), "rrr...bb");
}

TEST_F(DrawingTest, BatchesNeighboursAndCullsWhatIsOutOfView) {
  Show("{$r(0,2)}, {$g(2,2)}, {$w(9,2, material: {shader: Additive})}, {$b(4,2)}");
  FrameStats stats = DrawFrame();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 6);
}

// Renderers that are found in order are drawn as they are found; one that falls out of order
// late in the walk must still be drawn in its place, with nothing drawn twice.
TEST_F(DrawingTest, KeepsTheOrderWhenARendererFallsOutOfIt) {
  Show("{$r(0,4)}, {$g(2,4)}, {$b(4,4)}");
  auto green = FindObject("g")->GetComponent<SpriteRenderer>();
  const std::pair<int, const char*> frames[] = {
      {0, "rrggbbbb"}, {1, "rrggggbb"}, {1, "rrggggbb"}, {0, "rrggbbbb"}};
  for (auto [order, expected] : frames) {
    green->SetOrder(order);
    FrameStats stats = DrawFrame();
    EXPECT_EQ(WindowStrip(), expected) << "order " << order;
    EXPECT_EQ(stats.drawCalls, 1) << "order " << order;
    EXPECT_EQ(stats.triangles, 6) << "order " << order;
  }
}

// A long run of sprites is drawn in pieces on several threads; the list must be the one that the
// sprites drawn one by one give, which they are wherever a sorting group is.
TEST_F(DrawingTest, DrawsALongRunOfSpritesInPiecesAsItWouldOneByOne) {
  Show("");
  auto first = Stripes({Red, Green}), second = Stripes({Blue});
  // A quarter of them on the children of three objects under one, whose world matrices the pieces'
  // threads come to at once when it moved.
  Ref<SceneObject> top = SceneObject::Create("Top");
  std::vector<Ref<SceneObject>> middles;
  for (int i = 0; i < 3; ++i) middles.push_back(SceneObject::Create("Middle", top));
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 6000; ++i) {
    // Which split the run, leaving a short one between them.
    if (i == 2500 || i == 2600) {
      AddScribble().draw = [](Batcher& batcher) { Bar(batcher, 1, 1, Green); };
    }
    // Some out of view, in stretches of either texture and of tints.
    auto sprite = SceneObject::Create("Sprite", i % 4 == 3 ? middles[i % 3] : nullptr)
                      ->AddComponent<SpriteRenderer>();
    sprite->Object().SetPosition({(i % 97) * 0.1f - 1, (i % 5) * 0.3f, 0});
    sprite->SetSprite(i / 700 % 2 ? second : first);
    if (i / 300 % 3 == 1) sprite->SetColor({1, 1, 1, 0.5f});
    sprites.push_back(sprite.Get());
  }
  // One that no mask lets through, one turned off and one that cannot be seen.
  sprites[4000]->SetMaskInteraction(MaskInteraction::Inside);
  sprites[4100]->SetEnabled(false);
  sprites[4200]->SetAlpha(0);
  sprites[2550]->SetEnabled(false);

  struct Drawn {
    // Each vertex as its bytes.
    std::vector<std::array<uint32_t, sizeof(Vertex) / 4>> vertices;
    std::vector<uint32_t> indices;
    std::vector<std::tuple<uint32_t, uint32_t, bool>> calls;
    std::vector<DrawList::State> states;
    bool operator==(const Drawn&) const = default;
  };
  FrameBuilder builder;
  auto build = [&] {
    const DrawList& list = builder.BuildFrame();
    Drawn drawn{.indices = {list.indices.begin(), list.indices.end()}};
    drawn.vertices.resize(list.vertices.size());
    std::memcpy(drawn.vertices.data(), list.vertices.data(), list.vertices.size() * sizeof(Vertex));
    for (const DrawList::Call& call : list.calls) {
      drawn.calls.emplace_back(call.firstIndex, call.indexCount, call.tinted);
      drawn.states.push_back(call.state);
    }
    return drawn;
  };
  auto oneByOne = [&] {
    Ref<SceneObject> grouped = SceneObject::Create("Grouped");
    grouped->AddComponent<SortingGroup>();
    Drawn drawn = build();
    grouped->DestroyNow();
    return drawn;
  };

  build();
  Drawn inPieces = build(), expected = oneByOne();
  EXPECT_GT(expected.calls.size(), 8u);
  EXPECT_EQ(inPieces.vertices.size(), expected.vertices.size());
  EXPECT_TRUE(inPieces == expected);

  // One that falls out of order within a piece, the first after each renderer that splits the
  // run (the second of them is the first of a piece, checked only against what came before it);
  // then many moved in each frame.
  for (size_t fallen : {3333, 2500, 2600}) {
    sprites[fallen]->SetOrder(-1);
    Drawn resorted = build();
    EXPECT_TRUE(resorted == oneByOne()) << fallen;
    sprites[fallen]->SetOrder(0);
    build();
  }
  for (int frame = 0; frame < 3; ++frame) {
    for (size_t i = frame; i < sprites.size(); i += 7) {
      sprites[i]->Object().SetPosition(sprites[i]->Object().Position() + Vec3(0.05f, 0, 0));
    }
    top->SetLocalAngles({0, 0, frame + 1.f});
    inPieces = build();
    EXPECT_TRUE(inPieces == oneByOne()) << "frame " << frame;
  }
}

// A frame looks up the runs of sprites between other renderers by age in the sprites' table, which
// must stay in that order while the places of those that are gone wait to be dropped.
TEST_F(DrawingTest, KeepsTheSpritesInOrderOfAgeWhenOneIsGone) {
  Show("{$r(0,4)}, {$g(2,4)}, {$b(4,4)}");
  Get("g").DestroyNow();
  Step();
  std::span<SpriteDrawing> drawings = SpriteRenderer::Drawings();
  ASSERT_TRUE(std::ranges::any_of(drawings, [](const auto& drawing) { return !drawing.renderer; }));
  EXPECT_TRUE(std::ranges::is_sorted(drawings, {}, &SpriteDrawing::id));
}

TEST_F(DrawingTest, DrawsALineThroughItsObjectsWhereTheyStandAsItIsDrawn) {
  Show(
      "{name: A, position: [1, 0]}, {name: B, position: [3, 0]}, "
      "{name: L, position: [9, 9], components: [LineThroughObjects: {objects: [/A, /B], "
      "width: 0.8, color: '#ff0000'}]}");
  EXPECT_EQ(Strip(), ".rr.....");
  Get("B").SetPosition({6, 0, 0});
  EXPECT_EQ(Strip(), ".rrrrr..");
}
}  // namespace
