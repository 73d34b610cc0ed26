// The user's id and the app's version, for a parent who writes to support.
#include "backend/scope/RavoWrapper.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/localization/Localization.h"

namespace UI::Settings {

class UserInfo : public Component {
  void OnEnable() override {
    Localization::LanguageChanged().Add(this, &UserInfo::Refresh);
    // The lambda is registered under this object, which is what RemoveAllOf in OnDisable goes by.
    if (Users()) Users()->Data().Changed.Add(this, [this] { Refresh(); });
    // Changes made while this was disabled went unheard, so the texts are brought up to date at
    // once.
    Refresh();
  }
  void OnDisable() override {
    Localization::LanguageChanged().RemoveAllOf(this);
    if (Users()) Users()->Data().Changed.RemoveAllOf(this);
  }

  // Looked up on each call, and null while the wrapper or its user service is absent. Callers test
  // the result before use; the data belongs to the service.
  static VezodOdod::Ravo::User::IUserData* Users() {
    Ref<VelmoCore::Server::RavoWrapper> ravo = VelmoCore::Server::RavoWrapper::Instance;
    Ref<VezodOdod::Ravo::User::UserService> users = ravo ? ravo->UserService() : nullptr;
    return users ? &users->UserData() : nullptr;
  }

  void Refresh() {
    if (_appVersionText) {
      _appVersionText->SetText(Localization::Translate(_versionOfAppTerm) + " " +
                               Application::Launch().version);
    }
    if (_userIdText) _userIdText->SetText(Localization::Translate(_userIdTerm) + " " + UserId());
  }

  // Gives 0 as long as there is no user data to ask.
  static std::string UserId() { return std::to_string(Users() ? Users()->MainID() : 0); }

  Ref<Text> _appVersionText, _userIdText;
  std::string _versionOfAppTerm, _userIdTerm;

  ENGINE_COMPONENT(UserInfo, Component,
                   Fields(_appVersionText, _userIdText, _versionOfAppTerm, _userIdTerm));
};

}  // namespace UI::Settings
