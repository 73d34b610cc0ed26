#include "tools/pack/Packer.h"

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

class PackerTest : public EngineTest {
 protected:
  PackerTest() { Write("palette.yaml", "leaf: '#00ff00'"); }

  void Write(const Path& file, std::string_view text) {
    ReplaceFile(_sources / file, AsBytes(text));
  }

  // Builds the sources into the data folder, or `sources` into `out` with the data folder's packs.
  tools::PackReport BuildReport(const Path& sources = {}, const Path& out = {}) {
    Restart();
    tools::MediaSettings media{Path(CACHE_DIR) / "media", Path(CACHE_DIR) / "illustrations",
                               _sources / "palette.yaml"};
    if (sources.empty()) return tools::BuildPacks({_sources.Location(), DataFolder(), {}, media});
    return tools::BuildPacks({sources, out, {DataFolder()}, media});
  }
  std::vector<std::string> Build() { return BuildReport().mistakes; }

  Catalog BuiltCatalog() { return Catalog::Parse(ReadTextFile(DataFolder() / "catalog_1.0.json")); }

 private:
  TemporaryFolder _sources;
};

TEST_F(PackerTest, NamesTheFileLineAndNearestNameOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"sprite: 'picture:red-aple'", "unknown picture 'red-aple'; did you mean 'red-apple'?"},
      {"sprite: 'picture:gaer'", "unknown picture 'gaer'; did you mean 'gear'?"},
      {"sprite: trea", "unknown sprite 'trea'; did you mean 'tree'?"},
      {"color: $laef", "unknown colour 'laef'; did you mean 'leaf'?"},
      {"colour: $leaf", "SpriteRenderer has no field 'colour'; did you mean 'color'?"},
  };
  Write("farm/tree.svg", R"(<svg viewBox="0 0 8 8"><circle r="8" fill="$leaf"/></svg>)");
  for (auto [field, message] : cases) {
    Write("farm/Yard.scene.yaml",
          fmt::format("- name: Tree\n  components:\n    - SpriteRenderer:\n        {}", field));
    EXPECT_THAT(Build(), ElementsAre(EndsWith(fmt::format("farm/Yard.scene.yaml:4: {}", message))));
  }
  EXPECT_FALSE(exists(DataFolder() / "catalog_1.0.json"));
}

TEST_F(PackerTest, RefusesATextMapWithAKeyThatIsNoLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"{en: Hello, friend!}", "'friend!' is no language: a text that holds a comma wants quotes"},
      {"{en: Hello, dee: Hallo}", "'dee' is no language; did you mean 'de'?"},
      {"{en: [Hello]}", "the 'en' text is not a string"},
  };
  for (auto [texts, message] : cases) {
    Write("farm/farm.terms.yaml", fmt::format("bye: {{en: Bye}}\nhello: {}\n", texts));
    EXPECT_THAT(Build(),
                ElementsAre(HasSubstr(fmt::format("farm/farm.terms.yaml:2: {}", message))));
  }
  Write("farm/farm.terms.yaml", "hello: {en: \"Hello, friend!\", de: Hallo}\n");
  EXPECT_THAT(Build(), IsEmpty());
}

TEST_F(PackerTest, FindsDependenciesAndReplacesOnlyThePackThatChanged) {
  Write("farm/Yard.scene.yaml", "[{template: Tractor}]");
  Write("shed/Tractor.template.yaml", "tag: Red");
  ASSERT_THAT(Build(), IsEmpty());
  Catalog before = BuiltCatalog();
  EXPECT_THAT(before.packs[0].dependencies, ElementsAre("shed"));

  Write("shed/Tractor.template.yaml", "tag: Blue");
  ASSERT_THAT(Build(), IsEmpty());
  Catalog after = BuiltCatalog();
  EXPECT_EQ(after.packs[0].file, before.packs[0].file);
  EXPECT_FALSE(exists(DataFolder() / before.packs[1].file));
  EXPECT_EQ(Sha256(ReadFile(DataFolder() / after.packs[1].file)), after.packs[1].sha256);

  Write("farm/pack.yaml", "shipped: true");
  EXPECT_THAT(Build(), ElementsAre(EndsWith("it is shipped, but needs 'shed', which is not")));
}

TEST_F(PackerTest, ListsTheComponentTypesThatNoSceneOrTemplateHolds) {
  Write("farm/Yard.scene.yaml", "[{template: Lamp}, {components: [Camera]}]");
  Write("farm/Lamp.template.yaml", "components: [SpriteRenderer]");
  tools::PackReport report = BuildReport();
  ASSERT_THAT(report.mistakes, IsEmpty());
  auto named = [&](std::string_view name) {
    return std::ranges::count_if(report.unusedComponents, [&](const std::string& each) {
      return each == name || each.ends_with(fmt::format("::{}", name));
    });
  };
  EXPECT_EQ(named("UnplacedLamp"), 1);
  EXPECT_EQ(named("SpriteRenderer"), 0);
  EXPECT_EQ(named("Camera"), 0);
  EXPECT_TRUE(std::ranges::is_sorted(report.unusedComponents));
}

TEST_F(PackerTest, RefusesAPackNamedLikeOneThatItIsBuiltWith) {
  Write("farm/Yard.scene.yaml", "[{components: [Camera]}]");
  ASSERT_THAT(Build(), IsEmpty());
  const std::string built = (DataFolder() / BuiltCatalog().packs[0].file).string();

  TemporaryFolder tests, out;
  ReplaceFile(tests / "farm/Test.scene.yaml", AsBytes("[{components: [Camera]}]"));
  ReplaceFile(tests / "barn/Test.scene.yaml", AsBytes("[{components: [Camera]}]"));
  EXPECT_THAT(BuildReport(tests.Location(), out.Location()).mistakes,
              ElementsAre(AllOf(StartsWith((tests / "farm").string() + ": "), HasSubstr(built))));
  EXPECT_FALSE(exists(out / "catalog_1.0.json"));

  std::filesystem::remove_all(tests / "farm");
  EXPECT_THAT(BuildReport(tests.Location(), out.Location()).mistakes, IsEmpty());
}

}  // namespace
