// The engine's core, which nearly every component needs, and its names without their prefix.
// Rendering, sound, physics and the rest have headers of their own.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Observable.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Worker.h"
#include "engine/tween/Tweens.h"

using namespace engine;
