/*
 * Runs component hooks, keeps the lists of components to visit per frame, and destroys objects in
 * stages. Changes of activity end in `Refresh`, which compares the state a component should be in
 * with the one recorded and runs the hooks for the difference. Destruction marks a tree as dying,
 * runs its disable and destroy hooks, unlinks it, and parks the memory in `graveyard` until
 * `FreeMemory`. Hooks mostly run over a `Batch`, a snapshot that stays valid while they add, move
 * or destroy components.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Doomed {
  Ref<Owner> victim;
  double time;
};

// Components that wait for their first frame.
std::vector<Ref<Component>> newcomers;
// The components to visit for each per-frame hook. Those that leave are nulled, and swept later.
std::array<std::vector<Component*>, 3> visited;
std::vector<Doomed> doomed;
std::vector<std::unique_ptr<Owner>> graveyard;
// The storage of all batches, which nest like the calls that make them.
std::vector<Component*> batched;

}  // namespace

// A snapshot of components to run hooks on. It allocates nothing once the storage has grown.
class Lifecycle::Batch {
 public:
  // Cuts the shared storage back to where this batch began, so batches must end in the reverse
  // order of their making, as local variables do.
  ~Batch() { batched.resize(_begin); }

  void AddOwn(const SceneObject& object) {
    batched.insert(batched.end(), object._components.begin(), object._components.end());
  }
  void AddTree(const SceneObject& object) {
    AddOwn(object);
    for (const SceneObject* child : object._children) AddTree(*child);
  }

  template <class Function>
  void ForEach(Function function) const {
    // Goes by index up to an end fixed beforehand, because a hook may open a nested batch, which
    // grows the vector and can move its storage.
    for (size_t i = _begin, end = batched.size(); i < end; ++i) {
      if (batched[i]->IsAlive()) function(*batched[i]);
    }
  }

 private:
  size_t _begin = batched.size();
};

void Lifecycle::Attach(Component& component, SceneObject& object) {
  component._object = object;
  Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
  auto active = [&] {
    return !component._dying && component._object && component._object->_active;
  };

  // The flag is set before the hook runs, so a `Refresh` from inside OnCreate does not run it
  // again. An inactive component keeps its OnCreate for later.
  if (active() && !std::exchange(component._created, true)) {
    Guarded("OnCreate", &component, [&] { component.OnCreate(); });
  }

  // Asked afresh, since OnCreate may have disabled or destroyed the component.
  bool shouldRun = active() && component._enabled;
  if (std::exchange(component._running, shouldRun) != shouldRun) {
    // Until its first frame a component waits in `newcomers`, not in the visited lists. Switching
    // it off and on can queue it twice, but `_hadFirstFrame` lets one entry through.
    if (component._hadFirstFrame) {
      SetListed(component, shouldRun);
    } else if (shouldRun) {
      newcomers.push_back(component);
    }
    if (shouldRun) {
      Guarded("OnEnable", &component, [&] { component.OnEnable(); });
    } else {
      Guarded("OnDisable", &component, [&] { component.OnDisable(); });
    }
  }
  // Disabling a component leaves its routines running; an inactive object or a dying component
  // stops them.
  if (!active()) component.StopRoutines();
}

void Lifecycle::RefreshActivity(std::span<SceneObject* const> objects) {
  // Hooks run after the whole subtree has its new flags, so none of them sees it half switched.
  Batch changed;
  for (SceneObject* object : objects) SpreadActivity(*object, changed);
  changed.ForEach(Refresh);
}

void Lifecycle::SpreadActivity(SceneObject& object, Batch& changed) {
  bool active = !object._dying && object._activeSelf &&
                (object._parent ? object._parent->_active : object._scene->IsLoaded());
  // The state of the children hangs on this one, so where it stays the same the descent can end.
  if (std::exchange(object._active, active) == active) return;
  changed.AddOwn(object);
  for (SceneObject* child : object._children) SpreadActivity(*child, changed);
}

void Lifecycle::TellOfMove(SceneObject& object, Ref<SceneObject> oldParent) {
  Batch moved;
  moved.AddTree(object);
  moved.ForEach([](Component& each) {
    if (each._created) Guarded("OnParentChanged", &each, [&] { each.OnParentChanged(); });
  });
  TellOfChildren(oldParent);
  TellOfChildren(object._parent);
}

void Lifecycle::TellOfChildren(Ref<SceneObject> parent) {
  if (!parent || parent->_dying) return;
  Batch own;
  own.AddOwn(*parent);
  own.ForEach([](Component& each) {
    if (each._created) Guarded("OnChildrenChanged", &each, [&] { each.OnChildrenChanged(); });
  });
}

void Lifecycle::SetListed(Component& component, bool listed) {
  for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
    int& slot = component._hookSlots[hook];
    if (listed && slot == Component::Unlisted) {
      slot = static_cast<int>(visited[hook].size());
      visited[hook].push_back(&component);
    } else if (!listed && slot >= 0) {
      // Nulled, not erased, so that the slots of the others stay right while `Run` walks the list.
      visited[hook][std::exchange(slot, Component::Unlisted)] = nullptr;
    }
  }
}

// The component must be listed for this hook, as its slot serves as the index. Afterwards the slot
// no longer reads `Unlisted`, so `SetListed` does not list it again.
void Lifecycle::NeverVisit(Component& component, FrameHook hook) {
  visited[hook][std::exchange(component._hookSlots[hook], Component::NotOverridden)] = nullptr;
}

void Lifecycle::RunFirstFrames() {
  // The list grows as first frames create more components.
  for (size_t i = 0; i < newcomers.size(); ++i) {
    Component* component = newcomers[i].Get();
    if (!component || !component->_running || std::exchange(component->_hadFirstFrame, true))
      continue;
    // Listed before the hook runs, so that a component which disables itself in OnFirstFrame finds
    // its slots and leaves the lists.
    SetListed(*component, true);
    Guarded("OnFirstFrame", component, [&] { component->OnFirstFrame(); });
  }
  newcomers.clear();
}

void Lifecycle::Run(FrameHook hook) {
  static constexpr std::pair<const char*, void (Component::*)()> Hooks[] = {
      {"OnFrame", &Component::OnFrame},
      {"OnLateFrame", &Component::OnLateFrame},
      {"OnPhysicsStep", &Component::OnPhysicsStep}};

  RunFirstFrames();
  auto& list = visited[hook];
  // Components that are listed during the walk lie past `end` and wait for the next run.
  for (size_t i = 0, end = list.size(); i < end; ++i) {
    if (Component* component = list[i]) {
      Guarded(Hooks[hook].first, component, [&] { (component->*Hooks[hook].second)(); });
    }
  }
  if (std::erase(list, nullptr) == 0) return;
  // Sweeping shifts the later entries: in [a, null, c], c moves from slot 2 to slot 1.
  for (size_t i = 0; i < list.size(); ++i) list[i]->_hookSlots[hook] = static_cast<int>(i);
}

template <class Hook>
void Lifecycle::Broadcast(const char* name, Hook hook) {
  Batch all;
  for (const Ref<SceneObject>& root : Scenes::Roots()) all.AddTree(*root);
  all.ForEach([&](Component& each) {
    // Disabled components hear broadcasts too, as long as their object is active.
    if (each._created && each._object->_active) Guarded(name, &each, [&] { hook(each); });
  });
}

void Lifecycle::BroadcastPause(bool paused) {
  Broadcast("OnPause", [=](Component& each) { each.OnPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused) {
  Broadcast("OnFocus", [=](Component& each) { each.OnFocus(focused); });
}

void Lifecycle::BroadcastQuit() {
  Broadcast("OnQuit", [](Component& each) { each.OnQuit(); });
}

void Lifecycle::Doom(Owner& objectOrComponent, float seconds) {
  doomed.push_back({objectOrComponent, Time::Now() + seconds});
}

void Lifecycle::DestroyDoomed() {
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].time > Time::Now() + Time::Tolerance) continue;
    // Copied, because the hooks may doom others and so move the storage of `doomed`. Entries added
    // that way with no delay are still reached in this pass.
    Ref<Owner> victim = doomed[i].victim;
    if (auto object = victim.As<SceneObject>()) object->DestroyNow();
    if (auto component = victim.As<Component>()) Destroy(*component);
  }
  std::erase_if(doomed, [](const Doomed& each) { return !each.victim; });
}

void Lifecycle::Destroy(Component& component) {
  if (std::exchange(component._dying, true)) return;
  // With `_dying` set, this finds that the component should not run, so OnDisable comes before
  // OnDestroy.
  Refresh(component);
  RunDestroyHook(component);
  // A hook may have destroyed the whole object, which buried this component along with it.
  if (!component.IsAlive()) return;
  std::erase(component._object->_components, &component);
  ++Component::_generation;
  Bury(component);
}

void Lifecycle::Destroy(std::span<SceneObject* const> objects) {
  std::vector<SceneObject*> victims;
  Batch components;
  for (SceneObject* object : objects) {
    // Passes over a child given after its parent. If the child comes first, its components enter
    // the batch twice, which the recorded flags absorb.
    if (object->_dying) continue;
    victims.push_back(object);
    MarkDying(*object);
    components.AddTree(*object);
  }
  components.ForEach(Refresh);
  components.ForEach(RunDestroyHook);

  for (SceneObject* object : victims) {
    // The hooks may have moved others into the dying tree.
    Batch strays;
    strays.AddTree(*object);
    strays.ForEach(RunDestroyHook);
    // The hooks may have destroyed an ancestor, and this object with it.
    if (!object->IsAlive()) continue;
    Ref<SceneObject> parent = object->_parent;
    // Must precede `Bury`, which clears the parent that `Siblings` goes by.
    std::erase(object->Siblings(), object);
    Bury(*object);
    TellOfChildren(parent);
  }
}

void Lifecycle::MarkDying(SceneObject& object) {
  object._dying = true;
  object._active = false;
  for (Component* component : object._components) component->_dying = true;
  for (SceneObject* child : object._children) MarkDying(*child);
}

void Lifecycle::RunDestroyHook(Component& component) {
  // The pass over strays meets the components of the first pass again, so each is let through
  // once.
  if (std::exchange(component._hadDestroyHook, true)) return;
  component.CancelCalls();
  if (component._extras && component._extras->destruction) component._extras->destruction->Cancel();
  if (component._created) Guarded("OnDestroy", &component, [&] { component.OnDestroy(); });
}

void Lifecycle::Bury(Component& component) {
  component._dying = true;
  component.EndLife();
  // The tree holds raw pointers; ownership passes to the graveyard here.
  FreeLater(std::unique_ptr<Owner>(&component));
}

void Lifecycle::Bury(SceneObject& object) {
  for (SceneObject* child : std::exchange(object._children, {})) Bury(*child);
  for (Component* component : std::exchange(object._components, {})) Bury(*component);
  object._dying = true;
  object._parent = nullptr;
  object.EndLife();
  FreeLater(std::unique_ptr<Owner>(&object));
}

void Lifecycle::FreeLater(std::unique_ptr<Owner> destroyed) {
  graveyard.push_back(std::move(destroyed));
}

void Lifecycle::FreeMemory() {
  // Freeing a component can release a template, which adds to the list.
  for (size_t i = 0; i < graveyard.size(); ++i) {
    // An owner with running tasks stays for a later call. Others leave their slot before they are
    // freed, since a destructor may add to `graveyard` and move its storage.
    auto* lingering = dynamic_cast<LingeringOwner*>(graveyard[i].get());
    if (!lingering || !lingering->HasRunningTasks())
      std::unique_ptr(std::move(graveyard[i])).reset();
  }
  std::erase(graveyard, nullptr);
}

}  // namespace engine
