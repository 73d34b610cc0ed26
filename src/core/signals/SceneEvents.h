// The one-argument events that bus signals can be turned into.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/pointers/PointerEvent.h"

namespace VezodOdod::SimpleIoC::Modules::Signals::SceneEvents {

using IntSceneEvent = Event<int>;
using FloatSceneEvent = Event<float>;
using SceneBoolEvent = Event<bool>;
using SceneStringEvent = Event<std::string>;
using SceneBoundsEvent = Event<Bounds>;
using SceneRectEvent = Event<Rect>;
using SceneVector2Event = Event<Vec2>;
using SceneVector3Event = Event<Vec3>;
using SceneCollider2DEvent = Event<Ref<Collider>>;
using SceneCollision2DEvent = Event<Collision>;
using SceneObjectEvent = Event<Ref<SceneObject>>;
using ScenePointerEvent = Event<PointerEvent>;

}  // namespace VezodOdod::SimpleIoC::Modules::Signals::SceneEvents
