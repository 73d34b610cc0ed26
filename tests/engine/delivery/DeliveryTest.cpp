/*
 * Exercises pack delivery from end to end: catalogs and packs are published as files, a local
 * server hands them out, and the tests check what is downloaded, cached and loaded. The fixture
 * copies the published folder once and registers that copy as the main catalog, while later
 * publishing changes what the server offers and leaves the copy alone. Remote catalogs are loaded
 * first, then swapped in for the registered ones, and assets are read by the same keys afterwards.
 * Results are judged by the handles, by the requests the server saw and by the pack names left in
 * the cache folder.
 */
#include "engine/delivery/Delivery.h"

#include <sys/resource.h>

#include "engine/device/Device.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Takes the kind before the name, while PackEntry wants the name first, so the two are swapped
// here. The meta field stays empty; tests that need it set it afterwards.
PackEntry Entry(std::string kind, std::string name, std::string_view text) {
  return {std::move(name), std::move(kind), {}, Bytes(text.begin(), text.end())};
}

// "farm" and "zoo" both need "animals"; only "menu" ships with the app.
class DeliveryTest : public EngineTest {
 protected:
  // The copy is made after the four packs are published and holds the whole site, so it is the
  // shipped flag that sets "menu" apart, not the presence of its file. The 100,000 bytes of
  // "field" make the farm pack big enough to be cut, held or refused partway.
  DeliveryTest() {
    Publish({.name = "menu", .shipped = true}, {Entry("file", "title", "one")});
    Publish({.name = "animals"}, {Entry("file", "cow", "moo")});
    Publish({.name = "zoo", .dependencies = {"animals"}}, {});
    Publish({.name = "farm", .labels = {"games"}, .dependencies = {"animals", "menu"}},
            {Entry("file", "field", std::string(100'000, 'x')),
             Entry("scene", "Farm", R"([{"name":"Barn"}])"),
             Entry("template", "Tractor", R"({"name":"Tractor"})")});
    std::filesystem::copy(site, DataFolder() / "shipped");
    server.ServeFolder("/content", site);
    Application::Launch().server = server.Address();
    Assets::SetCacheFolder(Device::PackFolder());
    Delivery::AddMainCatalog(DataFolder() / "shipped", "1");
  }

  // Takes size and hash from the encoded bytes and puts the first eight characters of the hash in
  // the file name, so new content under an old name gets a file of its own. The catalog is
  // rewritten from the whole map, in which a repeated name replaces the earlier version.
  void Publish(PackInfo pack, const std::vector<PackEntry>& entries) {
    Bytes bytes = Pack::Encode(entries);
    pack.size = std::ssize(bytes);
    pack.sha256 = Sha256(bytes);
    pack.file = fmt::format("{}-{}.pack", pack.name, pack.sha256.substr(0, 8));
    for (const PackEntry& entry : entries) pack.entries[entry.kind].push_back(entry.name);
    ReplaceFile(site / pack.file, bytes);
    packs[pack.name] = pack;
    Catalog catalog;
    for (const auto& [name, each] : packs) catalog.packs.push_back(each);
    ReplaceFile(site / Catalog::FileName("1"), AsBytes(ToJson(catalog).Dump()));
  }

  void Download(std::string_view key) { Await(Delivery::Download(key).Completion()); }

  // Cuts each file name at its first '-', so "farm-1a2b3c4d.pack" counts as "farm" and two
  // versions of a pack show up as one name. Unfinished files are counted too, which lets the tests
  // notice leftovers.
  static std::set<std::string> Cached() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Device::PackFolder())) {
      names.insert(Split(entry.path().filename().string(), '-').front());
    }
    return names;
  }

  static std::string Text(std::string_view key) {
    return std::string(AsText(Assets::Load<FileAsset>(key)->bytes));
  }

  std::string FarmPath() { return "/content/" + packs["farm"].file; }
  std::string FarmBytes() { return ReadTextFile(site / packs["farm"].file); }

  Path site = DataFolder() / "site";
  // The newest published version of each pack, by name; the source of each catalog written and of
  // the file names the tests ask for.
  std::map<std::string, PackInfo> packs;
  TestServer server;
};

TEST_F(DeliveryTest, DownloadsALabelOnceWithProgressAndThenLoadsFromIt) {
  // Named like the remains of an interrupted download. The last check of the cache holds only if
  // it has been removed by then.
  ReplaceFile(Device::PackFolder() / "crash-1.pack.unfinished-abcdef", {});
  int64_t size = packs["farm"].size + packs["animals"].size;
  EXPECT_EQ(Delivery::DownloadSize("games"), size);
  // Stops the farm pack where the two packs together are half received. With 100,200 and 100 bytes
  // the total is 100,300, the hold comes after 50,050, and 50,050 + 100 is exactly half. An odd
  // total is off by half a byte, well within the tolerance below.
  server.On(FarmPath(), {.body = FarmBytes(), .holdAfter = size / 2 - packs["animals"].size});
  Delivery::Download download("games");
  auto released = Delivery::LoadAsset<FileAsset>("field");
  auto field = Delivery::LoadAsset<FileAsset>("field");
  RunUntil([&] { return std::abs(download.Progress() - 0.5f) < 1e-4f; });
  // The finished "animals" no longer counts, but the farm pack still counts in full although part
  // of it has arrived.
  EXPECT_EQ(Delivery::DownloadSize("games"), packs["farm"].size);

  // Given up before the pack can arrive: this handle must end without a result and without
  // disturbing the other load of the same asset.
  released.Release();
  server.Release();
  EXPECT_EQ(Await(field.Completion())->bytes.size(), 100'000);
  EXPECT_TRUE(download.Succeeded());
  EXPECT_EQ(released.Result(), nullptr);
  EXPECT_EQ(Delivery::DownloadSize("games"), 0);
  // One request for each pack, though a download and two loads were waiting for the farm at once.
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_THAT(Cached(), ElementsAre("animals", "farm"));
}

TEST_F(DeliveryTest, EachFailureIsToldClearlyAndLeavesTheCacheAsItWas) {
  // With the dependency already cached, the cases below can fail on the farm pack alone, and
  // "animals" is what must still be there after each.
  Download("animals");
  std::string altered = FarmBytes();
  // One flipped bit leaves the length right, so the hash alone can tell the difference.
  altered.back() ^= 1;
  struct Case {
    TestServer::Reply reply;
    const char* message;
    std::optional<int64_t> freeBytes;
    // 1 GiB, far more than a case writes; the last case lowers it below the size of the pack so
    // that writing fails partway.
    rlim_t largestFile = 1 << 30;
  };
  const Case cases[] = {
      {{.body = FarmBytes(), .cutAfter = 5000}, "'farm': Failed to receive data"},
      {{.body = altered}, "'farm': The content does not have the expected SHA-256"},
      {{.body = FarmBytes() + "more"}, "'farm': The content is longer"},
      {{.status = 404}, "'farm': The server answered 404"},
      {{.body = FarmBytes()}, "'farm': Unable to write data", 1000},
      {{.body = FarmBytes()}, "'farm': Unable to write data", {}, 50'000},
  };
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  for (const Case& each : cases) {
    server.On(FarmPath(), each.reply);
    Device::SetFreeBytes(each.freeBytes);
    // Only the soft limit changes. A process without privileges could not raise a lowered hard
    // limit again. Passing the soft limit also raises SIGXFSZ, which ends a process that neither
    // ignores nor handles it.
    rlimit limit{each.largestFile, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    Delivery::Download download("farm");
    RunUntil([&] { return download.IsDone(); });
    // The limit holds for the whole process, so it is restored before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(download.Failure(), HasSubstr(each.message));
    EXPECT_THAT(Cached(), ElementsAre("animals"));
  }
  // The last case left the full pack on the server and no setting for free space, so this succeeds
  // unless an earlier failure is remembered.
  Download("farm");
  EXPECT_THROW(Download("no such label"), AssetError);
}

TEST_F(DeliveryTest, RefusesACatalogThatPointsOutOfTheCacheOrGivesNoHash) {
  // The pack is marked as shipped, so it would be fetched along with the catalog, and the server
  // answers any such request with one byte, the size stated. The refusal must therefore come from
  // what the catalog says, not from a missing file.
  auto load = [&](std::string file) {
    Catalog catalog{{{.name = "evil", .file = file, .size = 1, .shipped = true}}};
    server.On("/evil/*", {.body = "x"});
    server.On("/evil/catalog", {.body = ToJson(catalog).Dump()});
    Await(Delivery::LoadCatalog(server.Address("/evil/catalog")));
  };
  EXPECT_THAT([&] { load("../keychain.json"); }, ThrowsMessage<DecodeError>(HasSubstr("unsafe")));
  EXPECT_THAT([&] { load("evil.pack"); }, ThrowsMessage<Delivery::Error>(HasSubstr("no SHA-256")));
  EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(DeliveryTest, ANewCatalogKeepsTheShippedPacksOrBringsTheirNewVersions) {
  // The same folder under a second path, so that requests show which catalog a pack was fetched
  // through.
  server.ServeFolder("/new", site);
  // Loads the new catalog while the old ones are still registered, and removes those only once it
  // has arrived.
  auto update = [&] {
    auto remote = Await(Delivery::LoadCatalog(server.Address("/new/catalog_1.json")));
    for (const std::string& id : Delivery::CatalogIds()) Delivery::RemoveCatalog(id);
    Delivery::AddCatalog(remote);
    Step();
  };
  update();
  // The new catalog names the same menu pack as the shipped one, so nothing needs to be fetched.
  EXPECT_EQ(Text("title"), "one");
  EXPECT_THAT(Cached(), IsEmpty());

  Publish({.name = "menu", .shipped = true}, {Entry("file", "title", "two")});
  update();
  Download("zoo");
  // Packs come from beside the catalog that lists them, here /new, and not from the address of the
  // earlier one.
  EXPECT_THAT(server.Requests("/content/*"), IsEmpty());
  Delivery::ClearCache();
  // The cleared cache loses "zoo" and "animals" but keeps the new menu, since the copy that ships
  // still says "one".
  EXPECT_THAT(Cached(), ElementsAre("menu"));
  EXPECT_EQ(Text("title"), "two");
}

TEST_F(DeliveryTest, ABrokenPackIsKeptOutAndTheShippedOneStandsInForIt) {
  // Bytes that the catalog vouches for, but no pack.
  int published = 0;
  // Size and hash are true of the garbage, so both checks pass and the fault shows only when the
  // file is read as a pack. The entries of the former version are kept so that its keys still lead
  // to this pack, and the counter gives each attempt a new file name.
  auto publishBroken = [&](PackInfo pack) {
    std::string garbage = "not a pack at all";
    pack.size = std::ssize(garbage);
    pack.sha256 = Sha256(AsBytes(garbage));
    pack.file = fmt::format("{}-broken{}.pack", pack.name, ++published);
    pack.entries = packs[pack.name].entries;
    server.On("/new/" + pack.file, {.body = garbage});
    packs[pack.name] = pack;
    Catalog catalog;
    for (const auto& [name, each] : packs) catalog.packs.push_back(each);
    server.On("/new/catalog_1.json", {.body = ToJson(catalog).Dump()});
  };
  auto update = [&] {
    auto remote = Await(Delivery::LoadCatalog(server.Address("/new/catalog_1.json")));
    for (const std::string& id : Delivery::CatalogIds()) Delivery::RemoveCatalog(id);
    Delivery::AddCatalog(remote);
    Step();
  };
  // Fetched with the catalog, since it is marked as shipped.
  publishBroken({.name = "menu", .shipped = true});
  update();
  EXPECT_EQ(Text("title"), "one");
  EXPECT_THAT(Cached(), IsEmpty());

  // Or fetched when asked for.
  publishBroken({.name = "menu"});
  update();
  Download("menu");
  EXPECT_EQ(Text("title"), "one");
  EXPECT_THAT(Cached(), IsEmpty());

  // Or damaged on the device once it has been fetched whole.
  Publish({.name = "menu", .shipped = true}, {Entry("file", "title", "two")});
  // From here on /new has to answer with the files of the site instead of the replies set one by
  // one above.
  server.ServeFolder("/new", site);
  update();
  EXPECT_EQ(Text("title"), "two");
  Path cached = Device::PackFolder() / packs["menu"].file;
  std::string bytes = ReadTextFile(cached);
  // The file keeps its length, so the damage shows in its content only.
  bytes.back() ^= 1;
  ReplaceFile(cached, AsBytes(bytes));
  Step();
  // The order matters: the first load finds the damage and throws, and it also drops the file, so
  // the second one falls back to the shipped pack.
  EXPECT_THROW(Text("title"), DamagedPack);
  EXPECT_EQ(Text("title"), "one");
  EXPECT_THAT(Cached(), IsEmpty());

  // Without a shipped one, the download fails and leaves nothing.
  publishBroken(packs["animals"]);
  update();
  EXPECT_THAT([&] { Download("animals"); },
              ThrowsMessage<Delivery::Error>(
                  HasSubstr("'animals': Failed to receive data. It does not load")));
  EXPECT_THAT(Cached(), IsEmpty());
}

// A whole pack, every entry as its hash says, made by a server that lies: it is read as it would
// be loaded before it counts.
TEST_F(DeliveryTest, APackWhoseEntriesMatchTheirHashesButDoNotLoadIsKeptOut) {
  auto texture = [](Json meta, std::string_view pixels) {
    PackEntry entry = Entry("texture", "art/atlas", pixels);
    entry.meta = std::move(meta);
    return entry;
  };
  // The sprite is well formed by itself, but no pack published in its case holds the "art/atlas"
  // it names.
  PackEntry lostTexture = Entry("sprite", "art/cloud", "");
  lostTexture.meta = Json::Parse(
      R"({"rect":[0,0,4,4],"pivot":[0.5,0.5],"pixelsPerUnit":100,"texture":"art/atlas"})");
  struct Case {
    const char* what;
    PackEntry entry;
  } cases[] = {
      {"a scene that is not data", Entry("scene", "Menu", "- name: [Barn")},
      {"a template cut short", Entry("template", "Tractor", R"({"name":"Trac)")},
      {"a configuration that is not data", Entry("asset", "Settings", "garbage")},
      {"a sound that is no sound", Entry("sound", "moo", std::string(2048, 'g'))},
      {"a texture with too few pixels",
       texture(Json::Parse(R"({"width":64,"height":64})"), std::string(100, 'g'))},
      {"a sprite without its texture", lostTexture},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // A good "title" travels with each bad entry. Reading "one" afterwards shows that the whole
    // pack was refused and not just the entry at fault.
    Publish({.name = "menu", .shipped = true}, {Entry("file", "title", "two"), each.entry});
    auto remote = Await(Delivery::LoadCatalog(server.Address("/content/catalog_1.json")));
    for (const std::string& id : Delivery::CatalogIds()) Delivery::RemoveCatalog(id);
    Delivery::AddCatalog(remote);
    Step();
    EXPECT_EQ(Text("title"), "one");
    EXPECT_THAT(Cached(), IsEmpty());
  }
}

TEST_F(DeliveryTest, TheRewriteSendsPacksElsewhereWhileItsOwnerLives) {
  // Optional, so that the owner can be ended in the middle of the test.
  std::optional<Owner> owner(std::in_place);
  Delivery::SetAddressRewrite(&*owner, [](const Delivery::Location& location) {
    return ReplaceAll(location.internalId, Delivery::ContentPrefix, TestServer::DeadAddress());
  });
  EXPECT_THAT([&] { Download("zoo"); },
              ThrowsMessage<Delivery::Error>(HasSubstr("Failed to receive data")));
  // The end of the owner is enough to drop the rewrite, and the same key then downloads from the
  // real server.
  owner.reset();
  Download("zoo");
}

TEST_F(DeliveryTest, ClearingAKeySparesWhatAnotherDownloadedPackNeeds) {
  Download("farm");
  Download("zoo");
  // Another version of the farm pack, which must go together with the current one.
  ReplaceFile(Device::PackFolder() / "farm-older.pack", {});
  Delivery::ClearCache("games");
  // The farm needs "animals" too, but "zoo" is still cached and depends on it. Once "zoo" is
  // cleared as well, nothing holds it any longer.
  EXPECT_THAT(Cached(), ElementsAre("animals", "zoo"));
  Delivery::ClearCache("zoo");
  EXPECT_THAT(Cached(), IsEmpty());
  // A pack that is content of its own as well as a dependency stays while that content is kept.
  Download("animals");
  Download("zoo");
  // The list names the content to keep. The key being cleared goes even though it is listed, while
  // "animals" stays.
  Delivery::ClearCache("zoo", {"animals", "zoo"});
  EXPECT_THAT(Cached(), ElementsAre("animals"));
  Delivery::ClearCache("animals");
  EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(DeliveryTest, LoadsScenesAndInstancesThatTheirHandlesRelease) {
  EXPECT_EQ(Await(Delivery::LoadScene("Farm"))->Name(), "Farm");
  Ref<SceneObject> barn = Get("Barn"), shed = SceneObject::Create("Shed");
  auto kept = Delivery::Instantiate("Tractor", {.parent = barn});
  auto released = Delivery::Instantiate("Tractor"), unknown = Delivery::Instantiate("Plough");
  auto orphan = Delivery::Instantiate("Tractor", {.parent = shed});
  std::vector<std::string> completed;
  // The callbacks are attached before a frame has run, so none of the four handles can have
  // completed yet.
  for (const auto& handle : {kept, released, unknown, orphan}) {
    handle.OnCompleted({this, [&](const Delivery::InstanceHandle& done) {
                          completed.push_back(done.Succeeded() ? done.Result()->Name() : "failed");
                        }});
  }
  EXPECT_FALSE(kept.IsDone());
  released.Release();
  // The parent dies while its instance is still pending, which drops that instance just as the
  // release drops the other. Neither calls back, so two names are left of four.
  shed->DestroyNow();
  Step(2);
  EXPECT_THAT(completed, ElementsAre("Tractor(Clone)", "failed"));
  EXPECT_THAT(unknown.Failure(), HasSubstr("unknown template 'Plough'"));
  EXPECT_THAT(Scenes::Roots(), ElementsAre(barn));

  Ref<SceneObject> tractor = kept.Result();
  EXPECT_EQ(tractor->Parent(), barn);
  // Releasing the handle destroys the instance it made, and the reference to the object turns
  // false with it.
  kept.Release();
  Step();
  EXPECT_FALSE(tractor || kept.IsValid());
}

TEST_F(DeliveryTest, AnInstanceWithNoParentStaysOutOfTheSceneThatReplacedItsOwn) {
  // The held reply keeps the template away until the scene that was current at the request has
  // been replaced.
  server.On(FarmPath(), {.body = FarmBytes(), .hold = true});
  LoadYaml("- name: Wardrobe", "Dressing");
  auto late = Delivery::Instantiate("Tractor");
  bool called = false;
  late.OnCompleted({this, [&](const Delivery::InstanceHandle&) { called = true; }});
  LoadYaml("- name: Ring", "Menu");
  // Waits for the request to reach the server, so that the release answers it and the instance is
  // late.
  RunUntil([&] { return !server.Requests(FarmPath()).empty(); });
  server.Release();
  RunUntil([&] { return late.IsDone(); });
  EXPECT_FALSE(late.Succeeded() || called);
  std::vector<std::string> roots;
  for (const Ref<SceneObject>& root : Scenes::Roots()) roots.push_back(root->Name());
  EXPECT_THAT(roots, ElementsAre("Ring"));
}

}  // namespace
