/*
 * Lays a race's track and background once, then switches their pieces round the car. `Initialize`
 * starts `SetUp`, which settles where the finish and background come from, takes the background's
 * colours and spacing, and fills the two pools over several frames. `OnFrame` holds off until
 * `_isTrackGenerated` is set, then turns the car's x into a half index for each row and applies
 * what `TrackWindow::Cross` lists. Both steps share the start points and the piece distances, so
 * changing these after laying would put the switching out of step with the pieces.
 */
#include "games/cars/track/TracksGenerator.h"

#include "analytics/AppTrackZolt.h"
#include "engine/assets/Release.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/screens/Screens.h"
#include "games/cars/track/TrackPiece.h"
#include "games/cars/track/TrackWindow.h"
#include "games/vehicles/yard/SkyView.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Cars {

void TracksGenerator::OnFirstFrame() {
  AppTrackZolt::Current().SendEventVehicle("vehicles_ingame_scene_open", "Road");
  if (initializeOnStart) Initialize({});
}

void TracksGenerator::OnDestroy() {
  // Another generator may have taken `instance` in its `OnCreate`, and that one must stay.
  if (instance && &*instance == this) instance = {};
  _finishLoad.Release();
  _backgroundLoad.Release();
}

void TracksGenerator::Initialize(Callback<> onComplete) {
  // A repeated call returns here, and its `onComplete` is never run.
  if (_isInitialized) return;
  _isInitialized = true;
  StartRoutine(SetUp(std::move(onComplete)));
}

// A location piece by its key, or none when the key is not set or the load fails: the race then
// lays the scene's own.
Task<std::shared_ptr<Template>> TracksGenerator::LoadLocationPiece(TemplateKey key, bool finish) {
  if (key.key.empty()) co_return nullptr;
  // The handle lives in a member so that `OnDestroy` can release it, even after this routine has
  // ended.
  engine::Delivery::AssetHandle<Template>& handle = finish ? _finishLoad : _backgroundLoad;
  handle = engine::Delivery::LoadAsset(key);
  try {
    co_return co_await handle;
  } catch (const engine::Cancelled&) {
    // Cancelling is passed on, so that it is not taken for a failed load and answered with the
    // scene's own piece.
    throw;
  } catch (const std::exception& error) {
    Log::Warning("The race lays its own piece for '{}': {}", key.key, error.what());
    co_return nullptr;
  }
}

Task<> TracksGenerator::SetUp(Callback<> onComplete) {
  // Noted before anything loads, because the fallbacks below fill these same fields and would hide
  // that they began empty.
  _needLoadFinish = !_finishTrackPiece;
  _needLoadBackground = !_backgroundPiece;
  UserPreferences& preferences = *UserPreferences::Instance();
  std::shared_ptr<Template> finish, background;
  if (_needLoadFinish) {
    finish = co_await LoadLocationPiece(preferences.currentGameLocation, true);
    if (!finish) _finishTrackPiece = ownFinishTrackPiece;
  }
  if (_needLoadBackground) {
    background = co_await LoadLocationPiece(preferences.currentGameLocationBackground, false);
    if (!background) _backgroundPiece = ownBackgroundPiece;
  }
  // The pieces of the other location stay out of this race.
  if (_needLoadFinish && finish && ownFinishTrackPiece) ownFinishTrackPiece->Destroy();
  if (_needLoadBackground && background && ownBackgroundPiece) ownBackgroundPiece->Destroy();

  Ref<BackgroundPiece> look;
  if (background) {
    look = background->Root().GetComponent<BackgroundPiece>();
  } else if (_backgroundPiece) {
    look = _backgroundPiece->GetComponent<BackgroundPiece>();
  }
  if (look) {
    // Its own copy, so that no other sky takes the town's colours.
    if (backgroundSky && backgroundSky->SharedMaterial()) {
      Material& sky = backgroundSky->OwnMaterial();
      sky.SetColor(Vehicles::SkyView::BottomColor, look->botColor);
      sky.SetColor(Vehicles::SkyView::TopColor, look->topColor);
    }
    // These replace the scene's values and must be set before `GenerateBackground` reads them;
    // with no `look` the scene's values stand.
    deltaBackgroundDistance = look->length;
    onSceneBackgroundPiecesCount = look->onSceneCount;
  }
  if (firstTrackBeginPoint) _trackPieceStartPointX = firstTrackBeginPoint->Position().x;
  if (firstBackgroundBeginPoint) {
    _backgroundPieceStartPointX = firstBackgroundBeginPoint->Position().x;
  }
  if (Ref<CarWheel> car = CarWheel::instance) _carTransform = Ref<SceneObject>(&car->Object());
  firstTrackBeginPoint = {};
  firstBackgroundBeginPoint = {};

  co_await GenerateTrack(finish);
  co_await GenerateBackground(look ? background : nullptr);
  co_await engine::ReleaseUnusedAssets();
  co_await engine::Seconds(0.4);
  LoadingScreen::HideCurrent();
  // Set only after both pools are filled, since `OnFrame` reads their sizes and entries from then
  // on.
  _isTrackGenerated = true;
  if (onComplete) onComplete();
}

Task<> TracksGenerator::GenerateTrack(std::shared_ptr<Template> finish) {
  int candidates = static_cast<int>(trackPiceses.size());
  // A scene of fewer candidates than its count lays them all.
  int count = std::clamp(onSceneTrackPiecesCount, 0, candidates);
  if (count != onSceneTrackPiecesCount) {
    Log::Warning("The race has {} track pieces to lay {} of", candidates, onSceneTrackPiecesCount);
    onSceneTrackPiecesCount = count;
  }
  std::vector<int> order(candidates);
  for (int i = 0; i < candidates; ++i) order[i] = i;
  RandomizeExtensions::Shuffle(order);

  // The extra slot at the end is for the finish: four pieces make a pool of five, with the finish
  // at index 4.
  _trackPiecesPool.assign(count + 1, {});
  Ref<SceneObject> self(&Object());
  // The start point is a world position but the pieces are placed locally, so this object's own x
  // is taken off: a start at 12 under an object at 2 gives 10.
  float x = _trackPieceStartPointX - Object().Position().x;
  for (int i = 0; i < count; ++i) {
    co_await engine::NextFrame();
    Ref<SceneObject> piece = trackPiceses[order[i]];
    if (!piece) continue;
    piece->SetParent(self);
    piece->SetLocalPosition({x, 0, 0});
    piece->SetActive(true);
    // With a `TrackPiece`, switching off waits until its variants have been picked; without one
    // there is nothing to wait for.
    if (Ref<TrackPiece> track = piece->GetComponent<TrackPiece>()) {
      // Piece 0 is where the car sets off, so it stays on.
      track->Initialize({&*track, [piece, i] {
                           if (i != 0 && piece) piece->SetActive(false);
                         }});
    } else if (i != 0) {
      piece->SetActive(false);
    }
    _trackPiecesPool[i] = piece;
    x += deltaTrackDistance;
  }
  // The rest of the shuffled order was not laid: of ten candidates with a count of four,
  // `order[4]` to `order[9]` are destroyed.
  for (int i = count; i < candidates; ++i) {
    if (trackPiceses[order[i]]) trackPiceses[order[i]]->Destroy();
  }
  trackPiceses.clear();

  Ref<SceneObject> end = finish ? engine::Instantiate(finish, Placement{self}) : _finishTrackPiece;
  if (end) {
    end->SetParent(self);
    end->SetLocalPosition({x, 0, 0});
    // Stays off until `TrackSwitches` brings it on at the last piece.
    end->SetActive(false);
    _trackPiecesPool[count] = end;
  }
}

Task<> TracksGenerator::GenerateBackground(std::shared_ptr<Template> background) {
  int count = std::max(0, onSceneBackgroundPiecesCount);
  _backgroundPiecesPool.assign(count, {});
  Ref<SceneObject> self(&Object());
  float x = _backgroundPieceStartPointX - Object().Position().x;
  for (int i = 0; i < count; ++i) {
    Ref<SceneObject> piece;
    if (background) {
      piece = engine::Instantiate(background, Placement{self});
    } else if (_backgroundPiece) {
      // The scene's piece itself becomes the first of the row, and the others are copies of it.
      piece = i == 0 ? _backgroundPiece : engine::Instantiate(_backgroundPiece, Placement{self});
    }
    co_await engine::NextFrame();
    if (!piece) continue;
    float y = 0;
    if (auto look = piece->GetComponent<BackgroundPiece>()) y = look->positionY;
    // The parent comes first, as the local position set next is measured from it.
    piece->SetParent(self);
    piece->SetLocalPosition({x, y, piece->LocalPosition().z});
    // Only the first piece starts on, which matches the half index of 0 that `OnFrame` begins
    // from.
    piece->SetActive(i == 0);
    _backgroundPiecesPool[i] = piece;
    x += deltaBackgroundDistance;
  }
}

void TracksGenerator::OnFrame() {
  if (!_isTrackGenerated || !_carTransform) return;
  float x = _carTransform->Position().x;
  int half = TrackWindow::HalfIndex(x, _trackPieceStartPointX, deltaTrackDistance);
  if (half != _currentHalfTrackPieceIndex) {
    // The finish is not counted as a piece, hence the one less.
    int pieces = static_cast<int>(_trackPiecesPool.size()) - 1;
    // With a start at 0 and a length of 24, a car at x 40 is in half 3, the second of piece 1.
    // Coming from half 2, piece 0 goes off and piece 2 comes on.
    for (PieceSwitch change : TrackWindow::Cross(_currentHalfTrackPieceIndex, half, pieces, true)) {
      SwitchTrackPiece(change.piece, change.on);
    }
    _currentHalfTrackPieceIndex = half;
    // Left of the beginning the half is negative, and the last piece index is kept.
    if (half >= 0) _currentTrackPieceIndex = half / 2;
  }
  half = TrackWindow::HalfIndex(x, _backgroundPieceStartPointX, deltaBackgroundDistance);
  if (half != _currentHalfBackgroundPieceIndex) {
    int pieces = static_cast<int>(_backgroundPiecesPool.size());
    for (PieceSwitch change :
         TrackWindow::Cross(_currentHalfBackgroundPieceIndex, half, pieces, false)) {
      if (change.piece < 0 || change.piece >= pieces) continue;
      if (Ref<SceneObject> piece = _backgroundPiecesPool[change.piece]) piece->SetActive(change.on);
    }
    _currentHalfBackgroundPieceIndex = half;
    if (half >= 0) _currentBackgroundPieceIndex = half / 2;
  }
}

void TracksGenerator::SwitchTrackPiece(int piece, bool on) {
  // The start piece is not in the pool but in its own field, and an index outside the pool gives
  // an empty reference.
  Ref<SceneObject> object = piece == TrackWindow::StartPiece ? startTrackPiece
                            : piece >= 0 && piece < static_cast<int>(_trackPiecesPool.size())
                                ? _trackPiecesPool[piece]
                                : Ref<SceneObject>();
  if (!object) return;
  // Told while the piece is still on, and only if it was on, so that switching off a piece already
  // off does not raise the event again.
  if (!on && object->IsActiveSelf() && piece != TrackWindow::StartPiece) {
    if (Ref<TrackPiece> track = object->GetComponent<TrackPiece>()) track->CallOnDisabledScene();
  }
  object->SetActive(on);
}

}  // namespace Cars
