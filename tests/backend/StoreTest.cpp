/*
 * Tests the store's parts against a scripted server: project listing, store data, content
 * catalogue, version check and store link. Most tests follow one pattern: a good answer is taken
 * in, a later one fails, and the last good state must remain. That state is kept under "brio" in
 * the device's storage, so a second `Launch` stands for the next run of the program. `Intercept`
 * answers a single request, while `front.On` stays in force until it is replaced.
 */
#include "backend/BackendTest.h"
#include "backend/store/CheckVersion.h"
#include "backend/store/ContentCatalogService.h"
#include "backend/store/ProjectContainer.h"
#include "backend/store/StoreAppLinkService.h"

namespace {

TEST(ProjectContainerTest, TheStoreListsItsProjectsThenItsCollectionsByKind) {
  using VelmoCore::Server::ProjectType;
  StoreData store;
  store.Projects.resize(2);
  store.Projects[0].ID = 1, store.Projects[0].Name = "Tales", store.Projects[0].Legacy = true;
  store.Projects[1].ID = 2, store.Projects[1].Name = "Cars";
  store.StoreCollections.resize(1);
  store.StoreCollections[0].ID = 3, store.StoreCollections[0].Name = "Farm";
  // Gives each container as its ID and its kind's number, in the order listed.
  auto ids = [&](ProjectType type) {
    std::vector<std::pair<int64_t, int>> found;
    for (const auto& each :
         VelmoCore::Server::StoreDataExtension::AllProjectContainers(store, type))
      found.emplace_back(each.ProjectId(), static_cast<int>(each.TypeProject()));
    return found;
  };
  using Found = std::vector<std::pair<int64_t, int>>;
  // The kinds are bits: 2 for a single project, 4 for a legacy one, 16 for a collection.
  EXPECT_EQ(ids(ProjectType::All), (Found{{1, 4}, {2, 2}, {3, 16}}));
  EXPECT_EQ(ids(ProjectType::Single), (Found{{2, 2}}));
  EXPECT_EQ(ids(ProjectType::StoreCollection), (Found{{3, 16}}));
  // 4 | 16 asks for two kinds at once, which leaves out project 2 with its kind 2.
  EXPECT_EQ(ids(static_cast<ProjectType>(4 | 16)), (Found{{1, 4}, {3, 16}}));
  EXPECT_TRUE(ids(ProjectType::None).empty());
}

class StoreTest : public BackendTest {
 protected:
  // `value()` throws while nothing is published, so call this after the service's `Init`.
  static std::string StoreName() {
    return RavoWrapper::Instance->StoreDataService()->StoreData().Value().value().Name;
  }

  // The version must be set between the launch, which the configuration is resolved from, and
  // `Init`. It picks the file: "1.2" leads to catalog_1.2.json.
  ContentCatalogService& StartCatalogService() {
    Launch();
    Resolve<ContentCatalogServiceConfig>().Version = "1.2";
    Resolve<ContentCatalogService>().Init();
    return Resolve<ContentCatalogService>();
  }

  const PackInfo pack{.name = "boats", .file = "boats-1.pack"};
};

TEST_F(StoreTest, PublishesTheBuiltInCatalogueAndThenTheLastGoodOne) {
  Launch();
  Resolve<StoreDataService>().Init();
  EXPECT_EQ(StoreName(), "Zolt");
  // Taken before the update, to compare with what the update stores.
  Json builtIn = ToJson(Resolve<IStoreData>().StoreData().Value());
  Await(Resolve<IStoreData>().UpdateData());
  EXPECT_EQ(KeyValueStorage("brio").Load<Json>("last_store_data")["Key"], builtIn["Key"]);

  Intercept("/v1/store/state", {.body = R"({"Data":{"name":"Fresh"}})"});
  Await(Resolve<IStoreData>().UpdateData());
  // An answer without data is refused as a whole: the published store stays "Fresh".
  Intercept("/v1/store/state", {.body = R"({"Data":null})"});
  EXPECT_THROW(Await(Resolve<IStoreData>().UpdateData()), DecodeError);
  EXPECT_EQ(StoreName(), "Fresh");

  // After a new launch, "Fresh" can only come from the device's storage.
  Launch();
  Resolve<StoreDataService>().Init();
  EXPECT_EQ(StoreName(), "Fresh");

  // A stored value that cannot be read falls back to the built-in store, even where "Fresh" was
  // already published.
  KeyValueStorage("brio").Save("last_store_data", Json("garbage"));
  Resolve<StoreDataService>().Init();
  EXPECT_EQ(StoreName(), "Zolt");
}

TEST_F(StoreTest, SwitchesToTheServersCatalogAndKeepsItsAddress) {
  ReplaceFile(folder / "catalog_1.2.json", AsBytes(ToJson(Catalog{{pack}}).Dump()));
  std::string address = service.Address() + "/content";
  ContentCatalogService& first = StartCatalogService();
  // Until the link is changed, packs are fetched through `front`.
  EXPECT_EQ(Delivery::AddressOf(pack), front.Address("/content/boats-1.pack"));
  Await(first.ChangeLinkAsync());
  Await(first.UpdateCatalogAsync());
  // Repeating the update must not list the catalogue twice.
  Await(first.UpdateCatalogAsync());
  EXPECT_THAT(Delivery::CatalogIds(), ElementsAre(address + "/catalog_1.2.json"));
  EXPECT_EQ(Delivery::AddressOf(pack), address + "/boats-1.pack");

  ContentCatalogService& second = StartCatalogService();
  // This answer names no address, so the change fails and the one remembered from the first run
  // stays in use.
  Intercept("/v1/store/contentAssets", {.body = R"({"Data":{"GoogleContent":{}}})"});
  EXPECT_THROW(Await(second.ChangeLinkAsync()), std::runtime_error);
  EXPECT_THAT(LogText(), HasSubstr("Content fault shown"));
  EXPECT_EQ(Delivery::AddressOf(pack), address + "/boats-1.pack");
  EXPECT_EQ(KeyValueStorage("brio").Load<std::string>("user_version_data_url"), address);

  // `{}` is refused as a catalogue, and then only the main one is listed.
  ReplaceFile(folder / "catalog_1.2.json", AsBytes("{}"));
  EXPECT_THROW(Await(second.UpdateCatalogAsync()), std::runtime_error);
  EXPECT_THAT(Delivery::CatalogIds(), ElementsAre(Delivery::MainCatalogId));
}

TEST_F(StoreTest, RemembersThatTheVersionIsDeprecatedUntilTheServerSaysOtherwise) {
  Launch();
  CheckVersion check(Resolve<PlayerService>(), Resolve<ContentCatalogServiceConfig>(),
                     KeyValueStorage("brio"));
  Intercept("/v1/user/checkVersion", {.body = R"({"Data":{"NeedUpdate":true}})"});
  EXPECT_THROW(Await(check.InitAsync()), NeedUpdateException);
  // A failed check is no answer: the deprecation stored by the first check still holds, as
  // `CheckVersionStatus` shows.
  Intercept("/v1/user/checkVersion", {.status = 500});
  EXPECT_THROW(Await(check.InitAsync()), PlayerRequestException);
  EXPECT_THROW(check.CheckVersionStatus(), NeedUpdateException);
  // Both interceptions are used up, so the service itself answers this time and lifts the mark.
  Await(check.InitAsync());
  EXPECT_FALSE(check.IsDeprecated());
}

TEST_F(StoreTest, GivesTheLastKnownStoreLinkOffline) {
  Launch();
  StoreAppLinkService links(Resolve<PlayerService>());
  front.On("/v1/store/getData",
           {.body = R"({"Data":{"Json":{"AppleLink":"a","GoogleLink":"g"}}})"});
  // A busy machine may miss the one second that a probe has.
  for (int tries = 30; tries > 0 && Await(links.AppUrl()).empty();) --tries;
  // From here both the probe and the data request fail, so the link must come from an earlier
  // success, which the loop above waited for.
  front.On("/", {.status = 503});
  front.On("/v1/store/getData", {.status = 500});
  EXPECT_EQ(Await(links.AppUrl()), "g");
}

}  // namespace
