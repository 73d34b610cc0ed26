/*
 * Thins a track piece down to one environment and one entertainment variant, calling back once
 * both lists are done, and sets a background piece at its height.
 */
#include "games/cars/track/TrackPiece.h"

namespace Cars {

void TrackPiece::Initialize(Callback<> onComplete) {
  StartRoutine(InitializeRoutine(std::move(onComplete)));
}

Task<> TrackPiece::InitializeRoutine(Callback<> onComplete) {
  co_await KeepOne(environmentObjects);
  co_await KeepOne(entertainmentObjects);
  if (onComplete) onComplete();
}

// One variant a frame, so that a piece of many never stalls the race's opening.
Task<> TrackPiece::KeepOne(std::vector<Ref<SceneObject>>& variants) {
  if (variants.empty()) co_return;
  // Drawn over all entries, empty ones included, so a draw that lands on an empty entry keeps no
  // variant.
  int kept = Random::Range(0, static_cast<int>(variants.size()));
  for (int i = 0; i < static_cast<int>(variants.size()); ++i) {
    co_await engine::NextFrame();
    if (!variants[i]) continue;
    if (i == kept) {
      variants[i]->SetActive(true);
    } else {
      variants[i]->Destroy();
      variants[i] = {};
    }
  }
}

void BackgroundPiece::OnFirstFrame() {
  Vec3 at = Object().Position();
  Object().SetPosition({at.x, positionY, at.z});
}

}  // namespace Cars
