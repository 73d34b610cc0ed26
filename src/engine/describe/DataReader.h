#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/data/Json.h"

namespace engine {

class Asset;

// What reading a value needs to know of the document around it. This base knows nothing, and
// serves for JSON from outside; the scene loader's reader also resolves references.
class DataReader {
 public:
  virtual ~DataReader() = default;

  // Lenient reading skips unknown keys and nulls, and ignores the case of keys.
  virtual bool IsLenient() const { return true; }

  // The object at `path`, or its first component, whichever `accepts` takes.
  virtual Owner& Resolve(const Json& path, bool (*accepts)(Owner&), const std::type_info& wanted);
  virtual std::shared_ptr<Asset> LoadAsset(const Json& name, std::string_view kind);
  // The full key of an asset that is to be loaded later.
  virtual std::string ResolveKey(const Json& name, std::string_view kind);
  // An entry such as {target: /Hand, call: Show}; `passed` is the type of the argument on offer.
  virtual EventBase::Connection Connect(const Json& entry, const std::type_info* passed);
};

// Knows, during a deep copy, which copy stands for which original.
class Copier {
 public:
  void Pair(const Owner& original, Owner& copy) { _copies[original.InstanceId()] = &copy; }

  // Null for what lies outside the copied tree.
  Owner* CopyOf(const Life& original) const {
    auto found = _copies.find(original.Id());
    return found == _copies.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<uint64_t, Owner*> _copies;
};

}  // namespace engine
