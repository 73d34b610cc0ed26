/*
 * Drives the painter on plain images, without a scene. A painter reads a picture, is given a tool,
 * and is then stamped directly or fed presses and moves as from a finger; the line tests follow a
 * move with LineStep, while the scattering tool stamps on the move itself. Results are read back
 * from the canvas, largely by counting the pixels that are no longer white, and from TakeChanged,
 * which hands out the changed rectangle. Time stands still unless a test sets it.
 */
#include "kit/painting/Paint.h"

#include "kit/Kit.h"
#include "support/EngineTest.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::Vec2;
using engine::Vec2Int;
using kit::DrawMode;
using kit::PaintHit;
using kit::PaintPixels;
using kit::PixelsData;

constexpr Color32 WhitePixel{255, 255, 255, 255};
constexpr Color32 BluePixel{0, 0, 255, 255};
constexpr Color32 Clear{0, 0, 0, 0};

// Alpha is compared too, so a white pixel that has become unpaintable counts as different from
// WhitePixel.
int CountNot(const Image& image, Color32 colour) {
  int count = 0;
  for (auto pixel : image.Pixels()) count += pixel != colour;
  return count;
}

PaintPixels Canvas(Vec2Int size = {60, 40}, Color32 fill = WhitePixel) {
  PaintPixels paint;
  paint.Read(Image(size, fill));
  return paint;
}

TEST(PaintTest, PencilsPaintDiscsOfTheirRadius) {
  // The disc of radius 1 is 2 pixels wide and its centre is at (1, 1), hence index y * width + x =
  // 3. Only pixels nearer than the radius are painted: 1 for radius 1, and 69 for radius 5.
  EXPECT_EQ(kit::Disc(1, BluePixel).Pixels[1 * 2 + 1], BluePixel);
  const std::pair<int, int> cases[] = {{1, 1}, {5, 69}};
  for (auto [radius, painted] : cases) {
    auto paint = Canvas();
    paint.UsePencil(BluePixel, radius);
    // A point belongs to the pixel it lies in: 30.7 is cut down to 30, not rounded to 31.
    ASSERT_TRUE(paint.Press(PaintHit::Canvas, {30.7f, 20.2f}));
    EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), painted) << radius;
    EXPECT_EQ(paint.Canvas().At(30, 20), BluePixel) << radius;
  }
}

TEST(PaintTest, BlendsByBrushAlphaAndNeverChangesTheCanvasAlpha) {
  Image picture({4, 1}, {200, 100, 0, 255});
  picture.At(3, 0).a = 0;
  PaintPixels paint;
  paint.Read(picture);
  // The brush brings only its alphas, as its own colour is black and the paint comes from the
  // second argument of UseBrush. Being 4 wide, it reaches from x 0 to 3 when stamped at 2.
  PixelsData brush({{0, 0, 0, 0}, {0, 0, 0, 125}, {0, 0, 0, 255}, {0, 0, 0, 255}}, 4, 1);
  paint.UseBrush(brush, Color32{0, 200, 0, 255});
  paint.DrawBrush({2, 0});
  const Color32 want[] = {
      {200, 100, 0, 255},  // alpha 0 leaves it
      {100, 150, 0, 255},  // 125 moves it halfway
      {0, 200, 0, 255},    // 255 replaces it
      {200, 100, 0, 0},    // an unpaintable pixel keeps its colour
  };
  for (int x = 0; x < 4; ++x) EXPECT_EQ(paint.Canvas().At(x, 0), want[x]) << x;
  EXPECT_EQ(paint.TakeChanged(), engine::Rect(0, 0, 4, 1));
  // Taking the rectangle empties it, so a second call without painting in between has nothing to
  // report.
  EXPECT_EQ(paint.TakeChanged(), std::nullopt);
}

TEST(PaintTest, AStampOverAnEdgeChangesOnlyTheInsidePart) {
  auto paint = Canvas({10, 10});
  // Drains what reading the picture may have reported, so that the rectangle checked at the end is
  // the stamp's alone.
  paint.TakeChanged();
  paint.UsePencil(BluePixel, 3);
  paint.DrawBrush({0, 5});
  for (int y = 0; y < 10; ++y) {
    // The pixels of row y - 1 at the right end would be hit were the cut to wrap.
    EXPECT_EQ(paint.Canvas().At(9, y), WhitePixel) << y;
    // The disc paints 2 pixels to each side of its centre, so a cut that wrapped would land in
    // columns 8 and 9.
    EXPECT_EQ(paint.Canvas().At(8, y), WhitePixel) << y;
  }
  EXPECT_EQ(paint.Canvas().At(0, 5), BluePixel);
  // The rectangle is the brush's whole square cut at the edge, not just the painted pixels: a
  // radius of 3 spans x -3 to 2 and y 2 to 7, which leaves 3 by 6 from (0, 2).
  EXPECT_EQ(paint.TakeChanged(), engine::Rect(0, 2, 3, 6));
}

TEST(PaintTest, LinesStampEveryFewPixelsAndOnlyWhenLongerThanTheBrush) {
  // The gaps are 3, 1 and 2 pixels for the sizes 5, 1 and 2, which fits size / 2 + 1 in whole
  // numbers. The first stamp falls one pixel short of a full gap from the start, so size 5 gives
  // 2, 5 and 8.
  const std::pair<int, std::vector<int>> walks[] = {
      {5, {2, 5, 8}}, {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {2, {1, 3, 5, 7, 9}}};
  for (const auto& [size, xs] : walks) {
    std::vector<int> stamped;
    kit::WalkLine({0, 0}, {9, 0}, size, [&](Vec2Int at) { stamped.push_back(at.x); });
    EXPECT_EQ(stamped, xs) << size;
  }
  auto paint = Canvas();
  paint.UsePencil(BluePixel, 1);
  paint.Press(PaintHit::Canvas, {5, 5});
  paint.Move(PaintHit::Canvas, {6, 5});  // within the brush size: no line
  paint.LineStep();
  paint.Move(PaintHit::Canvas, {20, 5});
  paint.LineStep();
  // The pixels from x 5 to 20 along row 5, without a hole.
  EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), 16);
  // Leaving the canvas and coming back joins nothing.
  paint.Move(PaintHit::Other, {0, 0});
  paint.Move(PaintHit::Canvas, {20, 30});
  paint.LineStep();
  // The point of return adds a single pixel; a line from (20, 5) would have added a whole column.
  EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), 17);
  EXPECT_EQ(paint.Canvas().At(20, 30), BluePixel);
}

TEST(PaintTest, ClearsRestoreOnlyPaintablePixelsAndSweepsKeepTheOutsideShut) {
  // A ring of opaque mask round a transparent hole; the frame outside is transparent too.
  Image mask({8, 8}, Clear);
  for (int y = 1; y < 7; ++y) {
    for (int x = 1; x < 7; ++x)
      mask.At(x, y) = (x == 1 || x == 6 || y == 1 || y == 6) ? WhitePixel : Clear;
  }
  // An opaque corner does not make the canvas's outermost pixels paintable: the loop below still
  // expects 0 there. The hole is transparent as well, yet stays paintable, because the ring cuts
  // it off from the outside.
  mask.At(0, 0) = WhitePixel;
  auto paint = Canvas({8, 8});
  // A mask of another size is refused, and the canvas stays as it was.
  EXPECT_FALSE(paint.SetOutArea(Image({7, 8}, WhitePixel)));
  EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), 0);
  ASSERT_TRUE(paint.SetOutArea(mask));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 1 && x <= 6 && y >= 1 && y <= 6;
      EXPECT_EQ(paint.GetAlpha(x, y), inside ? 255 : 0) << x << "," << y;
    }
  }
  paint.Clear(BluePixel);
  EXPECT_EQ(paint.Canvas().At(3, 3), BluePixel);
  EXPECT_EQ(paint.Canvas().At(0, 3), (Color32{255, 255, 255, 0}));
  paint.Clear();
  // 64 pixels less the 6 by 6 paintable ones.
  EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), 28);  // the border, white but unpaintable
  EXPECT_EQ(paint.Canvas().At(3, 3), WhitePixel);
}

TEST(PaintTest, TheLastSweepDoesNotFeedItself) {
  // A transparent column comes down from the top border and turns left along row 2, away from
  // the left border. The sweeps run down and to the right before the one that runs down and to the
  // left, which takes one step along the row from what the others left, not a step per pixel.
  Image mask({8, 8}, WhitePixel);
  for (int y = 2; y < 8; ++y) mask.At(5, y) = Clear;
  for (int x = 2; x < 5; ++x) mask.At(x, 2) = Clear;
  auto paint = Canvas({8, 8});
  ASSERT_TRUE(paint.SetOutArea(mask));
  // The last sweep passes from (5, 2) to (4, 2) and stops. (3, 2) and (2, 2) are transparent too,
  // but keep 255, since a sweep does not read the alphas it has just cleared itself.
  const std::pair<Vec2Int, float> alphas[] = {{{5, 6}, 0},   {{5, 2}, 0},   {{4, 2}, 0},
                                              {{3, 2}, 255}, {{2, 2}, 255}, {{1, 2}, 255}};
  for (auto [at, alpha] : alphas) EXPECT_EQ(paint.GetAlpha(at.x, at.y), alpha) << at.x;
}

TEST(PaintTest, PaintersPasterAndRainbowKeepTheirColours) {
  auto paint = Canvas();
  PixelsData sticker({{9, 8, 7, 255}}, 1, 1);
  paint.UsePaster(sticker, true);
  paint.SetColor(BluePixel);
  // While a sticker is in use SetColor changes neither the paint colour, red from the start, nor
  // the sticker's pixels.
  EXPECT_EQ(paint.PaintColor(), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(paint.BrushPixels().Pixels[0], (Color32{9, 8, 7, 255}));
  paint.Press(PaintHit::Canvas, {3, 3});
  paint.Move(PaintHit::Canvas, {30, 3});  // dragging a sticker paints nothing
  paint.LineStep();
  EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), 1);

  paint.UsePencil(Color32{255, 0, 0, 255}, 1);
  paint.UseRainbow(1);
  for (int x = 0; x < 40; ++x) {
    paint.Stamp({x, 10});
    Color32 c = paint.Canvas().At(x, 10);
    for (int channel : {c.r, c.g, c.b}) {
      EXPECT_GE(channel, 50) << x;
      EXPECT_LE(channel, 254) << x;
    }
  }
  // The rainbow colours the stamps only and leaves the chosen colour alone.
  EXPECT_EQ(paint.PaintColor(), (Color32{255, 0, 0, 255}));
}

TEST(PaintTest, ScatteringStampsAreThrottled) {
  auto paint = Canvas({200, 100});
  paint.UseSpray(kit::Disc(1, BluePixel), BluePixel);
  paint.SetTime(1);
  paint.Press(PaintHit::Canvas, {100, 50});  // a full stamp at the very point
  EXPECT_EQ(paint.Canvas().At(100, 50), BluePixel);
  // The first move stamps even at the time and place of the press, so the press does not start the
  // wait. After that, 0.19 s and 40 pixels from the last stamp are not enough, 0.25 s is, and so
  // are 50 pixels only 0.01 s later.
  const struct {
    float time;
    Vec2 at;
    bool stamps;
  } steps[] = {
      {1.0f, {100, 50}, true},  {1.1f, {110, 50}, false}, {1.19f, {140, 50}, false},
      {1.25f, {140, 50}, true}, {1.26f, {190, 50}, true}, {1.27f, {185, 50}, false},
  };
  for (const auto& step : steps) {
    paint.SetTime(step.time);
    Image before = paint.Canvas();
    paint.Move(PaintHit::Canvas, step.at);
    // Comparing whole images finds a stamp wherever it lands, not just under the finger.
    bool changed = !std::ranges::equal(before.Pixels(), paint.Canvas().Pixels());
    EXPECT_EQ(changed, step.stamps) << step.time;
  }
}

TEST(PaintTest, PatternStampsReadThePatternAtTheCanvasPixel) {
  const struct {
    DrawMode mode;
    Color32 pattern, want;
  } cases[] = {
      {DrawMode::Pattern, {10, 20, 30, 255}, {10, 20, 30, 255}},
      {DrawMode::Rail, {10, 20, 30, 255}, {0, 0, 255, 255}},
      {DrawMode::Rail, {10, 20, 30, 125}, {127, 127, 255, 255}},
      {DrawMode::Sand, {200, 0, 0, 255}, {0, 0, 255, 255}},
      {DrawMode::Sand, {100, 0, 0, 255}, {0, 0, 127, 255}},
  };
  for (const auto& c : cases) {
    auto paint = Canvas({20, 20});
    Image tile({2, 2}, WhitePixel);
    // The tile repeats over the canvas, so pixels with two odd coordinates, such as (5, 7) and (9,
    // 9), show this one. Rail paints the chosen colour by the pattern's alpha; Sand scales it by
    // the grain's red, where 200 is full brightness and 100 gives 255 / 2 = 127.
    tile.At(1, 1) = c.pattern;
    auto pattern = paint.PreRead(tile);
    EXPECT_EQ(pattern->At(5, 7), c.pattern);
    paint.UsePattern(c.mode, pattern, 4, BluePixel);
    EXPECT_EQ(paint.PaintColor(), BluePixel);
    paint.Stamp({9, 9});
    EXPECT_EQ(paint.Canvas().At(9, 9), c.want) << static_cast<int>(c.mode);
  }
  // A pattern of another size, such as one kept from an earlier canvas, paints nothing.
  auto paint = Canvas({20, 20});
  auto small = std::make_shared<Image>(Vec2Int(10, 10), BluePixel);
  paint.UsePattern(DrawMode::Pattern, small, 4);
  paint.Stamp({9, 9});
  // This stamp would fit inside the small pattern too, so it is the difference in size that rules
  // it out, not a read past its end.
  paint.Stamp({1, 1});
  EXPECT_EQ(CountNot(paint.Canvas(), WhitePixel), 0);
}

TEST(PaintTest, RotatingAndScalingPixels) {
  PixelsData square({}, 3, 3);
  // Squares make the averages 6 and 38, values no source pixel has, so picking a nearest pixel
  // could not pass for averaging.
  for (int i = 0; i < 9; ++i) square.Pixels.push_back({static_cast<uint8_t>(i * i), 0, 9, 255});
  // Unturned, each output pixel is the average of a 2 × 2 block.
  auto turned = kit::RotatePixels(square, 0);
  ASSERT_EQ(turned.Width, 2);
  ASSERT_EQ(turned.Height, 2);
  EXPECT_EQ(turned.At(0, 0), (Color32{(0 + 1 + 9 + 16) / 4, 0, 9, 255}));
  EXPECT_EQ(turned.At(1, 1), (Color32{(16 + 25 + 49 + 64) / 4, 0, 9, 255}));
  auto half = kit::ScalePixels(square, 0.5f);
  // Half of 3 is rounded up to 2. Scaling picks single pixels, and the far corner comes from the
  // far corner.
  ASSERT_EQ(half.Width, 2);
  EXPECT_EQ(half.At(0, 0), square.At(0, 0));
  EXPECT_EQ(half.At(1, 1), square.At(2, 2));
  EXPECT_EQ(kit::ScalePixels(square, 1).Pixels, square.Pixels);

  auto paint = Canvas({100, 100});
  std::vector<PixelsData> set = {kit::Disc(2, WhitePixel), kit::Disc(3, WhitePixel),
                                 kit::Disc(4, WhitePixel)};
  paint.UseScatterPro(set, std::vector<Color32>{BluePixel}, 0, 0);
  for (int i = 0; i < 30; ++i) {
    // A second passes between stamps, so that a wait between them like the spray's would not hold
    // them back.
    paint.SetTime(static_cast<float>(i));
    paint.Stamp({50, 50});
  }
  EXPECT_GT(CountNot(paint.Canvas(), WhitePixel), 0);
  EXPECT_EQ(paint.PaintColor(), (Color32{255, 0, 0, 255}));
}

}  // namespace
