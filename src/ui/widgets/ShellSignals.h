// What widgets tell the shell and the content packs, which lie above them.
#pragma once

#include "core/signals/Signals.h"

// A tab of the settings was tapped.
struct TabClickedSignal : ASignal<> {};
// The choosing of packs to delete is given up.
struct DeleteCancelSignal : ASignal<> {};
// Asks the scene's `UIController` for the click of its buttons.
struct ShellClickSoundSignal : ASignal<> {};
