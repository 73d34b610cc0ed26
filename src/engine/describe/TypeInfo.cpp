/*
 * Keeps a registry of described classes, and uses their field lists to read, copy and write
 * objects whose type is known only at run time. Registering stores a class's names and a function;
 * lookups call that function once they need the description. Reading goes from a key to its field,
 * from the field's offset to an address, and on to the field's codec, which comes back here for a
 * nested record. Registering takes no lock, so it has to be over before other threads look types
 * up.
 */
#include "engine/describe/TypeInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "engine/describe/ForgivingReader.h"

namespace engine {
namespace {

// A class is described when it is first looked up, not at start: most of the app's two thousand
// described classes are never loaded in a run, and describing them all took their code into memory.
struct Entry {
  // Builds the description on the first call and returns the same object afterwards.
  const TypeInfo& (*describe)();
  std::string name, fullName;
};

struct Registry {
  // A deque keeps the entries where they are, for the maps below.
  std::deque<Entry> entries;
  std::unordered_map<std::type_index, const Entry*> byId;
  // By short name, which several classes may share. The keys are views of `Entry::name`, so that
  // text must stay unchanged.
  std::multimap<std::string_view, const Entry*> byName;
  std::mutex allMutex;
  std::vector<const TypeInfo*> all;
};

// Made on first use, because classes register from the initialisers of statics in other source
// files, whose order is not fixed.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string_view WithoutUnderscore(std::string_view name) {
  // The bool is the number of characters to drop: `_seconds` gives `seconds`, and an empty name
  // stays empty.
  return name.substr(name.starts_with('_'));
}

// A derived class may describe a name again; the last one wins.
template <class Info>
const Info* FindLast(const std::vector<Info>& infos, std::string_view name) {
  auto found = std::find_if(infos.rbegin(), infos.rend(),
                            [name](const Info& info) { return info.name == name; });
  return found == infos.rend() ? nullptr : &*found;
}

template <class Info>
std::vector<std::string> NamesOf(const std::vector<Info>& infos) {
  std::vector<std::string> names;
  for (const Info& info : infos) names.push_back(info.name);
  return names;
}

// The numbers of a value, and of the lists and maps in it.
void CheckRange(const TypeInfo& type, const FieldInfo& field, const Json& value) {
  // The caller makes sure that the field has a range. Only numbers are tested, at any depth: with
  // `AtLeast(0)`, [1, [2, -3]] fails at the -3.
  if (value.IsNumber() && !field.range->Holds(value.AsDouble())) {
    value.Fail(fmt::format("{}'s '{}' is {}, but it is {}", type.name, field.name, value.Dump(),
                           field.range->Describe()));
  }
  if (value.IsList()) {
    for (const Json& item : value.Items()) CheckRange(type, field, item);
  } else if (value.IsMap()) {
    for (const auto& [key, member] : value.Members()) CheckRange(type, field, member);
  }
}

// Null empties a list, a map or an optional. What refuses null is never left half read.
void DropHalfRead(const FieldInfo& field, void* instance, DataReader& reader) try {
  field.type->read(field.In(instance), Json(), reader);
} catch (const DecodeError&) {
}

}  // namespace

void TypeInfo::Name(const std::type_info& type) {
  id = &type;
  name = ShortName(type);
  // Must be spelled as in `Register`, with the dots that `NameMeans` looks for.
  fullName = ReplaceAll(QualifiedName(type), "::", ".");
}

void TypeInfo::AddField(std::string_view fieldName, const ValueType& type, ptrdiff_t offset,
                        std::optional<FieldRange> range) {
  fields.push_back({std::string(WithoutUnderscore(fieldName)), &type, offset, range});
}

void TypeInfo::AddFormerName(std::string_view fieldName) {
  // Needs a field to be there already; `TypeBuilder::Field` adds it just before.
  fields.back().formerNames.emplace_back(WithoutUnderscore(fieldName));
}

std::string FieldRange::Describe() const {
  bool bounded = high != std::numeric_limits<double>::infinity();
  if (bounded) return fmt::format("from {} to {}", low, high);
  return fmt::format("at least {}", low);
}

namespace {

bool NameMeans(std::string_view full, std::string_view name) {
  // A match has to begin at the start or after a dot: `Counters.Counter` means
  // `Kit.Counters.Counter`, `unter` does not. Comparing the sizes first keeps the index from
  // falling below zero.
  return full.ends_with(name) &&
         (full.size() == name.size() || full[full.size() - name.size() - 1] == '.');
}

}  // namespace

void TypeInfo::AddAncestor(const std::type_info& type) {
  ancestors.push_back(ReplaceAll(QualifiedName(type), "::", "."));
}

bool TypeInfo::IsCalled(std::string_view other) const { return NameMeans(fullName, other); }

bool TypeInfo::IsCalledOrDerivesFrom(std::string_view other) const {
  return IsCalled(other) || std::ranges::any_of(ancestors, [&](const std::string& base) {
           return NameMeans(base, other);
         });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  std::string_view name = WithoutUnderscore(fieldName);
  // Present names go first, so a name that one field had before and another has now leads to the
  // present holder.
  if (const FieldInfo* field = FindLast(fields, name)) return field;
  auto former = std::find_if(fields.rbegin(), fields.rend(), [name](const FieldInfo& field) {
    return std::ranges::find(field.formerNames, name) != field.formerNames.end();
  });
  return former == fields.rend() ? nullptr : &*former;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  return FindLast(operations, operationName);
}

std::vector<std::string> TypeInfo::FieldNames() const { return NamesOf(fields); }
std::vector<std::string> TypeInfo::OperationNames() const { return NamesOf(operations); }

void TypeInfo::Read(void* instance, const Json& data, DataReader& reader,
                    std::initializer_list<std::string_view> reserved) const {
  for (const auto& [key, value] : data.Members()) {
    if (std::ranges::find(reserved, key) != reserved.end()) continue;
    const FieldInfo* field = FindField(key);
    if (!field && reader.IsLenient()) {
      // The second try ignores case, so `Seconds` finds `seconds`. It takes the first match, and
      // does not look at former names.
      auto similar = std::ranges::find_if(
          fields, [&](const FieldInfo& each) { return EqualsIgnoringCase(each.name, key); });
      if (similar == fields.end()) continue;
      field = &*similar;
    }
    if (!field) {
      value.Fail(fmt::format("{} has no field '{}'{}", name, key, DidYouMean(key, FieldNames())));
    }
    // Leniently, null leaves the field as it was; a strict reader passes it on to the codec.
    if (value.IsNull() && reader.IsLenient()) continue;
    // Comes before the codec, so that a number out of range fails while the field is still
    // untouched.
    if (field->range && !reader.IsLenient()) CheckRange(*this, *field, value);
    try {
      field->type->read(field->In(instance), value, reader);
    } catch (const DecodeError&) {
      // In nested records the innermost field that fails is the one dropped: its own `Read` ends
      // the error here, and the records around it keep their other members.
      if (!dynamic_cast<ForgivingReader*>(&reader)) throw;
      DropHalfRead(*field, instance, reader);
    }
  }
}

void TypeInfo::Copy(void* to, const void* from, Copier& copier) const {
  // Goes by the list and not by name, so a base's member is copied even if a derived class
  // describes that name again.
  for (const FieldInfo& field : fields) field.type->copy(field.In(to), field.In(from), copier);
}

Json TypeInfo::Write(const void* instance) const {
  Json::Map members;
  for (const FieldInfo& field : fields) {
    members.emplace_back(field.name, field.type->write(field.In(instance)));
  }
  return members;
}

namespace Types {

bool Register(const std::type_info& type, const TypeInfo& (*describe)()) {
  Registry& registry = TheRegistry();
  const Entry& entry = registry.entries.emplace_back(
      Entry{describe, ShortName(type), ReplaceAll(QualifiedName(type), "::", ".")});
  registry.byId.emplace(type, &entry);
  registry.byName.emplace(entry.name, &entry);
  // The result carries no news; it lets the initialiser of a static variable make the call.
  return true;
}

const std::vector<const TypeInfo*>& All() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.allMutex);
  // The size of `all` is the index of the next entry to describe: with 5 of 7 done, entries 5 and
  // 6 follow.
  while (registry.all.size() < registry.entries.size()) {
    registry.all.push_back(&registry.entries[registry.all.size()].describe());
  }
  return registry.all;
}

bool Describes(std::string_view fullName) {
  return std::ranges::any_of(TheRegistry().entries,
                             [&](const Entry& entry) { return entry.fullName == fullName; });
}

const TypeInfo* Find(const std::type_info& type) {
  const auto& byId = TheRegistry().byId;
  auto found = byId.find(type);
  return found == byId.end() ? nullptr : &found->second->describe();
}

const TypeInfo& Of(const Owner& object) {
  // `typeid` gives the object's dynamic type, so a derived class without a description throws even
  // if its base has one.
  if (const TypeInfo* type = Find(typeid(object))) return *type;
  throw std::logic_error(QualifiedName(typeid(object)) + " does not describe itself");
}

const TypeInfo& Named(std::string_view name, const Json& place) {
  const auto& byName = TheRegistry().byName;
  std::vector<const TypeInfo*> matches;
  // Without a dot, `rfind` gives npos, and npos + 1 is 0, so the whole name is looked up.
  // `Counters.Counter` looks up `Counter`.
  for (auto [at, end] = byName.equal_range(name.substr(name.rfind('.') + 1)); at != end; ++at) {
    const Entry& entry = *at->second;
    // Tested on the entry's stored text, so that a class whose name does not fit is not described
    // for nothing.
    if (!NameMeans(entry.fullName, name)) continue;
    const TypeInfo& type = entry.describe();
    // Only a class that can be made is meant; an abstract one shares its name at most.
    if (!type.create) continue;
    // The engine's own classes keep their short names, whatever others are called.
    if (type.fullName == name || type.fullName == fmt::format("engine.{}", name)) return type;
    matches.push_back(&type);
  }
  if (matches.size() == 1) return *matches.front();

  std::vector<std::string> names;
  for (const TypeInfo* type : matches) names.push_back(type->fullName);
  // `Fail` does not return, so past this point `names` is empty and free for the suggestions.
  if (!names.empty()) place.Fail(fmt::format("'{}' could be {}", name, Join(names, " or ")));
  for (const auto& [shortName, entry] : byName) {
    // Describes every registered class, a cost that only an unknown name brings. The suggestions
    // are full names if the name has a dot, else short ones.
    if (entry->describe().create)
      names.push_back(Contains(name, ".") ? entry->fullName : entry->name);
  }
  place.Fail(fmt::format("unknown type '{}'{}", name, DidYouMean(name, names)));
}

}  // namespace Types
}  // namespace engine
