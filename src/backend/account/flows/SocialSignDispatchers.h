// Buttons that ask for a sign-in with Google, Facebook or Apple without knowing who performs it:
// each turns its action into a signal. No sign-in kit is part of this app, so nothing answers, and
// no screen shows these buttons.
#pragma once

#include <optional>

#include "backend/requests/DateTime.h"
#include "core/signals/Signals.h"
#include "engine/Engine.h"

namespace VelmoCore::Server {

namespace GoogleSignUp {

struct GoogleSignInSignal : ASignal<> {};
struct GoogleSignOutSignal : ASignal<> {};
struct GoogleSignInSilentlySignal : ASignal<> {};
struct GoogleGamesSignInSignal : ASignal<> {};
struct GoogleDisconnectSignal : ASignal<> {};

// What the provider's sign-in hands back.
struct GoogleUserData {
  std::optional<std::string> name, email, authCode, idToken, userId;
  std::string ToJson() const;

  ENGINE_RECORD(GoogleUserData, Fields(name, email, authCode, idToken, userId));
};

class GoogleSignDispatcher : public Component {
 public:
  void SignIn() { Signals::Get<GoogleSignInSignal>().Dispatch(); }
  void SignOut() { Signals::Get<GoogleSignOutSignal>().Dispatch(); }
  void SignInSilent() { Signals::Get<GoogleSignInSilentlySignal>().Dispatch(); }
  void SignPlayGames() { Signals::Get<GoogleGamesSignInSignal>().Dispatch(); }
  void Disconnect() { Signals::Get<GoogleDisconnectSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(GoogleSignDispatcher, Component,
                   Operations(SignIn, SignOut, SignInSilent, SignPlayGames, Disconnect));
};

}  // namespace GoogleSignUp

namespace FacebookSignUp {

struct FacebookSignSignal : ASignal<> {};
struct FacebookSignOutSignal : ASignal<> {};

struct FacebookUserData {
  std::optional<std::string> name, email, userId;
  std::optional<formats::DateTime> expirationTime;
  std::optional<std::string> graphDomain, tokenString;
  std::string ToJson() const;

  ENGINE_RECORD(FacebookUserData,
                Fields(name, email, userId, expirationTime, graphDomain, tokenString));
};

class FacebookSignDispatcher : public Component {
 public:
  void SignIn() { Signals::Get<FacebookSignSignal>().Dispatch(); }
  void SignOut() { Signals::Get<FacebookSignOutSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(FacebookSignDispatcher, Component, Operations(SignIn, SignOut));
};

// Would drive the provider's kit, which this app does not have; its handlers do nothing. The
// stored record holds an access token, so it stays in the app's private preferences and never
// reaches the log.
class FacebookSignUp : public Component {
 public:
  static constexpr std::string_view UserJsonKey = "facebook_user_data_json";

  static std::string FacebookUserJson();
  static void SetFacebookUserJson(const std::string& json);
  // None while nothing is stored.
  std::optional<FacebookUserData> GetFacebookUserData() const;

  void LoginFacebook() {}
  void LogoutFacebook() {}
  void InitCallback() {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(FacebookSignUp, Component, Operations(LoginFacebook, LogoutFacebook));
};

}  // namespace FacebookSignUp

namespace AppleSignUp {

struct AppleSingUpSignal : ASignal<> {};
struct AppleUserIsSignedSignal : ASignal<bool> {};

struct AppleUserData {
  std::optional<std::string> id, email, name, state;
  std::optional<std::vector<std::string>> authorizedScopes;
  std::optional<std::string> identityToken, authorizationCode;
  std::string ToJson() const;

  ENGINE_RECORD(AppleUserData,
                Fields(id, email, name, state, authorizedScopes, identityToken, authorizationCode));
};

class AppleSignDispatcher : public Component {
 public:
  void SignInApple() { Signals::Get<AppleSingUpSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(AppleSignDispatcher, Component, Operations(SignInApple));
};

}  // namespace AppleSignUp

}  // namespace VelmoCore::Server
