// The names that all planes code shares: scenes, tags, sorting layers, animator triggers, the road
// height after take-off and the rule of the free stickers.
#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"

namespace Planes::ConstantsPlanes {

inline constexpr std::string_view idle = "Idle";
inline constexpr std::string_view planesGarageScene = "PaintingGarageIndoorPlanes";
inline constexpr std::string_view splashScene = "SplashPlanes";
inline constexpr std::string_view loadingScreenScene = "TransitionScene";
inline constexpr std::string_view mainMenuScene = "MainMenu";
inline constexpr std::string_view planesScene = "Planes";
inline constexpr std::string_view outdoorScene = "OutDoor";
inline constexpr std::string_view mapScene = "Map";
inline constexpr std::string_view garageScene = "PaintingGarageIndoorPlanes";
inline constexpr std::string_view bodySpriteTag = "PlaneSprite";
inline constexpr int MaxEarnedStickersAmount = 3;
inline constexpr std::string_view pepperTrigger = "pepperTrigger";
inline constexpr std::string_view pepperStateName = "PepperReact";
// The road's height once the plane has taken off.
inline constexpr float roadNewPositionY = -1.2f;

// The flights after which a free sticker may be given.
inline constexpr std::array<int, 3> TrackForSticker{1, 5, 10};

// Tags. The plane's colliders carry "Player"; the sky that catches touches "FarRaycastPlane"; the
// runway's road "Road"; what switches the water runway's border "Location".
extern const DeclaredTag player, playerFace, planeTag, locationTag, roadTag, farRaycastPlane, stop,
    garage, rocketGameBody;

inline constexpr std::string_view layerDefault = "Default";
inline constexpr std::string_view layerForegroundObjects = "ForegroundObjects";
inline constexpr std::string_view layerFlyingObjects = "FlyingObjects";
inline constexpr std::string_view layerFollowingCharacters = "FollowingCharacters";
inline constexpr std::string_view layerFlyingCharacters = "FlyingCharacters";
inline constexpr std::string_view layerOverVehicle = "OverVehicle";
inline constexpr std::string_view layerMiddle_1 = "Middle_1";
inline constexpr std::string_view layerMiddle_2 = "Middle_2";
inline constexpr std::string_view triggerHit = "Hit";
inline constexpr std::string_view triggerEat = "Eat";

// Whether a free sticker may be shown now: fewer than three earned, and the flights counted so far
// one of `TrackForSticker`.
bool CanGiveFreeSticker(int trackCounter, int earnedStickers);

}  // namespace Planes::ConstantsPlanes
