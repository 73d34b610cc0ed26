#include "engine/physics/water/WaterRipples.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ContactList.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/physics/water/WaterPool.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace engine {
namespace {

// Below this everywhere the field is still, and is made exactly so.
constexpr float StillHeight = 0.002f;
// Texels a ring takes in on either side of where it falls.
constexpr int DropRadius = 2;

}  // namespace

void WaterRipples::CreateTextures() {
  _pool = GetComponent<WaterPool>();
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!_pool || !renderer) {
    Log::Error("Ripples need a WaterPool and its MeshRenderer on {}", Object().Name());
    return;
  }
  float perUnit = std::clamp(_texelsPerUnit, 1.f, 64.f);
  _size = {std::clamp(static_cast<int>(std::lround(_pool->Width() * perUnit)), 4, 1024),
           std::clamp(static_cast<int>(std::lround(_pool->Height() * perUnit)), 4, 1024)};
  _heights.assign(static_cast<size_t>(_size.x) * _size.y, 0);
  _previous = _heights;
  _moving = false;
  _texture = Texture::Create(Image(_size, Color32::From(Color(_rest, _rest, _rest, 1))));
  _texture->SetSmooth(true);
  renderer->OwnMaterial().SetMainTexture(_texture);
  _painted = true;
}

void WaterRipples::Drop(Vec2 position, float strength) {
  if (!_pool || _heights.empty()) return;
  Vec3 local = Object().InverseTransformPoint(Vec3(position, 0));
  DropAt(local, strength);
}

void WaterRipples::DropAt(Vec2 local, float strength) {
  Vec2 top = _pool->HandlePosition(WaterPool::Handle::Top);
  float left = std::min(_pool->HandlePosition(WaterPool::Handle::Left).x,
                        _pool->HandlePosition(WaterPool::Handle::Right).x);
  float perX = _size.x / std::max(_pool->Width(), 1e-3f);
  float perY = _size.y / std::max(_pool->Height(), 1e-3f);
  int cx = static_cast<int>(std::floor((local.x - left) * perX));
  int cy = static_cast<int>(std::floor((top.y - local.y) * perY));
  if (cx < 0 || cx >= _size.x) return;
  cy = std::clamp(cy, 0, _size.y - 1);
  for (int y = std::max(cy - DropRadius, 0); y <= std::min(cy + DropRadius, _size.y - 1); ++y) {
    for (int x = std::max(cx - DropRadius, 0); x <= std::min(cx + DropRadius, _size.x - 1); ++x) {
      float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
      if (d <= DropRadius) _heights[Index(x, y)] -= strength * (1 - d / (DropRadius + 1));
    }
  }
  _moving = true;
}

// Where a body crosses the surface on its way in or out, fast enough, it rings under its middle.
// A pool of space finds it with its trigger of space.
void WaterRipples::DropUnderBodies() {
  Ref<AnyCollider> trigger;
  if (_pool->Uses3DCollider()) {
    trigger = GetComponent<BoxCollider3D>();
  } else {
    trigger = GetComponent<BoxCollider>();
  }
  if (!trigger) return;
  float surface = Object().TransformPoint(Vec3(_pool->HandlePosition(WaterPool::Handle::Top), 0)).y;
  ContactList::Instance().ForEachTouching(*trigger, [&](AnyCollider& other) {
    if (other.IsTrigger()) return;
    // A collider of the plane may belong to a body on an object above it.
    auto* flat = dynamic_cast<Collider*>(&other);
    Ref<Body> body = flat ? flat->GetBody() : other.Object().GetComponent<Body>();
    if (!body) return;
    float speed = body->Velocity().y;
    Bounds bounds = other.WorldBounds();
    if (std::abs(speed) < _leastSpeed || bounds.min.y > surface || bounds.max.y < surface) return;
    Drop({(bounds.min.x + bounds.max.x) / 2, surface}, std::abs(speed) * _strength);
  });
}

void WaterRipples::OnPhysicsStep() {
  if (!_pool || _heights.empty()) return;
  if (exitRipple) {
    exitRipple = false;
    Splash(Vec2(exitRipplePosition));
  }
  DropUnderBodies();
  if (_moving) Step();
}

// Each height goes towards the mean of its neighbours as fast as it came from its last, and
// loses a little; the sides hold still.
void WaterRipples::Step() {
  float loudest = 0;
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      auto at = [&](int i, int j) {
        return _heights[Index(std::clamp(i, 0, _size.x - 1), std::clamp(j, 0, _size.y - 1))];
      };
      float around = at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
      float& next = _previous[Index(x, y)];
      next = (around / 2 - next) * _damping;
      loudest = std::max(loudest, std::abs(next));
    }
  }
  std::swap(_heights, _previous);
  if (loudest < StillHeight) {
    std::fill(_heights.begin(), _heights.end(), 0.f);
    std::fill(_previous.begin(), _previous.end(), 0.f);
    _moving = false;
  }
  _painted = false;
}

void WaterRipples::OnLateFrame() {
  if (!_painted) Paint();
}

// Light where a ring leans towards the sky, shade where it leans away.
void WaterRipples::Paint() {
  Image& image = _texture->Edit();
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      float slope = HeightAt(std::min(x + 1, _size.x - 1), y) - HeightAt(std::max(x - 1, 0), y) +
                    HeightAt(x, std::min(y + 1, _size.y - 1)) - HeightAt(x, std::max(y - 1, 0));
      float grey = std::clamp(_rest + _shade * std::tanh(slope * 4), 0.f, 1.f);
      image.At(x, _size.y - 1 - y) = Color32::From(Color(grey, grey, grey, 1));
    }
  }
  _painted = true;
}

}  // namespace engine
