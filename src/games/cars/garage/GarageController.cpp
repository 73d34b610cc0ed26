/*
 * Brings the kept car into the garage in stages spread over several frames. StartUp first places
 * and stills the car, then drops the loading screen, then lays the canvas on it, and last lets the
 * brushes read their patterns, which need the canvas to hold the car's picture. The car outlives
 * the garage, so OnDestroy takes back what was hung on it.
 */
#include "games/cars/garage/GarageController.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/garage/PaintTools.h"
#include "games/cars/garage/Stickers.h"
#include "games/cars/garage/Upgrades.h"
#include "games/cars/list/CarListMotion.h"
#include "games/cars/screens/Screens.h"
#include "games/cars/ui/CarManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

void GarageController::OnFirstFrame() { StartRoutine(StartUp()); }

Task<> GarageController::StartUp() {
  // WheelDepartment waits until this shared count falls below one, so a count left from an earlier
  // garage would keep its canvas on.
  DragableSticker::stickersStack = 0;
  engine::Input::SetMultiTouchEnabled(false);
  Ref<CarData> data = CarData::Instance;
  if (data) data->SetCarActive();
  Ref<CarView> view = data ? data->currentCarView : Ref<CarView>();
  if (!view) {
    Log::Error("Car is null in Garage");
    // The loading screen must go even without a car, or it would stay over the garage.
    LoadingScreen::HideCurrent();
    co_return;
  }
  SetupCar(*view);
  LoadingScreen::HideCurrent();
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // The car may have been destroyed during the two frames waited, so the reference is tested
  // again.
  if (!view) co_return;
  SetBoatPaint(*view);
  // The brushes read their patterns to the car's paint one at a time, so no frame stalls.
  for (const Ref<Brush>& brush : FindComponents<Brush>()) {
    // Three frames pass before each brush, so ten brushes are ready after some thirty frames. A
    // brush may vanish meanwhile, hence the test after the wait.
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
    if (brush) brush->Initialize();
  }
}

void GarageController::OnEnable() {
  if (paintCarMesh && !paintCarMesh->IsActive()) paintCarMesh->SetActive(true);
}

// The canvas rode on the car: it goes with the garage, and so does the sponge's hold on the car.
void GarageController::OnDestroy() {
  if (paintCarMesh) paintCarMesh->Destroy();
  if (Ref<CarView> view = CarView::instance) {
    if (auto trigger = view->Object().GetComponent<Vehicles::SpongeTrigger>())
      trigger->DestroyComponent();
  }
  if (instance && &*instance == this) instance = {};
}

void GarageController::SetBoatPaint(CarView& view) {
  view.SetMainTexture();
  // From now on a wash copies the first-load picture back into the car's texture instead of
  // calling the canvas's own Clear.
  if (Ref<Sponge> sponge = Sponge::instance) sponge->resetTexture = true;
  if (!CarView::MainTexture || !paintCarMesh) return;
  paintCarMesh->SetParent(Ref<SceneObject>(view.Object()), Keep::Local);
  paintCarMesh->SetLocalPosition({0, 0, 0});
  paintCarMesh->SetLocalRotation({1, 0, 0, 0});
  // The canvas is a quad of the texture's pixels; it covers the body at the body's size.
  if (auto body = view.Object().GetComponent<SpriteRenderer>()) {
    // The scale is the body's size over the quad's own size, axis by axis: a quad half as wide as
    // the body gets an x scale of 2.
    Vec2 size = body->Size();
    const Texture& texture = *CarView::MainTexture;
    paintCarMesh->SetLocalScale({size.x / (texture.Width() * PaintCanvas::PixelSize),
                                 size.y / (texture.Height() * PaintCanvas::PixelSize), 1});
  }
  if (Ref<PaintDepartment> paint = PaintDepartment::Instance) {
    paint->SetPaintTexture(CarView::MainTexture);
  }
}

void GarageController::SetupCar(CarView& view) {
  SceneObject& car = view.Object();
  // What the car brought from the last garage belongs to this garage's platforms now.
  for (const Ref<DragableUpgrade>& upgrade : view.draggableUpgrades) {
    if (upgrade) upgrade->Start();
  }
  if (Ref<CarManager> manager = CarManager::instance; manager && manager->CarInMemory()) {
    manager->SetupCarComponents(&car, false, true);
  }
  car.SetActive(true);
  if (carPoint) {
    car.SetPosition(carPoint->Position());
    car.SetRotation(Quat(1, 0, 0, 0));
  }
  // Both drivers of movement are switched off so the car stands still at its point.
  if (auto drive = car.GetComponent<CarWheel>()) drive->SetEnabled(false);
  auto simulator = car.GetComponent<CarMovementSimulator>();
  if (simulator) simulator->SetEnabled(false);
  view.EnablePhysics();
  if (auto collider = car.GetComponent<PolygonCollider>()) {
    auto outlines = collider->Outlines();
    // Only the first outline is kept; with none, the points stay as they were.
    if (!outlines.empty()) view.carColliderPoints = outlines.front();
  }
  // The call runs later, when the car may be gone, so it holds a Ref and tests it rather than
  // using the view directly.
  CallAfter(2, [ref = Ref<CarView>(&view)] {
    if (ref) ref->FreezeWheelsByX();
  });
  if (simulator) simulator->Initialize();
  // Taken off any parent first, so the kept car does not hang under an object of this scene.
  car.SetParent({});
  car.KeepAcrossScenes();
}

}  // namespace Cars
