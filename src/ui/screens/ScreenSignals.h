// The rest of the app opens and closes popups through these, and never holds one.
//
//   Signals::Get<ShowScreenSignal>().Dispatch(_alertScreen.ID());
#pragma once

#include "core/signals/Signals.h"

namespace VelmoCore::UI::ScreensSignals {

// --- Requests to the scene's `ScreenController` ---

// Carries the screen's id.
struct ShowScreenSignal : ASignal<int> {};
// Closes the top screen.
struct HideActiveScreenSignal : ASignal<> {};
struct HideAllScreensSignal : ASignal<> {};
// While false, requests to show a screen are dropped.
struct EnableScreenControllerSignal : ASignal<bool> {};
struct ShowRateSignal : ASignal<> {};

// --- News from it ---

struct ScreenShowedSignal : ASignal<> {};
// Comes before the last screen has begun to fade.
struct LastActiveScreenHidedSignal : ASignal<> {};
// The gate has opened in place of the screen that was asked for.
struct ParentalGateSignal : ASignal<> {};

// --- From the gate and the rate flow ---

// After every answer: whether it was right.
struct ParentalGatePassedSignal : ASignal<bool> {};
// The gate's close button was pressed.
struct ParentGateCloseSignal : ASignal<> {};
// Retires the rate star for good.
struct DiscardStarSignal : ASignal<> {};
struct ShowNativeRateSignal : ASignal<> {};
struct RateFromStarSignal : ASignal<> {};

}  // namespace VelmoCore::UI::ScreensSignals

using namespace VelmoCore::UI::ScreensSignals;
