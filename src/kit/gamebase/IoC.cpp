#include "kit/gamebase/IoC.h"

#include <algorithm>

namespace GameBase {

namespace {
std::unique_ptr<IoC>& Current() {
  static std::unique_ptr<IoC> current;
  return current;
}
}  // namespace

IoC& IoC::Singleton() {
  if (!Current()) Current() = std::make_unique<IoC>();
  return *Current();
}

void IoC::Init() { Current().reset(); }

bool IoC::AddEntry(std::type_index type, const std::string& name, void* instance,
                   Component* component) {
  if (!instance) return false;
  auto table = std::ranges::find(_items, type, &Table::type);
  if (table == _items.end()) table = _items.insert(_items.end(), Table{type, {}});
  auto& entries = table->entries;
  auto place = std::ranges::lower_bound(entries, name, {}, &Entry::name);
  if (place != entries.end() && place->name == name) {
    // A component that has died frees its name.
    if (!place->isComponent || place->component) return false;
    entries.erase(place);
    place = std::ranges::lower_bound(entries, name, {}, &Entry::name);
  }
  entries.insert(place, Entry{name, instance, Ref<Component>(component), component != nullptr});
  return true;
}

void* IoC::Find(std::type_index type, const std::string& name) const {
  auto table = std::ranges::find(_items, type, &Table::type);
  if (table == _items.end()) return nullptr;
  auto place = std::ranges::lower_bound(table->entries, name, {}, &Entry::name);
  if (place == table->entries.end() || place->name != name) return nullptr;
  if (place->isComponent && !place->component) return nullptr;
  return place->instance;
}

bool IoC::Remove(std::type_index type, const std::string& name) {
  auto table = std::ranges::find(_items, type, &Table::type);
  if (table == _items.end()) return false;
  auto place = std::ranges::lower_bound(table->entries, name, {}, &Entry::name);
  if (place == table->entries.end() || place->name != name) return false;
  table->entries.erase(place);
  return true;
}

std::vector<IoC::Item> IoC::GetAllItem() const {
  std::vector<Item> items;
  for (const Table& table : _items) {
    for (const Entry& entry : table.entries) {
      if (entry.isComponent && !entry.component) continue;
      items.push_back({table.type, entry.name, entry.instance, entry.component});
    }
  }
  return items;
}

void IoC::Clear() { _items.clear(); }

}  // namespace GameBase
