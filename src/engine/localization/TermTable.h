#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/data/Json.h"

namespace engine {

// The texts of all terms, gathered from the packs on this device.
class TermTable {
 public:
  // Reads the packs that have arrived since the last call. A faulty file is logged.
  void ReadNewPacks();

  // Null when there is none.
  const std::string* Find(std::string_view term, std::string_view code) const;
  bool Uses(std::string_view code) const { return _byLanguage.contains(code); }

 private:
  void Add(const Json& terms);

  using Texts = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Texts, std::less<>> _byLanguage;
  std::set<std::string> _readPackFiles;
};

}  // namespace engine
