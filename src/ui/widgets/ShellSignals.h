// What widgets tell the shell and the content packs, which lie above them.
#pragma once

#include "core/signals/Signals.h"

// A tab of the settings was tapped.
struct TabClickedSignal : ASignal<> {};
// Asks the scene's `UIController` for the click of its buttons.
struct ShellClickSoundSignal : ASignal<> {};

// The deleting of downloads, which the parents' list of them carries out: delete mode entered, the
// choosing given up (also by leaving the downloads tab), and the warning screen confirmed.
namespace Common::DeleteButtonComponents::Messaging {

struct ActiveDeleteTrashButtonSignal : ASignal<> {};
struct DeleteCancelSignal : ASignal<> {};
struct DeleteConfirmSignal : ASignal<> {};

}  // namespace Common::DeleteButtonComponents::Messaging

using Common::DeleteButtonComponents::Messaging::DeleteCancelSignal;
using Common::DeleteButtonComponents::Messaging::DeleteConfirmSignal;
