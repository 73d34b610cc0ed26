#include "core/platform/AndroidPermissions.h"

#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "engine/localization/Localization.h"
#include "engine/text/ITextSource.h"

namespace VelmoCore::Utils::AndroidPermissions {
namespace {

constexpr float PollSeconds = 0.1f;
constexpr float PromptSeconds = 1;

}  // namespace

void AndroidDialog::ShowDialog() { _pressed = Phone::ShowAlert({_mTitle, _mMessage, _mYes}); }

void AndroidPermissionsResolver::OnAwakened() {
  _permissionsConfig = Assets::Load<PermissionsConfiguration>("PermissionsConfiguration");
}

void AndroidPermissionsResolver::OnStarted() {
  if (_requestCriticalPermissions) {
    StartRoutine(CheckCriticalPermissions());
  } else {
    OnAllGranted();
  }
}

Task<> AndroidPermissionsResolver::CheckCriticalPermissions() {
  Log::Info("Begin check permissions");
  for (const PermissionProperty& permission : _permissionsConfig->Permission()) {
    if (!permission.IsCritical || Phone::HasPermission(permission.PermissionName())) continue;
    _isAllowOnePermission = false;
    RequestPermissionOnStart(permission);
    while (!_isAllowOnePermission) co_await Seconds(PollSeconds);
  }
  Log::Info("All critical permissions was granted");
  OnAllGranted();
}

void AndroidPermissionsResolver::RequestPermissionOnStart(const PermissionProperty& permission) {
  auto react = [this, permission](StatusPermission status) {
    Callback<> askAgain(this, [this, permission] { RequestPermissionOnStart(permission); });
    if (status == StatusPermission::Allow) {
      _isAllowOnePermission = true;
    } else if (status == StatusPermission::Cancel) {
      ShowDialog(permission.TextsForAsk, askAgain);
    } else {
      ShowDialog(permission.TextsForDenied, {this, &AndroidPermissionsResolver::OpenSettings});
      StartRoutine(AwaitReturn(askAgain));
    }
  };
  RequestPermission(permission, {this, react});
}

void AndroidPermissionsResolver::RequestPermission(const PermissionProperty& permission,
                                                   Callback<StatusPermission> statusPermission) {
  StartRoutine(Ask(permission, std::move(statusPermission)));
}

Task<> AndroidPermissionsResolver::Ask(PermissionProperty permission,
                                       Callback<StatusPermission> report) {
  std::string name = permission.PermissionName();
  Log::Info("***** Request : {}", name);
  if (Phone::HasPermission(name)) co_return report(StatusPermission::Allow);

  Phone::RequestPermission(name);
  co_await Seconds(PromptSeconds);
  StatusPermission status = Phone::HasPermission(name)                   ? StatusPermission::Allow
                            : ShouldShowRequestPermissionRationale(name) ? StatusPermission::Cancel
                                                                         : StatusPermission::Deny;
  report(status);
  Log::Info("***** {} permission is {}", name, EnumName(status));
}

PermissionProperty AndroidPermissionsResolver::GetPermission(AndroidPermission type) const {
  const auto& all = _permissionsConfig->Permission();
  auto found = std::ranges::find(all, type, &PermissionProperty::PermissionType);
  return found == all.end() ? PermissionProperty() : *found;
}

void AndroidPermissionsResolver::ShowDialog(const TextsForDialog& texts, Callback<> action) {
  AndroidDialog dialog(Localization::Translate(texts.TitleTerm),
                       Localization::Translate(texts.MessageTerm),
                       Localization::Translate(texts.YesTextTerm));
  dialog.ShowDialog();
  StartRoutine(AwaitButton(std::move(dialog), std::move(action)));
}

Task<> AndroidPermissionsResolver::AwaitButton(AndroidDialog dialog, Callback<> action) {
  while (!dialog.IsPressYes()) co_await Seconds(PollSeconds);
  action();
}

// No frame runs while the app is away, so its return is listened for, and not polled.
Task<> AndroidPermissionsResolver::AwaitReturn(Callback<> action) {
  co_await Seconds(PollSeconds);
  Owner listener;
  bool returned = false;
  Application::Focused().Add(&listener, [&](bool focused) { returned |= focused; });
  co_await Until([&] { return returned; });
  action();
}

void AndroidPermissionsResolver::OpenSettings() { Links::OpenAppSettings(); }

bool AndroidPermissionsResolver::ShouldShowRequestPermissionRationale(const std::string& name) {
  return Phone::MayAskAgainFor(name);
}

// A sample screen that asks for one permission from a button.
class DemoPermission : public Component {
  void OnCreate() override { _text->SetText(ReplaceAll(EnumName(_typePermission), "_", " ")); }

  void RequestPermission() {
    Ref<AndroidPermissionsResolver> resolver = AndroidPermissionsResolver::Instance();
    PermissionProperty permission = resolver->GetPermission(_typePermission);
    auto react = [=](StatusPermission status) {
      if (status == StatusPermission::Deny) {
        resolver->ShowDialog(permission.TextsForDenied,
                             {resolver.Get(), &AndroidPermissionsResolver::OpenSettings});
      }
      Log::Info("{} is {}", EnumName(permission.PermissionType), EnumName(status));
    };
    resolver->RequestPermission(permission, {this, react});
  }

  Ref<ITextSource> _text;
  AndroidPermission _typePermission{};

  ENGINE_COMPONENT(DemoPermission, Component, Fields(_text, _typePermission),
                   Operations(RequestPermission));
};

// How packaging for a phone is to change the permissions that the app declares.
class PermissionsProcessor : public ConfigAsset {
  bool _addFromPermissionsConfiguration = true;
  std::vector<std::string> _permissionsToAdd, _permissionsToRemove;

  ENGINE_TYPE(PermissionsProcessor, ConfigAsset,
              Fields(_addFromPermissionsConfiguration, _permissionsToAdd, _permissionsToRemove));
};

}  // namespace VelmoCore::Utils::AndroidPermissions
