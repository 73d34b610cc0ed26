// What the book launch tells the services, which lie below the book player.
#pragma once

#include "core/signals/Signals.h"

namespace OpenBook {

// Whether it is the penguin's book.
inline bool IsNubo = false;

// The player has finished a switch of pages.
struct PageSwitchedSignal : ASignal<> {};

// A book rewards the child with new stickers for the sticker board.
struct RewardWithNewStickersSignal : ASignal<> {};

}  // namespace OpenBook
