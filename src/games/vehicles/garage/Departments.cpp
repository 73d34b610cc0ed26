/*
 * Runs the painting garage: switching departments, following the finger's stroke, and fitting the
 * paint canvas onto the vehicle. On the first frame the set-up finds the vehicle, has it copy its
 * picture, lays the canvas over the body and hands the copy to the paint department through its
 * static instance. From then on the canvas reports touches to that department, which opens a
 * stroke, moves the brush point each frame and closes the stroke when the finger lifts or the
 * department is disabled.
 */
#include "games/vehicles/garage/Departments.h"

#include "analytics/AppTrackZolt.h"
#include "engine/input/Input.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/garage/PaintTools.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/screens/rate/RateUs.h"

namespace Vehicles {

std::vector<Ref<IObserver>> ObserversBeside(SceneObject& object) {
  // Starting from the parent takes in the object's siblings too; an object without a parent is
  // searched from itself.
  Ref<SceneObject> top = object.Parent() ? object.Parent() : Ref<SceneObject>(object);
  std::vector<Ref<IObserver>> observers;
  for (const Ref<Component>& each : top->GetComponentsInChildren<Component>()) {
    if (Ref<IObserver> observer = each.As<IObserver>()) observers.push_back(observer);
  }
  return observers;
}

// --- Departments ---

void DepartmentBase::ActivateObjects() {
  for (const Ref<SceneObject>& each : departMentObjects) {
    if (each) each->SetActive(true);
  }
}

void DepartmentBase::DeactivateObjects() {
  for (const Ref<SceneObject>& each : departMentObjects) {
    if (each) each->SetActive(false);
  }
}

// The first object of that name wins, and emptied slots are skipped. The result is empty when
// nothing matches, but the warning comes only for an empty list.
Ref<SceneObject> DepartmentBase::GetObjectFromPool(const std::string& objectName) const {
  if (departMentObjects.empty()) {
    Log::Warning("There are no game objects in departmentObjects!");
    return {};
  }
  for (const Ref<SceneObject>& each : departMentObjects) {
    if (each && each->Name() == objectName) return each;
  }
  return {};
}

Ref<DepartmentBase> DepartmentsController::Department(int index) const {
  // With three departments, 0 to 2 pass, while -1 and 3 give an empty reference, which callers
  // must check.
  if (index < 0 || index >= GetDepartmentsCount()) return {};
  return departments[index];
}

void DepartmentsController::GoToDepartment(int index) {
  Ref<DepartmentBase> department = Department(index);
  // A bad index or an empty slot changes nothing: the current index stays and no event is sent.
  if (!department) return;
  department->PrepareCar();
  _currentDepartmentIndex = index;
  AppTrackZolt::Current().SendEventVehicle("vehicles_ingame_scene_open",
                                           "Garage_" + department->Object().Name());
}

void PaintDepartment::OnCreate() {
  instance = this;
  _brushPoint = SceneObject::Create("BrushPoint");
  _brushPoint->SetParent(&Object(), Keep::World);
}

void PaintDepartment::OnEnable() {
  if (ridadUduzu) ridadUduzu->Touched.Add(this, &PaintDepartment::StartStroke);
}

void PaintDepartment::OnDisable() {
  if (ridadUduzu) ridadUduzu->Touched.RemoveAllOf(this);
  // A stroke cut short by disabling still gets its paste and end callbacks, since no later frame
  // would close it.
  EndStroke();
}

// The canvas says when a touch lands on the vehicle; the stroke lasts while that finger is down.
// A stamp that waits to be called (the sponge's, the stickers') lays nothing at a touch.
void PaintDepartment::StartStroke() {
  if (_stroke || !ridadUduzu) return;
  const auto& pixels = ridadUduzu->Pixels();
  if (pixels.Mode() == DrawMode::Paster && !pixels.AutoPaster()) return;
  _stroke = true;
  // Placed before the start callback, so that its listeners find the brush point under the finger
  // already.
  MoveBrushPoint();
  if (lastBrush) PlayStampSound(*ridadUduzu, lastBrush->Clip());
  onPaintStart();
}

void PaintDepartment::OnFrame() {
  if (!_stroke) return;
  // The count is tested first because `front()` needs at least one touch. Only the first touch
  // steers the stroke.
  if (Input::TouchCount() == 0 || Input::Touches().front().IsOver()) return EndStroke();
  MoveBrushPoint();
}

void PaintDepartment::EndStroke() {
  // Clears the flag before the callbacks run, so a stroke ends once even if a callback disables
  // this department and comes back here.
  if (!std::exchange(_stroke, false)) return;
  onPaste();
  onPaintEnd();
}

void PaintDepartment::MoveBrushPoint() {
  Ref<Camera> camera = Camera::Main();
  if (!camera || Input::TouchCount() == 0 || !_brushPoint) return;
  // The canvas's own depth, so that the brush point lies in the plane being painted.
  float depth = ridadUduzu ? ridadUduzu->Object().Position().z : 0;
  _brushPoint->SetPosition(camera->ScreenToPlane(Input::Touches().front().position, depth));
}

void PaintDepartment::DeactivateObjects() {
  ClearParticles();
  DepartmentBase::DeactivateObjects();
}

void PaintDepartment::PrepareCar() {
  if (ridadUduzu) ridadUduzu->SetEnabled(true);
  if (lastBrush) lastBrush->UseBrush();
}

void PaintDepartment::ClearParticles() {
  if (ridadUduzu) ridadUduzu->SetParticle({});
}

void PaintDepartment::SetActivePaint(bool value) {
  if (!value) ClearParticles();
  if (paintCarMesh) paintCarMesh->SetActive(value);
}

void PaintDepartment::SetPaintTexture(std::shared_ptr<Texture> texture) {
  if (ridadUduzu) ridadUduzu->SetPaintTexture(std::move(texture));
}

void PaintDepartment::ClearPaintTexture() {
  if (ridadUduzu) ridadUduzu->Clear();
}

// --- Vehicle set-up ---

void PaintingInitializatorBase::EnableRidadUduzu() {
  if (_paintMesh) _paintMesh->SetActive(true);
}

void PaintingInitializatorBase::DisableRidadUduzu() {
  if (_paintMesh) _paintMesh->SetActive(false);
}

void PaintingInitializatorBase::OnEnable() {
  Signals::Get<VelmoCore::UI::ScreensSignals::ScreenShowedSignal>().AddListener(
      this, &PaintingInitializatorBase::DisableRidadUduzu);
  // Any screen that shows hides the canvas, but only the last one to close brings it back: with
  // two open, closing one leaves it hidden.
  Signals::Get<VelmoCore::UI::ScreensSignals::LastActiveScreenHidedSignal>().AddListener(
      this, &PaintingInitializatorBase::EnableRidadUduzu);
  OnEnabled();
}

void PaintingInitializatorBase::OnDisable() {
  Signals::Get<VelmoCore::UI::ScreensSignals::ScreenShowedSignal>().RemoveListenersOf(this);
  Signals::Get<VelmoCore::UI::ScreensSignals::LastActiveScreenHidedSignal>().RemoveListenersOf(
      this);
  OnDisabled();
}

void PaintingInitializatorBase::OnFirstFrame() {
  Input::SetMultiTouchEnabled(false);
  currentVehicleView = SetVehicleView();
  if (!currentVehicleView) {
    Log::Error("Vehicle is null in Garage");
    return;
  }
  OnStarted();
  SetupVehicle();
  SetupPaint();
}

void PaintingInitializatorBase::SetupPaint() {
  VehicleView& view = *currentVehicleView;
  Signals::Get<Messaging::PaintingSignals::SpongeTriggerSignal>().Dispatch(currentVehicleView);
  view.SetMainTexture();
  // Without a picture there is no size to scale by and nothing to paint on, so the canvas stays
  // where it was.
  if (!view.MainTexture()) return;
  if (_paintMesh) {
    _paintMesh->SetParent(Ref<SceneObject>(view.Object()), Keep::Local);
    _paintMesh->SetLocalPosition({0, 0, 0});
    _paintMesh->SetLocalRotation({1, 0, 0, 0});
    // The canvas is a quad of the texture's pixels; it covers the body at the body's size.
    if (Ref<SpriteRenderer> body = view.BodySprite()) {
      Vec2 size = body->Size();
      const Texture& texture = *view.MainTexture();
      // Body size divided by the quad's unscaled size. If a pixel measured 0.01 units, a 400-pixel
      // texture would make a quad 4 units wide, and a body 8 units wide would need a scale of 2.
      _paintMesh->SetLocalScale({size.x / (texture.Width() * PaintCanvas::PixelSize),
                                 size.y / (texture.Height() * PaintCanvas::PixelSize), 1});
    }
  }
  // This is the very texture that the body's sprite shows, shared and not copied here.
  if (PaintDepartment::instance) PaintDepartment::instance->SetPaintTexture(view.MainTexture());
  Input::SetMultiTouchEnabled(false);
}

void PaintingInitializatorBase::OnDestroy() {
  if (Ref<VelmoCore::UI::Rate::RateUs> rate = VelmoCore::UI::Rate::RateUs::Instance()) {
    rate->EnterGame();
  }
}

}  // namespace Vehicles
