/*
 * Keeps a table's entries in a vector in insertion order and finds them by scanning or, above 24
 * entries, through an index of hashed slots. Lookups, Set and Remove go through Data::PositionOf,
 * and a change that moves entries must bring the slots back in step. A Hashtable can also be null:
 * reading it then finds nothing, while changing it throws in Mutable.
 */
#include <algorithm>

#include "formats/Value.h"

namespace formats {

// Containers and arrays are keys by identity, everything else by content.
inline bool Value::IsSameKey(const Value& other) const {
  if (((_low ^ other._low) | (_high ^ other._high)) == 0) return true;
  if (!IsBoxed() || _high != other._high) return false;
  std::string_view bytes = Boxed()->KeyBytes();
  return !bytes.empty() && bytes == other.Boxed()->KeyBytes();
}

// Must follow IsSameKey: keys that count as the same must hash alike, or SlotOf would miss them.
// Keys without content bytes therefore hash their own bits.
size_t Value::KeyHash() const {
  std::string_view bytes = IsBoxed() ? Boxed()->KeyBytes() : std::string_view();
  if (bytes.empty()) bytes = {reinterpret_cast<const char*>(this), sizeof(Value)};
  return std::hash<std::string_view>()(bytes);
}

struct Hashtable::Data {
  // Up to this many entries, a scan is faster than hashing.
  static constexpr size_t MostScanned = 24;
  static constexpr uint32_t None = -1;

  uint32_t PositionOf(const Value& key) const {
    // For an absent key SlotOf ends at an empty slot, which holds None, so the slot's content is
    // the answer either way.
    if (!slots.empty()) return slots[SlotOf(key)];
    for (const Entry& entry : entries) {
      if (key.IsSameKey(entry.key)) return &entry - entries.data();
    }
    return None;
  }

  size_t SlotOf(const Value& key) const {
    for (size_t slot = key.KeyHash();; ++slot) {
      // The mask works as a modulo because the slot count is a power of two. The search ends
      // because empty slots remain.
      slot &= slots.size() - 1;
      if (slots[slot] == None || key.IsSameKey(entries[slots[slot]].key)) return slot;
    }
  }

  void Append(Value&& key, Value&& value) {
    entries.emplace_back(std::move(key), std::move(value));
    if (entries.size() <= MostScanned) return;
    // The 25th entry builds 128 slots, as 25 * 3 = 75 rounds up to that. The 65th makes 130 > 128
    // and leads to 256.
    if (entries.size() * 2 > slots.size()) return Reindex();
    slots[SlotOf(entries.back().key)] = entries.size() - 1;
  }

  void Reindex() {
    slots.clear();
    if (entries.size() <= MostScanned) return;
    slots.resize(std::bit_ceil(entries.size() * 3), None);
    for (size_t i = 0; i < entries.size(); ++i) slots[SlotOf(entries[i].key)] = i;
  }

  bool operator==(const Data& other) const {
    // With equal counts and no key held twice, looking from one side is enough. The order of
    // entries does not matter.
    return entries.size() == other.entries.size() &&
           std::ranges::all_of(entries, [&](const Entry& entry) {
             uint32_t position = other.PositionOf(entry.key);
             return position != None && other.entries[position].value == entry.value;
           });
  }

  std::vector<Entry> entries;
  // Positions in `entries`, by open addressing, at most half full. Small tables have none.
  std::vector<uint32_t> slots;
};

Hashtable::Hashtable() { _self.MakeBox<Data>(Kind::Hashtable); }

Hashtable::Hashtable(std::initializer_list<Entry> entries) : Hashtable() {
  Reserve(entries.size());
  for (const auto& [key, value] : entries) Set(key, value);
}

std::span<const Hashtable::Entry> Hashtable::Entries() const {
  return *this ? _self.Content<Data>().entries : std::span<const Entry>();
}

const Hashtable::Entry* Hashtable::Find(const Value& key) const {
  uint32_t position = *this ? _self.Content<Data>().PositionOf(key) : Data::None;
  return position == Data::None ? nullptr : begin() + position;
}

Hashtable::Data& Hashtable::Mutable() {
  if (!*this) engine::EmptyReference::Throw(typeid(Hashtable));
  return _self.Content<Data>();
}

// The reference points into the entries or at a shared null, so use it before the table changes.
const Value& Hashtable::operator[](const Value& key) const {
  static const Value null;
  const Entry* entry = Find(key);
  return entry ? entry->value : null;
}

bool Hashtable::ContainsKey(const Value& key) const { return Find(key); }

void Hashtable::Set(Value key, Value value) {
  if (key.IsNull()) throw std::invalid_argument("A table's key cannot be null");
  Data& data = Mutable();
  // A known key keeps its place in the order, and only its value is replaced.
  if (uint32_t position = data.PositionOf(key); position != Data::None) {
    data.entries[position].value = std::move(value);
  } else {
    data.Append(std::move(key), std::move(value));
  }
}

bool Hashtable::Remove(const Value& key) {
  Data& data = Mutable();
  uint32_t position = data.PositionOf(key);
  if (position == Data::None) return false;
  data.entries.erase(data.entries.begin() + position);
  // Erasing shifts the later positions, so the slots are rebuilt; back at 24 entries they are
  // dropped.
  data.Reindex();
  return true;
}

void Hashtable::Clear() { Mutable() = {}; }

void Hashtable::Reserve(size_t count) { Mutable().entries.reserve(count); }

Hashtable Hashtable::Clone() const {
  Hashtable copy(nullptr);
  if (*this) copy._self.MakeBox<Data>(Kind::Hashtable, _self.Content<Data>());
  return copy;
}

}  // namespace formats
