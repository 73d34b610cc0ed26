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

}  // namespace engine
