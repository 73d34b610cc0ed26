#include "content/items/ColoringGamePlatform.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

using namespace Common::ContentPackDownload;

namespace {

struct Sections : Component, IColoringMainScroll {
  void TapToPlatform(int id) override { opened.push_back(id); }
  std::vector<int> opened;

  ENGINE_COMPONENT(Sections, Component);
};

using ColoringPlatformTest = EngineTest;

TEST_F(ColoringPlatformTest, OneTapCentresASectionAndTheNextOpensIt) {
  LoadYaml(R"(
- name: Row
  components:
    - Sections
    - ScrollInput
    - BaseScrollConfiguration: {countObjectsCreatedBeforeCurrent: 0}
    - Scroll.Scroll: {scrollConfiguration: ., scrollInput: ., rootTransform: .}
  children:
    - name: Ocean
      components: &section
        - CircleCollider
        - ColoringGamePlatform: {isLocal: true, collider: ., coloringMainScroll: ..}
    - {name: Toys, components: *section}
)");
  Get<ColoringGamePlatform>("Toys").OnClick();
  EXPECT_FALSE(Get<VelmoCore::Scroll::ScrollInput>("Row").IsEnabled());
  RunFor(0.6f);
  EXPECT_TRUE(Get<VelmoCore::Scroll::ScrollInput>("Row").IsEnabled());
  EXPECT_THAT(Get<Sections>("Row").opened, testing::IsEmpty());

  Get<ColoringGamePlatform>("Toys").OnClick();
  EXPECT_THAT(Get<Sections>("Row").opened, testing::ElementsAre(1));
  EXPECT_EQ(UserPreferences::ColoringMenuScrollCurrentId, 1);
}

}  // namespace
