// Small routines of the game engine layer.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class TypeInfo;
}

namespace GameBase::Utils {

// The number that ends the text, as in "item12": false, and 0, when it ends in no digit or the
// digits do not fit 32 bits. Continues numbered ids.
bool TryParseEnd(std::string_view text, int32_t& value);

template <class List>
void Swap(List& list, size_t from, size_t to) {
  using std::swap;
  swap(list[from], list[to]);
}

// Appends every described class whose direct base is `type`, each followed at once by its own
// derived classes, down to `maxDepth` levels below; siblings come in the order they registered.
void FillDerivedTypeList(const std::type_info& type, std::vector<const engine::TypeInfo*>& list,
                         int depth = 0, int maxDepth = 5);

}  // namespace GameBase::Utils
