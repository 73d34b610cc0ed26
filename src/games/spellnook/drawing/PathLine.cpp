/*
 * Paints strokes into pixel buffers and shows, moves and hides the guide line they follow.
 * LineDrawer keeps the current paint and a snapshot of what is to stay; strokes change the first,
 * and UpdateTexture copies it to the texture when something has changed. PathLine builds the curve
 * from its anchors, hands it to the drawer in world space and animates the object. SetUpDrawing
 * has to come before strokes, which find no texture otherwise. The opacity factors are shared by
 * all lines, so fading one affects any other that is visible.
 */
#include "games/spellnook/drawing/PathLine.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

namespace Spellnook {

// --- The painting ---------------------------------------------------------------------------

void LineDrawer::CreateDrawingArea(std::shared_ptr<Texture> texture, const Image& brush,
                                   Color32 color) {
  DestroyTexture();
  _paintTexture = std::move(texture);
  // It keeps changing from the first stroke on, so no halved copy may stand in for it.
  _paintTexture->Edit();
  _paintTexWidth = _paintTexture->Width();
  _paintTexHeight = _paintTexture->Height();
  std::span<const Color32> pixels = _paintTexture->Pixels().Pixels();
  _paintPixels.assign(pixels.begin(), pixels.end());
  // Paint and snapshot start out equal, so a Clear before the first stroke changes nothing.
  _clearPixels = _paintPixels;
  _brushWidth = brush.Width();
  _brushHeight = brush.Height();
  // Whole halves: a brush 5 wide reaches 2 pixels to both sides, one 4 wide reaches 2 to the left
  // and 1 to the right.
  _brushWidthHalf = _brushWidth / 2;
  _brushHeightHalf = _brushHeight / 2;
  _brushPixels.assign(brush.Pixels().begin(), brush.Pixels().end());
  ApplyColorToBrush(color);
  // The line may not have been shown yet, so its parts not yet made.
  if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
  if (_renderer) {
    _renderer->SetSprite(Sprite::Create(_paintTexture, {.pixelsPerUnit = PixelsPerUnit}));
    _renderer->SetSize(Vec2(_paintTexWidth, _paintTexHeight) / static_cast<float>(PixelsPerUnit));
  }
  _hitOutside = false;
  _needUpdate = false;
}

void LineDrawer::DestroyTexture() {
  // The sprite is let go along with the drawer's own hold on the texture. From then on PixelAt
  // finds nothing, so strokes are ignored until a new area is created.
  if (_renderer) _renderer->SetSprite({});
  _paintTexture.reset();
}

// The brush gives only the shape and softness of a stamp.
void LineDrawer::ApplyColorToBrush(Color32 color) {
  for (Color32& pixel : _brushPixels) {
    pixel.r = color.r;
    pixel.g = color.g;
    pixel.b = color.b;
  }
}

// The object's origin is the middle of the texture. If a unit is 100 pixels, a point 0.5 to the
// right on a texture 200 wide gives 0.75, thus pixel 150. The far edge is let through as 200, one
// past the last column, and DrawBrush skips what lies outside.
std::optional<Vec2> LineDrawer::PixelAt(Vec3 world) const {
  if (!_paintTexture) return std::nullopt;
  Vec3 local = Object().InverseTransformPoint(world);
  Vec2 uv =
      Vec2(local) * static_cast<float>(PixelsPerUnit) / Vec2(_paintTexWidth, _paintTexHeight) +
      Vec2(0.5f);
  if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return std::nullopt;
  return uv * Vec2(_paintTexWidth, _paintTexHeight);
}

void LineDrawer::StartDrag(Vec3 world) {
  std::optional<Vec2> pixel = PixelAt(world);
  if (!pixel) {
    _hitOutside = true;
    return;
  }
  _hitOutside = false;
  _uvPos = _lastUvPos = *pixel;
  _worldPos = _lastWorldPos = world;
  DrawBrush(static_cast<int>(_uvPos.x), static_cast<int>(_uvPos.y));
}

// Stamps the new point, then fills the way from the last one if it is long enough to leave a gap.
// A point outside the texture paints nothing and only marks the break.
void LineDrawer::ProcessDrag(Vec3 world, const BezierPath& path) {
  std::optional<Vec2> pixel = PixelAt(world);
  if (!pixel) {
    _hitOutside = true;
    return;
  }
  _lastUvPos = _uvPos;
  _uvPos = *pixel;
  _lastWorldPos = _worldPos;
  _worldPos = world;
  // No join across a gap.
  if (std::exchange(_hitOutside, false)) {
    _lastUvPos = _uvPos;
    _lastWorldPos = _worldPos;
  }
  DrawBrush(static_cast<int>(_uvPos.x), static_cast<int>(_uvPos.y));
  if (glm::distance(_lastUvPos, _uvPos) > MinBrushOffset && !path.IsEmpty()) {
    // Along the loop between the two points, not straight across.
    float t0 = path.ClosestTime(_lastWorldPos), t1 = path.ClosestTime(_worldPos);
    std::optional<Vec2> previous;
    // The first round only sets the starting point, hence one more point than pieces. A point off
    // the texture leaves out the pieces on both sides of it.
    for (int i = 0; i <= LineDrawSegmentsCount; ++i) {
      float m = Lerp(t0, t1, static_cast<float>(i) / LineDrawSegmentsCount, 0.1f);
      std::optional<Vec2> at = PixelAt(path.PointAtTime(m, BezierPath::EndOfPath::Stop));
      if (at && previous) DrawLine(*previous, *at);
      previous = at;
    }
  }
  _lastUvPos = _uvPos;
  _lastWorldPos = _worldPos;
}

void LineDrawer::DrawBrush(int px, int py) {
  for (int by = 0; by < _brushHeight; ++by) {
    int y = py - _brushHeightHalf + by;
    if (y < 0 || y >= _paintTexHeight) continue;
    for (int bx = 0; bx < _brushWidth; ++bx) {
      int x = px - _brushWidthHalf + bx;
      if (x < 0 || x >= _paintTexWidth) continue;
      const Color32& brush = _brushPixels[by * _brushWidth + bx];
      if (brush.a == 0) continue;
      Color32& paint = _paintPixels[y * _paintTexWidth + x];
      // The brush's alpha decides how far the colour moves: at k = 0.5, paint of 100 under a brush
      // of 200 becomes 150. The cap at 1 keeps the result between the two.
      float k = std::min(brush.a * AlphaStrength, 1.f);
      auto mix = [k](uint8_t p, uint8_t b) {
        return static_cast<uint8_t>(static_cast<int>(p + (b - p) * k));
      };
      paint.r = mix(paint.r, brush.r);
      paint.g = mix(paint.g, brush.g);
      paint.b = mix(paint.b, brush.b);
      // The larger alpha wins, so going over a place again neither builds up its opacity nor thins
      // it at the soft rim of the brush.
      paint.a = std::max(paint.a, brush.a);
    }
  }
  _needUpdate = true;
}

// Every third pixel of the way, the first one left out and the last one visited.
void LineDrawer::DrawLine(Vec2 start, Vec2 end) {
  int x0 = static_cast<int>(start.x), y0 = static_cast<int>(start.y);
  int x1 = static_cast<int>(end.x), y1 = static_cast<int>(end.y);
  int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  int e = dx - dy, counter = 0;
  while (x0 != x1 || y0 != y1) {
    int e2 = 2 * e;
    if (e2 > -dy) {
      e -= dy;
      x0 += sx;
    }
    if (e2 < dx) {
      e += dx;
      y0 += sy;
    }
    if (++counter == 3) {
      DrawBrush(x0, y0);
      counter = 0;
    }
  }
}

// Ends nearly a full turn apart are joined across the start of the loop. From 0.97 to 0.03, t =
// 0.75 gives 1.015, which becomes 0.015; the other way it gives -0.015, which becomes 0.985.
// Otherwise it is plain interpolation, such as from 0.3 to 0.6.
float LineDrawer::Lerp(float start, float end, float t, float epsilon) {
  t = Clamp01(t);
  if (std::abs(std::abs(start - end) - 1) > epsilon) return start + (end - start) * t;
  if (start > end) {
    float m = start + (1 - start + end) * t;
    return m >= 1 ? m - 1 : m;
  }
  float m = start - (1 - end + start) * t;
  return m <= 0 ? m + 1 : m;
}

// Makes the present paint permanent. Call it after strokes that should outlast the next Clear, and
// not during a demonstration.
void LineDrawer::UpdateClearPixels() {
  for (size_t i = 0; i < _paintPixels.size(); ++i)
    if (_paintPixels[i].a != 0) _clearPixels[i] = _paintPixels[i];
}

// What was painted since the snapshot goes back to the snapshot: the child's strokes stay.
void LineDrawer::Clear() {
  for (size_t i = 0; i < _paintPixels.size(); ++i)
    if (_paintPixels[i].a != 0) _paintPixels[i] = _clearPixels[i];
  _needUpdate = true;
  UpdateTexture();
}

void LineDrawer::UpdateTexture() {
  // The whole buffer is copied, so this is skipped unless a stamp or a Clear has changed it.
  if (!_needUpdate || !_paintTexture) return;
  _needUpdate = false;
  std::span<Color32> pixels = _paintTexture->Edit().Pixels();
  std::copy(_paintPixels.begin(), _paintPixels.end(), pixels.begin());
}

// --- The line -------------------------------------------------------------------------------

void PathLine::OnCreate() {
  // Hide and Move bring the line back to this place.
  _initialPosition = Object().Position();
  _localPath = BezierPath::Smooth(
      _anchors.size() >= 2 ? _anchors : std::vector<Vec3>{{-1, 0, 0}, {1, 0, 0}}, _roundness);
  // The dotted guide, evenly spaced along the loop.
  if (_dot) {
    // A length of 6 at a spacing of 0.25 gives 24 dots. The lower limit on the spacing prevents
    // division by zero, and at least three dots are made.
    int count = std::max(3, static_cast<int>(_localPath.Length() / std::max(_dotSpacing, 0.05f)));
    for (int i = 0; i < count; ++i) {
      Ref<SceneObject> dot = SceneObject::Create("Dot", &Object());
      // The time stays below 1, where a dot would lie on top of the first.
      dot->SetLocalPosition(_localPath.PointAtTime(static_cast<float>(i) / count));
      Ref<SpriteRenderer> renderer = dot->AddComponent<SpriteRenderer>();
      renderer->SetSprite(_dot->GetSprite());
      renderer->SetSize(_dot->Size());
      renderer->SetSortingLayer(_dot->GetSortingLayer());
      renderer->SetOrder(_dot->Order());
      _dots.push_back(renderer);
    }
    // The given dot serves only as the pattern for the copies.
    _dot->Object().SetActive(false);
  }
  Object().SetActive(false);
}

void PathLine::OnDestroy() {
  KillTweens();
  _routine.Stop();
}

void PathLine::KillTweens() {
  for (Tween& tween : _tweens) tween.Kill();
  _tweens.clear();
}

// The curve is kept until the object's matrix changes, as it does during scaling and moving.
// Anchors are transformed before smoothing, so lengths and closest points are in world units. The
// reference stays valid, but what it refers to changes after a move.
const BezierPath& PathLine::Path() {
  const Mat4& matrix = Object().LocalToWorld();
  if (matrix != _worldPathMatrix || _worldPath.IsEmpty()) {
    _worldPathMatrix = matrix;
    std::vector<Vec3> anchors;
    for (Vec3 anchor : _anchors.size() >= 2 ? _anchors : std::vector<Vec3>{{-1, 0, 0}, {1, 0, 0}})
      anchors.push_back(Object().TransformPoint(anchor));
    _worldPath = BezierPath::Smooth(anchors, _roundness);
  }
  return _worldPath;
}

void PathLine::OnLateFrame() {
  if (Ref<SpriteRenderer> paint = _drawer ? _drawer->GetComponent<SpriteRenderer>() : nullptr)
    paint->SetAlpha(LineAlphaFactor);
  Color tint = DotsTintColor;
  // Applied to a copy: multiplying DotsTintColor itself would make the dots fainter with each
  // frame.
  tint.a *= DotsAlphaFactor;
  for (const Ref<SpriteRenderer>& dot : _dots)
    if (dot) dot->SetColor(tint);
}

void PathLine::SetUpDrawing(const ColorSet& colors, const std::shared_ptr<Texture>& brush) {
  auto texture = Texture::Create(Image({_size->Width(), _size->Height()}));
  // Without a brush a single opaque pixel is used, so painting still works. The line's colour
  // replaces the white.
  Image brushImage = brush ? brush->Pixels() : Image({1, 1}, {255, 255, 255, 255});
  _drawer->CreateDrawingArea(texture, brushImage, Color32::From(colors.LineColor()));
  DotsTintColor = colors.DotsColor();
  if (_particleSystem) _particleSystem->shapeTexture = texture;
}

void PathLine::StartDrag(Vec3 world) {
  _drawer->StartDrag(world);
  if (_particleSystem) _particleSystem->shapeTexture = _drawer->PaintTexture();
}

void PathLine::ProcessDrag(Vec3 world) {
  _drawer->ProcessDrag(world, Path());
  if (_particleSystem) _particleSystem->shapeTexture = _drawer->PaintTexture();
}

void PathLine::Clear() {
  _drawer->Clear();
  if (_particleSystem) _particleSystem->shapeTexture = _drawer->PaintTexture();
}

void PathLine::Show(float scale, Callback<> onComplete) {
  KillTweens();
  Object().SetActive(true);
  Object().SetLocalScale(Vec3(0.1f));
  _tweens.push_back(Tweens::Scale(&Object(), Vec3(scale), 1).Ease(Ease::InOutBack));
  LineAlphaFactor = DotsAlphaFactor = 0;
  _tweens.push_back(Tweens::Value<float>(
      this, 0, 1, 1.3f, [](float value) { LineAlphaFactor = DotsAlphaFactor = value; }));
  // This tween changes nothing; it only calls back after 1.3 seconds, when both the growing and
  // the fading are over.
  Tween done = Tweens::Value<float>(this, 0, 1, 1.3f, [](float) {});
  if (onComplete) done.OnComplete(std::move(onComplete));
  _tweens.push_back(done);
}

void PathLine::Hide(float scale, Callback<> onComplete) {
  KillTweens();
  _routine.Stop();
  _routine = StartRoutine(HideRoutine(scale, std::move(onComplete)));
}

// Takes 2.7 seconds: 0.7 for the dots to fade, 1 for swelling and a pause, 1 for shrinking while
// the paint fades. The fades begin at the present opacity, so a line hidden half shown does not
// flash.
Task<> PathLine::HideRoutine(float scale, Callback<> onComplete) {
  _tweens.push_back(Tweens::Value<float>(this, DotsAlphaFactor, 0, 0.7f,
                                         [](float value) { DotsAlphaFactor = value; }));
  co_await Seconds(0.7f);
  _onIncreaseIn();
  _tweens.push_back(Tweens::Scale(&Object(), Vec3(1.2f * scale), 0.5f).Ease(Ease::InSine));
  co_await Seconds(1);
  _onIncreaseOut();
  _tweens.push_back(Tweens::Scale(&Object(), Vec3(0.8f * scale), 0.5f).Ease(Ease::InSine));
  _tweens.push_back(Tweens::Value<float>(this, LineAlphaFactor, 0, 1,
                                         [](float value) { LineAlphaFactor = value; }));
  co_await Seconds(1);
  // The line is switched off and put back before the callback, which may already show the next
  // one.
  Object().SetActive(false);
  Object().SetPosition(_initialPosition);
  if (onComplete) onComplete();
}

// Grows the line on its way out and later takes it back to its first place. The delay counts from
// this call, not from the arrival, so it should be no shorter than durationToMove, or both moves
// would set the position at once.
void PathLine::Move(Callback<> onScaleComplete, Callback<> onComplete, Vec3 start, Vec3 end,
                    float scale, float durationToMove, float delayToMoveToCenter) {
  KillTweens();
  Object().SetActive(true);
  LineAlphaFactor = 1;
  DotsAlphaFactor = 0;
  Object().SetLocalScale(Vec3(0.2f));
  Object().SetPosition(start);
  _tweens.push_back(Tweens::Move(&Object(), end, durationToMove));
  Tween grow = Tweens::Scale(&Object(), Vec3(scale), durationToMove).Ease(Ease::InOutBack);
  if (onScaleComplete) grow.OnComplete(std::move(onScaleComplete));
  _tweens.push_back(grow);
  Tween back = Tweens::Move(&Object(), _initialPosition, durationToMove).Delay(delayToMoveToCenter);
  if (onComplete) back.OnComplete(std::move(onComplete));
  _tweens.push_back(back);
}

}  // namespace Spellnook
