// What the book launch tells the services, which lie below the book player.
#pragma once

#include "core/signals/Signals.h"

namespace OpenBook {

// Whether it is the penguin's book.
inline bool IsNubo = false;

// The player has finished a switch of pages.
struct PageSwitchedSignal : ASignal<> {};

}  // namespace OpenBook
