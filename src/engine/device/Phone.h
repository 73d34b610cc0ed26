// Plain local stand-ins for the services that a phone has and a desktop lacks. Tests script them
// through `Phone::Script()`; all of that is forgotten at shutdown.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/io/Files.h"
#include "engine/tasks/Task.h"

namespace engine::Phone {

enum class PermissionAnswer { Grant, Refuse, RefuseForGood };
enum class ShareResult { Undetermined, Shared, NotShared };

struct Alert {
  std::string title, message, button;
};

struct Shortcut {
  std::string shortLabel, longLabel;
  // Empty for the app's own icon.
  Path icon;
  int rank = 0;
};

struct ShareRequest {
  std::string text, link;
  Path file;
};

struct Scripted {
  // By the permission's system name. One that is not listed is granted when it is asked for.
  std::map<std::string, PermissionAnswer> permissionAnswers;
  std::set<std::string> grantedPermissions, installedApps;
  ShareResult shareResult = ShareResult::Shared;
  // The token that a provider's sign-in kit gives, by the provider's name.
  std::map<std::string, std::string> signInTokens;

  // What the app has shown.
  std::vector<Alert> alerts;
  std::vector<ShareRequest> shares;
};
Scripted& Script();

// By names like "android.permission.CAMERA". The prompt is answered inside `RequestPermission`.
bool HasPermission(const std::string& name);
void RequestPermission(const std::string& name);
bool MayAskAgainFor(const std::string& name);

// Goes to the log; its button counts as pressed in the next frame.
Task<> ShowAlert(Alert alert);

// The app itself always is.
bool IsAppInstalled(const std::string& package);

// The entries of the app's launcher icon by id, and the id of the one that opened the app.
std::map<std::string, Shortcut>& Shortcuts();
std::optional<std::string>& LaunchShortcut();

// What a share sheet answers: whether it shared, and where to as the platform names it, which is
// empty when it does not say.
struct ShareReply {
  ShareResult result = ShareResult::Undetermined;
  std::string target;
};

// Puts the text and the link on the clipboard, and a copy of the file into the album "Shared",
// which it names as the target. Answers in the next frame.
Task<ShareReply> ShareTo(ShareRequest request);
Task<ShareResult> Share(ShareRequest request);

// Writes "<data>/gallery/<album>/<fileName>", under a numbered name if that one is taken, and
// returns the path. Needs no permission. Throws `IoError`.
Path SaveToGallery(std::string_view album, std::string_view fileName, ByteView picture);

// Made once for each installation, and told to nobody.
std::string AttributionId();

// None, as if the user had closed the provider's sheet, unless a token is scripted.
Task<std::optional<std::string>> SignIn(std::string provider);

}  // namespace engine::Phone
