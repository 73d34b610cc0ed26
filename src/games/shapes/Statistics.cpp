/*
 * Keeps named whole-number counters in a sorted list and moves them to and from one file. Values
 * change in memory only, until Save writes them out; Load empties the list before it reads.
 */
#include "games/shapes/Statistics.h"

#include <cctype>

#include "engine/device/Device.h"

namespace Shapes {

int StatisticItem::CompareTo(const StatisticItem& other) const {
  for (size_t i = 0; i < std::min(Id.size(), other.Id.size()); ++i) {
    int a = std::tolower(static_cast<unsigned char>(Id[i]));
    int b = std::tolower(static_cast<unsigned char>(other.Id[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  if (Id.size() != other.Id.size()) return Id.size() < other.Id.size() ? -1 : 1;
  // Reached only when the ids differ at most in case. The exact comparison puts "Start" before
  // "start", so two such ids never count as equal.
  return Id.compare(other.Id);
}

int32_t StatisticManager::GetValue(const std::string& id) {
  StatisticItem* item = Get(id);
  return item ? item->Value : 0;
}

bool StatisticManager::SetValue(const std::string& id, int32_t value) {
  StatisticItem* item = Get(id);
  if (!item) {
    auto added = std::make_unique<StatisticItem>(id);
    // The pointer is taken before the move, which leaves `added` empty.
    item = added.get();
    if (!Add(std::move(added))) return false;
    Sort();
  }
  item->Value = value;
  return true;
}

bool StatisticManager::Load() {
  Clear();
  std::optional<std::string> text = Engine::FileEx::OpenRead(FileName);
  if (!text) return false;
  Engine::TextReader reader(std::move(*text));
  SortedStoredList::Load(reader);
  return true;
}

bool StatisticManager::Save() {
  return Engine::FileEx::Write((Device::DataFolder() / FileName).string(), GetData());
}

}  // namespace Shapes
