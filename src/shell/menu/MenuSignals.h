#pragma once

#include "core/signals/Signals.h"

// With what to call at the end.
struct MenuCameraZoomInSignal : ASignal<Callback<>> {};
// With what to call at the start and at the end.
struct MenuCameraZoomOutSignal : ASignal<Callback<>, Callback<>> {};

// Asks for the turn with which the menu opens once in a run, and tells of its end.
struct MenuScrollStartSignal : ASignal<> {};
struct MenuScrollFinishSignal : ASignal<> {};
