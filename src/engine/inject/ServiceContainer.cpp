/*
 * Makes services on demand and takes them down in reverse. A lookup goes through the registrations
 * to InstanceAs, which runs an entry's factory the first time; the factory may ask this container
 * for more, so making one service can recurse through several. Each finished service is noted in
 * _made, and Dispose empties that list from the back.
 */
#include "engine/inject/ServiceContainer.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/inject/EntryPoints.h"

namespace engine {
namespace {

// The pointers must come from FindAll for this same Interface, since the cast from void* is right
// only then. An entry point may end the container, so its life is checked before each call.
template <class Interface, class Function>
void CallEach(const std::vector<void*>& entryPoints, const ServiceContainer& container,
              Function call) {
  for (void* each : entryPoints) {
    if (!container.IsAlive()) return;
    auto& entryPoint = *static_cast<Interface*>(each);
    Guarded("an entry point", dynamic_cast<Owner*>(&entryPoint), [&] { call(entryPoint); });
  }
}

}  // namespace

ServiceContainer::ServiceContainer(std::vector<std::shared_ptr<Entry>> entries,
                                   Ref<ServiceContainer> parent)
    : _entries(std::move(entries)), _parent(parent) {
  if (!parent) return;
  // Null entries go first, so a long-lived parent does not gather them as child scopes come and
  // go.
  std::erase(parent->_children, nullptr);
  parent->_children.emplace_back(this);
}

ServiceContainer::Entry::Instance ServiceContainer::InstanceAs(Entry& entry, std::type_index type) {
  auto face = std::ranges::find(entry.faces, type, [](const auto& each) { return each.first; });
  if (face == entry.faces.end()) return nullptr;

  if (!entry.instance) {
    std::string name = QualifiedName(*entry.type);
    if (entry.beingMade) throw InjectionError(name + " needs itself");
    entry.beingMade = true;
    // A shared_ptr that holds null still runs its deleter, so the mark is cleared on return and on
    // a throw alike. If it stayed after a failed factory, the next request would wrongly report
    // that the service needs itself.
    std::shared_ptr<void> unmark(nullptr, [&](void*) { entry.beingMade = false; });
    try {
      entry.instance = entry.make(*this);
    } catch (const InjectionError& error) {
      // Each level adds its name on the way out. If C needs B, and B needs an unregistered A, the
      // message ends in "A, for B, for C".
      throw InjectionError(fmt::format("{}, for {}", error.what(), name));
    }
    if (!entry.instance) throw InjectionError(name + " was registered as null");
    // This comes after the factory has returned, so whatever the factory had made is already in
    // the list, and Dispose reaches this service before those.
    _made.push_back(&entry);
  }
  // The result shares ownership of the instance but points at the requested face, whose address
  // can differ from the object's own.
  return {entry.instance, face->second(entry.instance.get())};
}

ServiceContainer::Entry::Instance ServiceContainer::Find(std::type_index type) {
  for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
    if (Entry::Instance found = InstanceAs(**entry, type)) return found;
  }
  // The parent makes its services from itself, so they cannot depend on those of a child.
  return _parent ? _parent->Find(type) : nullptr;
}

ServiceContainer::Entry::Instance ServiceContainer::Require(const std::type_info& type) {
  if (Entry::Instance found = Find(type)) return found;
  throw InjectionError("Nothing is registered as " + QualifiedName(type));
}

std::vector<void*> ServiceContainer::FindAll(std::type_index type, Reach reach) {
  std::vector<void*> all;
  if (reach == Reach::WithParents && _parent) all = _parent->FindAll(type, reach);
  for (const auto& entry : _entries) {
    if (Entry::Instance found = InstanceAs(*entry, type)) all.push_back(found.get());
  }
  return all;
}

void ServiceContainer::StartEntryPoints() {
  // All are made before any is called, so that each can have subscribed to the others.
  auto initializable = FindAll(typeid(IInitializable), Reach::Own);
  auto startable = FindAll(typeid(IStartable), Reach::Own);
  auto asyncStartable = FindAll(typeid(IAsyncStartable), Reach::Own);
  CallEach<IInitializable>(initializable, *this, [](auto& each) { each.Initialize(); });
  CallEach<IStartable>(startable, *this, [](auto& each) { each.Start(); });
  CallEach<IAsyncStartable>(asyncStartable, *this,
                            [this](auto& each) { each.StartAsync(_disposal.Token()); });
}

void ServiceContainer::Dispose() {
  for (const Ref<ServiceContainer>& child : std::exchange(_children, {})) {
    if (child) child->Dispose();
  }
  _disposal.Cancel();
  EndLife();
  while (!_made.empty()) {
    Entry& entry = *_made.back();
    _made.pop_back();
    if (entry.dispose) Guarded("Dispose", nullptr, [&] { entry.dispose(entry.instance.get()); });
    entry.instance = nullptr;
  }
  _entries.clear();
}

}  // namespace engine
