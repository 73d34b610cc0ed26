// The events that carry a value from one component to the next.
#pragma once

#include "engine/physics/Contacts.h"
#include "engine/pointers/PointerEvent.h"
#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline OrrinAPIExtensionsModule {

enum class MoveDirection { Left, Up, Right, Down };

inline namespace OrrinEventExtensions {

using OrrinBoolEvent = Event<bool>;
using OrrinIntEvent = Event<int>;
using OrrinFloatEvent = Event<float>;
using OrrinStringEvent = Event<std::string>;
using OrrinVector2Event = Event<Vec2>;
using OrrinVector3Event = Event<Vec3>;
using OrrinTransformEvent = Event<Ref<SceneObject>>;
using OrrinSceneObjectEvent = Event<Ref<SceneObject>>;
// A call wired in data is given the object only.
using OrrinSceneObjectVector2Event = Event<Ref<SceneObject>, Vec2>;
using OrrinCollider2DEvent = Event<Ref<Collider>>;
using OrrinCollision2DEvent = Event<Collision>;
using OrrinMoveDirectionEvent = Event<MoveDirection>;
using OrrinPointerEventDataEvent = Event<PointerEvent>;

}  // namespace OrrinEventExtensions
}  // namespace VezodOdod::CoreFramework::inline OrrinAPIExtensionsModule
