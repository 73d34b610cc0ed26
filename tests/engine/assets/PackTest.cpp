/*
 * Writes packs to disk, registers them in catalogs and reads them back as files, scenes, templates
 * and configuration assets. AddPack does both steps for a test, and Text then loads a file asset
 * by name, if wanted from the viewpoint of one pack. The tests pin down how names are resolved
 * across packs, how long a pack's file stays open and which loaded objects are shared.
 */
#include "support/EngineTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

PackEntry File(std::string name, std::string_view text) {
  return {std::move(name), "file", {}, Bytes(text.begin(), text.end())};
}

class PackTest : public EngineTest {
 protected:
  // Lists the entries' names by kind for the catalog and writes the file before the catalog is
  // added. With shipped false the file is still written here, but the pack counts as one to be
  // downloaded.
  void AddPack(std::string name, const std::vector<PackEntry>& entries, bool shipped = true,
               std::map<std::string, std::string> aliases = {}) {
    PackInfo pack{.name = name, .file = name + ".pack", .shipped = shipped, .aliases = aliases};
    for (const PackEntry& entry : entries) pack.entries[entry.kind].push_back(entry.name);
    ReplaceFile(DataFolder() / pack.file, Pack::Encode(entries));
    Assets::AddCatalog(name, {{pack}}, DataFolder());
  }

  static std::string Text(std::string_view name, std::string_view fromPack = {}) {
    return std::string(AsText(Assets::Load<FileAsset>(name, fromPack)->bytes));
  }
};

TEST_F(PackTest, RefusesAPackThatIsCutOrAlteredAnywhere) {
  Bytes whole = Pack::Encode({File("a", "hello")});
  Path path = DataFolder() / "test.pack";
  // True if reading the pack throws the damage error. A new Pack is opened for every call, so
  // nothing read from an earlier version of the file can hide the damage.
  auto refuses = [&](const Bytes& bytes) {
    ReplaceFile(path, bytes);
    return testing::Value([&] { Pack(path).Read("file", "a"); },
                          ThrowsMessage<DecodeError>(HasSubstr("test.pack is damaged")));
  };
  // The same check has to let the intact pack through, or the refusals below would prove nothing.
  EXPECT_FALSE(refuses(whole));
  // Cuts run from an empty file upwards, while the single flipped bit moves from the last byte
  // towards the front.
  for (size_t at = 0; at < whole.size(); at += 5) {
    EXPECT_TRUE(refuses({whole.begin(), whole.begin() + at})) << at;
    Bytes altered = whole;
    altered[whole.size() - 1 - at] ^= 1;
    EXPECT_TRUE(refuses(altered)) << at;
  }
}

TEST_F(PackTest, AShortNamePrefersItsOwnPackAndIsOtherwiseAmbiguous) {
  AddPack("farm", {File("art/sky", "blue")});
  AddPack("night", {File("sky", "black")});
  AddPack("moon", {File("dust", "grey")}, false);
  // A short name matches the end of art/sky. Asked from farm it finds farm's own; asked from
  // nowhere it fits two packs and the error names both.
  EXPECT_EQ(Text("sky", "farm"), "blue");
  EXPECT_EQ(Text("night/sky", "farm"), "black");
  EXPECT_EQ(Assets::Load<FileAsset>("art/sky"), Assets::Load<FileAsset>("farm/art/sky"));
  EXPECT_THAT([] { Text("sky"); },
              ThrowsMessage<AssetError>(HasSubstr("farm/art/sky or night/sky")));
  // The moon pack does lie in the data folder, yet a pack that is not shipped is not looked for
  // there.
  EXPECT_THAT([] { Text("dust"); }, ThrowsMessage<AssetError>(HasSubstr("not been downloaded")));
  // Tried instead, each of those gives none, quietly.
  EXPECT_EQ(Assets::TryLoad<FileAsset>("art/sky"), Assets::Load<FileAsset>("art/sky"));
  for (const char* name : {"sky", "dust", "mist"}) {
    EXPECT_FALSE(Assets::TryLoad<FileAsset>(name)) << name;
  }
}

// A pack that came with the app is opened once for the run, however many frames its assets are
// read over; a downloaded one is let go of between frames, so that deleting it frees its file.
TEST_F(PackTest, APackThatCameWithTheAppStaysOpenAndADownloadedOneIsLetGo) {
  AddPack("farm", {File("cow", "moo"), File("hen", "cluck")});
  Path cache = DataFolder() / "cache";
  std::filesystem::create_directories(cache);
  Assets::SetCacheFolder(cache);
  std::vector<PackEntry> moon = {File("dust", "grey"), File("rock", "white")};
  ReplaceFile(cache / "moon.pack", Pack::Encode(moon));
  Assets::AddCatalog("moon", {{{.name = "moon",
                                .file = "moon.pack",
                                .shipped = false,
                                .entries = {{"file", {"dust", "rock"}}}}}});
  EXPECT_EQ(Text("cow"), "moo");
  EXPECT_EQ(Text("dust"), "grey");
  // Frames must pass here, since the downloaded pack is let go of between them. Then both files
  // are deleted, and hen and rock are read for the first time, so no asset loaded earlier can
  // stand in for them.
  Step(2);
  std::filesystem::remove(DataFolder() / "farm.pack");
  std::filesystem::remove(cache / "moon.pack");
  EXPECT_EQ(Text("hen"), "cluck");
  EXPECT_THAT([] { Text("rock"); }, ThrowsMessage<AssetError>(HasSubstr("not been downloaded")));
}

// A game and a fixture that plays its pieces before it both lead its scene's key somewhere.
TEST_F(PackTest, AnAliasOfTwoPacksLeadsToTheLaterOrThePreferredOne) {
  AddPack("boats", {File("Row", "the boats' row")}, true, {{"Scenes/Row", "Row"}});
  AddPack("vehicles", {File("Shared", "the fixture's row")}, true, {{"Scenes/Row", "Shared"}});
  EXPECT_EQ(Text("Scenes/Row"), "the fixture's row");
  Assets::PreferAliasesOf("boats");
  EXPECT_EQ(Text("Scenes/Row"), "the boats' row");
  Assets::PreferAliasesOf("");
}

// Turns YAML into the JSON text that a pack holds, and replaces the "file" kind set by File.
PackEntry Entry(std::string_view kind, std::string name, const char* yaml) {
  PackEntry entry = File(std::move(name), Json::ParseYaml(yaml).Dump());
  entry.kind = kind;
  return entry;
}

TEST_F(PackTest, ScenesLoadByKeyNameOrNumberInPlaceOfOthersOrBesideThem) {
  PackEntry shore = Entry(SceneDocument::Kind, "Shore", "[{name: Sand}]");
  shore.meta = Json::ParseYaml("{index: 90}");
  // The number 90 is tied to the scene twice: the alias leads from the number's key to Shore, and
  // the entry's meta carries the index.
  AddPack("isles", {shore, Entry(SceneDocument::Kind, "Island", "[{name: Palm}]")}, true,
          {{Scenes::KeyOfIndex(90), "Shore"}});
  auto loaded = [] {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& root : Scenes::Roots()) names.push_back(root->Name());
    return names;
  };

  SceneLoad byNumber = Scenes::Load(90);
  // Loading is not finished within the call, so a test has to await the completion before it looks
  // at the scene.
  EXPECT_FALSE(byNumber.IsDone());
  EXPECT_EQ(Await(byNumber.Completion())->Index(), 90);
  // An additive load leaves Shore active and its objects in place; the plain load further down
  // removes both scenes' objects before Sand is back alone.
  Await(Scenes::Load("Island", LoadMode::Additive).Completion());
  EXPECT_THAT(loaded(), testing::ElementsAre("Sand", "Palm"));
  EXPECT_EQ(Scenes::Active().Name(), "Shore");

  SceneLoad byKey = Scenes::Load("isles/Shore");
  EXPECT_LT(byKey.Progress(), 1);
  Await(byKey.Completion());
  EXPECT_EQ(byKey.Progress(), 1);
  EXPECT_THAT(loaded(), testing::ElementsAre("Sand"));
  EXPECT_FALSE(Scenes::Find("Island"));
}

TEST_F(PackTest, NestedTemplatesResolveTheirOwnPathsAndTakeOverrides) {
  auto asTemplate = [](std::string name, const char* yaml) {
    return Entry(Template::Kind, std::move(name), yaml);
  };
  // The override's path, Cap, is relative to the nested Wheel and not to Car. It changes the scale
  // alone, so the cap keeps its position and the point (1, 0, 0) lands at 1 + 2 * 1 = 3.
  AddPack("toys",
          {asTemplate("Wheel", "{tag: Round, children: [{name: Cap, position: [1, 0]}]}"),
           asTemplate("Car", "children: [{template: Wheel, overrides: {Cap: {scale: 2}}}]")});
  Ref<SceneObject> cap = Instantiate("Car")->Find("Wheel/Cap");
  EXPECT_EQ(cap->Path(), "/Car(Clone)/Wheel/Cap");
  EXPECT_EQ(cap->Parent()->Tag(), "Round");
  EXPECT_EQ(cap->TransformPoint({1, 0, 0}), Vec3(3, 0, 0));
}

struct RacePace : ConfigAsset {
  float speed = 1;
  ENGINE_TYPE(RacePace, ConfigAsset, Fields(speed));
};

// The field takes either the name of an asset, which is shared, or an object written in place,
// which belongs to its holder.
struct RaceRunner : Component {
  std::shared_ptr<RacePace> pace;
  ENGINE_COMPONENT(RaceRunner, Component, Fields(pace));
};

TEST_F(PackTest, AConfigurationAssetIsOneMutableInstanceForAllWhoNameIt) {
  AddPack("race", {Entry(ConfigAsset::Kind, "Fast", "{type: RacePace, speed: 3}"),
                   Entry(Template::Kind, "Hare", "components: [RaceRunner: {pace: Fast}]")});
  LoadYaml(R"(
    - {name: Tortoise, components: [RaceRunner: {pace: race/Fast}]}
    - {name: Snail, components: [RaceRunner: {pace: {type: RacePace, speed: 0.5}}]})");
  // A change through this reference must be seen by everyone who names the asset, whether as Fast
  // from within the pack or as race/Fast from outside, and by copies of copies. Snail's pace is
  // written in place and keeps its 0.5.
  RacePace& pace = *Get<RaceRunner>("Tortoise").pace;
  EXPECT_EQ(pace.speed, 3);
  pace.speed = 4;
  Ref<SceneObject> hare = Instantiate("race/Hare");
  Ref<SceneObject> snail = Instantiate(Get("Snail"));
  for (const Ref<SceneObject>& runner : {hare, Instantiate(hare)})
    EXPECT_EQ(runner->GetComponent<RaceRunner>()->pace.get(), &pace) << runner->Name();
  EXPECT_EQ(Assets::Load<RacePace>("race/Fast").get(), &pace);
  EXPECT_EQ(snail->GetComponent<RaceRunner>()->pace->speed, 0.5f);
}

}  // namespace
