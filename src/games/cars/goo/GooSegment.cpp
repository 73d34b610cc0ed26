/*
 * Runs a string through a cycle: `Stick` hangs an end on the collider it touched and disarms the
 * string, `OnFrame` draws the line and measures the stretch, `UnStick` brings the armed end back
 * in two tweens, and `FinishUnStick` rearms it or sends the whole string home. `stickTrigger` is
 * the end that these steps act on. The `_origin` fields, saved in `OnEnable`, are what
 * `ResetSegment` puts back.
 */
#include "games/cars/goo/GooSegment.h"

#include <algorithm>

#include "engine/render/renderers/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/track/TrackPiece.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Cars {

// With a width of 0.5, a distance of 2 gives 1 - 0.5 / 2 = 0.75, while anything up to 0.5 gives 0.
float GooSegment::GetLerpValue(float distance) const {
  return distance < _width ? 0 : 1 - _width / distance;
}

StickToObjects GooSegment::StickToObject() const {
  return stickTrigger ? stickTrigger->StickToObject() : StickToObjects::FrontWheel;
}

void GooSegment::SetStickToObject(StickToObjects target) {
  if (stickTrigger) stickTrigger->SetStickToObject(target);
}

// With both ends off, as while the armed one rides on a wheel, the earlier choice stays, so
// `UnStick` still knows which end to bring back. With both on it also stays, and an error is
// logged.
void GooSegment::SetStickTrigger() {
  if (_startStickTrigger->IsActive() && _endStickTrigger->IsActive()) {
    Log::Error("There is should be only one active stick trigger");
  } else if (_startStickTrigger->IsActive()) {
    stickTrigger = _startStickTrigger;
  } else if (_endStickTrigger->IsActive()) {
    stickTrigger = _endStickTrigger;
  }
}

void GooSegment::OnEnable() {
  SetStickTrigger();
  _currentCurve = {{{0, 1}, {0.5f, 1}, {1, 1}}};
  _startStickTrigger->OnEnter.Add(this, &GooSegment::Stick);
  _endStickTrigger->OnEnter.Add(this, &GooSegment::Stick);
  _lineRenderer = Object().GetOrAddComponent<engine::LineRenderer>();
  _lineRenderer->SetRoundEnds(true);
  _lineRenderer->SetWorldSpace(true);
  _lineRenderer->Points().assign(std::max(_lineRendererPositions, 2), StartPoint().Position());
  if (_material) _lineRenderer->SetMaterial(_material);
  _lineRenderer->SetWidthCurve(_currentCurve);
  if (!_trackPieceParent)
    _trackPieceParent = Object().GetComponentInParent<TrackPiece>(Search::All);
  // Saved after `SetStickTrigger`, so that a reset returns to the end picked there.
  _originStickTrigger = stickTrigger;
  _originIsConnected = _isConnected;
  _originWidth = _width;
  _originCurrentCurve = _currentCurve;
}

void GooSegment::OnDisable() {
  if (_startStickTrigger) _startStickTrigger->OnEnter.Remove(this, &GooSegment::Stick);
  if (_endStickTrigger) _endStickTrigger->OnEnter.Remove(this, &GooSegment::Stick);
  StopListeningForReturn();
}

// An end that rides on the kept car when the track goes would follow the car out of the race.
void GooSegment::OnDestroy() {
  for (const Ref<GooStickTrigger>& end : {_startStickTrigger, _endStickTrigger}) {
    if (end && !end->Object().IsInside(Object())) end->Object().Destroy();
  }
}

void GooSegment::Stick(Ref<SceneObject> point, Ref<Collider> parentCollider) {
  if (CarView::instance && CarView::instance->isSkiingCar) return;
  if (!point || !parentCollider) return;
  SceneObject& holder = parentCollider->Object();
  // The parent changes first, because the rim position below is local to the wheel.
  point->SetParent(&holder);
  Vec2 closest = parentCollider->ClosestPoint(Vec2(point->Position()));
  if (Ref<CircleCollider> wheel = holder.GetComponent<CircleCollider>()) {
    // On the rim, so that the end turns with the wheel.
    Vec2 d = closest - Vec2(holder.Position());
    // An offset of (3, 4) becomes (0.6, 0.8), and a radius of 0.5 then puts the end at (0.3, 0.4).
    // A near-zero offset has no direction to normalise, so the end goes to the wheel's centre.
    d = length(d) <= LeastDirection ? Vec2(0) : normalize(d);
    point->SetLocalPosition(Vec3(d * wheel->Radius(), 0));
  } else {
    point->SetPosition({closest.x, closest.y, point->Position().z});
    PlayOneShot(stickSound);
  }
  ListenForReturn();
  // Disarmed, the end ignores further contacts until a finished let-go or a reset arms it again.
  // `GooSlowdownCar` reads the same switch on the end point as the sign of a grab.
  if (stickTrigger) stickTrigger->SetIsActive(false);
}

// A string that clings to the car answers each of these once, however often it sticks.
void GooSegment::ListenForReturn() {
  if (!_listenedCar && CarWheel::instance) {
    _listenedCar = CarWheel::instance;
    _listenedCar->onCarInLoop.Add(this, &GooSegment::ReturnYourGooSegmants);
  }
  if (!_listenedPiece && _trackPieceParent) {
    _listenedPiece = _trackPieceParent;
    _listenedPiece->OnDisabledScene.Add(this, &GooSegment::ReturnYourGooSegmants);
  }
}

// Unsubscribes from the objects remembered when listening began, since `CarWheel::instance` may by
// now be another car. Clearing both references lets the next `Stick` subscribe again.
void GooSegment::StopListeningForReturn() {
  if (_listenedCar) _listenedCar->onCarInLoop.Remove(this, &GooSegment::ReturnYourGooSegmants);
  if (_listenedPiece) {
    _listenedPiece->OnDisabledScene.Remove(this, &GooSegment::ReturnYourGooSegmants);
  }
  _listenedCar = {};
  _listenedPiece = {};
}

void GooSegment::OnFrame() {
  if (!_lineRenderer) return;
  Vec3 from = StartPoint().Position(), to = EndPoint().Position();
  float d = distance(from, to);
  // The test for zero distance keeps 0 / 0 out when the ends coincide and the width is 0.
  float t = (_width > d || d <= 0) ? 0 : 1 - _width / d;
  float c = std::clamp(t, 0.f, 1.f);
  const Curve& stretched = _isConnected ? _stretchedConnectedCurve : _stretchedCurve;
  // The curves can be set with different numbers of keys, so the blend stops at the shortest and
  // reads past the end of none.
  size_t keys =
      std::min({_currentCurve.keys.size(), _normalCurve.keys.size(), stretched.keys.size()});
  for (size_t k = 0; k < keys; ++k) {
    const Curve::Key &relaxed = _normalCurve.keys[k], &taut = stretched.keys[k];
    Curve::Key& key = _currentCurve.keys[k];
    key.time = relaxed.time + (taut.time - relaxed.time) * c;
    key.value = relaxed.value + (taut.value - relaxed.value) * c;
    key.inTangent = relaxed.inTangent + (taut.inTangent - relaxed.inTangent) * c;
    key.outTangent = relaxed.outTangent + (taut.outTangent - relaxed.outTangent) * c;
  }
  _lineRenderer->SetWidthCurve(_currentCurve);
  // The cast drops the fraction: at a blend of 0.75, 6 - 2.25 = 3.75 gives 3.
  _capVertices = static_cast<int>(RelaxedCapVertices - CapVerticesLost * c);
  // At a blend of 0.75, a width of 0.5 is drawn as 0.5 - 0.4 * 0.75 = 0.2. `_width` itself keeps
  // the relaxed value, which the next frame's blend starts from.
  _lineRenderer->SetWidth(_width + (ThinnestWidth - _width) * c);
  // At least two points, so that `count - 1` below is never zero and both ends are drawn.
  int count = std::max(_lineRendererPositions, 2);
  positions.resize(count);
  for (int i = 0; i < count; ++i) {
    positions[i] = from + (to - from) * std::clamp(i / float(count - 1), 0.f, 1.f);
  }
  _lineRenderer->Points() = positions;
  // A connected string is left alone here, however long; its connector decides when the pair
  // tears.
  if (d > _unstickDistance && !_isConnected) UnStick();
}

void GooSegment::UnStick() {
  // `OnFrame` asks again on each frame that the ends are still too far apart; without this the
  // tweens would restart each time.
  if (!isUnstickComplete) return;
  isUnstickComplete = false;
  if (!stickTrigger) return;
  // Back under its recorded parent first, so that the local positions in both tweens are measured
  // there and no longer on the wheel.
  stickTrigger->ResetParent();
  SceneObject& end = stickTrigger->Object();
  Tweens::Kill(&end);
  // The second tween must move the same end as the first, even if `stickTrigger` has changed in
  // between.
  Ref<GooStickTrigger> moving = stickTrigger;
  Tweens::LocalMove(&end, StartPoint().LocalPosition(), SnapSeconds)
      .OnComplete(this, [this, moving] {
        if (!moving) return;
        moving->MoveToLastPosition({this, &GooSegment::FinishUnStick}, SnapSeconds);
        PlayOneShot(unstickSound);
      });
}

void GooSegment::FinishUnStick() {
  ++unsticksCounter;
  // With a limit of 3, the first two let-goes rearm the end and the third sends the string home,
  // which also sets the count back to 0.
  if (_unsticksToDestroy < 1 || unsticksCounter < _unsticksToDestroy) {
    if (stickTrigger) stickTrigger->SetIsActive(true);
  } else {
    ReturnYourGooSegmants();
  }
  isUnstickComplete = true;
}

void GooSegment::ReturnYourGooSegmants() {
  // The splash comes before the reset, so it appears where the start end is now, not where the
  // reset puts it.
  _startStickTrigger->ShowParticle();
  ResetSignal();
  unsticksCounter = 0;
  StopListeningForReturn();
}

void GooSegment::ResetSignal() {
  ResetSegment();
  if (resetSignalAction) resetSignalAction(*this);
}

void GooSegment::ResetSegment() {
  // Each end's own reset also kills its tween, so a let-go in progress can't pull it away
  // afterwards.
  _startStickTrigger->ResetTrigger();
  _endStickTrigger->ResetTrigger();
  if (stickTrigger) Tweens::Kill(&stickTrigger->Object());
  stickTrigger = _originStickTrigger;
  _isConnected = _originIsConnected;
  _width = _originWidth;
  _currentCurve = _originCurrentCurve;
  // A let-go cut short here would otherwise leave the string unable ever to let go again.
  isUnstickComplete = true;
}

// Moves only the place that a let-go returns to; the one that `ResetSegment` restores stays as it
// was.
void GooSegment::Break() {
  if (stickTrigger) stickTrigger->Init();
}

void GooSegment::ToStartPoint(Callback<> onComplete) {
  // Ends any earlier move of this end, so that two tweens don't pull it at once.
  Tweens::Kill(&EndPoint());
  Tweens::LocalMove(&EndPoint(), StartPoint().LocalPosition(), SnapSeconds)
      .OnComplete(std::move(onComplete));
}

void GooSegment::ToEndPoint(Callback<> onComplete) {
  Tweens::Kill(&StartPoint());
  Tweens::LocalMove(&StartPoint(), EndPoint().LocalPosition(), SnapSeconds)
      .OnComplete(std::move(onComplete));
}

void GooSegment::PlayOneShot(const std::shared_ptr<AudioClip>& clip) const {
  if (clip && Fenra::Common::SoundsPlayer::Instance) {
    Fenra::Common::SoundsPlayer::Instance->PlaySoundOneShot(clip);
  }
}

}  // namespace Cars
