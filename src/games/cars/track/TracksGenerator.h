// What lays out a race's track.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/delivery/Delivery.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/utilities/RandomizeExtensions.h"

namespace Cars {

// A call's argument that it cannot take, and which parameter that was.
struct ArgumentError : std::invalid_argument {
  ArgumentError(const char* message, std::string parameter)
      : std::invalid_argument(message), parameter(std::move(parameter)) {}
  std::string parameter;
};

// Lays a race's track when the race opens: the start piece laid by hand, then
// `onSceneTrackPiecesCount` of the candidate pieces in a new order, each `deltaTrackDistance` long,
// then the finish of the location chosen on the map; behind them a row of the location's
// background. Afterwards only the pieces round the car are on.
class TracksGenerator : public Component {
 public:
  static inline Ref<TracksGenerator> instance;

  // `onComplete` runs once the track is laid and the loading screen is gone.
  void Initialize(Callback<> onComplete);
  bool IsTrackGenerated() const { return _isTrackGenerated; }
  // The laid track in order, the finish last; and the background row.
  const std::vector<Ref<SceneObject>>& TrackPieces() const { return _trackPiecesPool; }
  const std::vector<Ref<SceneObject>>& BackgroundPieces() const { return _backgroundPiecesPool; }

  // A new order of the elements that differs from the given one. An order of fewer than two
  // elements, or of elements that are all equal, has no other, and is refused.
  template <class T>
  static std::vector<T> UniqueRandomArray(const std::vector<T>& input, RandomStream& random) {
    // Equal elements have no other order either.
    if (input.size() < 2 ||
        std::ranges::all_of(input, [&](const T& each) { return each == input.front(); })) {
      throw ArgumentError(
          "Input array must have at least two elements, otherwise the output would be the same.",
          "input");
    }
    for (;;) {
      std::vector<T> drawn = RandomizeExtensions::DrawOrder(std::span<const T>(input), random);
      if (drawn != input) return drawn;
    }
  }

  Ref<SceneObject> startTrackPiece;
  Ref<SceneObject> firstTrackBeginPoint, firstBackgroundBeginPoint;
  int onSceneTrackPiecesCount = 4;
  float deltaTrackDistance = 24;
  bool initializeOnStart = false;
  Ref<SpriteRenderer> backgroundSky;
  std::vector<Ref<SceneObject>> trackPiceses;
  // Set in the scene, they are used as they are; left empty, they come from the location chosen
  // on the map.
  Ref<SceneObject> _finishTrackPiece, _backgroundPiece;
  // The scene's own, for a location that is not set or does not load.
  Ref<SceneObject> ownFinishTrackPiece, ownBackgroundPiece;
  int onSceneBackgroundPiecesCount = 0;
  float deltaBackgroundDistance = 0;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  Task<> SetUp(Callback<> onComplete);
  Task<std::shared_ptr<Template>> LoadLocationPiece(TemplateKey key, bool finish);
  Task<> GenerateTrack(std::shared_ptr<Template> finish);
  Task<> GenerateBackground(std::shared_ptr<Template> background);
  void SwitchTrackPiece(int piece, bool on);

  std::vector<Ref<SceneObject>> _trackPiecesPool, _backgroundPiecesPool;
  Ref<SceneObject> _carTransform;
  float _trackPieceStartPointX = 0, _backgroundPieceStartPointX = 0;
  int _currentHalfTrackPieceIndex = 0, _currentTrackPieceIndex = 0;
  int _currentHalfBackgroundPieceIndex = 0, _currentBackgroundPieceIndex = 0;
  bool _isTrackGenerated = false, _isInitialized = false;
  bool _needLoadFinish = false, _needLoadBackground = false;
  engine::Delivery::AssetHandle<Template> _finishLoad, _backgroundLoad;

  ENGINE_COMPONENT(TracksGenerator, Component,
                   Fields(startTrackPiece, firstTrackBeginPoint, firstBackgroundBeginPoint,
                          onSceneTrackPiecesCount, deltaTrackDistance, initializeOnStart,
                          backgroundSky, trackPiceses, _finishTrackPiece, _backgroundPiece,
                          ownFinishTrackPiece, ownBackgroundPiece, onSceneBackgroundPiecesCount,
                          deltaBackgroundDistance));
};

}  // namespace Cars
