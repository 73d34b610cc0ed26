#pragma once

#include "backend/scope/RavoLifetimeScope.h"
#include "backend/scope/RavoWrapper.h"
#include "server/TestServer.h"
#include "service/Server.h"
#include "support/EngineTest.h"

using namespace VezodOdod::PlayerService;
using namespace VezodOdod::Ravo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using VelmoCore::Server::RavoWrapper;

// The app's own template and configuration, against the real service. The calls pass through
// `front`, which records them and can be told to answer some itself.
class BackendTest : public EngineTest {
 protected:
  BackendTest();

  // A new run of the app on the same data. `fields` are set on the backend scope.
  void Launch(std::string_view fields = "{}");
  // The same, up to the end of the backend's start-up.
  void Start(std::string_view fields = "{}");
  void AwaitStartUp();

  // Lets the service answer `path` again.
  void Forward(const std::string& path);
  // Answers the next so many calls in place of the service.
  void Intercept(const std::string& path, TestServer::Reply reply, int times = 1);
  static TestServer::Reply Refusal(int code);
  // "GET user/whoami" for each call since this was last asked, leaving out the probes.
  std::vector<std::string> TakeCalls();

  template <class T>
  static T& Resolve() {
    return Get<LifetimeScope>("Scopes/AppScope").Container().Resolve<T>();
  }
  static bool IsInitialized() {
    return Get<RavoLifetimeScope>("Scopes/BackendScope").IsInitialized();
  }
  static auto& Account() { return RavoWrapper::Instance->UserService()->UserAccountService(); }
  static auto& Me() { return RavoWrapper::Instance->UserService()->UserData(); }
  static Keychain SharedKeychain() {
    return OpenKeychain(*Resolve<KeychainConfigs>().KeychainConfigSync);
  }
  static Keychain LocalKeychain() {
    return OpenKeychain(*Resolve<KeychainConfigs>().LocalKeychainConfig);
  }

  TemporaryFolder folder;
  service::Server service{
      {.dataDir = folder / "data", .filesDir = folder.Location(), .siteDir = "site"}};
  TestServer front;
  // What the next launch is told.
  std::string server = front.Address();
  std::function<void()> beforeLaunch = [] {};

 private:
  size_t _callsTaken = 0;
};
