/*
 * Plays a phone's services from one `state`: scripted answers go in, and the alerts and shares
 * that the app has made are recorded beside them. What is shared stays on this machine, on the
 * clipboard and in the gallery folder. Every function that returns a `Task` waits for a frame
 * before it answers. The attribution id lives in the key-value store instead, so it outlasts the
 * reset at shutdown.
 */
#include "engine/device/Phone.h"

#include "engine/base/Strings.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Waits.h"

namespace engine::Phone {
namespace {

constexpr std::string_view AttributionKey = "device.attribution-id";

struct State {
  Scripted script;
  std::map<std::string, Shortcut> shortcuts;
  std::optional<std::string> launchShortcut;
} state;

const FrameStep forget(Phase::Shutdown, [] { state = {}; });

PermissionAnswer AnswerFor(const std::string& name) {
  auto found = Script().permissionAnswers.find(name);
  return found == Script().permissionAnswers.end() ? PermissionAnswer::Grant : found->second;
}

void ShareLocally(const ShareRequest& request) {
  // The file goes first: if it cannot be read or saved, the exception leaves the clipboard as it
  // was.
  if (!request.file.empty()) {
    SaveToGallery("Shared", request.file.filename().string(), ReadFile(request.file));
  }
  // Trimming drops the joining space when one part is empty: "Hi" without a link stays "Hi". With
  // both empty, the clipboard keeps its old text.
  std::string text(Trim(request.text + " " + request.link));
  if (!text.empty()) Clipboard::SetText(text);
}

}  // namespace

Scripted& Script() { return state.script; }

bool HasPermission(const std::string& name) { return Script().grantedPermissions.contains(name); }

void RequestPermission(const std::string& name) {
  // A refusal takes nothing away: a permission that was granted before stays granted.
  if (AnswerFor(name) == PermissionAnswer::Grant) Script().grantedPermissions.insert(name);
}

bool MayAskAgainFor(const std::string& name) {
  return AnswerFor(name) != PermissionAnswer::RefuseForGood;
}

Task<> ShowAlert(Alert alert) {
  Log::Info("{}: {}", alert.title, alert.message);
  Script().alerts.push_back(alert);
  co_await NextFrame();
}

bool IsAppInstalled(const std::string& package) {
  return package == Application::Launch().identifier || Script().installedApps.contains(package);
}

std::map<std::string, Shortcut>& Shortcuts() { return state.shortcuts; }
std::optional<std::string>& LaunchShortcut() { return state.launchShortcut; }

Task<ShareReply> ShareTo(ShareRequest request) {
  // Recorded before the outcome is known, so shares that are refused or fail are listed too.
  Script().shares.push_back(request);
  ShareReply reply{Script().shareResult};
  try {
    if (reply.result == ShareResult::Shared) {
      ShareLocally(request);
      reply.target = request.file.empty() ? "clipboard" : "album Shared";
    }
  } catch (const IoError& error) {
    Log::Warning("Nothing was shared. {}", error.what());
    reply = {ShareResult::NotShared};
  }
  // Success and failure both pass through here, so the answer never comes in the frame of the
  // request.
  co_await NextFrame();
  co_return reply;
}

Task<ShareResult> Share(ShareRequest request) {
  co_return (co_await ShareTo(std::move(request))).result;
}

Path SaveToGallery(std::string_view album, std::string_view fileName, ByteView picture) {
  std::string name = fmt::format("{}/{}", album, fileName);
  auto wanted = PathInside(Application::Launch().dataFolder / "gallery", name);
  if (!wanted) throw IoError(fmt::format("'{}' is no name for a picture", name));

  Path path = *wanted;
  std::error_code ignored;
  // With "a.png" and "a 2.png" taken, the picture becomes "a 3.png". Each name is built from
  // `wanted` and not from the last try, which would give "a 2 3.png".
  for (int number = 2; std::filesystem::exists(path, ignored); ++number) {
    path.replace_filename(
        fmt::format("{} {}{}", wanted->stem().string(), number, wanted->extension().string()));
  }
  ReplaceFile(path, picture);
  return path;
}

std::string AttributionId() {
  // Only the first call makes an id; later ones, also in later runs, find it in the store.
  if (!KeyValueStore::Has(AttributionKey)) {
    KeyValueStore::SetString(AttributionKey, Device::NewGuid());
  }
  return KeyValueStore::GetString(AttributionKey);
}

Task<std::optional<std::string>> SignIn(std::string provider) {
  co_await NextFrame();
  // Looked up after the wait, so a token that is scripted in the meantime still counts.
  auto found = Script().signInTokens.find(provider);
  if (found == Script().signInTokens.end()) co_return std::nullopt;
  co_return found->second;
}

}  // namespace engine::Phone
