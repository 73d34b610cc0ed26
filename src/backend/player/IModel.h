#pragma once

#include <cstdint>
#include <string>

#include "backend/requests/DateTime.h"
#include "engine/Engine.h"

namespace VezodOdod::PlayerService {
inline namespace Models {

// What every entity of the server has.
struct IModel {
  int64_t ID = 0;
  DateTime CreatedAt, UpdatedAt;
};

struct IModelName : IModel {
  std::string Name;
};

}  // namespace Models
}  // namespace VezodOdod::PlayerService
