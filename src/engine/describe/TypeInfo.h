// What the engine knows of a described class at run time. Classes describe themselves with the
// macros of Describe.h.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Owner.h"
#include "engine/base/data/Json.h"

namespace engine {

class DataReader;
class Copier;
class TypeInfo;

// How to handle a value whose type is not known at compile time.
struct ValueType {
  const std::type_info& id;
  void (*read)(void* value, const Json& data, DataReader& reader);
  void (*copy)(void* to, const void* from, Copier& copier);
  Json (*write)(const void* value);
  // That of a list's items, and the description of a record; null for other types.
  const ValueType* element;
  const TypeInfo& (*describe)();
};

// The numbers that a field may hold, where others can only be a mistake: a negative duration or
// count, a volume above one. Data that says another fails where it stands. Give it to a field in
// brackets, after its data name if it has one: `Fields((_seconds, AtLeast(0)))`.
struct FieldRange {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();

  bool Holds(double number) const { return number >= low && number <= high; }
  // "at least 0", "from 0 to 1".
  std::string Describe() const;
};

constexpr FieldRange AtLeast(double low) { return {.low = low}; }

// A name that a field had before, which data saved then still loads by:
// `Fields((_storeUrl, Formerly("shopUrl")))`. Data is written with the present name.
struct Formerly {
  std::string_view name;
};
constexpr FieldRange Between(double low, double high) { return {.low = low, .high = high}; }

struct FieldInfo {
  // As data spells it: without the member's leading underscore.
  std::string name;
  const ValueType* type;
  ptrdiff_t offset;
  // For a number, or each number of a vector or a list.
  std::optional<FieldRange> range;
  // Older names, for reading only.
  std::vector<std::string> formerNames;

  // `instance` is the address of the whole object; see `InstanceOf`.
  void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
  const void* In(const void* instance) const { return In(const_cast<void*>(instance)); }
  template <class T>
  bool Is() const {
    return type->id == typeid(T);
  }
};

struct OperationInfo {
  std::string name;
  void (*call)(Owner& target, const void* argument);
  // Null when it takes none.
  const std::type_info* argument = nullptr;
  // Both null when data cannot spell the argument.
  const ValueType* constant = nullptr;
  std::shared_ptr<void> (*makeConstant)() = nullptr;
};

class TypeInfo {
 public:
  const std::type_info* id = nullptr;
  // "Counter", and "Kit.Counters.Counter".
  std::string name, fullName;
  // Inherited ones first.
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // Null for an abstract class, and for a plain record.
  std::unique_ptr<Owner> (*create)() = nullptr;
  // The full names of the described classes that it derives from, nearest last.
  std::vector<std::string> ancestors;

  // Whether `name` is this type's name, with or without any of its enclosing namespaces.
  bool IsCalled(std::string_view name) const;
  // The same, or the name of a described class that it derives from.
  bool IsCalledOrDerivesFrom(std::string_view name) const;

  // A field's leading underscore is optional. Null when there is none.
  const FieldInfo* FindField(std::string_view name) const;
  const OperationInfo* FindOperation(std::string_view name) const;
  std::vector<std::string> FieldNames() const;
  std::vector<std::string> OperationNames() const;

  // Sets the fields that `data` names. The keys in `reserved` are the caller's.
  void Read(void* instance, const Json& data, DataReader& reader,
            std::initializer_list<std::string_view> reserved = {}) const;
  void Copy(void* to, const void* from, Copier& copier) const;
  Json Write(const void* instance) const;

  void Name(const std::type_info& type);
  void AddAncestor(const std::type_info& type);
  void AddField(std::string_view name, const ValueType& type, ptrdiff_t offset,
                std::optional<FieldRange> range = {});
  // For the field added last.
  void AddFormerName(std::string_view name);
};

inline void* InstanceOf(Owner& owner) { return dynamic_cast<void*>(&owner); }
inline const void* InstanceOf(const Owner& owner) { return dynamic_cast<const void*>(&owner); }

// All described classes but plain records. Each is described when it is first asked for.
namespace Types {

bool Register(const std::type_info& type, const TypeInfo& (*describe)());
// Describes every class.
const std::vector<const TypeInfo*>& All();
// Whether a described class has this full name ("Kit.Counters.Counter"); describes none.
bool Describes(std::string_view fullName);

// Null when the object's own class is not described.
const TypeInfo* Find(const std::type_info& type);
// Throws then.
const TypeInfo& Of(const Owner& object);

// The concrete class that `name` means. Fails at `place` when there is none, or more than one.
const TypeInfo& Named(std::string_view name, const Json& place);

}  // namespace Types
}  // namespace engine
