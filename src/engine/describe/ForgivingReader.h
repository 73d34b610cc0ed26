#pragma once

#include "engine/describe/Codec.h"

namespace engine {

// Reads like `FromJson`, except that a member whose value does not fit its field is left empty or
// zero, and reading goes on.
class ForgivingReader final : public DataReader {
 public:
  template <class T>
  T Read(const Json& data) {
    return ReadValue<T>(data, *this);
  }
};

// Reads forgivingly. None for null, and for a whole value of the wrong kind.
template <class T>
std::optional<T> SalvageFromJson(const Json& data) try {
  return data.IsNull() ? std::nullopt : std::optional<T>(ForgivingReader().Read<T>(data));
} catch (const DecodeError&) {
  return std::nullopt;
}

}  // namespace engine
