#include "bookplayer/components/controls/TapZoneComponent.h"

#include "bookplayer/model/Node.h"

namespace BookPlayer {

namespace {

const ComponentKind<TapZoneComponent> kind("tapzone", &BaseBehaviour::tapZoneComponent);
// A film is shown as its first picture, as any mesh is.
const ComponentKind<MeshComponent> video("video");

}  // namespace

}  // namespace BookPlayer
