#include "core/storage/KeychainSupport.h"

#include <limits.h>
#include <sys/stat.h>

#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"

namespace KeychainSupport::AndroidDeviceID {
namespace {

namespace fs = std::filesystem;

constexpr int TokenParts = 3;

std::string cachedPair;
const FrameStep forgetPair(Phase::Shutdown, [] { cachedPair.clear(); });

Path Root() { return Device::DataFolder() / "Tiflo"; }

// Moves `folder` down to its first sub-folder and returns that one's name; empty without any.
std::string Descend(Path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_directory()) continue;
    folder = entry.path();
    return folder.filename();
  }
  return "";
}

std::string LoadPair() try {
  Path folder = Root();
  std::optional<int64_t> id = ParseNumber<int64_t>(Descend(folder));
  std::vector<std::string> parts(TokenParts);
  for (std::string& part : parts) part = Descend(folder);
  if (!id || parts.back().empty()) return "";
  return Json(Json::Map{{std::to_string(*id), Join(parts, ".")}}).Dump();
} catch (const fs::filesystem_error&) {
  return "";
}

bool IsFolderName(std::string_view name) {
  return !name.empty() && name.size() <= NAME_MAX && !Contains(name, "/") &&
         name.find('\0') == name.npos;
}

// The errors here name no part of the token, since they end up in the log.
std::vector<std::string> FolderNames(const std::string& pair) {
  Json::Map members;
  try {
    members = Json::Parse(pair).Members();
  } catch (const DecodeError&) {
  }
  if (members.empty() || !members[0].second.IsText())
    throw DecodeError("Expected an id and a token");

  std::optional<int64_t> id = ParseNumber<int64_t>(members[0].first);
  std::vector<std::string> names = Split(members[0].second.AsText(), '.');
  if (!id || !std::ranges::all_of(names, IsFolderName)) {
    throw DecodeError("The id or its token is malformed");
  }
  names.insert(names.begin(), {Root().filename(), std::to_string(*id)});
  return names;
}

void StorePair(const std::string& pair) {
  Path folder = Root().parent_path();
  for (const std::string& name : FolderNames(pair)) {
    folder /= name;
    if (mkdir(folder.c_str(), S_IRWXU) == 0) continue;
    std::error_code error(errno, std::generic_category()), ignored;
    // Half a pair would keep every later one out.
    fs::remove_all(Root(), ignored);
    throw IoError("Cannot store the device id: " + error.message());
  }
}

}  // namespace

std::string IdVJWTPare() {
  if (cachedPair.empty()) cachedPair = LoadPair();
  return cachedPair;
}

void SetIdVJWTPare(const std::string& value) {
  if (!exists(Root())) StorePair(value);
  cachedPair = value;
}

}  // namespace KeychainSupport::AndroidDeviceID
