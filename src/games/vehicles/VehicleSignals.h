// How the vehicle games and their shared garage tell each other what happens. Each signal is
// fetched with `Signals::Get<T>()`; a component listens while it is enabled.
#pragma once

#include <memory>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/curves/Gradient.h"
#include "engine/render/Sprite.h"
#include "shell/services/sound/AudioPooling.h"

namespace Vehicles {

class VehicleView;

// Which way the garage's departments slide.
enum class GarageAnimation { Previous, Next };

// What a plane is doing, for its trail and its sounds.
enum class AirVehicleFlyingState {
  None,
  StartEngine,
  Idling,
  TakeOff,
  CalmFlying,
  Climbing,
  Falling,
  Manual,
  Turbo,
  Landing,
};

// The reactions that any object of the world may ask of the planes' hero.
enum class HeroAnimationType { Happy, Laugh, Clash, Stun, Flip };

}  // namespace Vehicles

namespace Vehicles::Messaging {

namespace ScenesSignals {

// Back to the row of vehicles.
struct SelectionSceneLoadSignal : ASignal<> {};
// On to the voyage.
struct RaceSceneLoadSignal : ASignal<> {};
// The painting garage has started.
struct PaintingSceneEnterSignal : ASignal<> {};

}  // namespace ScenesSignals

namespace PlanesSignals {

// The plane stands ready to be painted.
struct PlanesPaintingSceneLoadedSignal : ASignal<> {};

}  // namespace PlanesSignals

namespace PaintingSignals {

// The vehicle that the sponge is to clean.
struct SpongeTriggerSignal : ASignal<Ref<VehicleView>> {};
// The sponge has been used; true when the hero may be animated.
struct UseSpongeSignal : ASignal<bool> {};

}  // namespace PaintingSignals

namespace Hero {

struct HeroAnimationSignal : ASignal<HeroAnimationType> {};
// The hero takes the present that this component belongs to.
struct HeroPresentGrabSignal : ASignal<Ref<Component>> {};

}  // namespace Hero

struct DepartmentMovementSignal : ASignal<GarageAnimation> {};
// The departments' slide has reached the point where it waits.
struct DepartmentMovementWaitSignal : ASignal<> {};

// The dragged sticker's object.
struct StickerDragBeginSignal : ASignal<Ref<SceneObject>> {};
struct StickerDragEndSignal : ASignal<> {};
// A sticker was stuck on the vehicle.
struct StickerPasteSignal : ASignal<> {};

struct AirVehicleFlyingStateSignal : ASignal<AirVehicleFlyingState> {};
// The plane trail's particle scale; 0 hides them.
struct TrailParticlesScaleSignal : ASignal<float> {};
struct TrailParticleChangeSignal
    : ASignal<std::vector<std::shared_ptr<Sprite>>, std::shared_ptr<AudioClip>> {};
// The colour of the paint blot that the plane flew through.
struct TrailColorChangeSignal : ASignal<Gradient> {};

}  // namespace Vehicles::Messaging

namespace Vehicles::Messaging::SoundSignals {

// Shared with the audio pool, which fades its sources by it.
using ::SoundSignals::FadeAllSoundsSignal;

}  // namespace Vehicles::Messaging::SoundSignals
