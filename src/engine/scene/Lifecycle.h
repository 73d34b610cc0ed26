#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

// Private to this folder: decides when hooks run and when memory is freed.
//
// Any hook may change any part of any scene. Two things make that safe. Memory is freed only
// between frames, so a pointer taken before a hook is still good after it; and each step asks
// again what state a component should be in, so running it twice, or too late, does no harm.
class Lifecycle {
 public:
  using FrameHook = Component::FrameHook;

  static void Attach(Component& component, SceneObject& object);
  static void Refresh(Component& component);
  static void RefreshActivity(SceneObject& object) { RefreshActivity(std::array{&object}); }
  static void RefreshActivity(std::span<SceneObject* const> objects);
  static void TellOfMove(SceneObject& object, Ref<SceneObject> oldParent);
  static void TellOfChildren(Ref<SceneObject> parent);

  static void RunFirstFrames();
  static void Run(FrameHook hook);
  static void NeverVisit(Component& component, FrameHook hook);

  static void BroadcastPause(bool paused);
  static void BroadcastFocus(bool focused);
  static void BroadcastQuit();

  static void Doom(Owner& objectOrComponent, float seconds);
  static void DestroyDoomed();
  static void Destroy(Component& component);
  static void Destroy(std::span<SceneObject* const> objects);
  static void FreeLater(std::unique_ptr<Owner> destroyed);
  static void FreeMemory();

 private:
  class Batch;

  static void SpreadActivity(SceneObject& object, Batch& changed);
  static void MarkDying(SceneObject& object);
  static void SetListed(Component& component, bool listed);
  static void RunDestroyHook(Component& component);
  static void Bury(Component& component);
  static void Bury(SceneObject& object);
  template <class Hook>
  static void Broadcast(const char* name, Hook hook);
};

}  // namespace engine
