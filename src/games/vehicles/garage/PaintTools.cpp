/*
 * Turns the child's choice of tool and colour into settings of the one paint canvas, and runs the
 * sponge that washes the vehicle. Choosing a brush or the sponge first notifies the tools beside
 * it, the chosen one included, so that each shows itself unchosen; only then does the chosen one
 * mark itself and set the canvas. The picked colour is shared by all brushes and is given to the
 * canvas again with each choice. The sponge fastens a trigger to the vehicle, listens to its rub
 * events, and after a long enough rub schedules the washing and then the return of the last brush.
 */
#include "games/vehicles/garage/PaintTools.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/garage/UIGarage.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Vehicles {

namespace {

// Chosen tools lean over by this much.
constexpr float ChosenDegrees = 30;
// The rail, sand and pattern kinds wipe with a brush of this size.
constexpr int WipeBrushSize = 20;

// Without a garage UI the paint department counts as shown, so the tools still work there.
bool InPaintDepartment() {
  return !UIGarage::instance || UIGarage::instance->CurrentDepartmentIndex() <= 0;
}

Color32 Bytes(Color colour) { return Color32::From(colour); }

void NotifyAll(const std::vector<Ref<IObserver>>& observers) {
  for (const Ref<IObserver>& each : observers) {
    if (each) each->Notify();
  }
}

}  // namespace

// --- Brush ---

void UseDrawMode(PaintCanvas& canvas, DrawMode mode, const std::shared_ptr<Texture>& brush,
                 const std::shared_ptr<const Image>& pattern) {
  // Only the rail, sand and pattern kinds use `pattern`; the pencil uses neither picture, and the
  // others take `brush`.
  switch (mode) {
    case DrawMode::Pencil:
      canvas.UsePencil(5);
      break;
    case DrawMode::Brush:
      canvas.UseBrush(brush);
      break;
    // The plain scatter tool sprays; the other one scatters.
    case DrawMode::Scatter:
    case DrawMode::Spray:
      canvas.UseSpray(brush);
      break;
    case DrawMode::ScatterPro:
      canvas.UseScatter(brush);
      break;
    case DrawMode::Rail:
    case DrawMode::Sand:
    case DrawMode::Pattern:
      canvas.UseWipe(mode, pattern, WipeBrushSize);
      break;
    case DrawMode::Paster:
      canvas.UsePaster(brush, true);
      break;
    case DrawMode::Rainbow:
      canvas.UseRainbow(brush);
      break;
  }
}

// The list is taken once, here, and it holds this brush too; UseBrush relies on that order of
// reset and mark.
void Brush::OnCreate() { _observers = ObserversBeside(Object()); }

void Brush::InitRidadUduzu() {
  // The canvas is looked up again on each call until it is found, so a brush whose first frame
  // came before the department can still get it when it is chosen.
  if (!_ridadUduzu && PaintDepartment::instance)
    _ridadUduzu = PaintDepartment::instance->ridadUduzu;
  if (!_ridadUduzu) return;
  // The vehicle's picture may reach the canvas after the brush's first frame: the pattern is read
  // again whenever the canvas has another size than the one it was read at.
  if (ReadsPattern() && (!_pixels || _pixelsSize != _ridadUduzu->Pixels().Size())) ReadPixels();
}

// The picture may also arrive while this brush is the chosen one: it is then chosen again, with
// its pattern read at the new size, or it would paint nothing.
void Brush::OnFrame() {
  // A brush that has never read its pattern has nothing to refresh; InitRidadUduzu does the first
  // reading.
  if (!ReadsPattern() || !_pixels || !_ridadUduzu || !PaintDepartment::instance) return;
  if (PaintDepartment::instance->lastBrush != this) return;
  // The canvas must still be in this brush's mode, or choosing it again would take the canvas away
  // from whatever set another mode. Once UseBrush has read the pattern at the new size the two
  // sizes agree, so this does not repeat every frame.
  if (_ridadUduzu->GetDrawMode() != _drawMode || _pixelsSize == _ridadUduzu->Pixels().Size()) {
    return;
  }
  UseBrush();
}

void Brush::ReadPixels() {
  _pixels = _ridadUduzu->PreReadTex(_brush);
  _pixelsSize = _ridadUduzu->Pixels().Size();
}

void Brush::UseBrush() {
  if (!InPaintDepartment()) return;
  InitRidadUduzu();
  // Must come before the marking below: this brush is among its own observers, and its ResetBrush
  // would undo the tilt and the colour.
  NotifyAll(_observers);
  if (_selection) {
    SceneObject& mark = _selection->Object();
    mark.SetAngles({0, 0, ChosenDegrees});
    if (MovesMark()) mark.SetLocalPosition(Vec3(_onRotationPosNotBrushTool, 0));
    _selection->SetColor(_active);
  }
  if (_ridadUduzu) {
    PaintCanvas& canvas = *_ridadUduzu;
    UseDrawMode(canvas, _drawMode, _brush, _pixels);
    // The canvas is given the shared colour here, so a colour picked while another tool was chosen
    // carries over to this one.
    canvas.SetColor(Bytes(ColorPickElement::PickedColor).ToColor());
    if (_particlesPrefab) canvas.SetParticle(_particlesPrefab);
    if (_audioClip) canvas.SetAudio(_audioClip);
  }
  // Remembered for OnFrame, which refreshes only the chosen brush, and for the sponge, which
  // chooses it again after a wash.
  if (PaintDepartment::instance) PaintDepartment::instance->lastBrush = this;
}

void PlayStampSound(const PaintCanvas& canvas, const std::shared_ptr<AudioClip>& clip) {
  if (!clip || canvas.GetDrawMode() != DrawMode::Paster || !canvas.Pixels().AutoPaster()) return;
  if (Ref<Fenra::Common::SoundsPlayer> sounds = Fenra::Common::SoundsPlayer::Instance) {
    sounds->PlaySoundOneShot(clip);
  }
}

void Brush::ResetBrush() {
  if (!_selection) return;
  SceneObject& mark = _selection->Object();
  // The identity rotation, w first: it takes back the lean that UseBrush gave the mark.
  mark.SetRotation({1, 0, 0, 0});
  if (MovesMark()) mark.SetLocalPosition(Vec3(_initialPosNotBrushTool, 0));
  _selection->SetColor(_deactive);
}

// --- Colours ---

bool ColorPickElement::SameColor(Color a, Color b) {
  // Compares the squared distance over all four channels, alpha too, with about 1e-10, so colours
  // count as the same when they lie within about 0.00001 of each other. One byte step in one
  // channel is 1/255, or 0.0039; squared that is 0.000015, so it already makes another colour.
  Vec4 apart = Vec4(a.r, a.g, a.b, a.a) - Vec4(b.r, b.g, b.b, b.a);
  return glm::dot(apart, apart) < 9.9999994e-11f;
}

void ColorPickElement::OnCreate() {
  _sound = GetComponent<Sound>();
  _observers = ObserversBeside(Object());
}

void ColorPickElement::OnFirstFrame() {
  if (PaintDepartment::instance) _RidadUduzu = PaintDepartment::instance->ridadUduzu;
  // PickedColor is shared by all the colour buttons and each of them writes it here, so the button
  // whose first frame runs last decides the starting colour.
  PickedColor = _firstOnLoad;
  if (_RidadUduzu) _RidadUduzu->SetColor(Bytes(_firstOnLoad).ToColor());
}

void ColorPickElement::ApplyColor() {
  // The button's colour is whatever its own swatch shows; a button without a swatch gives white.
  Color colour = colorPick ? colorPick->GetColor() : _white;
  if (_RidadUduzu) _RidadUduzu->SetColor(Bytes(colour).ToColor());
  PickedColor = colour;
  if (!paintElements) return;
  for (const ColoringObjects& each : paintElements->objetcs) {
    if (each.coloringObject) each.coloringObject->SetColor(colour);
    // The pattern is white on every colour except white itself, where it turns gray so as not to
    // vanish.
    if (each.pattern) each.pattern->SetColor(SameColor(colour, _white) ? _gray : _white);
  }
}

void ColorPickElement::OnClick() {
  ApplyColor();
  // Before SetSelected(true), since this button is notified as well and would unselect itself.
  NotifyAll(_observers);
  SetSelected(true);
  if (_sound) _sound->PlaySound();
}

void ColorPickElement::SetSelected(bool value) {
  if (selection) selection->SetColor(value ? _active : _deactive);
}

// --- Sponge trigger ---

void SpongeTrigger::OnPointerDown(PointerEvent&) {
  // The press is noted even while the trigger is inactive, though StartRub then does nothing. If
  // the sponge becomes active with the finger still down on the vehicle, OnFrame starts the rub.
  _isMouseDown = true;
  _isOver = true;
  StartRub();
}

bool SpongeTrigger::PointerOver() const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  Vec3 world = camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0));
  // Every collider under the point is tested, not just the first, so something lying over the
  // vehicle does not hide it. Only colliders on this very object count, not those of its children.
  for (const Ref<Collider>& each : Physics::OverlapPointAll(Vec2(world))) {
    if (each && &each->Object() == &Object()) return true;
  }
  return false;
}

// The rub goes on each frame that the pressed finger stays over the vehicle; lifted or slid off,
// it stops, and sliding back on starts a new one (unless sliding off only pauses it).
void SpongeTrigger::OnFrame() {
  bool down = Input::IsPointerDown();
  bool over = down && PointerOver();
  // Lifting is checked before sliding off, because a lifted finger is also no longer over the
  // vehicle and must end the rub even when leaving only pauses it.
  if (_isMouseDown && !down) {
    _isMouseDown = false;
    _isOver = false;
    return StopRub();
  }
  if (_isOver && !over) {
    _isOver = false;
    // When the rub is only paused, _isStartRub stays true, so coming back raises no new start and
    // the sponge keeps its elapsed time: 0.9 seconds rubbed before leaving still count afterwards.
    if (_stopsWhenLeft) StopRub();
    return;
  }
  if (!over) return;
  _isOver = true;
  if (!_isActive) return;
  // A finger pressed elsewhere and slid onto the vehicle has no _isMouseDown, so no start is
  // raised for it; the sponge ignores rubs until a start has set _canRub.
  if (_isMouseDown && !_isStartRub) StartRub();
  OnSpongeRub();
}

void SpongeTrigger::StartRub() {
  if (!_isActive) return;
  _isStartRub = true;
  OnSpongeStart();
}

void SpongeTrigger::StopRub() {
  if (!_isActive) return;
  _isStartRub = false;
  OnSpongeStop();
}

// --- Sponge ---

void Sponge::OnCreate() {
  _observers = ObserversBeside(Object());
  if (PaintDepartment::instance) _ridadUduzu = PaintDepartment::instance->ridadUduzu;
  _source = Object().AddComponent<AudioSource>();
  _source->SetClip(_audioClip);
  _source->SetLoop(true);
  // The clip loops silently from the start, and rubbing only raises and lowers its volume through
  // FadeTo.
  _source->SetVolume(0);
  if (_audioClip) _source->Play();
}

void Sponge::OnEnable() {
  Signals::Get<Messaging::PaintingSignals::SpongeTriggerSignal>().AddListener(this,
                                                                              &Sponge::SetupSponge);
  // Put away with its department and brought back, it hears the vehicle it was fastened to again.
  Subscribe();
}

void Sponge::OnDisable() {
  Signals::Get<Messaging::PaintingSignals::SpongeTriggerSignal>().RemoveListenersOf(this);
  Unsubscribe();
  // Stops the sound and the foam, but not a wash already scheduled; the delayed calls are killed
  // only in OnDestroy.
  SpongeStop();
}

void Sponge::OnDestroy() {
  _volumeTweener.Kill();
  _clearCall.Kill();
  _lastBrushCall.Kill();
}

void Sponge::Subscribe() {
  if (!_spongeTrigger) return;
  _spongeTrigger->OnSpongeStart.Add(this, &Sponge::SpongeStart);
  _spongeTrigger->OnSpongeRub.Add(this, &Sponge::SpongeRub);
  _spongeTrigger->OnSpongeStop.Add(this, &Sponge::SpongeStop);
}

void Sponge::Unsubscribe() {
  if (!_spongeTrigger) return;
  _spongeTrigger->OnSpongeStart.RemoveAllOf(this);
  _spongeTrigger->OnSpongeRub.RemoveAllOf(this);
  _spongeTrigger->OnSpongeStop.RemoveAllOf(this);
}

void Sponge::SetupSponge(Ref<VehicleView> vehicleView) {
  if (!vehicleView) return;
  _vehicleView = vehicleView;
  // Must run while _spongeTrigger still points at the former vehicle's trigger, or that one would
  // go on calling this sponge.
  Unsubscribe();
  _spongeTrigger = vehicleView->Object().AddComponent<SpongeTrigger>();
  Subscribe();
  for (const Ref<ParticleSystem>& foam : {_foamOne, _foamTwo}) {
    if (!foam) continue;
    foam->shape = ParticleSettings::Shape::Sprite;
    foam->shapeSprite = vehicleView->BodySprite();
    // Not from the soft rim of the picture.
    foam->shapeAlphaCutoff = 127;
  }
}

void Sponge::UseSponge() {
  if (!InPaintDepartment()) return;
  Signals::Get<Messaging::PaintingSignals::UseSpongeSignal>().Dispatch(_canAnimateHero);
  NotifyAll(_observers);
  if (_tool) _tool->SetAngles({0, 0, ChosenDegrees});
  if (_selection) {
    _selection->Object().SetAngles({0, 0, ChosenDegrees});
    _selection->SetColor(_active);
  }
  if (_ridadUduzu) {
    // A fully transparent stamp, so the canvas has no visible paint to lay while the sponge is the
    // tool.
    auto blank = Texture::Create(Image(Vec2Int(2, 2), Color32{0, 0, 0, 0}));
    _ridadUduzu->UsePaster(blank, false);
  }
  // Comes after NotifyAll, since the sponge's own ResetSponge switches the trigger off.
  if (_spongeTrigger) _spongeTrigger->SetActive(true);
  // With no last brush, Brush::OnFrame cannot choose a pattern brush again over the sponge.
  if (PaintDepartment::instance) PaintDepartment::instance->lastBrush = {};
}

void Sponge::ResetSponge() {
  if (_spongeTrigger) _spongeTrigger->SetActive(false);
  if (_tool) _tool->SetRotation({1, 0, 0, 0});
  if (_selection) {
    _selection->Object().SetRotation({1, 0, 0, 0});
    _selection->SetColor(_deactive);
  }
}

void Sponge::PlaceFoam() {
  if (!_foamSponge) return;
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  SceneObject& foam = _foamSponge->Object();
  Vec3 world = camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0));
  foam.SetPosition({world.x, world.y, foam.Position().z});
}

void Sponge::FadeTo(float volume, float seconds) {
  // SpongeRub calls this every frame, so the former fade has to go first, or several would pull
  // the volume at once.
  _volumeTweener.Kill();
  if (!_source) return;
  _volumeTweener =
      Tweens::To(_source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds)
          .RealTime();
}

void Sponge::SpongeStart() {
  rubElapsed = 0;
  _canRub = true;
  PlaceFoam();
  if (_foamSponge) _foamSponge->Play();
  if (_source && !_source->IsPlaying()) _source->Play();
}

void Sponge::SpongeRub() {
  if (!_canRub) return;
  if (_ridadUduzu && !_ridadUduzu->Object().IsActive()) return SpongeStop();
  PlaceFoam();
  rubElapsed += static_cast<float>(Time::Delta());
  FadeTo(1, _clearDelay);
  // With the default 1.5 seconds for both settings, the foam bursts 1.5 seconds into the rub,
  // Clear runs at 3 and SetLastBrush at 3.5. Stopping earlier schedules nothing; lifting the
  // finger later does not call the wash off.
  if (rubElapsed < _rubDuration) return;
  if (_foamOne) _foamOne->Play();
  if (_foamTwo) _foamTwo->Play();
  _clearCall = Tweens::DelayedCall(_clearDelay, this, &Sponge::Clear);
  _lastBrushCall = Tweens::DelayedCall(_clearDelay + 0.5f, this, &Sponge::SetLastBrush);
  // Keeps the following rub frames from scheduling the wash again; only a new SpongeStart allows
  // another.
  _canRub = false;
}

void Sponge::SpongeStop() {
  FadeTo(0, _minVolumeFadeDuration);
  _canRub = false;
  if (_foamSponge) _foamSponge->Stop();
}

void Sponge::Clear() {
  // The race stays barred from the washing until SetLastBrush allows it half a second later.
  if (UIGarage::instance) UIGarage::instance->CanGoRace = false;
  if (_vehicleView && _vehicleView->MainTexture() && _vehicleView->FirstLoadTexture()) {
    const std::shared_ptr<Texture>& main = _vehicleView->MainTexture();
    // The pixels are written into the texture already in use, not into a new one, so whatever
    // shares that texture gets the washed picture; the canvas is then given it again.
    main->SetPixels(_vehicleView->FirstLoadTexture()->Pixels());
    if (_ridadUduzu) _ridadUduzu->SetPaintTexture(main);
  }
  SpongeStop();
}

void Sponge::SetLastBrush() {
  if (UIGarage::instance && UIGarage::instance->CurrentDepartmentIndex() == 0 &&
      PaintDepartment::instance && PaintDepartment::instance->lastBrush) {
    PaintDepartment::instance->lastBrush->UseBrush();
  }
  // Outside the check above, so the race is allowed again even when there is no brush to return
  // to.
  if (UIGarage::instance) UIGarage::instance->CanGoRace = true;
}

}  // namespace Vehicles
