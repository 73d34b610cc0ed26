#pragma once

#include "engine/Engine.h"
#include "engine/device/Keychain.h"

namespace VezodOdod {

// For this app's values that are too secret for the key-value store.
inline Keychain AppSecrets() { return {Application::Launch().identifier, "", false}; }

}  // namespace VezodOdod
