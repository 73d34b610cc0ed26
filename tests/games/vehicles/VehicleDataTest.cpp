#include "games/vehicles/VehicleData.h"

#include "core/signals/SceneTransition.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/standin/StandInVehicle.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Vehicles;

// A kind that writes down what its hooks see.
class RecordingData : public VehicleData<RecordingData> {
 public:
  static inline std::vector<std::string> notes;

 private:
  void OnSetInMemoryCompleted(const InstanceHandle& handle) override {
    _vehicle = handle.Result();
    _vehicle->SetParent({});
    notes.push_back("made " + _vehicle->Name());
  }
  void OnVehicleUnload() override {
    notes.push_back(std::string("unloading, vehicle ") + (_vehicle ? "there" : "gone"));
  }
  void OnAwakened() override { notes.push_back("awake"); }

  Ref<SceneObject> _vehicle;

  ENGINE_COMPONENT(RecordingData, VehicleDataBase);
};

class VehicleDataTest : public EngineTest {
 protected:
  VehicleDataTest() {
    UseBuiltContent();
    RecordingData::notes.clear();
  }

  // The row of boats, reached as the boats' tile will reach it.
  void OpenTheRow() {
    LoadScene("VehiclesStart");
    RunUntil([] { return Scenes::Active().Name() == "VehicleSelection"; });
    RunUntil([] { return GlobalSceneManager::Instance->IsLoadingScreenHidden; });
  }
  void Choose(std::string_view boat) { Get<StandInListItem>(boat).OnClick(); }
  void RunUntilScene(std::string_view name) {
    RunUntil([&] { return Scenes::Active().Name() == name; });
    Step();
  }
  static Ref<StandInVehicleData> Data() { return StandInVehicleData::instance; }
};

TEST_F(VehicleDataTest, TheChosenBoatGoesHiddenToTheGarageAndTheDataStaysOne) {
  OpenTheRow();
  Ref<StandInVehicleData> data = Data();
  ASSERT_TRUE(data);
  Choose("Ship");
  RunUntilScene("VehicleGarage");
  EXPECT_EQ(Data(), data);
  ASSERT_TRUE(data->Vehicle());
  EXPECT_EQ(data->Vehicle()->Name(), "BoatShip(Clone)");
  // Kept hidden, it is the garage that shows it, to be painted.
  EXPECT_TRUE(data->Vehicle()->IsActive());
  EXPECT_EQ(data->GetIslandType(), IslandType::BoatStandart);

  // Back at the row, its own data component gives way to the kept one, which lets the boat go,
  // and the row reopens with the last boat, the one chosen, in view.
  Signals::Get<Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
  RunUntilScene("VehicleSelection");
  EXPECT_EQ(Data(), data);
  EXPECT_FALSE(data->Vehicle());
  EXPECT_FALSE(Exists("BoatShip(Clone)"));
  float shipX = Camera::Main()->WorldToScreen(Get("Row/View/Content/Ship").Position()).x;
  EXPECT_GT(shipX, 0);
  EXPECT_LT(shipX, Screen::Width() * 0.75f);
  EXPECT_FALSE(data->VehicleLoadOperation().IsValid());
}

// Two quick taps: the second before the first copy is made, or just after.
TEST_F(VehicleDataTest, ASecondChoiceLetsGoOfTheFirstCopy) {
  for (int framesBetween : {0, 1, 2}) {
    SCOPED_TRACE(framesBetween);
    OpenTheRow();
    Choose("Sail");
    Step(framesBetween);
    Choose("Motor");
    RunUntilScene("VehicleGarage");
    ASSERT_TRUE(Data()->Vehicle());
    EXPECT_EQ(Data()->Vehicle()->Name(), "BoatMotor(Clone)");
    EXPECT_FALSE(Exists("BoatSail(Clone)"));
    Data()->DestroySelf();
    Step();
  }
}

TEST_F(VehicleDataTest, TheSelectionsLoadRunsTheHookBeforeTheVehicleGoes) {
  LoadYaml(
      "[{name: Data, components: [RecordingData]}, {name: Copy, components: [RecordingData]}]");
  Ref<RecordingData> data = RecordingData::instance;
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Object().Name(), "Data");
  Step();
  EXPECT_FALSE(Exists("Copy"));
  data->SetVehicleInMemoryAddress(TemplateKey{"BoatCanoe"}, IslandType::BoatPirate);
  RunUntil([&] { return data->VehicleLoadOperation().IsDone(); });
  Step();

  // Another scene's load leaves it; the selection's takes it away.
  SceneTransition::OnSceneLoadEnd(data->RaceScene());
  SceneTransition::OnSceneLoadEnd(data->SelectionScene());
  Step();
  EXPECT_THAT(RecordingData::notes,
              testing::ElementsAre("awake", "made BoatCanoe(Clone)", "unloading, vehicle there"));
  EXPECT_FALSE(Exists("BoatCanoe(Clone)"));
  SceneTransition::OnSceneLoadEnd(data->SelectionScene());
  EXPECT_EQ(RecordingData::notes.size(), 3u);
}

TEST_F(VehicleDataTest, TheMenuTakesTheDataAndItsVehicleAndTheNextDataTakesOver) {
  LoadYaml("[{name: Data, components: [RecordingData]}]");
  Ref<RecordingData> data = RecordingData::instance;
  data->SetVehicleInMemoryAddress(TemplateKey{"BoatShip"}, IslandType::BoatStandart);
  RunUntil([&] { return data->VehicleLoadOperation().IsDone(); });
  Step();
  ASSERT_TRUE(Exists("BoatShip(Clone)"));

  SceneTransition::OnSceneLoadBegin(GlobalSceneManager::MenuSceneName);
  Step();
  EXPECT_FALSE(RecordingData::instance);
  EXPECT_FALSE(Exists("BoatShip(Clone)"));
  EXPECT_FALSE(Exists("Data"));
  LoadYaml("[{name: Next, components: [RecordingData]}]");
  ASSERT_TRUE(RecordingData::instance);
  EXPECT_EQ(RecordingData::instance->Object().Name(), "Next");
}

}  // namespace
