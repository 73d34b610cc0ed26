/*
 * Ends the account's writes by awaiting the reply and logging an exception as a warning; Warn
 * gives nullopt so that reads can return its result directly.
 */
#include "backend/account/AccountPersonalData.h"

namespace VezodOdod::Ravo::User {

Task<> AccountPersonalData::Write(Reply<std::string> reply) {
  try {
    (co_await reply).ThrowIfEmpty();
  } catch (const std::exception& error) {
    Warn(error);
  }
}

std::nullopt_t AccountPersonalData::Warn(const std::exception& error) {
  Log::Warning("[AccountPersonalData] {}", Trim(error.what()));
  return std::nullopt;
}

}  // namespace VezodOdod::Ravo::User
