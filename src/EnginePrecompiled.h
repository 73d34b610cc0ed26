// Compiled once and given to every source file but the home files of the types that these headers
// describe, which read them themselves. Files still include what they use.
#pragma once

#include "Precompiled.h"

// The engine's headers that most files read, but not "engine/Engine.h", whose names without their
// prefix are for the files that ask for them.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
