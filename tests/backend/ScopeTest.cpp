/*
 * Launches the backend from short inline configurations and checks how its scopes start, wait, end
 * and remember. `front` is scripted with `On`, `Intercept` and `Forward` while the tests drive the
 * program through `RavoWrapper::Instance` and `Resolve`. What is in the device's key-value store
 * outlives a `Launch`, so the last test builds each stage on what the stage before it stored.
 * Answers and stored values that a launch depends on must be set before that launch.
 */
#include "backend/BackendTest.h"
#include "backend/scope/UserApplicationLanguage.h"
#include "engine/device/KeyValueStore.h"

namespace {

// Analytics that keep their external properties, and fail to start.
class BrokenAnalytics : public ConfigAsset, public IAnalyticsConfig, public IEventService {
 public:
  Json properties;

 private:
  // Registers the asset itself, so what the scopes send to IEventService lands in the `properties`
  // that a test can read back.
  void Install(ContainerBuilder& builder) override {
    builder.RegisterInstance(this).As<IEventService>();
  }
  // Not a coroutine, so it throws out of the call itself, before there is a task to await.
  Task<> InitAsync(ServiceContainer&) override { throw std::runtime_error("No events today"); }

  void SendEvent(std::string, Json::Map) override {}
  void SetUserProperty(const std::string&, Json) override {}
  // Adding and updating both overwrite by key, so a dump shows the last value of each property
  // however it was sent.
  void AddExternalProperty(const std::string& key, Json value) override {
    properties.Set(key, value);
  }
  void UpdateExternalProperty(const std::string& key, Json value) override {
    properties.Set(key, value);
  }
  Task<> SendEventsForced() override { return {}; }

  ENGINE_TYPE(BrokenAnalytics, ConfigAsset);
};

constexpr const char* WithAnalytics = "{analyticsConfig: {type: BrokenAnalytics}}";

using ScopeTest = BackendTest;

TEST_F(ScopeTest, HoldsReadsBackUntilTheServerIsUpAndAFailedStepHasPassed) {
  // Set before the launch, so that even the first request to "/" is refused.
  front.On("/", {.status = 503});
  Launch(WithAnalytics);
  // Only started here. It is awaited after `Forward("/")`, because until then nothing lets it
  // finish.
  auto read = RavoWrapper::Instance->GameCustomDataService()->GetCustomDataAsync<Json>("AppLink");
  Resolve<UserApplicationLanguage>().SendLanguageCode("de");
  // Three requests have two waits between them, and by the third the clock must have reached at
  // least 20.
  RunUntil([&] { return front.Requests("/").size() == 3; });
  EXPECT_GE(Time::Now(), 20);
  EXPECT_FALSE(IsInitialized());
  // Neither the read nor the language code has reached the service yet.
  EXPECT_THAT(TakeCalls(), IsEmpty());

  Forward("/");
  EXPECT_TRUE(Await(read, 120)->Find("GoogleLink"));
  EXPECT_TRUE(Me().IsAuthorized());
  EXPECT_THAT(LogText(), HasSubstr("No events today"));
  // Nobody awaited the language code, so its request is sure to be there for `at(0)` only once the
  // background work is done.
  RunUntil([] { return !BackgroundWork::IsPending(); });
  EXPECT_EQ(front.Requests("/v1/account/language").at(0).body, R"({"language":"de"})");
}

TEST_F(ScopeTest, EndsWhileTheServerKeepsSilent) {
  front.On("/v1/*", {.hold = true});
  // The timeout is far above the 600 stepped below, so the held request is still open when the
  // program ends.
  Launch("{requestsConfig: {DefaultRequestTimeout: 1000000}}");
  RunUntil([&] { return !front.Requests("/v1/*").empty(); });
  Step(600);
  EXPECT_FALSE(IsInitialized());
  // The check is that this returns although a request has had no answer.
  Restart();
}

TEST_F(ScopeTest, KeepsPersonalDataAndOnlyWarnsOfWhatIsMissing) {
  Start();
  auto& personal = RavoWrapper::Instance->UserService()->AccountPersonalData();
  Await(personal.SetPersonalDataAsync("best scores", std::vector{3, 1}));
  Await(personal.SetAccountInterestDataAsync({5, {"cars"}}));
  EXPECT_EQ(Await(personal.GetPersonalDataAsync<std::vector<int>>("best scores")),
            (std::vector{3, 1}));
  EXPECT_THAT(Await(personal.GetAllPersonalDataAsync()).value(), HasSubstr("best scores"));
  EXPECT_EQ(ToJson(Await(personal.GetAccountInterestDataAsync())).Dump(),
            R"({"age":5,"interests":["cars"]})");

  // A list read as a number gives an empty result, just as an unknown key does, and does not
  // throw.
  EXPECT_FALSE(Await(personal.GetPersonalDataAsync<int>("best scores")));
  EXPECT_FALSE(Await(personal.GetPersonalDataAsync<int>("unknown")));
  EXPECT_FALSE(Await(Resolve<GameCustomDataService>().GetCustomDataAsync<int>("unknown")));
  // Two refusals, one for the write and one for the read below. Neither await may throw.
  Intercept("/v1/*", {.status = 500}, 2);
  Await(personal.SetAccountInterestDataAsync({}));
  EXPECT_FALSE(Await(personal.GetAccountInterestDataAsync()));
}

TEST_F(ScopeTest, RemembersWhetherTheUserWasNewAndWhichIslandsWereOpened) {
  auto properties = [] { return Resolve<BrokenAnalytics>().properties.Dump(); };
  // The stored id marks the user as a known one, so it has to be there before the launch decides.
  KeyValueStore::SetInt("last_attraction_id", 2);
  Launch(WithAnalytics);
  EXPECT_EQ(properties(), R"({"is_new_user":false})");
  // "Cars" comes twice but counts once, which makes two islands.
  for (const char* island : {"Cars", "Boats", "Cars"}) {
    RavoWrapper::Instance->UpdateAttractionsUserProperty(island);
  }
  const char* afterTwo = R"({"is_new_user":false,"islands_opened_count":2})";
  EXPECT_EQ(properties(), afterTwo);

  // Decided afresh, the user would now be new. The unchanged `false` shows that the first answer
  // is kept.
  KeyValueStore::Remove("last_attraction_id");
  Launch(WithAnalytics);
  LoadYaml("[]");
  EXPECT_EQ(properties(), afterTwo);

  // Damaged values count as none, and do not keep the scopes from being built.
  for (const char* key : {"cached_new_user", "saved_opened_attractions"}) {
    KeyValueStorage("ravo_wrapper").Save(key, Json("garbage"));
  }
  // With both values unreadable and no attraction id left, the user is judged anew as new, and the
  // island count is gone.
  Launch(WithAnalytics);
  EXPECT_EQ(properties(), R"({"is_new_user":true})");
  EXPECT_THAT(LogText(), HasSubstr("The stored 'saved_opened_attractions' cannot be read"));
  // The new answer has replaced the garbage in the store.
  EXPECT_TRUE(KeyValueStorage("ravo_wrapper").Load<bool>("cached_new_user"));
}

}  // namespace
