#include "engine/base/Errors.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::atomic<int> caughtErrors;

}  // namespace

void EmptyReference::Throw(const std::type_info& type) {
  throw EmptyReference(fmt::format("Used a {} that is unset or destroyed", QualifiedName(type)));
}

void ReportCaught(std::string_view place, std::string_view ownerName) {
  std::string what = "Unknown exception";
  try {
    throw;
  } catch (const Cancelled&) {
    return;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  ++caughtErrors;
  Log::Write(Log::Level::Exception, fmt::format("{} (in {}{}{})", what, place,
                                                ownerName.empty() ? "" : " of ", ownerName));
}

int CaughtErrorCount() { return caughtErrors; }

}  // namespace engine
