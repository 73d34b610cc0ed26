/*
 * Makes the hero seem to fly by moving the world past the camera. AcceleratingObject keeps one
 * current speed, changed by hub events, and the track and the clouds read it in endless routines
 * that shift their objects left each frame. What falls far enough behind the camera is put back in
 * front, so a fixed set of objects serves an endless flight. The track also fills its pieces with
 * random content, while the sky and the obstacles react when the player's collider enters their
 * triggers.
 */
#include "games/spellnook/flight/FlightTrack.h"

#include "engine/render/Material.h"
#include "games/spellnook/common/SpellnookMainCamera.h"

namespace Spellnook::Gameplay::FlightOnBroom {

bool IsPlayer(const Collider& collider) { return collider.Object().Tag() == "Player"; }

namespace {

// May be null when there is no camera at all; the callers check before measuring distances.
Ref<SceneObject> CameraObject() {
  if (SpellnookMainCamera::Instance) return &SpellnookMainCamera::Instance->Object();
  Ref<Camera> main = Camera::Main();
  return main ? Ref<SceneObject>(&main->Object()) : nullptr;
}

}  // namespace

// The running tween is killed first, or it would go on overwriting the new speed. A forced change
// applies at once, even while movement is disabled; an unforced one is dropped then and otherwise
// glides over the duration.
void AcceleratingObject::SetSpeedTo(float updatedSpeed, float duration, bool isForced) {
  _speedTweener.Kill();
  if (isForced) {
    _currentSpeed = updatedSpeed;
    return;
  }
  if (!_isMovementEnabled) return;
  _speedTweener = Tweens::Value(this, _currentSpeed, updatedSpeed, duration,
                                [this](float speed) { _currentSpeed = speed; });
}

// Maps 0 to the default speed and 1 to the accelerated one, clamping what lies outside. With
// speeds of 4 and 10, an input of 0.5 gives 4 + 0.5 * 6 = 7.
void AcceleratingObject::ChangeSpeed(float speed01) {
  SetSpeedTo(_defaultSpeed + Clamp01(speed01) * (_acceleratedSpeed - _defaultSpeed), 0, true);
}

void AcceleratingObject::EnableMovement() {
  // Set before SetSpeedTo, which ignores unforced changes while this is false.
  _isMovementEnabled = true;
  SetSpeedTo(_defaultSpeed, _duration, false);
}

void AcceleratingObject::DisableMovement() {
  _isMovementEnabled = false;
  // Forced, because the flag just cleared would block a gliding change.
  SetSpeedTo(0, 0, true);
}

void AcceleratingObject::SetAcceleratedSpeed() {
  if (_isMovementEnabled) SetSpeedTo(_acceleratedSpeed, _duration, false);
}

void AcceleratingObject::OnFirstFrame() {
  Subscribe();
  SetInitialSpeed();
}

void AcceleratingObject::OnDestroy() {
  _speedTweener.Kill();
  Unsubscribe();
}

// A hit stops the object and the end of the stun lets it glide back to its default speed. A filled
// bar returns it to its initial speed.
void AcceleratingObject::Subscribe() {
  FlightEvents& events = Events();
  events.GameInitialized.Add(this, &AcceleratingObject::EnableMovement);
  events.ChangeAcceleratingObjectsSpeed.Add(this, &AcceleratingObject::ChangeSpeed);
  events.AreaTouchUp.Add(this, &AcceleratingObject::SetDefaultSpeed);
  events.HitObstacle.Add(this, [this] { DisableMovement(); });
  events.HitObstacleCompleted.Add(this, &AcceleratingObject::EnableMovement);
  events.BarFilled.Add(this, [this] { SetInitialSpeed(); });
}

void AcceleratingObject::Unsubscribe() {
  if (HasEvents()) Events().Forget(this);
}

// Gives each index from 0 to length - 1 once, in random order: a length of 3 may give 2, 0, 1. A
// length of zero or less gives an empty order.
std::deque<int> TrackPiece::CreateIndexOrder(int length) {
  std::vector<int> indices(std::max(length, 0));
  for (int i = 0; i < length; ++i) indices[i] = i;
  Random::Shuffle(indices);
  return {indices.begin(), indices.end()};
}

// Takes the next index of the shuffled order while it lasts, then picks freely, so content may
// repeat from there on. At most one object is switched on until DisableObjects clears the flag.
void TrackPiece::EnableRandomObjects() {
  if (entertainmentObjects.empty()) return;
  int index;
  if (!entertainmentObjectsOrder.empty()) {
    index = entertainmentObjectsOrder.front();
    entertainmentObjectsOrder.pop_front();
  } else {
    index = Random::Range(0, static_cast<int>(entertainmentObjects.size()));
  }
  if (hasEnabledEntertainment) return;
  entertainmentObjects[index]->SetActive(true);
  hasEnabledEntertainment = true;
}

void TrackPiece::DisableObjects() {
  for (const Ref<SceneObject>& content : entertainmentObjects) content->SetActive(false);
  hasEnabledEntertainment = false;
}

void TrackController::OnFirstFrame() {
  Subscribe();
  SetInitialSpeed();
  _cameraTransform = CameraObject();
  GenerateRandomizedTrack();
}

// The routine moves the pieces through this object, so it stops before the base class cleans up.
void TrackController::OnDestroy() {
  _moveRoutine.Stop();
  AcceleratingObject::OnDestroy();
}

void TrackController::Subscribe() {
  AcceleratingObject::Subscribe();
  Events().ResetGame.Add(this, &TrackController::InitTrack);
  Events().GameInitialized.Add(this, &TrackController::MoveTrack);
  // The reward shows on an empty sky: nothing left on the track peeps out from behind it.
  Events().GameCompleted.Add(this, &TrackController::ClearTrack);
}

void TrackController::ClearTrack() {
  // Without this flag ToggleTrackPiece would fill the emptied pieces again on the next frame.
  _cleared = true;
  for (const Ref<TrackPiece>& piece : _trackPieces)
    if (piece) piece->DisableObjects();
}

void TrackController::Unsubscribe() { AcceleratingObject::Unsubscribe(); }

// Lays the pieces end to end in shuffled order, each used once. With a start of 0 and a length of
// 20 they stand at 0, 20 and 40.
void TrackController::GenerateRandomizedTrack() {
  int n = static_cast<int>(_trackPieces.size());
  std::deque<int> order = TrackPiece::CreateIndexOrder(n);
  _trackPiecesPool.assign(n, nullptr);
  float x = _startPositionX;
  for (Ref<TrackPiece>& entry : _trackPiecesPool) {
    entry = CreateTrackPiece(order, x);
    x += _trackPieceLength;
  }
}

// Takes its index off the shared order, which must not be empty, so that the next call gets
// another piece.
Ref<TrackPiece> TrackController::CreateTrackPiece(std::deque<int>& order, float nextTrackPosition) {
  Ref<TrackPiece> piece = _trackPieces[order.front()];
  order.pop_front();
  piece->Object().SetParent(&Object());
  piece->Object().SetLocalPosition({nextTrackPosition, 0, 0});
  piece->DisableObjects();
  piece->CreateIndexOrders();
  return piece;
}

void TrackController::MoveTrack() {
  // A second routine beside the first would move each piece twice a frame.
  _moveRoutine.Stop();
  _moveRoutine = StartRoutine(Run());
}

Task<> TrackController::Run() {
  while (true) {
    co_await EndOfFrame();
    for (const Ref<TrackPiece>& piece : _trackPiecesPool) {
      if (!piece) continue;
      ToggleTrackPiece(*piece);
      MoveTrackPiece(*piece);
    }
  }
}

// Shows a piece while its centre is within _distanceToEnable of the camera, measured along x only.
void TrackController::ToggleTrackPiece(TrackPiece& piece) {
  if (!_cameraTransform) return;
  Ref<SceneObject> centre =
      piece.centerPoint ? piece.centerPoint : Ref<SceneObject>(&piece.Object());
  float d = std::abs(_cameraTransform->Position().x - centre->Position().x);
  bool inRange = d < _distanceToEnable;
  bool active = piece.Object().IsActive();
  // After the game is completed the pieces still come and go, but stay empty.
  if (_cleared) {
    piece.Object().SetActive(inRange);
    return;
  }
  if (inRange && !active) piece.EnableRandomObjects();
  if (!inRange && active) piece.DisableObjects();
  // This holds out of range too: a piece emptied just above gets its next content while it is
  // hidden.
  if (!piece.hasEnabledEntertainment) piece.EnableRandomObjects();
  piece.Object().SetActive(inRange);
}

void TrackController::MoveTrackPiece(TrackPiece& piece) {
  // Only pieces behind the camera are moved. With a distance of 30 and the camera at 0, that is a
  // piece whose origin lies below -30.
  if (_cameraTransform &&
      _cameraTransform->Position().x - piece.Object().Position().x > _distanceToEnable)
    ReplaceTrackPiece(piece);
  Vec3 at = piece.Object().LocalPosition();
  piece.Object().SetLocalPosition({at.x - _currentSpeed * Time::Delta(), at.y, at.z});
}

// The new place is a fixed world x: with a length of 20 and four pieces, 20 * 3 = 60. The event
// that follows reaches each subscribed obstacle, not just those on this piece.
void TrackController::ReplaceTrackPiece(TrackPiece& piece) {
  Vec3 at = piece.Object().Position();
  at.x = _trackPieceLength * static_cast<float>(_trackPiecesPool.size() - 1);
  piece.Object().SetPosition(at);
  Events().OnReplaceTrackPiece();
}

void SkyColor::OnFirstFrame() {
  // Read before any change is subscribed, so the defaults are the colours the material starts
  // with.
  _currentColors = _defaultColors = GetCurrentColors();
  Events().UpdateSkyColor.Add(this, &SkyColor::ChangeSkyColors);
  Events().ResetGame.Add(this, &SkyColor::ResetSkyColors);
  _subscribed = true;
}

// OnDestroy calls this as well; the flag keeps the second call from unsubscribing again.
void SkyColor::OnDisable() {
  if (_subscribed && HasEvents()) Events().Forget(this);
  _subscribed = false;
}

void SkyColor::OnDestroy() {
  _colorTweener.Kill();
  OnDisable();
}

SkyColorGradient SkyColor::GetCurrentColors() {
  if (!_renderer) return {};
  Material& material = _renderer->OwnMaterial();
  return {material.GetColor("_ColorTop"), material.GetColor("_ColorMidTop"),
          material.GetColor("_ColorMidBot"), material.GetColor("_ColorBot")};
}

void SkyColor::Apply(const SkyColorGradient& colors) {
  if (!_renderer) return;
  Material& material = _renderer->OwnMaterial();
  material.SetColor("_ColorTop", colors.colorTop);
  material.SetColor("_ColorMidTop", colors.colorMidTop);
  material.SetColor("_ColorMidBot", colors.colorMidBot);
  material.SetColor("_ColorBot", colors.colorBot);
}

// Starts from the colours now on the material, so a change that interrupts another goes on without
// a jump. The start is captured once and stays fixed, which keeps the blend even: a channel going
// from 0 to 1 is at 0.25 after a quarter of the time.
void SkyColor::ChangeSkyColors(SkyColorGradient newColors) {
  _colorTweener.Kill();
  _currentColors = GetCurrentColors();
  SkyColorGradient from = _currentColors;
  _colorTweener =
      Tweens::Value(this, 0.f, 1.f, _changeDuration, [this, from, newColors](float t) {
        float k = Clamp01(t);
        auto mix = [k](Color a, Color b) { return Lerp(a, b, k); };
        Apply({mix(from.colorTop, newColors.colorTop), mix(from.colorMidTop, newColors.colorMidTop),
               mix(from.colorMidBot, newColors.colorMidBot),
               mix(from.colorBot, newColors.colorBot)});
      }).Ease(Ease::Linear);
}

void TrackPieceSkyColor::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other) && HasEvents()) Events().OnUpdateSkyColor(_colorGradient);
}

// Only the depth is random; x and y stay as placed in the scene. The routine starts here and does
// not wait for the game to be initialized, as the track's does.
void CloudsGenerator::OnFirstFrame() {
  Subscribe();
  SetInitialSpeed();
  _cameraTransform = CameraObject();
  for (const Ref<SceneObject>& cloud : _clouds) {
    Vec3 at = cloud->Position();
    at.z = Random::Range(minMaxPositionZ.x, minMaxPositionZ.y);
    cloud->SetPosition(at);
  }
  _updateRoutine = StartRoutine(Run());
}

void CloudsGenerator::OnDestroy() {
  _updateRoutine.Stop();
  AcceleratingObject::OnDestroy();
}

Task<> CloudsGenerator::Run() {
  while (true) {
    co_await EndOfFrame();
    for (const Ref<SceneObject>& cloud : _clouds)
      if (cloud) MoveCloud(*cloud);
  }
}

void CloudsGenerator::MoveCloud(SceneObject& cloud) {
  if (_cameraTransform && _cameraTransform->Position().x - cloud.Position().x > _cloudsSpawnRangeX)
    ReplaceCloud(cloud);
  Vec3 at = cloud.LocalPosition();
  cloud.SetLocalPosition({at.x - _currentSpeed * Time::Delta(), at.y, at.z});
}

// Shifts by twice the range instead of to a fixed place, which keeps the overshoot and so the
// spacing. With a range of 50 and the camera at 0, a cloud at -50.3 goes to 49.7.
void CloudsGenerator::ReplaceCloud(SceneObject& cloud) {
  Vec3 at = cloud.Position();
  at.x += 2 * _cloudsSpawnRangeX;
  cloud.SetPosition(at);
}

// Clouds drift on at their default speed where the base class would stop. The change is forced
// because the flag is already false.
void CloudsGenerator::DisableMovement() {
  _isMovementEnabled = false;
  SetSpeedTo(_defaultSpeed, 0, true);
}

void Obstacle::OnCreate() {
  _collider = GetComponent<Collider>();
  _sortingGroup = GetComponent<SortingGroup>();
}

void Obstacle::OnFirstFrame() {
  // The order is prepared now but has no effect until a hit enables the group.
  if (_sortingGroup) _sortingGroup->SetOrder(_orderLayerOnHitComplete);
  DisableSortingGroup();
  Events().ReplaceTrackPiece.Add(this, &Obstacle::Rearm);
  Events().ResetGame.Add(this, &Obstacle::Rearm);
}

void Obstacle::OnDestroy() {
  if (HasEvents()) Events().Forget(this);
}

// Starts the stun and schedules its end after heroStunDuration. The collider goes off at once, so
// one obstacle hits once until Rearm, which runs when a track piece is replaced or the game is
// reset. Hits after the game is completed do not count.
void Obstacle::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || !HasEvents() || Events().IsGameCompleted()) return;
  Events().OnHitObstacle();
  DisableCollider();
  EnableSortingGroup();
  Tweens::DelayedCall(heroStunDuration, this, [this] { Events().OnHitObstacleCompleted(); });
}

}  // namespace Spellnook::Gameplay::FlightOnBroom
