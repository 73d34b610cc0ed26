/*
 * Clouds, sea tiles and taps are handled by separate components that share no state. The clouds
 * form a fixed pool: `CallWhenOut` switches a cloud off, and `OnFrame` places a switched-off one
 * ahead once the viewer has travelled far enough. Their sprites and tweens lie in vectors matched
 * by index, which `Active` relies on. The tiles leave the recycling to `PiecesRow`, and a tap goes
 * straight to the water surface.
 */
#include "games/boats/sea/Backdrop.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/view/Camera.h"
#include "games/boats/voyage/BoatsManager.h"

namespace Boats {

using Vehicles::Reusable::ObjectView;

namespace {

float Between(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void PoolingClouds::OnCreate() {
  Ref<SceneObject> viewer = BoatsManager::viewer();
  const float viewerX = viewer ? viewer->Position().x : Object().Position().x;
  float x = viewerX - ObjectView::viewWidth * 0.5f;
  _clouds.clear();
  _cloudSprites.clear();
  if (cloudTemplate) {
    for (int i = 0; i < count; ++i) {
      Ref<ObjectView> cloud = Instantiate(cloudTemplate, Ref<SceneObject>(&Object()));
      Ref<SceneObject> object(&cloud->Object());
      cloud->CallWhenOut.Add(this, [object] {
        if (object) object->SetActive(false);
      });
      // Read from the first copy before `Place` scales it, so the random factor multiplies the
      // template's own size and never builds up.
      if (i == 0) _defScale = object->LocalScale();
      x += Between(intervalMinMax);
      Place(*cloud, x);
      _clouds.push_back(cloud);
      _cloudSprites.push_back(object->GetComponent<SpriteRenderer>());
    }
  }
  _tweeners.assign(_clouds.size(), Tween());
  _cameraInitPosX = viewerX;
  _delta = Between(intervalMinMax);
}

void PoolingClouds::Place(ObjectView& cloud, float x) {
  const float y = Object().Position().y + Random::Range(-verticalOffsetMax, verticalOffsetMax);
  cloud.Object().SetPosition({x, y, cloud.Object().Position().z});
  cloud.Object().SetLocalScale(_defScale * Between(randomScaling));
}

void PoolingClouds::OnFrame() {
  Ref<SceneObject> viewer = BoatsManager::viewer();
  if (!_generating || !viewer) return;
  const float poolX = Object().Position().x, viewerX = viewer->Position().x;
  // Falls as the viewer moves right of the pool: with both starting at 0 and the viewer now at 2,
  // p is -2, past a `_delta` of 1.5, and v is 2, so the direction becomes 1.
  const float p = _cameraInitPosX + (poolX - viewerX);
  if (std::abs(p - _lastPositionX) <= _delta) return;
  const float v = viewerX - poolX;
  _direction = _viewPos < v ? 1.f : -1.f;
  _viewPos = v;
  _lastPositionX = p;
  _delta = Between(intervalMinMax);
  for (const auto& cloud : _clouds) {
    if (!cloud || cloud->Object().IsActiveSelf()) continue;
    // With a view width of 20, a cloud width of 4 and the default 0.7 this is 16.8 from the
    // viewer, beyond the half view of 10, so the cloud does not pop up in sight.
    Place(*cloud, viewerX + (ObjectView::viewWidth + cloud->width) * spawnOffset * _direction);
    cloud->Object().SetActive(true);
    return;
  }
}

void PoolingClouds::Active(bool value, bool isFading) {
  _generating = value;
  for (size_t i = 0; i < _clouds.size(); ++i) {
    _tweeners[i].Kill();
    if (!isFading || !_cloudSprites[i]) continue;
    // Switching on only restores the alpha; clouds already hidden come back through `OnFrame`.
    if (value) {
      _tweeners[i] = Tweens::Fade(_cloudSprites[i], DayAlpha, FadeSeconds);
    } else {
      Ref<ObjectView> cloud = _clouds[i];
      _tweeners[i] =
          Tweens::Fade(_cloudSprites[i], 0.f, FadeSeconds).OnComplete(Callback<>(this, [cloud] {
            if (cloud) cloud->Object().SetActive(false);
          }));
    }
  }
}

void PoolingSew::OnFirstFrame() {
  if (templates.empty() || count <= 0) {
    Ref<SceneObject> viewer = Viewer();
    _tInitPosX = Object().Position().x;
    _cInitPosX = viewer ? viewer->Position().x : _tInitPosX;
    return;
  }
  MakePieces();
}

void PoolingSew::OnFrame() {
  if (Ref<SceneObject> moved = Recycle()) moved->SetActive(true);
}

void OnWaterClick::OnEnable() {
  if (TouchTargetDispatcher::Instance)
    TouchTargetDispatcher::Instance->AddTargetedDelegate(Ref<ITouchTarget>(this), 10, false);
}

void OnWaterClick::OnDisable() {
  if (TouchTargetDispatcher::Instance)
    TouchTargetDispatcher::Instance->RemoveDelegate(Ref<ITouchTarget>(this));
}

bool OnWaterClick::TouchBegan(Vec2 position, int fingerId) {
  _touchId = fingerId;
  return true;
}

void OnWaterClick::TouchClick(Vec2 position, int fingerId) {
  _lastPoint = Vec3(position, 0);
  Ref<Camera> camera = Camera::Main();
  if (!water || !camera) return;
  const Vec3 world = camera->ScreenToWorld(_lastPoint);
  water->GenerateWave(world, WaveWidth, WaveVelocity);
  if (const Ref<SceneObject>& splash = water->SplashEffect()) {
    for (const auto& system : splash->GetComponentsInChildren<ParticleSystem>(Search::All))
      system->speed = _particleSpeed;
  }
  // The wave starts at the touched point, but the splash keeps only its x: a level of -2 and the
  // default offset put it at y -1.5.
  water->ShowSplash({world.x, water->Level() + _yPosOffset, water->Object().Position().z});
}

}  // namespace Boats
