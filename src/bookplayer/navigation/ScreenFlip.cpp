/*
 * Draws a page as a grid of points, bends the part beyond a moving fold, and animates that fold to
 * turn the page. Going forward, the sheet carries a screenshot of the old page and peels away.
 * Going backward, it carries the new scene, drawn by that scene's camera into a texture, and rolls
 * in over a screenshot of the old page. A turn needs three calls in order: a Prepare, the matching
 * Flip once the first has reported, and PostFlip to hide the sheets.
 */
#include "bookplayer/navigation/ScreenFlip.h"

#include <cmath>

#include "bookplayer/Player.h"
#include "bookplayer/resources/AudioManager.h"
#include "bookplayer/resources/MaterialPool.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"

namespace BookPlayer {
namespace {

// The sheet's time at the two ends of the animation; going backward runs from To to From.
constexpr float From = 0.1f, To = 0.81f;
constexpr float RadiansToDegrees = 57.29578f;

Vec3 Normalised(Vec3 v) {
  float length = glm::length(v);
  return length > 0.00001f ? v / length : Vec3(0);
}

}  // namespace

// --- The sheet ---

void PageFlip::SetTime(float value) {
  float t = std::clamp(value, 0.f, 1.f);
  // An unchanged time does not rebuild the mesh, so a caller that changes something else has to
  // mark it dirty itself.
  if (t == time) return;
  time = t;
  // Places the shadow by time alone; BuildMesh places it again by the fold it has computed.
  if (shadowTransform) {
    shadowTransform->SetLocalAngles({0, 0, (1.75f * t - 6.25f) * RadiansToDegrees - 95});
    shadowTransform->SetLocalPosition({1000 - 2700 * t, 1900 * t - 1000, 1});
  }
  MarkMeshDirty();
}

void PageFlip::SetNativeSize() {
  const std::shared_ptr<Texture>& texture = GetTexture();
  if (!texture) return;
  RectTransform& rect = GetRect();
  // With both anchors at one point the size delta is the whole size. A texture 1024 wide, shown
  // with a UV width of 0.5, gives 512.
  rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
  Vec2 size(float(texture->Width()) * UvRect().width, float(texture->Height()) * UvRect().height);
  rect.SetSizeDelta({std::nearbyint(size.x), std::nearbyint(size.y)});
}

void PageFlip::BuildMesh(Mesh& mesh) {
  constexpr int Count = COLUMNS * ROWS;
  if (vertices.size() != Count) vertices.assign(Count, Vec3(0));
  if (normals.size() != Count) normals.assign(Count, Vec3(0));
  engine::Rect r = GetRect().LocalRect();
  float W = r.width, H = r.height;
  std::vector<Vec2> flat(Count);
  for (int i = 0; i < ROWS; ++i) {
    for (int j = 0; j < COLUMNS; ++j) {
      // Twenty points span nineteen gaps, so the last column and row fall exactly on the edges.
      flat[i * COLUMNS + j] = {r.x + float(j) * W / (COLUMNS - 1), r.y + float(i) * H / (ROWS - 1)};
      vertices[i * COLUMNS + j] = Vec3(flat[i * COLUMNS + j], 0);
      normals[i * COLUMNS + j] = {0, 0, -1};
    }
  }
  float t = std::clamp(time, 0.f, 1.f);
  // The fold's angle in radians. It turns from about 2 degrees, almost level, at time 0 to about
  // 102 degrees, just past upright, at time 1.
  float a = 1.75f * t - 6.25f;
  Vec3 d = Normalised({std::cos(a), std::sin(a), 0});
  Vec3 P(-0.6f * W - 500 * t, -0.75f * H, 0);
  Vec2 sum(0);
  int rolled = 0;
  for (int k = 0; k < Count; ++k) {
    Vec3 v = vertices[k];
    // Q is the foot of the perpendicular from the point to the fold, which runs through P along d.
    // Points that lie left of their foot, or on the fold, stay flat.
    Vec3 Q = P + glm::dot(d, v - P) * d;
    if (Q.x - v.x >= 0) continue;
    // The radius grows along the fold, from 10 at P to 60 at 500 units from it, so the roll widens
    // like a cone.
    float R = glm::length(Q - P) / 10 + 10;
    float dist = glm::length(v - Q);
    // The paper bends through half a turn at most, and the rest runs on straight past the fold.
    // With R 60 the half turn uses 188.5 units, so a point 300 from the fold ends 111.5 beyond it,
    // at z -120.
    float arc = std::min(dist, Pi * R);
    Vec3 u = dist > 0.00001f ? (Q - v) / dist : Vec3(0);
    float theta = -arc / R;
    Vec3 c(Q.x + R * std::sin(theta) * u.x, Q.y + R * std::sin(theta) * u.y,
           Q.z + R * std::cos(theta) - R);
    Vec3 p = c + (dist - arc) * u;
    float lift = R * std::cos(theta) - R;
    // Imitates perspective: a point raised by 120 moves 4 percent away from the centre.
    p.x -= lift * p.x / 3000;
    p.y -= lift * p.y / 3000;
    vertices[k] = p;
    // Negated so that an angle of 0 gives (0, 0, -1), the normal of the flat sheet.
    normals[k] =
        -Normalised({R * std::sin(theta) * u.x, R * std::sin(theta) * u.y, R * std::cos(theta)});
    sum += Vec2(Q);
    ++rolled;
  }
  // With no point rolled there is nothing to average, and the centre stays at zero.
  Vec2 centre = rolled ? sum / float(rolled) : Vec2(0);
  if (shadowTransform) {
    shadowTransform->SetLocalAngles({0, 0, a * RadiansToDegrees - 97});
    shadowTransform->SetLocalPosition({centre.x + 200 * d.y, centre.y - 200 * d.x, 1});
  }

  // The front shows the page, the back is the paper; the material tells them by their colours.
  std::vector<Vertex> drawn;
  std::vector<int> triangles;
  drawn.reserve((ROWS - 1) * (COLUMNS - 1) * 8);
  // Texture coordinates come from the place in the grid, not from the bent position, so the
  // picture bends with the paper.
  auto face = [&](std::initializer_list<std::pair<int, int>> corners, Color32 colour) {
    int first = static_cast<int>(drawn.size());
    for (auto [row, column] : corners) {
      int k = row * COLUMNS + column;
      drawn.push_back({vertices[k], Vec2(float(column) / (COLUMNS - 1), float(row) / (ROWS - 1)),
                       colour, flat[k]});
    }
    for (int index : {0, 1, 2, 2, 3, 0}) triangles.push_back(first + index);
  };
  for (int row = ROWS - 2; row >= 0; --row) {
    for (int c = 0; c < COLUMNS - 1; ++c) {
      face({{row, c}, {row + 1, c}, {row + 1, c + 1}, {row, c + 1}}, {255, 255, 0, 255});
      // The same four corners in the opposite winding, which makes this the other side. The sides
      // share no vertices because their colours differ.
      face({{row, c}, {row, c + 1}, {row + 1, c + 1}, {row + 1, c}}, {255, 255, 204, 51});
    }
  }
  mesh.SetVertices(drawn);
  mesh.SetTriangles(triangles);
}

// --- The flip ---

void ScreenFlip::OnCreate() {
  // Prepare calls this again, so a sheet assigned later gets its material too; one that has a
  // material keeps it.
  for (const Ref<PageFlip>& sheet : {forward, backward}) {
    if (sheet && !sheet->SharedMaterial()) {
      sheet->SetMaterial(std::make_shared<Material>(MaterialPool::FindShader("PageFlip")));
    }
  }
}

void ScreenFlip::MakeCurrentScreenshot() { _texture = Texture::Create(Graphics::CaptureScreen()); }

Task<> ScreenFlip::Prepare(bool forwards, Callback<> onComplete) {
  OnCreate();
  // The capture needs a finished frame.
  co_await EndOfFrame();
  if (forwards) {
    MakeCurrentScreenshot();
    forward->SetTime(0);
    forward->SetTexture(_texture);
    forward->MarkMeshDirty();
  } else {
    if (!_renderTexture)
      _renderTexture = Texture::CreateTarget({Screen::Width(), Screen::Height()});
    // From the next frame the new scene is drawn into the texture. The screenshot below still
    // shows the old page, as no frame passes in between.
    if (_backwardSceneCamera) _backwardSceneCamera->SetTarget(_renderTexture);
    backward->SetTexture(_renderTexture);
    MakeCurrentScreenshot();
    backward->SetTime(1);
    backward->MarkMeshDirty();
    if (backwardImage) backwardImage->SetTexture(_texture);
  }
  // Shown only now, so that the sheet is neither in the screenshot nor seen with an earlier
  // picture.
  renderCamera->Object().SetActive(true);
  (forwards ? forward : backward)->Object().Parent()->SetActive(true);
  if (onComplete) onComplete();
}

void ScreenFlip::PrepareForward(Callback<> onComplete) {
  _preparing = StartRoutine(Prepare(true, std::move(onComplete)));
}

void ScreenFlip::PrepareBackward(Ref<Camera> camera, Callback<> onComplete) {
  _backwardSceneCamera = camera;
  _preparing = StartRoutine(Prepare(false, std::move(onComplete)));
}

void ScreenFlip::PlaySound(bool playSound) {
  if (!playSound || !flipSound || !player || !player->audioManager->Get("SoundFX")) return;
  flipSound->SetVolume(player->audioManager->SoundFXVolume());
  flipSound->Play();
}

void ScreenFlip::FlipForward(Callback<> onComplete, bool playSound) {
  PlaySound(playSound);
  Ref<PageFlip> sheet = forward;
  Tweens::Value<float>(this, From, To, FlipSeconds, [sheet](float t) {
    if (sheet) sheet->SetTime(t);
  }).OnComplete(this, [this, onComplete] {
    _texture.reset();
    if (onComplete) onComplete();
  });
}

// A null target sends the camera back to the screen. A second call finds no camera and does
// nothing.
void ScreenFlip::ReturnSceneCamera() {
  if (_backwardSceneCamera) _backwardSceneCamera->SetTarget(nullptr);
  _backwardSceneCamera = {};
}

void ScreenFlip::FlipBackward(Callback<> onComplete, bool playSound) {
  PlaySound(playSound);
  // Shared, so that copies of the callback count together.
  auto steps = std::make_shared<int>(0);
  Ref<PageFlip> sheet = backward;
  Tweens::Value<float>(this, To, From, FlipSeconds,
                       [this, sheet, steps](float t) {
                         // After a few frames the new page is in the texture, and its camera goes
                         // back to the screen.
                         if (_backwardSceneCamera && ++*steps > 3) ReturnSceneCamera();
                         if (sheet) sheet->SetTime(t);
                       })
      .Ease(Ease::OutQuad)
      .OnComplete(this, [this, onComplete] {
        // Called again for a turn that ended before its fourth step.
        ReturnSceneCamera();
        _texture.reset();
        _renderTexture.reset();
        if (onComplete) onComplete();
      });
}

void ScreenFlip::PostFlip() {
  if (renderCamera) renderCamera->Object().SetActive(false);
  for (const Ref<PageFlip>& sheet : {forward, backward}) {
    if (sheet) sheet->Object().Parent()->SetActive(false);
  }
}

}  // namespace BookPlayer
