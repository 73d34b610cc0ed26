/*
 * Shows the paint texture on a flat mesh and lets a finger draw on it. Each frame passes the time
 * to `_pixels`, feeds it the first touch, and copies the area that changed into the texture.
 * `_pixels` holds the working picture, so a change to it shows only after `Upload`. Choosing a
 * tool other than the sticker goes through `Select`, which sets the mode before the effect and
 * sound that depend on it. Both run only while a stroke moves.
 */
#include "kit/painting/RidadUduzu.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/shaders/Shader.h"
#include "engine/render/view/Camera.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

namespace {

std::string_view DefaultParticle(DrawMode mode) {
  switch (mode) {
    case DrawMode::Pencil:
      return "Ridad Uduzu/PencilParticle";
    case DrawMode::Brush:
    case DrawMode::Sand:
    case DrawMode::Rainbow:
      return "Ridad Uduzu/BrushParticle";
    case DrawMode::Spray:
      return "Ridad Uduzu/SprayParticle";
    case DrawMode::Scatter:
    case DrawMode::ScatterPro:
      return "Ridad Uduzu/ScatterParticle";
    case DrawMode::Rail:
      return "Ridad Uduzu/WipeParticle";
    // `Pattern` and `Paster` have no default effect: the empty name makes `LoadIfThere` return
    // null.
    default:
      return {};
  }
}

std::string_view DefaultClip(DrawMode mode) {
  switch (mode) {
    case DrawMode::Pencil:
      return "Ridad Uduzu/pencil";
    case DrawMode::Brush:
    case DrawMode::Sand:
    case DrawMode::Rainbow:
      return "Ridad Uduzu/brush";
    case DrawMode::Spray:
    case DrawMode::Scatter:
    case DrawMode::ScatterPro:
    case DrawMode::Rail:
      return "Ridad Uduzu/spray";
    default:
      return {};
  }
}

template <class T>
std::shared_ptr<T> LoadIfThere(std::string_view name) {
  // Checks before loading, so an asset that is not there simply means no effect or no sound.
  if (name.empty() || !Assets::Exists<T>(name)) return nullptr;
  return Assets::Load<T>(name);
}

std::vector<Color32> Bytes(const std::vector<Color>& colours) {
  std::vector<Color32> bytes;
  for (Color c : colours) bytes.push_back(Color32::From(c));
  return bytes;
}

}  // namespace

PixelsData RidadUduzu::ReadBrushTex(const TexturePtr& texture) {
  if (!texture) return {};
  return PixelsData::From(texture->Pixels());
}

std::vector<PixelsData> RidadUduzu::ReadMultBrushTex(const std::vector<TexturePtr>& textures) {
  std::vector<PixelsData> all;
  // A null texture stays in the list as an empty picture, so the result has as many entries as the
  // input.
  for (const auto& texture : textures) all.push_back(ReadBrushTex(texture));
  return all;
}

// With no texture set, nothing is built here and `SetPaintTexture` can do it later. That method
// picks no tool, because reading a new picture keeps the brush and the mode.
void RidadUduzu::OnCreate() {
  if (!_paintTexture) return;
  CreatePaint();
  ReadPaintTex();
  UsePencil(_paintColor, _brushSize);
}

void RidadUduzu::SetPaintTexture(TexturePtr texture) {
  _paintTexture = std::move(texture);
  if (!_paintTexture) return;
  CreatePaint();
  ReadPaintTex();
}

// Can run again for another texture: the renderer and collider are reused and only their mesh and
// material are replaced.
void RidadUduzu::CreatePaint() {
  auto material = Material::Create("Ridad Uduzu");
  material->SetTexture("_PaintTex", _paintTexture);
  auto renderer = Object().GetOrAddComponent<MeshRenderer>();
  renderer->SetMaterial(material);
  // Half the picture's size, which centres the mesh on the object: a texture 200 pixels wide
  // reaches from -100 to 100 times `PixelSize`.
  float a = _paintTexture->Width() * PixelSize * 0.5f,
        b = _paintTexture->Height() * PixelSize * 0.5f;
  auto mesh = Mesh::Create();
  const Vec3 corners[] = {{-a, -b, 0}, {-a, b, 0}, {a, b, 0}, {a, -b, 0}};
  // In the same order as the corners, with (0, 0) at the bottom left, matching rows stored from
  // the bottom. `Map` relies on this to turn a hit into a canvas pixel.
  const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  mesh->SetPositions(corners);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(triangles);
  renderer->SetMesh(mesh);
  // The collider takes the very mesh that is drawn, so a ray's uv agrees with the picture on
  // screen.
  Object().GetOrAddComponent<MeshCollider>()->SetMesh(mesh);
}

void RidadUduzu::ReadPaintTex() {
  _pixels.Read(_paintTexture->Pixels());
  Upload();
}

// Copies only the changed rectangle, row by row. `TakeChanged` also forgets the area, so a second
// call without new paint does nothing.
void RidadUduzu::Upload() {
  auto area = _pixels.TakeChanged();
  if (!area || !_paintTexture) return;
  const Image& canvas = _pixels.Canvas();
  // The row offsets below are worked out from the canvas width and hold for the texture only if
  // both sizes match.
  if (canvas.Size() != _paintTexture->Size()) return;
  Image& pixels = _paintTexture->Edit(*area);
  // `x1` is one past the last column: an area at x 10 with width 4 copies columns 10 to 13. On a
  // canvas 100 wide, its row 2 starts at index 210.
  int x0 = static_cast<int>(area->x), x1 = static_cast<int>(area->x + area->width);
  for (int y = static_cast<int>(area->y); y < static_cast<int>(area->y + area->height); ++y) {
    auto from = canvas.Pixels().subspan(static_cast<size_t>(y) * canvas.Width() + x0, x1 - x0);
    std::ranges::copy(from, pixels.Pixels().begin() + static_cast<size_t>(y) * canvas.Width() + x0);
  }
}

std::shared_ptr<const Image> RidadUduzu::PreReadTex(const TexturePtr& texture) const {
  return _pixels.PreRead(texture ? texture->Pixels() : Image());
}

std::shared_ptr<const Image> RidadUduzu::ReadWipeTex(const TexturePtr& texture) const {
  return PreReadTex(texture);
}

void RidadUduzu::Clear(Color colour) {
  _pixels.Clear(Color32::From(colour));
  Upload();
}

void RidadUduzu::Clear() {
  _pixels.Clear();
  Upload();
}

bool RidadUduzu::SetOutAreaFromTex(const TexturePtr& mask) {
  if (!mask) return false;
  bool done = _pixels.SetOutArea(mask->Pixels());
  Upload();
  return done;
}

void RidadUduzu::SetParticleColour() {
  if (_particleSystem) _particleSystem->SetColor(GetColor());
}

void RidadUduzu::SetColor(Color colour) {
  // A sticker keeps its own colours, so the paint colour and the effect stay as they are too.
  if (GetDrawMode() == DrawMode::Paster) return;
  _pixels.SetColor(Color32::From(colour));
  SetParticleColour();
}

void RidadUduzu::SetColor(Color main, const std::vector<Color>& others) {
  _pixels.SetColor(Color32::From(main), Bytes(others));
  SetParticleColour();
}

// Replaces the effect with `original`, or with the mode's default when that is null. Both
// references are cleared first, so an early return leaves no effect and `StartEffects` passes over
// it.
void RidadUduzu::SetParticle(TemplatePtr original) {
  if (_particle) _particle->DestroyNow();
  _particle = {};
  _particleSystem = {};
  if (!original) original = LoadIfThere<Template>(DefaultParticle(GetDrawMode()));
  if (!original) return;
  _particle = Instantiate(original, {.parent = Object()});
  _particleSystem = _particle->GetComponent<ParticleSystem>();
  if (!_particleSystem) return;
  _particleSystem->Stop();
  _particleSystem->SetColor(GetColor());
  // Must be read before the rate is set to 0 below, since `StartEffects` works out each stroke's
  // rate from it.
  _particleStartRate = _particleSystem->rate;
  _particleSystem->SetRate(0);
}

void RidadUduzu::SetAudio(ClipPtr clip) {
  // The child with the audio source is made once and serves every later tool; only its clip
  // changes.
  if (!_audio) {
    auto child = SceneObject::Create("Audio", Object());
    _audio = child->AddComponent<AudioSource>();
  }
  if (!clip) clip = LoadIfThere<AudioClip>(DefaultClip(GetDrawMode()));
  _audio->Stop();
  _audio->SetClip(clip);
  // Looped, so the sound lasts as long as the stroke does; `StopEffects` ends it.
  _audio->SetLoop(true);
}

void RidadUduzu::Select(DrawMode mode, TemplatePtr particle, ClipPtr clip) {
  // The mode comes first because `SetParticle` and `SetAudio` look up their defaults by it; set
  // later, they would load those of the previous tool.
  _pixels.SetMode(mode);
  SetParticle(std::move(particle));
  SetAudio(std::move(clip));
}

void RidadUduzu::UsePencil(int brushSize) { UsePencil(GetColor(), brushSize); }

void RidadUduzu::UsePencil(Color colour, int brushSize, TemplatePtr particle, ClipPtr clip) {
  Select(DrawMode::Pencil, std::move(particle), std::move(clip));
  _pixels.UsePencil(Color32::From(colour), brushSize);
  // `Select` coloured the new effect before `_pixels` had the new colour, so the effect is
  // coloured again here. The other tools that end this way do it for the same reason.
  SetParticleColour();
}

void RidadUduzu::UseBrush(const TexturePtr& brush) { UseBrush(brush, GetColor()); }

void RidadUduzu::UseBrush(const TexturePtr& brush, Color colour, TemplatePtr particle,
                          ClipPtr clip) {
  Select(DrawMode::Brush, std::move(particle), std::move(clip));
  _pixels.UseBrush(ReadBrushTex(brush), Color32::From(colour));
  SetParticleColour();
}

void RidadUduzu::UseSpray(const TexturePtr& brush) { UseSpray(brush, GetColor()); }

void RidadUduzu::UseSpray(const TexturePtr& brush, Color colour, TemplatePtr particle,
                          ClipPtr clip) {
  Select(DrawMode::Spray, std::move(particle), std::move(clip));
  _pixels.UseSpray(ReadBrushTex(brush), Color32::From(colour));
  SetParticleColour();
}

void RidadUduzu::UseRainbow(const TexturePtr& brush, TemplatePtr particle, ClipPtr clip) {
  Select(DrawMode::Rainbow, std::move(particle), std::move(clip));
  _pixels.UseRainbow(ReadBrushTex(brush));
  SetParticleColour();
}

void RidadUduzu::UseRainbow(int brushSize, TemplatePtr particle, ClipPtr clip) {
  Select(DrawMode::Rainbow, std::move(particle), std::move(clip));
  _pixels.UseRainbow(brushSize);
  SetParticleColour();
}

void RidadUduzu::UseScatter(const TexturePtr& brush, TemplatePtr particle, ClipPtr clip) {
  UseScatter(brush, GetColor(), std::move(particle), std::move(clip));
}

void RidadUduzu::UseScatter(const TexturePtr& brush, Color colour, TemplatePtr particle,
                            ClipPtr clip) {
  Select(DrawMode::Scatter, std::move(particle), std::move(clip));
  _pixels.UseScatter(ReadBrushTex(brush), Color32::From(colour));
  SetParticleColour();
}

void RidadUduzu::UseScatter(const TexturePtr& brush, const std::vector<Color>& colours,
                            TemplatePtr particle, ClipPtr clip) {
  Select(DrawMode::Scatter, std::move(particle), std::move(clip));
  _pixels.UseScatter(ReadBrushTex(brush), Bytes(colours));
}

void RidadUduzu::UseScatterPro(const std::vector<TexturePtr>& brushes, Color colour, float rotate,
                               float scale, TemplatePtr particle, ClipPtr clip) {
  Select(DrawMode::ScatterPro, std::move(particle), std::move(clip));
  _pixels.UseScatterPro(ReadMultBrushTex(brushes), Color32::From(colour), rotate, scale);
  SetParticleColour();
}

void RidadUduzu::UseScatterPro(const std::vector<TexturePtr>& brushes,
                               const std::vector<Color>& colours, float rotate, float scale,
                               TemplatePtr particle, ClipPtr clip) {
  Select(DrawMode::ScatterPro, std::move(particle), std::move(clip));
  _pixels.UseScatterPro(ReadMultBrushTex(brushes), Bytes(colours), rotate, scale);
  SetParticleColour();
}

void RidadUduzu::UseWipe(DrawMode mode, const TexturePtr& pattern, int brushSize,
                         std::optional<Color> colour, TemplatePtr particle, ClipPtr clip) {
  UseWipe(mode, ReadWipeTex(pattern), brushSize, colour, std::move(particle), std::move(clip));
}

void RidadUduzu::UseWipe(DrawMode mode, std::shared_ptr<const Image> pattern, int brushSize,
                         std::optional<Color> colour, TemplatePtr particle, ClipPtr clip) {
  std::optional<Color32> bytes;
  if (colour) bytes = Color32::From(*colour);
  // The new colour is the paint colour before the effect takes its start colour from it.
  if (bytes) _pixels.UsePattern(mode, nullptr, brushSize, bytes);
  Select(mode, std::move(particle), std::move(clip));
  // Brings the pattern itself; the earlier call, made only when a colour is given, passed null
  // just to set that colour.
  _pixels.UsePattern(mode, std::move(pattern), brushSize, bytes);
}

// Does not go through `Select`, so the last tool's effect and clip stay loaded, but `StartEffects`
// plays neither in `Paster` mode.
void RidadUduzu::UsePaster(const TexturePtr& sticker, bool autoPaster) {
  _pixels.UsePaster(ReadBrushTex(sticker), autoPaster);
}

// Resizes the sticker to cover `worldSize` on the canvas. If one canvas pixel measures 0.01 in the
// world, a size of 2 by 1 gives 200 by 100 pixels.
void RidadUduzu::UsePaster(const TexturePtr& sticker, bool autoPaster, Vec2 worldSize) {
  // Size of one canvas pixel in the world. The absolute value lets a mirrored object, with
  // negative scale, work as well.
  Vec2 texel = glm::abs(Vec2(Object().WorldScale())) * PixelSize;
  worldSize = glm::abs(worldSize);
  // A zero size or scale would divide by zero or leave no pixels, so the sticker is then used at
  // its own size.
  if (!sticker || texel.x <= 0 || texel.y <= 0 || worldSize.x <= 0 || worldSize.y <= 0) {
    return UsePaster(sticker, autoPaster);
  }
  Vec2 size = glm::round(worldSize / texel);
  Vec2Int pixels(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
  _pixels.UsePaster(PixelsData::From(sticker->Pixels().Resized(pixels)), autoPaster);
}

// Casts a ray through the screen point and writes `point` only when the nearest thing hit is this
// canvas. An object in front therefore hides the canvas and gives `Other`.
PaintHit RidadUduzu::Map(Vec2 screen, Vec2& point) const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return PaintHit::Nothing;
  RayHit3D hit = Physics3D::Raycast(camera->ScreenRay(screen));
  if (!hit) return PaintHit::Nothing;
  if (&hit.collider->Object() != &Object()) return PaintHit::Other;
  // The uv runs from 0 to 1 across the picture, so (0.5, 0.25) on a 400 by 200 canvas becomes
  // pixel (200, 50).
  point = hit.uv * Vec2(_pixels.Size());
  return PaintHit::Canvas;
}

// Goes from the world position to the screen and back along a ray, so the sticker lands where the
// camera sees that position over the canvas, even if it floats in front.
void RidadUduzu::Paster(Vec3 world, float) {
  if (GetDrawMode() != DrawMode::Paster) return;
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Vec2 point;
  // Only a hit on the canvas itself tells where on it the sticker goes.
  if (Map(Vec2(camera->WorldToScreen(world)), point) != PaintHit::Canvas) return;
  // Stamps directly, since strokes make no stamp in sticker mode.
  _pixels.DrawBrush(Vec2Int(point));
  Upload();
}

void RidadUduzu::StartEffects(Vec2 screen) {
  if (GetDrawMode() == DrawMode::Paster) return;
  if (_canParticle && _particle && _particleSystem) {
    if (Ref<Camera> camera = Camera::Main()) {
      // Places the effect under the finger, at depth 10 from the camera.
      _particle->SetPosition(camera->ScreenToWorld(Vec3(screen, 10)));
    }
    if (!_particleSystem->IsPlaying()) _particleSystem->Play();
    // Varies the rate with each move so the sparkle looks uneven; the 0.1 keeps it above zero. A
    // start rate of 20 with a random value of 0.5 gives 12.
    _particleSystem->SetRate(_particleStartRate * (Random::Value() + 0.1f));
  }
  // Starts only when silent, or each move would begin the clip again.
  if (_canAudio && _audio && _audio->Clip() && !_audio->IsPlaying()) _audio->Play();
  _painting = true;
  Painting();
}

void RidadUduzu::StopEffects() {
  if (_particleSystem) {
    if (_particleSystem->IsPlaying()) _particleSystem->Stop();
    _particleSystem->SetRate(0);
  }
  if (_audio && _audio->IsPlaying()) _audio->Stop();
  // Clears the flag as it tests it, so `Lifted` is called once per stroke although this method
  // runs in every unpaused frame without a touch.
  if (std::exchange(_painting, false)) Lifted();
}

void RidadUduzu::TouchPaint() {
  if (_paused) return;
  // Also ends the effects of a stroke whose touch vanished without an `Ended` phase.
  if (Input::TouchCount() == 0) return StopEffects();
  const Touch& touch = Input::Touches().front();
  // Only finger 0 paints, so further fingers on the screen do not make the stroke jump between
  // them.
  if (touch.fingerId != 0) return;
  Vec2 point;
  switch (touch.phase) {
    case TouchPhase::Moved: {
      if (!_pixels.Move(Map(touch.position, point), point)) return;
      // Effects start here and not on the press, so a still finger makes no sound or sparkle.
      StartEffects(touch.position);
      break;
    }
    case TouchPhase::Ended:
      StopEffects();
      break;
    case TouchPhase::Began:
      if (!_pixels.Press(Map(touch.position, point), point)) return;
      Touched();
      break;
    default:
      break;
  }
  // Reached by a press or move that `_pixels` accepted and by the other phases; a refused one has
  // already returned.
  _pixels.LineStep();
}

void RidadUduzu::OnFrame() {
  if (!_paintTexture) return;
  // Set before the touch is handled, because the scattering stamps use this time to limit how
  // often they fall.
  _pixels.SetTime(static_cast<float>(Time::Now()));
  TouchPaint();
  // The magic stick's sparkles drift through the colours with its paint.
  if (auto drift = _pixels.TakeRainbowDrift(); drift && _particleSystem) {
    _particleSystem->SetColor(drift->ToColor());
  }
  // Comes last, so what was painted in this frame reaches the texture in one copy. It runs while
  // paused too.
  Upload();
}

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
