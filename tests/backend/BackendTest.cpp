/*
 * Builds the scene and the route of the calls that the backend tests share. The app talks to
 * `front`, whose handlers either answer a call themselves or pass it on to the service, and
 * TakeCalls reads what went through. Launch ends the previous run, prepares the new one and loads
 * the scene, in which the backend scope sits between two small test scopes. Start also waits until
 * the backend is initialized.
 */
#include "backend/BackendTest.h"

#include "backend/store/ContentCatalogService.h"

namespace {

class SilentPopups : public IServicesError {
  Task<> ShowSignAccountFault() override { return {}; }
  Task<> ShowServiceStartUpFault() override { return {}; }
  Task<> ShowDeleteAccountFault() override { return {}; }
  Task<> ShowProfileFault() override { return {}; }
  Task<> ShowContentServiceFault() override {
    // The one fault here that leaves a trace, so a test can find it in the log.
    Log::Info("Content fault shown");
    return {};
  }
  Task<> ShowCheckInternetConnectionWithoutError() override { return {}; }
  Task<> ShowAccountDeletionDetected() override { return {}; }
  Task<> ShowAccountNotExpired() override { return {}; }
  Task<> ShowNeedUpdateApplication() override { return {}; }
};

class OuterTestScope : public LifetimeScope {
  void Configure(ContainerBuilder& builder) override {
    using namespace VezodOdod::Ravo::User;
    builder.Register<DefaultAdditionCaseOfIdentUser>().As<IAdditionCaseOfIdentUser>();
  }

  ENGINE_COMPONENT(OuterTestScope, LifetimeScope);
};

// The fixture's Resolve asks the container of AppScope, the object in the scene that carries this
// scope.
class InnerTestScope : public LifetimeScope {
  void Configure(ContainerBuilder& builder) override {
    KeyValueStorage storage("brio");
    builder.RegisterInstance(_catalog);
    builder.Register<PlayerService>(_service->GetAddressByName());
    builder.Register<StoreDataService>(_defaultData, storage).As<IStoreData>();
    builder.Register<SilentPopups>().As<IServicesError>();
    builder.Register<ContentCatalogService>(storage);
  }

  // The scene sets these under the keys service, catalog and defaultData, without the underscore.
  std::shared_ptr<PlayerServiceConfig> _service;
  std::shared_ptr<ContentCatalogServiceConfig> _catalog;
  std::shared_ptr<VezodOdod::PlayerServiceData::DefaultStoreData> _defaultData;

  ENGINE_COMPONENT(InnerTestScope, LifetimeScope, Fields(_service, _catalog, _defaultData));
};

// FIELDS gives way to the argument of Launch. It stands on one line, so the argument has to be a
// YAML map in braces, such as {allowedDeviceConfig: {CountAllowedDevices: 3}}.
constexpr const char* StartScene = R"(
- template: backend/Scopes
  components:
    - RavoWrapper: {scopes: [BootstrapScope, BackendScope, AppScope]}
  overrides:
    BackendScope:
      components:
        - RavoLifetimeScope: FIELDS
  children:
    - name: BootstrapScope
      components: [OuterTestScope]
    - name: AppScope
      components:
        - InnerTestScope:
            injectedObjects: [..]
            service: backend/PlayerService
            catalog: backend/ContentCatalog
            defaultData: backend/DefaultStoreData
)";

}  // namespace

BackendTest::BackendTest() {
  // Comes first because Intercept, which Forward calls, copies the service's address into the
  // handler.
  service.Start();
  Forward("*");
}

void BackendTest::Launch(std::string_view fields) {
  Restart();
  Application::Launch().server = server;
  Delivery::AddMainCatalog(BuildFolder() / "content", LaunchInfo().version);
  // Runs after the restart and before the scene loads, so its settings hold from the first call
  // on.
  beforeLaunch();
  // Drops the calls of the previous run, so the next TakeCalls lists those of the new one.
  TakeCalls();
  LoadYaml(ReplaceAll(StartScene, "FIELDS", fields));
}

void BackendTest::Start(std::string_view fields) {
  Launch(fields);
  AwaitStartUp();
}

// Long enough for a busy machine to miss a probe or two.
void BackendTest::AwaitStartUp() { RunUntil(IsInitialized, 120); }

// With a count of 0 the handler never uses its empty reply and passes on each call.
void BackendTest::Forward(const std::string& path) { Intercept(path, {}, 0); }

void BackendTest::Intercept(const std::string& path, TestServer::Reply reply, int times) {
  // The count sits behind a pointer, so copies of the handler share it and the lambda can lower
  // it. With times = 2 the first two calls get `reply` and the third goes to the service.
  auto left = std::make_shared<int>(times);
  front.Handle(path, [=, address = service.Address()](const TestServer::Request& request) {
    return (*left)-- > 0 ? reply : TestServer::Forward(address, request);
  });
}

TestServer::Reply BackendTest::Refusal(int code) {
  // The refusal is in the body alone and the HTTP status keeps its default. The doubled braces are
  // fmt's way to write single ones.
  return {.body = fmt::format(R"({{"Error":{{"Code":{},"StatusCode":"REFUSED"}}}})", code)};
}

std::vector<std::string> BackendTest::TakeCalls() {
  std::vector<TestServer::Request> requests = front.Requests();
  std::vector<std::string> calls;
  // The position outlives the call: after three of five requests were taken, the next call returns
  // the fourth and fifth. Probes are left out but still count as taken.
  for (; _callsTaken < requests.size(); ++_callsTaken) {
    const TestServer::Request& request = requests[_callsTaken];
    std::string call = request.method + " " + ReplaceAll(request.target, "/v1/", "");
    if (call != "GET /") calls.push_back(call);
  }
  return calls;
}
