/*
 * Checks the flag on the settings popup, both when the popup opens and when a language is picked
 * in another popup above it. The flag is read as the sprite name of the opened form's Image.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "games/shapes/FormsFixture.h"
#include "games/shapes/ParentsCorner.h"

namespace Shapes {
namespace {

class SettingsTest : public FormsFixture {
 protected:
  void SetUp() override {
    UseBuiltContent();
    LoadForms(R"(
      - name: Templates
        active: false
        children:
          - name: Settings
            components:
              - Canvas
              - Shapes.SettingsPopup:
                  targetIcon: Flag
                  languagesSprite: [flags/English, flags/German, null, flags/Swedish]
            children: [{name: Flag, components: [Image: {sprite: flags/Dutch}]}]
          - name: Languages
            components: [Canvas, Shapes.LanguagesPopup]
      - {name: Popups, components: [Shapes.PopupsContainer]}
      - {name: Input, components: [EventSystem]}
    )");
  }
  // The language outlives a test, so it is reset for the next one.
  void TearDown() override { Localization::SetLanguage("en"); }

  std::string Flag() const {
    // Settings must be open when this is called, since the form and its child are used directly;
    // only a missing sprite has an answer of its own, "none".
    const auto& sprite = manager->Get<PopupForm>("Settings")
                             ->Object()
                             .Find("Flag")
                             ->GetComponent<canvas::Image>()
                             ->GetSprite();
    return sprite ? sprite->Name() : "none";
  }
};

TEST_F(SettingsTest, TheLanguageButtonShowsTheFlagOfTheAppsLanguage) {
  // The language's name is looked for; one without a flag leaves the template's picture.
  for (auto [language, flag] : {std::pair{"fr", "Dutch"}, {"de", "German"}, {"sv", "Swedish"}}) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    ASSERT_TRUE(manager->Activate("Settings"));
    EXPECT_EQ(SettingsPopup::instance.Get(), manager->Get<SettingsPopup>("Settings"));
    // No sprite in the list is for "fr", so the template's Dutch stays. For "sv" the match is the
    // last entry, so the null before it has to be passed over.
    EXPECT_EQ(Flag(), flag);
    manager->Deactivate("Settings");
  }
}

TEST_F(SettingsTest, AChoiceOfLanguageChangesTheFlagOfTheSettingsBelow) {
  Localization::SetLanguage("en");
  manager->Activate("Settings");
  ASSERT_EQ(Flag(), "English");
  // Settings is not reopened and no frame is run, so the new flag has to reach the open form
  // within OnButton.
  manager->Activate<LanguagesPopup>("Languages")->OnButton("de");
  EXPECT_EQ(Flag(), "German");
}

}  // namespace
}  // namespace Shapes
