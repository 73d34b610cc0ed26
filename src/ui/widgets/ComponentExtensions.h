#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace ComponentExtensions {

// Plays on the first idle source of the component's object, and adds one when all are busy. None
// without a clip.
Ref<AudioSource> PlaySound(const Component& component, std::shared_ptr<AudioClip> audioClip,
                           float volume = 1);

// Copies the template's object under the component's: at its origin, unturned and unscaled.
template <class T>
Ref<T> CreateInstance(const Component& component, const Ref<T>& original) {
  Ref<T> instance = Instantiate(original, component.Object());
  SceneObject& object = instance->Object();
  object.SetLocalPosition({});
  object.SetLocalAngles({});
  object.SetLocalScale(Vec3(1));
  return instance;
}

}  // namespace ComponentExtensions
