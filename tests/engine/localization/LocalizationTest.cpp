/*
 * Checks the choice of language, the lookup of terms and the labels that show them. Terms come
 * from YAML entries in packs, which can be added while running. A lookup tries the language asked
 * for, then English, then gives back the term itself, and labels follow each change of language.
 */
#include "engine/localization/Localization.h"

#include "engine/device/Device.h"
#include "engine/localization/Localize.h"
#include "engine/text/WorldText.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // Set before the first lookup, so that the language of the machine running the tests plays no
    // part.
    Device::Info().language = "en";
    AddPack("menu", R"(
      refuse: {en: No, de: Nein, ru: Нет}
      delete: {en: "Delete {0} and {1}? {2} {x", de: "{1} und {0} löschen?"})");
  }

  // Makes a pack with a single terms file and a catalog that lists it as shipped, so nothing has
  // to be downloaded. The name serves as file name and catalog name, so it must be new each time.
  void AddPack(const std::string& name, std::string_view terms) {
    const std::string entry = "texts/all.terms.yaml", kind(FileAsset::Kind);
    ReplaceFile(DataFolder() / name,
                Pack::Encode({{entry, kind, {}, Bytes(terms.begin(), terms.end())}}));
    PackInfo pack{.name = name, .file = name, .shipped = true, .entries = {{kind, {entry}}}};
    Assets::AddCatalog(name, {{pack}}, DataFolder());
  }
};

TEST_F(LocalizationTest, SwitchesByNameOrCodeAndTellsOnlyOfRealChanges) {
  std::vector<std::string> changes;
  Localization::LanguageChanged().Add(this, [&] {
    changes.push_back(Localization::CurrentLanguage() + " " + Localization::CurrentLanguageCode());
  });
  for (auto language :
       {"en", "German", "de_AT", "Klingon", "", "ar", "PT-br", "Swedish (Finland)"}) {
    Localization::SetLanguage(language);
  }
  // Three of the eight count. English is already current, "de_AT" is German again, and unknown or
  // empty names are ignored, as is Arabic while no pack brings it. Letter case and region do not
  // matter.
  EXPECT_THAT(changes, ElementsAre("German de", "Portuguese pt", "Swedish sv"));
}

TEST_F(LocalizationTest, StartsInTheDevicesLanguageUntilOneIsChosen) {
  auto startOn = [this](std::string deviceLanguage) {
    Restart();
    Device::Info().language = deviceLanguage;
    return Localization::CurrentLanguageCode();
  };
  // Finnish is not available, so English steps in. A language chosen by the player outlives the
  // restart and outweighs the device's.
  EXPECT_EQ(startOn("fi"), "en");
  EXPECT_EQ(startOn("nl"), "nl");
  Localization::SetLanguage("Italian");
  EXPECT_EQ(startOn("nl"), "it");
}

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheTerm) {
  Localization::SetLanguage("ru");
  EXPECT_EQ(Localization::Translate("refuse"), "Нет");
  EXPECT_EQ(Localization::Translate("refuse", "German"), "Nein");
  EXPECT_EQ(Localization::Translate("refuse", "French"), "No");
  // An inserted "{1}" is not filled in again, and a number without an argument or a brace without
  // an end stays as written.
  EXPECT_EQ(Localization::Format("delete", {"{1}", "b"}), "Delete {1} and b? {2} {x");
  EXPECT_FALSE(Localization::Find("lost"));
  EXPECT_EQ(Localization::Translate("lost"), "lost");
  EXPECT_THAT(LogText(), HasSubstr("'lost'"));
}

TEST_F(LocalizationTest, TakesInLaterPacksAndSurvivesAFaultyOne) {
  EXPECT_FALSE(Localization::HasLanguage("Arabic"));
  // The term holds plain text where a list of languages is expected. That error is reported, and
  // the next pack is still read.
  AddPack("broken", "title: Just a text");
  AddPack("tales", "fox: {en: Fox, ar: ثعلب}");
  Localization::SetLanguage("Arabic");
  EXPECT_TRUE(Localization::IsRightToLeft());
  EXPECT_EQ(Localization::Translate("fox"), "ثعلب");
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("broken/texts/all.terms.yaml")));
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAndCatchesUpWhenShownAgain) {
  LoadYaml("- {name: Label, components: [Localize: {term: refuse}, WorldText]}");
  WorldText& label = Get<WorldText>("Label");
  EXPECT_EQ(label.GetText(), "No");
  Localization::SetLanguage("ru");
  EXPECT_EQ(label.GetText(), "Нет");

  // A hidden label misses the change and has to fetch its text when it is shown.
  label.Object().SetActive(false);
  Localization::SetLanguage("de");
  label.Object().SetActive(true);
  EXPECT_EQ(label.GetText(), "Nein");

  Get<Localize>("Label").SetTerm("delete");
  Get<Localize>("Label").SetArguments({"A", "B"});
  EXPECT_EQ(label.GetText(), "B und A löschen?");
}

}  // namespace
