#pragma once

#include "engine/base/io/Files.h"

// Writes a self-signed certificate for the loopback and its key into one PEM file, and returns it.
engine::Path MakeIdentity(const engine::Path& file);
