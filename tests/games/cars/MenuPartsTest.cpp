#include "games/cars/ui/MenuParts.h"

#include <gmock/gmock.h>
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Body.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/Upgrades.h"
#include "games/cars/list/CarListMotion.h"
#include "games/cars/list/ParkedCars.h"
#include "games/cars/scenes/ResourcesManager.h"
#include "shell/services/preferences/UserPreferences.h"

#include "support/EngineTest.h"

namespace {

using namespace Cars;

class MenuPartsTest : public EngineTest {
 protected:
  // A list with two items: one bends by the list's speed, the other by what it is handed.
  void LoadList() {
    LoadYaml(R"(
- name: List
  components: [Canvas, {ScrollView: {vertical: false}}]
- name: Item
  components:
    - Animator: &bend {machine: {parameters: {IsMoved: bool, Bend: float}, states: {Idle: {}}}}
    - Cars.SwipeBendSelection: {_scrollRect: /List}
- name: Menu
  components: [{Animator: *bend}, Cars.SwipeBendMainMenu]
)");
  }
  static void Fling(float velocity) { Get<engine::ScrollView>("List").SetVelocity({velocity, 0}); }
  static float Bend(const char* item) { return Get<Animator>(item).GetFloat("Bend"); }
};

// A fling of 500 a second or more swings the item its way, one of 499 does not; while it bends a
// new fling is not read, and once it stands straight the list is read again.
TEST_F(MenuPartsTest, AFlingOf500BendsAnItemItsWayAnd499DoesNot) {
  LoadList();
  auto& item = Get<SwipeBendSelection>("Item");
  for (auto [velocity, bends, side] : {std::tuple(499.f, false, 0), std::tuple(-499.f, false, 0),
                                       std::tuple(500.f, true, 1), std::tuple(-500.f, true, -1)}) {
    Fling(velocity);
    Step();
    EXPECT_EQ(item.IsMoved(), bends) << velocity;
    EXPECT_EQ(Get<Animator>("Item").GetBool("IsMoved"), bends) << velocity;
    if (!bends) continue;
    RunFor(0.4f);
    Fling(-4000.f * side);
    RunFor(0.6f);
    // It has swung all the way to its side, the other fling unheard.
    EXPECT_GT((Bend("Item") - 0.5f) * side, 0.1f) << velocity;
    Fling(0);
    RunFor(0.2f);
    EXPECT_FALSE(item.IsMoved()) << velocity;
    EXPECT_EQ(item.ScrollVelocity(), 0) << velocity;
    Fling(velocity);
    Step();
    EXPECT_TRUE(item.IsMoved()) << velocity;
    Fling(0);
    RunFor(1.2f);
    EXPECT_FALSE(item.IsMoved());
  }
}

TEST_F(MenuPartsTest, TheSpeedHandedToAMenuItemIsForgottenHalfASecondIntoItsBend) {
  LoadList();
  auto& menu = Get<SwipeBendMainMenu>("Menu");
  Step();
  EXPECT_FALSE(menu.IsMoved());
  menu.Fling(0.1f);
  Step();
  ASSERT_TRUE(menu.IsMoved());
  RunFor(0.4f);
  EXPECT_EQ(menu.ScrollVelocity(), 500);
  RunFor(0.2f);
  EXPECT_EQ(menu.ScrollVelocity(), 0);
  EXPECT_TRUE(menu.IsMoved());
  RunFor(0.6f);
  EXPECT_FALSE(menu.IsMoved());
}

// An animator kept goes on where it stood when its object comes back; one not kept starts over.
TEST_F(MenuPartsTest, AKeptAnimatorGoesOnWhereItStoodWhenSwitchedBackOn) {
  LoadYaml(R"(
- name: Kept
  components:
    - Animator: &walk {machine: {states: {Walk: {seconds: 1, then: Stand}, Stand: {loop: true}}}}
    - Cars.KeepAnimatorState
- name: Late
  components: [{Animator: *walk}, Cars.AnimatorKeeper]
- name: Plain
  components: [{Animator: *walk}]
)");
  RunFor(1.2f);
  for (const char* name : {"Kept", "Late", "Plain"}) Get(name).SetActive(false);
  Step();
  for (const char* name : {"Kept", "Late", "Plain"}) Get(name).SetActive(true);
  Step();
  EXPECT_TRUE(Get<Animator>("Kept").CurrentState(0).IsName("Stand"));
  EXPECT_TRUE(Get<Animator>("Late").CurrentState(0).IsName("Stand"));
  EXPECT_TRUE(Get<Animator>("Plain").CurrentState(0).IsName("Walk"));
}

TEST_F(MenuPartsTest, SwitchedOnItsButtonsTakeTapsAndItsPicturesAndTextsTouchesAgain) {
  LoadYaml(R"(
- name: Panel
  active: false
  components:
    - Canvas
    - Cars.ResetInteractable: {buttons: [Button], images: [Picture], texts: [Label]}
  children:
    - {name: Button, components: [Image, {Button: {interactable: false}}]}
    - {name: Picture, components: [{Image: {raycastTarget: false}}]}
    - {name: Label, components: [{Text: {raycastTarget: false}}]}
)");
  Get("Panel").SetActive(true);
  EXPECT_TRUE(Get<engine::Button>("Panel/Button").IsInteractable());
  EXPECT_TRUE(Get<engine::canvas::Image>("Panel/Picture").IsRaycastTarget());
  EXPECT_TRUE(Get<engine::Text>("Panel/Label").IsRaycastTarget());
}

TEST_F(MenuPartsTest, ARatingTextNamesTheStoreOfThisDeviceEverywhereItNamesTheOther) {
  LoadYaml(R"(
- name: Canvas
  components: [Canvas]
  children:
    - name: Rate
      components:
        - Text: {text: "?"}
        - Cars.SwitchTextAppStore: {term: "Rate us in the AppStore! AppStore stars"}
    - name: Blank
      components: [{Text: {text: "kept"}}, {Cars.SwitchTextAppStore: {term: ""}}]
)");
  Step();
  EXPECT_EQ(Get<engine::Text>("Canvas/Rate").GetText(),
            "Rate us in the Google Play! Google Play stars");
  EXPECT_EQ(Get<engine::Text>("Canvas/Blank").GetText(), "kept");
}

// Parked cars may fall but stay on their spot along the row, and drive themselves once out; a
// reset parks them all again, each once.
TEST_F(MenuPartsTest, ParkedCarsAreHandedOutInOrderAndAResetParksEachOnce) {
  LoadYaml(R"(
- name: Pool
  components: [{Cars.ObjectsPool: {poolObjects: [/Van, /Bus, /Plain]}}]
- name: Van
  components: [{Body: {type: Kinematic}}, {Cars.CarMovementSimulator: {enabled: false}}]
- {name: Bus, components: [Body]}
- name: Plain
)");
  auto& pool = Get<Cars::ObjectsPool>("Pool");
  EXPECT_EQ(pool.objectsCount(), 3);
  pool.ResetPool();
  EXPECT_EQ(pool.objectsCount(), 3);
  Ref<SceneObject> van = pool.Pop();
  ASSERT_TRUE(van);
  EXPECT_EQ(van->Name(), "Van");
  EXPECT_TRUE(van->IsActive());
  EXPECT_EQ(van->GetComponent<Body>()->Type(), engine::BodyType::Dynamic);
  EXPECT_TRUE(van->GetComponent<Body>()->FreezesX());
  EXPECT_TRUE(van->GetComponent<CarMovementSimulator>()->IsEnabled());
  EXPECT_EQ(pool.Pop()->Name(), "Bus");
  EXPECT_EQ(pool.Pop()->Name(), "Plain");
  EXPECT_FALSE(pool.Pop());
}

// A car handed out stays in its bay: the row that moves the bay takes the car along.
TEST_F(MenuPartsTest, AParkedCarRidesItsBayAsTheRowMoves) {
  LoadYaml(R"(
- name: Bay
  position: [5, 0]
  components: [{Cars.ObjectsPool: {poolObjects: [/Van]}}]
- name: Van
  components: [{Body: {gravityScale: 0}}, Cars.CarMovementSimulator]
)");
  auto& pool = Get<Cars::ObjectsPool>("Bay");
  pool.ResetPool();
  Ref<SceneObject> van = pool.Pop();
  ASSERT_TRUE(van);
  Step();
  Get("Bay").SetPosition({-3, 0, 0});
  Step(3);
  EXPECT_NEAR(van->Position().x, -3, 1e-3);
}

}  // namespace

namespace {

using namespace Cars;

class MenuFixtureTest : public EngineTest {
 protected:
  MenuFixtureTest() { UseBuiltContent(); }
  void TearDown() override {
    Localization::SetLanguage("en");
    UserPreferences::Instance()->SetGarageName(IslandType::None);
  }
  static size_t CountManagers() { return FindObjectsWithTag("Managers").size(); }
};

// The managers are made by the first scene that finds none, and a later scene's controller leaves
// them be.
TEST_F(MenuFixtureTest, TheManagersAreMadeOnceAndOutliveTheScene) {
  LoadScene("carsparts/CarsMenuParts");
  EXPECT_EQ(CountManagers(), 1u);
  EXPECT_FALSE(Exists("Boot"));
  LoadScene("carsparts/CarsMenuParts");
  EXPECT_EQ(CountManagers(), 1u);
  EXPECT_TRUE(Exists("Boot"));
}

// The first holder of push notifications stays for the run; the next scene's goes.
TEST_F(MenuFixtureTest, ThePushNotificationsHolderIsMadeOnceAndOutlivesTheScene) {
  LoadScene("carsparts/CarsMenuParts");
  Ref<iOSPushNotifications> first = iOSPushNotifications::instance;
  ASSERT_TRUE(first);
  LoadScene("carsparts/CarsMenuParts");
  Step();
  EXPECT_EQ(iOSPushNotifications::instance, first);
  EXPECT_EQ(FindComponents<iOSPushNotifications>().size(), 1u);
}

// A folder is the start of its keys: the standard garage's holds the jeep and the van and not the
// other garage's sleigh, and each car learns the key it was found by.
TEST_F(MenuFixtureTest, AFolderHoldsTheTemplatesUnderItsKeysAndNoOthers) {
  LoadScene("carsparts/CarsMenuParts");
  UserPreferences::Instance()->SetGarageName(IslandType::Standart);
  std::vector<std::string> keys;
  for (const auto& car : ResourcesManager::GetCarPrefabs()) {
    keys.push_back(car->Root().GetComponent<CarView>()->carKey);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Jeep", "Van"}));
  ASSERT_TRUE(ResourcesManager::GetCarPrefab("Van"));
  EXPECT_FALSE(ResourcesManager::GetCarPrefab("Sleigh"));
  UserPreferences::Instance()->SetGarageName(IslandType::Christmas);
  EXPECT_TRUE(ResourcesManager::GetCarPrefab("Sleigh"));
  EXPECT_THAT(LogText(), testing::HasSubstr("Nothing named Sleigh in the folder Cars2/Standart"));

  auto crown = ResourcesManager::GetUpgradePrefab("Hats", "Crown");
  ASSERT_TRUE(crown);
  auto& upgrade = *crown->Root().GetComponent<DragableUpgrade>();
  EXPECT_EQ(upgrade.key, "Crown");
  EXPECT_EQ(upgrade.type, "Hats");
  ASSERT_TRUE(ResourcesManager::GetTrackBackground("City"));
  EXPECT_EQ(ResourcesManager::GetTrackBackground("City")->Root().Name(), "Hills");
  EXPECT_FALSE(ResourcesManager::GetTrackFinish("City"));
  EXPECT_EQ(ResourcesManager::GetTrackPieces().size(), 2u);
  std::array<std::shared_ptr<Template>, ResourcesManager::TrackPiecesCount> found;
  Await(ResourcesManager::GetTrackPiecesAsync(
            {&Get<Cars::ObjectsPool>("Pool"), [&](const auto& each) { found = each; }}),
        1);
  EXPECT_TRUE(found[0] && found[1]);
  EXPECT_FALSE(found[2]);
}

// A Korean label of size 40 grows to 54; one whose Korean entry keeps the size takes only its font.
TEST_F(MenuFixtureTest, LabelsTakeTheSizeAndFontOfTheirLanguage) {
  LoadScene("carsparts/CarsMenuParts");
  Step();
  auto& label = Get<TextBlock>("Ui/Label");
  auto& sign = Get<TextBlock>("Ui/Sign");
  std::shared_ptr<Font> font = sign.GetFont();
  EXPECT_EQ(label.FontSize(), 40);
  EXPECT_EQ(sign.FontSize(), 40);
  Localization::SetLanguage("ko");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "ko");
  EXPECT_EQ(label.FontSize(), 54);
  EXPECT_EQ(sign.FontSize(), 40);
  EXPECT_NE(sign.GetFont(), font);
  Localization::SetLanguage("en");
  EXPECT_EQ(label.FontSize(), 40);
  EXPECT_EQ(sign.GetFont(), font);
}

}  // namespace
