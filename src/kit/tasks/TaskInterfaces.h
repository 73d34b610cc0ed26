// What the kit knows of the task framework, which the games implement.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "kit/filters/Filters.h"

namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule {

// The report of one action of the player. It is an `Owner`, which its sender keeps.
struct ITaskPurposeData {
  virtual ~ITaskPurposeData() = default;

  // Throws `std::bad_cast` when it is no `T`.
  template <class T>
  T& GetData() {
    return dynamic_cast<T&>(*this);
  }
};

using OrrinTaskPurposeEvent = Event<Ref<ITaskPurposeData>>;

struct IObjectIdentifier : ITaskPurposeData {
  virtual std::span<const int> Identifiers() const = 0;
};

inline namespace Comparers {

// Two holders are alike when they share an identifier. The hash covers all of a holder's
// identifiers in order, so holders alike by this measure may hash apart.
struct ObjectIdentifierComparer {
  bool Equals(const IObjectIdentifier* x, const IObjectIdentifier* y) const {
    if (x == y) return true;
    if (!x || !y) return false;
    std::span<const int> a = x->Identifiers(), b = y->Identifiers();
    return std::ranges::find_first_of(a, b) != a.end();
  }
  bool Equals(const IObjectIdentifier* x, int singleIdentifier) const {
    return x && std::ranges::find(x->Identifiers(), singleIdentifier) != x->Identifiers().end();
  }
  int32_t GetHashCode(const IObjectIdentifier& obj) const {
    uint32_t hash = 17;
    for (int identifier : obj.Identifiers()) hash = hash * 32 + static_cast<uint32_t>(identifier);
    return static_cast<int32_t>(hash);
  }
};

}  // namespace Comparers

struct IVisualizer {
  virtual ~IVisualizer() = default;
  virtual Task<> Visualize(CancellationToken token) = 0;
};

// Runs a scene's queue of tasks.
struct ITaskHandler {
  virtual ~ITaskHandler() = default;
  // Starts, or starts over.
  virtual void Initialize() = 0;

  // An action met, or did not meet, the current task's purpose.
  OrrinTaskPurposeEvent ActionDone, ActionFail;
};

inline namespace Data {

// A family of named types of object.
class ObjectIdentifierData : public kit::ObjectTypeData {
 public:
  void DynamicCreate(std::string typeClass, std::vector<std::string> objectsTypes) {
    _typeObjectClass = std::move(typeClass);
    _objectTypes = std::move(objectsTypes);
  }

 private:
  ENGINE_TYPE(ObjectIdentifierData, kit::ObjectTypeData);
};

// A selection within one family.
class IdentifiersData : public kit::ICompareBehaviour {
 public:
  const std::vector<int>& SelectedIdentifiers() const { return _selectedIdentifiers; }
  void SetSelectedIdentifiers(std::vector<int> identifiers) {
    _selectedIdentifiers = std::move(identifiers);
  }
  const kit::Config<ObjectIdentifierData>& Family() const { return _objectIdentifierData; }
  void SetData(std::shared_ptr<ObjectIdentifierData> family) { _objectIdentifierData = {family}; }

  const std::vector<std::string>& GetSelectedObjectTypes() const { return _selectedObjectTypes; }
  const std::string& GetSelectedObjectType(int index) const {
    return _selectedObjectTypes.at(index);
  }
  void SetSelectedObjectTypes(std::vector<std::string> types) {
    _selectedObjectTypes = std::move(types);
  }

  // A bit for each of the family's types. The identifiers and names do not follow it.
  int SelectedId() const { return _selectedIdMask; }
  void SetSelectedIdMask(int mask) {
    size_t types = _objectIdentifierData->ObjectTypes().size();
    if (mask < 0 || std::cmp_greater(std::bit_width<unsigned>(mask), types)) {
      return Log::Warning("[IdentifiersData] {} mask cannot be dynamically set", mask);
    }
    _selectedIdMask = mask;
  }

  // Whether they have a value in common.
  bool Compare(std::span<const int> identifiers) const override {
    return std::ranges::find_first_of(identifiers, _selectedIdentifiers) != identifiers.end();
  }

 private:
  kit::Config<ObjectIdentifierData> _objectIdentifierData;
  std::vector<int> _selectedIdentifiers;
  int _selectedIdMask = 0;
  std::vector<std::string> _selectedObjectTypes;

  ENGINE_RECORD(IdentifiersData, Fields(_objectIdentifierData, _selectedIdentifiers,
                                        _selectedIdMask, _selectedObjectTypes));
};

}  // namespace Data
}  // namespace VezodOdod::TaskBasedGameplayFramework::inline CoreModule

namespace tasks = VezodOdod::TaskBasedGameplayFramework;
