#include "backend/account/flows/SocialSignDispatchers.h"

#include "core/storage/Prefs.h"

namespace VelmoCore::Server {

std::string GoogleSignUp::GoogleUserData::ToJson() const { return engine::ToJson(*this).Dump(); }
std::string FacebookSignUp::FacebookUserData::ToJson() const {
  return engine::ToJson(*this).Dump();
}
std::string AppleSignUp::AppleUserData::ToJson() const { return engine::ToJson(*this).Dump(); }

namespace FacebookSignUp {

std::string FacebookSignUp::FacebookUserJson() { return Prefs::Get(UserJsonKey, ""); }

void FacebookSignUp::SetFacebookUserJson(const std::string& json) {
  Prefs::Set(UserJsonKey, json);
  Prefs::Save();
}

std::optional<FacebookUserData> FacebookSignUp::GetFacebookUserData() const {
  std::string json = FacebookUserJson();
  if (json.empty()) return std::nullopt;
  return FromJson<FacebookUserData>(Json::Parse(json));
}

void FacebookSignUp::OnEnable() {
  Signals::Get<FacebookSignSignal>().AddListener(this, &FacebookSignUp::LoginFacebook);
  Signals::Get<FacebookSignOutSignal>().AddListener(this, &FacebookSignUp::LogoutFacebook);
}

void FacebookSignUp::OnDisable() {
  Signals::Get<FacebookSignSignal>().RemoveListenersOf(this);
  Signals::Get<FacebookSignOutSignal>().RemoveListenersOf(this);
}

}  // namespace FacebookSignUp

}  // namespace VelmoCore::Server
