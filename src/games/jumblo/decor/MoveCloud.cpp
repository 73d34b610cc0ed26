/*
 * Runs each cloud in two stages: one linear move from where it stands to the left edge, then,
 * through a delayed call timed to end with that move, an endless crossing of the whole sky.
 */
#include "games/jumblo/decor/MoveCloud.h"

namespace Jumblo {

constexpr float SkyEdge = 16, SecondsPerUnit = 2;

void MoveCloud::OnCreate() {
  if (!instance) instance = this;
}

void MoveCloud::Use(bool useClouds) {
  if (!instance) return;
  useClouds ? instance->FirstMove() : instance->Object().SetActive(false);
}

void MoveCloud::FirstMove() {
  Object().SetActive(true);
  _loopTweens.resize(clouds.size());
  for (int i = 0; i < std::ssize(clouds); ++i) {
    // A cloud at local x 10 gets 20 seconds, the same pace as the full crossing of 32 units in 64
    // seconds.
    float seconds = SecondsPerUnit * clouds[i]->LocalPosition().x;
    Tweens::Kill(clouds[i]);
    Tweens::MoveX(clouds[i], -SkyEdge, seconds).Ease(Ease::Linear);
    Loop(i, seconds);
  }
}

void MoveCloud::Loop(int index, float delay) {
  _loopTweens.at(index).Kill();
  _loopTweens[index] = Tweens::DelayedCall(delay, this, [cloud = clouds[index]] {
    Tweens::Kill(cloud);
    cloud->SetPosition({SkyEdge, cloud->Position().y, cloud->Position().z});
    Tweens::MoveX(cloud, -SkyEdge, 2 * SkyEdge * SecondsPerUnit).Ease(Ease::Linear).Loops(Forever);
  });
}

}  // namespace Jumblo
