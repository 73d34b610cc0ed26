/*
 * Builds small packs from YAML and SVG sources and checks the mistakes reported, the catalog and
 * the documents inside the packs. A test writes its sources with Write, runs Build or BuildReport,
 * and reads the result back through BuiltCatalog, BuiltPack and BuiltDocument, which need an
 * earlier build without mistakes because they start from the catalog file. The first folder in a
 * source path is the name of its pack. Sources stay in `_sources` from one build to the next
 * within a test, so a loop must overwrite or remove what its last round left.
 */
#include "tools/pack/Packer.h"

#include "engine/scene/PackStep.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Held by no scene.
struct UnplacedLamp : Component {
  ENGINE_COMPONENT(UnplacedLamp, Component);
};

// Counts its object's children when its pack is made.
struct ChildCounter : Component, IPackStep {
  // Declared in Fields below, so a template can also set it; Prepare overwrites such a value.
  int children = 0;

  // Returns this component with the name of the field it changed, which tells the packer what to
  // write into the built template. The string must stay the same as the name in Fields.
  std::vector<Change> Prepare() override {
    children = static_cast<int>(Object().Children().size());
    return {{this, {"children"}}};
  }

  ENGINE_COMPONENT(ChildCounter, Component, Fields(children));
};

// GoogleTest makes a new fixture for each test, so each starts with a source folder that holds
// nothing but the palette.
class PackerTest : public EngineTest {
 protected:
  // The one colour that `$leaf` can name in these tests, and the nearest name offered for a
  // misspelt one.
  PackerTest() { Write("palette.yaml", "leaf: '#00ff00'"); }

  // The path is relative to the source folder. Writing to the same path again replaces the old
  // text, which the loops over cases rely on.
  void Write(const Path& file, std::string_view text) {
    ReplaceFile(_sources / file, AsBytes(text));
  }

  // Builds the sources into the data folder, or `sources` into `out` with the data folder's packs.
  tools::PackReport BuildReport(const Path& sources = {}, const Path& out = {}) {
    // Tests build several times in one process, so each build begins with a restart.
    Restart();
    tools::MediaSettings media{Path(CACHE_DIR) / "media", Path(CACHE_DIR) / "illustrations",
                               _sources / "palette.yaml"};
    // Without `sources` there are no packs to build upon; with them, the data folder's packs are
    // passed as the ones already built, so a test must have filled that folder by an earlier
    // build.
    if (sources.empty()) return tools::BuildPacks({_sources.Location(), DataFolder(), {}, media});
    return tools::BuildPacks({sources, out, {DataFolder()}, media});
  }
  std::vector<std::string> Build() { return BuildReport().mistakes; }

  // Parsed from the file at each call, so a catalog kept from before a second build still
  // describes the first one.
  Catalog BuiltCatalog() { return Catalog::Parse(ReadTextFile(DataFolder() / "catalog_1.0.json")); }
  // Throws for a missing name, so a test stops with that name instead of going on with an empty
  // PackInfo.
  PackInfo BuiltPack(std::string_view name) {
    for (const PackInfo& pack : BuiltCatalog().packs) {
      if (pack.name == name) return pack;
    }
    throw std::runtime_error(fmt::format("no pack '{}' was built", name));
  }
  // A document as the app reads it.
  Json BuiltDocument(std::string_view pack, const std::string& kind, const std::string& name) {
    // The catalog gives the file name of the pack, since that name changes with the contents and
    // can't be written into a test.
    return Json::Parse(AsText(Pack(DataFolder() / BuiltPack(pack).file).Read(kind, name)));
  }

 protected:
  TemporaryFolder _sources;
};

// Each wrong name is close to one that exists, so the message must offer the right one. The sprite
// and picture names are looked up in different sets: 'trea' finds the pack's own 'tree', while
// 'gaer' finds the picture 'gear'.
TEST_F(PackerTest, NamesTheFileLineAndNearestNameOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"sprite: 'picture:red-aple'", "unknown picture 'red-aple'; did you mean 'red-apple'?"},
      {"sprite: 'picture:gaer'", "unknown picture 'gaer'; did you mean 'gear'?"},
      {"sprite: trea", "unknown sprite 'trea'; did you mean 'tree'?"},
      {"color: $laef", "unknown colour 'laef'; did you mean 'leaf'?"},
      {"colour: $leaf", "SpriteRenderer has no field 'colour'; did you mean 'color'?"},
  };
  // Gives the pack a sprite called 'tree' for 'trea' to be near to, and uses the palette's colour
  // properly so that it adds no mistake of its own.
  Write("farm/tree.svg", R"(<svg viewBox="0 0 8 8"><circle r="8" fill="$leaf"/></svg>)");
  for (auto [field, message] : cases) {
    // The field lands on the fourth line of the scene, which is the line the message must name.
    Write("farm/Yard.scene.yaml",
          fmt::format("- name: Tree\n  components:\n    - SpriteRenderer:\n        {}", field));
    // ElementsAre with one matcher also demands that there is exactly one mistake, so a wrong name
    // may not set off further messages.
    EXPECT_THAT(Build(), ElementsAre(EndsWith(fmt::format("farm/Yard.scene.yaml:4: {}", message))));
  }
  // No build in this test succeeded, so no catalog may have been written.
  EXPECT_FALSE(exists(DataFolder() / "catalog_1.0.json"));
}

// 'MainCamra' is near a known tag and gets a suggestion, while 'Roof' is near none and gets just
// the refusal. The ranges are tried on both kinds of limit: 1.5 lies above a range of 0 to 1, and
// -3 below one that has a lower end alone.
TEST_F(PackerTest, RefusesUndeclaredLayersAndTagsAndNumbersOutOfTheirRange) {
  const std::pair<const char*, const char*> cases[] = {
      {"layer: Stickerz",
       "no layer is called 'Stickerz'; did you mean 'Stickers'? (the layers are declared in "
       "src/engine/scene/Layers.cpp)"},
      {"tag: MainCamra",
       "no code and no pack declares the tag 'MainCamra'; did you mean 'MainCamera'?"},
      {"tag: Roof", "no code and no pack declares the tag 'Roof'"},
      {"components: [AudioSource: {volume: 1.5}]",
       "AudioSource's 'volume' is 1.5, but it is from 0 to 1"},
      {"components: [ParticleSystem: {seconds: -3}]",
       "ParticleSystem's 'seconds' is -3, but it is at least 0"},
      {"components: [SpriteRenderer: {sortingLayer: Backgrund}]",
       "no sorting layer is called 'Backgrund'; did you mean 'Background'? (the sorting layers, "
       "declared in src/engine/render/Sorting.h, are Background, Default, Middle_1, "},
      {"components: [SpriteMask: {front: {layer: Popups, order: 2}}]",
       "no sorting layer is called 'Popups'; did you mean 'Popup'?"},
  };
  for (auto [line, message] : cases) {
    // The second line holds the case, at the indentation of a key of Tree.
    Write("farm/Yard.scene.yaml", fmt::format("- name: Tree\n  {}", line));
    EXPECT_THAT(Build(),
                ElementsAre(AllOf(HasSubstr("farm/Yard.scene.yaml:2: "), HasSubstr(message))))
        << line;
  }
  // Told where it is written, and with every layer there is.
  Write("farm/Yard.scene.yaml",
        "- name: Tree\n  children:\n    - name: Leaf\n"
        "      components: [SortingGroup: {sortingLayer: Interfase}]\n");
  // The wrong layer stands in a child, four lines down, and the line told is the child's, not that
  // of the root object. The end of the message shows that the list of layers is not cut short.
  EXPECT_THAT(Build(), ElementsAre(AllOf(HasSubstr("farm/Yard.scene.yaml:4: no sorting layer is "
                                                   "called 'Interfase'; did you mean 'Interface'?"),
                                         EndsWith("Interface, Popup, Overlay)"))));
  // The same tag was refused above; once the pack declares it, the scene may use it.
  Write("farm/pack.yaml", "tags: [Roof]");
  Write("farm/Yard.scene.yaml", "[{tag: Roof, layer: IgnoreRaycast, components: [Camera]}]");
  EXPECT_THAT(Build(), IsEmpty());
}

// In a YAML flow map a comma ends the value, so `{en: Hello, friend!}` reads as the text 'Hello'
// and a second key 'friend!'. The packer must explain this by the missing quotes, whereas 'dee' is
// near a real language and gets a suggestion.
TEST_F(PackerTest, RefusesATextMapWithAKeyThatIsNoLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"{en: Hello, friend!}", "'friend!' is no language: a text that holds a comma wants quotes"},
      {"{en: Hello, dee: Hallo}", "'dee' is no language; did you mean 'de'?"},
      {"{en: [Hello]}", "the 'en' text is not a string"},
  };
  for (auto [texts, message] : cases) {
    Write("farm/farm.yaml", fmt::format("bye: {{en: Bye}}\nhello: {}\n", texts));
    EXPECT_THAT(Build(), ElementsAre(HasSubstr(fmt::format("farm/farm.yaml:2: {}", message))));
  }
  // With quotes the comma belongs to the text, and the same words are accepted.
  Write("farm/farm.yaml", "hello: {en: \"Hello, friend!\", de: Hallo}\n");
  EXPECT_THAT(Build(), IsEmpty());
}

// A term of a terms file is shown to parents in each of the nine languages they may choose.
TEST_F(PackerTest, RefusesATermWithoutATextInOneOfTheNineLanguages) {
  const std::string nine =
      "en: Bye, ru: Пока, de: Tschüss, es: Adiós, it: Ciao, pt: Adeus, "
      "fr: Salut, nl: Doei, sv: Hej då";
  // Of the three braces on each side, two make one literal brace and the third belongs to the
  // placeholder, which gives `bye: {en: Bye, ru: ...}`. The term 'bye' is complete, so the one
  // mistake is about 'hello'.
  Write("farm/farm.terms.yaml",
        fmt::format("bye: {{{}}}\nhello: {{en: Hello, de: Hallo}}\n", nine));
  EXPECT_THAT(Build(), ElementsAre(AllOf(HasSubstr("farm/farm.terms.yaml:2: the term 'hello' has "
                                                   "no text in Russian (ru), Spanish (es)"),
                                         HasSubstr("Swedish (sv)"))));
  // A language beyond the nine, here ko, is allowed as long as none of the nine is missing.
  Write("farm/farm.terms.yaml", fmt::format("bye: {{{}}}\nhello: {{{}, ko: 안녕}}\n", nine, nine));
  EXPECT_THAT(Build(), IsEmpty());
}

// The farm's scene places a template that lies in the shed, so the farm needs the shed. The
// catalog lists farm first and shed second, which is why the test can use the indexes 0 and 1.
TEST_F(PackerTest, FindsDependenciesAndReplacesOnlyThePackThatChanged) {
  Write("farm/Yard.scene.yaml", "[{template: Tractor}]");
  Write("shed/Tractor.template.yaml", "name: Red");
  ASSERT_THAT(Build(), IsEmpty());
  Catalog before = BuiltCatalog();
  EXPECT_THAT(before.packs[0].dependencies, ElementsAre("shed"));

  // Changes the shed alone. The farm names the template without holding its contents, so its pack
  // must keep its file.
  Write("shed/Tractor.template.yaml", "name: Blue");
  ASSERT_THAT(Build(), IsEmpty());
  Catalog after = BuiltCatalog();
  EXPECT_EQ(after.packs[0].file, before.packs[0].file);
  // The shed's new contents go into a file of another name, and the old file must be gone from the
  // data folder.
  EXPECT_FALSE(exists(DataFolder() / before.packs[1].file));
  EXPECT_EQ(Sha256(ReadFile(DataFolder() / after.packs[1].file)), after.packs[1].sha256);

  // A shipped pack may not depend on one that isn't shipped. The shed has no pack.yaml, so it does
  // not count as shipped.
  Write("farm/pack.yaml", "shipped: true");
  EXPECT_THAT(Build(), ElementsAre(EndsWith("it is shipped, but needs 'shed', which is not")));
}

// SpriteRenderer is held by a template and Camera by a scene, so both ways of using a type must
// keep it off the list.
TEST_F(PackerTest, ListsTheComponentTypesThatNoSceneOrTemplateHolds) {
  Write("farm/Yard.scene.yaml", "[{template: Lamp}, {components: [Camera]}]");
  Write("farm/Lamp.template.yaml", "components: [SpriteRenderer]");
  tools::PackReport report = BuildReport();
  ASSERT_THAT(report.mistakes, IsEmpty());
  // Counts a type whether the report gives its bare name or one qualified by a namespace. Asking
  // for '::' before the name keeps a longer name with the same ending from matching.
  auto named = [&](std::string_view name) {
    return std::ranges::count_if(report.unusedComponents, [&](const std::string& each) {
      return each == name || each.ends_with(fmt::format("::{}", name));
    });
  };
  // A count of one also shows that the type isn't listed twice.
  EXPECT_EQ(named("UnplacedLamp"), 1);
  EXPECT_EQ(named("SpriteRenderer"), 0);
  EXPECT_EQ(named("Camera"), 0);
  EXPECT_TRUE(std::ranges::is_sorted(report.unusedComponents));
}

// A file under `cars/into/menu/` becomes part of the pack 'menu' at the rest of its path, so
// `ring/Cars` is a template of the menu. A `gather` entry is replaced by one entry for each
// template that joins the named ring, sorted by the number under `gathered`: Boats has 10 and
// comes before Cars with 20, though Cars is written first here.
TEST_F(PackerTest, GathersWhatOtherPacksLendInTheOrderOfTheirNumbers) {
  Write("menu/pack.yaml", "shipped: true");
  // Nothing joins 'signs': it gathers nothing.
  Write("menu/Ring.template.yaml", "children: [{name: Hub}, {gather: ring}, {gather: signs}]");
  // With `as`, each gathered template fills in a pattern instead of being placed. `{name}` is the
  // name written in the template and `{template}` its path in the pack, so Boats gives
  // 'Sign.Platform.Boats' with a child 'ring/Boats'.
  Write("menu/Menu.scene.yaml",
        "[{template: Ring}, {gather: ring, as: {name: 'Sign.{name}', children: [name: "
        "'{template}']}}]");
  Write("cars/Cars.scene.yaml", "[{components: [Camera]}]");
  Write("cars/into/menu/ring/Cars.template.yaml",
        "{name: Platform.Cars, gathered: {ring: 20}, components: [SpriteRenderer: {sprite: "
        "islands/cars}]}");
  Write("cars/into/menu/islands/cars.svg", R"(<svg viewBox="0 0 8 8"><circle r="8"/></svg>)");
  Write("boats/into/menu/ring/Boats.template.yaml", "{name: Platform.Boats, gathered: {ring: 10}}");
  ASSERT_THAT(Build(), IsEmpty());

  // The gathered entries take the place of the `gather` entry, after Hub, and the empty 'signs'
  // leaves nothing behind.
  EXPECT_EQ(BuiltDocument("menu", "template", "Ring")["children"].Dump(),
            R"([{"name":"Hub"},{"template":"ring/Boats"},{"template":"ring/Cars"}])");
  EXPECT_EQ(
      BuiltDocument("menu", "scene", "Menu").Dump(),
      R"([{"template":"Ring"},{"name":"Sign.Platform.Boats","children":[{"name":"ring/Boats"}]},)"
      R"({"name":"Sign.Platform.Cars","children":[{"name":"ring/Cars"}]}])");
  // `gathered` serves the build and is taken out of the document that the app reads.
  EXPECT_EQ(BuiltDocument("menu", "template", "ring/Cars")["gathered"], Json());
  // Lent files count as the menu's own and not as the lender's, so the menu needs neither cars nor
  // boats. That is what lets it be shipped while they aren't.
  PackInfo menu = BuiltPack("menu"), cars = BuiltPack("cars");
  EXPECT_THAT(menu.entries["sprite"], ElementsAre("islands/cars"));
  EXPECT_THAT(menu.dependencies, IsEmpty());
  EXPECT_THAT(cars.entries["template"], IsEmpty());
  EXPECT_THAT(cars.entries["sprite"], IsEmpty());
}

// Each case changes one file of a set that builds without mistakes, so the one message must come
// from that change.
TEST_F(PackerTest, NamesTheMistakesOfLendingAndGathering) {
  const struct {
    const char *file, *text, *message;
  } cases[] = {
      {"cars/into/menu/rides/Cars.template.yaml", "\n{name: CarsRide, gathered: {rides: 20}}",
       "cars/into/menu/rides/Cars.template.yaml:2: nothing in the pack 'menu' gathers 'rides'"},
      {"menu/Ring.template.yaml", "children: [{gather: rign}]",
       "cars/into/menu/ring/Cars.template.yaml:1: nothing in the pack 'menu' gathers 'ring'"},
      {"cars/into/menus/ring/Cars.template.yaml", "name: Platform.Cars",
       "cars/into/menus: it lends files to 'menus', which is no other pack here"},
      {"boats/into/menu/ring/Cars.template.yaml", "{name: Platform.Boats, gathered: {ring: 10}}",
       "cars/into/menu/ring/Cars.template.yaml:1: the pack 'menu' has the template 'ring/Cars' "
       "of "},
      {"cars/into/menu/ring/Cars.template.yaml", "{gathered: {ring: first}}",
       "cars/into/menu/ring/Cars.template.yaml:1: expected a whole number, found text"},
  };
  for (auto [file, text, message] : cases) {
    // Written anew in each round because the second case overwrites this file, and the clean-up at
    // the end of the round leaves the menu alone.
    Write("menu/Ring.template.yaml", "children: [{gather: ring}]");
    Write("cars/into/menu/ring/Cars.template.yaml", "{name: Platform.Cars, gathered: {ring: 20}}");
    // Proves that the starting set is right; otherwise a mistake could come from what the round
    // before left.
    ASSERT_THAT(Build(), IsEmpty());
    Write(file, text);
    EXPECT_THAT(Build(), ElementsAre(HasSubstr(message))) << file;
    // Cases add files under new paths, such as `rides` and `menus`, which writing the starting set
    // again would not remove.
    std::filesystem::remove_all(_sources / "boats");
    std::filesystem::remove_all(_sources / "cars");
  }

  // Two games that lend a picture of one name: both files are named.
  const char* picture = R"(<svg viewBox="0 0 8 8"><circle r="8"/></svg>)";
  // The loop's last round left the menu gathering 'ring', so this template is in order and the
  // clash of the two pictures is the one mistake.
  Write("cars/into/menu/ring/Cars.template.yaml", "{name: Platform.Cars, gathered: {ring: 20}}");
  Write("boats/into/menu/islands/sea.svg", picture);
  Write("cars/into/menu/islands/sea.svg", picture);
  // The mistake stands at the file in cars and names the one in boats as the other.
  EXPECT_THAT(Build(), ElementsAre(AllOf(HasSubstr("cars/into/menu/islands/sea.svg:1: "),
                                         HasSubstr("boats/into/menu/islands/sea.svg"))));
}

// What a game lends the menu and the parents' area is held to the names that the packs give, and
// a mistake in it is told at its own file and line, not where the menu or the page gathers it.
TEST_F(PackerTest, RefusesALentDeclarationThatNamesWhatIsNotThereWhereItStands) {
  // Two of the lent files, named here because their paths are also the start of the expected
  // messages: one goes to the parents' downloads, the other is a template that the menu's ring
  // places.
  const std::string row = "cars/into/parents/downloads/Cars.template.yaml";
  const std::string island = "cars/into/menu/islands/Cars.template.yaml";
  const struct {
    std::string file, text, message;
  } cases[] = {
      {row, "{gathered: {downloads: 20}, components: [Localize: {term: parents_game_kite}]}",
       row + ":1: no terms file has the term 'parents_game_kite'"},
      {row,
       "{gathered: {downloads: 20}, components: [SettingsGameItem: {game: {labelReference: crs}}]}",
       row + ":1: no pack is labelled 'crs'; did you mean 'cars'?"},
      {row, "{gathered: {downloads: 10}}", row + ":1: the place 10 of 'downloads' is taken by "},
      {"cars/into/menu/ring/Cars.template.yaml", "{name: Platform.Cars, gathered: {ring: 10}}",
       "cars/into/menu/ring/Cars.template.yaml:1: the place 10 of 'ring' is taken by "},
      {"cars/into/menu/ring/Cars.template.yaml",
       "name: Platform.Cars\ngathered: {ring: 20}\ncomponents: [MenuContentView: {gamesType: "
       "KiteGame}]",
       "cars/into/menu/ring/Cars.template.yaml:3: no GamesType is called 'KiteGame'"},
      {island, "name: Cars\ncomponents:\n  - SpriteRenderer: {colour: $leaf}",
       island + ":3: SpriteRenderer has no field 'colour'"},
  };
  // Boats holds place 10 in both the ring and the downloads and cars holds 20, so moving cars to
  // 10 in either makes a clash.
  for (const auto& [file, text, message] : cases) {
    Write("menu/Ring.template.yaml", "children: [{gather: ring}]");
    Write("parents/Downloads.template.yaml", "children: [{gather: downloads}]");
    Write("boats/into/menu/ring/Boats.template.yaml",
          "{name: Platform.Boats, gathered: {ring: 10}}");
    Write("boats/into/parents/downloads/Boats.template.yaml", "{gathered: {downloads: 10}}");
    // Places the lent island as a child, so a mistake in the island could also be met here; the
    // last case wants it told at the island's own third line.
    Write("cars/into/menu/ring/Cars.template.yaml",
          "{name: Platform.Cars, gathered: {ring: 20}, children: [template: islands/Cars]}");
    Write(island, "name: Cars");
    Write(row, "{gathered: {downloads: 20}}");
    ASSERT_THAT(Build(), IsEmpty());
    Write(file, text);
    EXPECT_THAT(Build(), ElementsAre(HasSubstr(message))) << file << ": " << text;
    // Boats and cars are written afresh in the next round; the menu and the parents' page are
    // overwritten there.
    std::filesystem::remove_all(_sources / "boats");
    std::filesystem::remove_all(_sources / "cars");
  }
}

// A pack built on top of others may not take a name that one of them has. The first build puts
// 'farm' into the data folder, and the second, from other sources into another folder, is given
// that folder's packs.
TEST_F(PackerTest, RefusesAPackNamedLikeOneThatItIsBuiltWith) {
  Write("farm/Yard.scene.yaml", "[{components: [Camera]}]");
  ASSERT_THAT(Build(), IsEmpty());
  const std::string built = (DataFolder() / BuiltCatalog().packs[0].file).string();

  TemporaryFolder tests, out;
  ReplaceFile(tests / "farm/Test.scene.yaml", AsBytes("[{components: [Camera]}]"));
  ReplaceFile(tests / "barn/Test.scene.yaml", AsBytes("[{components: [Camera]}]"));
  // The message starts with the source folder of the new farm and holds the path of the built one,
  // so both sides of the clash can be found. Barn is in order and adds no mistake.
  EXPECT_THAT(BuildReport(tests.Location(), out.Location()).mistakes,
              ElementsAre(AllOf(StartsWith((tests / "farm").string() + ": "), HasSubstr(built))));
  // One refused pack holds back the whole output, barn included.
  EXPECT_FALSE(exists(out / "catalog_1.0.json"));

  // With the clash gone the same sources build, which shows that the name was the reason.
  std::filesystem::remove_all(tests / "farm");
  EXPECT_THAT(BuildReport(tests.Location(), out.Location()).mistakes, IsEmpty());
}

// ChildCounter shows what is written back: Barn has the children A and Loft, so its counter
// becomes 2, and Loft has B, so its counter becomes 1 in place of the 7 in the source.
TEST_F(PackerTest, WritesWhatPackStepsChangeIntoTheirTemplates) {
  Write("shed/Barn.template.yaml", R"(
name: Barn
components: [ChildCounter, UnplacedLamp]
children:
  - {name: A}
  - {name: Loft, components: [UnplacedLamp, {ChildCounter: {children: 7}}], children: [{name: B}]}
)");
  ASSERT_THAT(Build(), IsEmpty());
  Json barn = BuiltDocument("shed", "template", "Barn");
  // The source named ChildCounter without fields; the built document gives it a field.
  EXPECT_EQ(barn["components"].Items()[0]["ChildCounter"]["children"].AsInt(), 2);
  EXPECT_EQ(
      barn["children"].Items()[1]["components"].Items()[1]["ChildCounter"]["children"].AsInt(), 1);
  // Writing the change must leave the rest of the object as it was.
  EXPECT_EQ(barn["children"].Items()[1]["children"].Items()[0]["name"].AsText(), "B");

  // What a nested template holds is that template's to write: in its own document, not in those
  // that place it, whether they name it or not.
  Write("shed/Barn.template.yaml", "name: Barn\nchildren: [{template: Stall}]");
  Write("shed/Stall.template.yaml",
        "name: Stall\ncomponents: [ChildCounter]\nchildren: [{name: C}]");
  Write("shed/Yard.template.yaml", "name: Yard\nchildren: [{template: Stall, name: Big}]");
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_EQ(BuiltDocument("shed", "template", "Stall")["components"]
                .Items()[0]["ChildCounter"]["children"]
                .AsInt(),
            1);
  // The counter is run for the Stall inside Barn and Yard too if they are prepared with their
  // children, but a `components` entry here would override the nested template with a copy of its
  // own value.
  EXPECT_FALSE(BuiltDocument("shed", "template", "Barn")["children"].Items()[0].Find("components"));
  EXPECT_FALSE(BuiltDocument("shed", "template", "Yard")["children"].Items()[0].Find("components"));
}

}  // namespace
