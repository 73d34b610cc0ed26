/*
 * Runs the tools of the paint department: brushes, colour buttons and the sponge, all working on
 * the one canvas. Choosing a tool first resets its whole group and then marks the chosen one, and
 * the tool sets the canvas up for itself. The colour lives in the static PickedColor, so it
 * carries over from brush to brush, while PaintDepartment's lastBrush tells which brush is in
 * hand. The sponge listens to a trigger on the car and, after enough rubbing, clears the paint by
 * a delayed call.
 */
#include "games/cars/garage/PaintTools.h"

#include "engine/input/Input.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Notify.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/UIGarage.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/vehicles/hero/HeroHeadAnimation.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Cars {

using Utils::UserPrefs::UserPreferences;

namespace {

// Chosen tools lean over by this much.
constexpr float ChosenDegrees = 30;

bool InPaintDepartment() {
  // A missing UIGarage and an index below zero count as the paint department too, so the tools
  // work before any department is chosen.
  return !UIGarage::instance || UIGarage::instance->CurrentDepartmentIndex() <= 0;
}

Ref<PaintCanvas> Canvas() {
  Ref<PaintDepartment> paint = PaintDepartment::Instance;
  return paint ? paint->ridadUduzu : Ref<PaintCanvas>();
}

// The tools beside `chosen`, under its parent, it included, show themselves unchosen.
void ResetToolsBeside(SceneObject& chosen, std::optional<DrawMode> mode) {
  // The chosen tool is reset with the others, so callers must lean it afterwards; the other way
  // round it would end up straight.
  Ref<SceneObject> group = chosen.Parent() ? chosen.Parent() : Ref<SceneObject>(chosen);
  NotifyInChildren(group, "a paint tool", &IResetTool::Reset, mode);
}

// A tool may keep the driver from answering touches on its head while it is out.
void LetDriverReact(bool may) {
  Ref<HeroAnimation> driver = HeroAnimation::instance;
  if (driver && driver->headAnimation) driver->headAnimation->SetCanPlayAnimation(may);
}

void Lean(const Ref<SceneObject>& tool, const Ref<SpriteRenderer>& selection, Color colour,
          bool chosen) {
  for (SceneObject* each : {tool ? &*tool : nullptr, selection ? &selection->Object() : nullptr}) {
    if (!each) continue;
    if (chosen) {
      // The angle is set, not added, so choosing the same tool twice leaves it at 30 degrees.
      each->SetAngles({0, 0, ChosenDegrees});
    } else {
      each->SetRotation({1, 0, 0, 0});
    }
  }
  if (selection) selection->SetColor(colour);
}

}  // namespace

// --- Brush ---

void Brush::OnCreate() { _ridadUduzu = Canvas(); }

void Brush::Initialize() {
  if (!_ridadUduzu) _ridadUduzu = Canvas();
  if (!_ridadUduzu || !ReadsPattern()) return;
  _pixels = _ridadUduzu->PreReadTex(brush);
  // The size is kept beside the pattern so UseBrush can tell when it no longer fits: a pattern
  // read for 256 by 256 is read again once the canvas is 512 by 512.
  _pixelsSize = _ridadUduzu->Pixels().Size();
}

// The argument has no effect. Outside the paint department nothing changes, not even the
// remembered tool.
void Brush::UseBrush(bool) {
  if (!InPaintDepartment()) return;
  LetDriverReact(canPlayAnimationOfHero);
  UserPreferences::Instance()->SetUseLastBrush(paintToolName);
  ResetToolsBeside(Object(), drawMode);
  Lean(tool, selection, _active, true);
  if (!_ridadUduzu) _ridadUduzu = Canvas();
  if (_ridadUduzu) {
    // The car's picture may have come after the brush read its pattern.
    if (ReadsPattern() && (!_pixels || _pixelsSize != _ridadUduzu->Pixels().Size())) Initialize();
    Vehicles::UseDrawMode(*_ridadUduzu, drawMode, brush, _pixels);
    // The colour may have been picked while another tool was out, so it is taken from the shared
    // value each time.
    _ridadUduzu->SetColor(Color32::From(ColorPickElement::PickedColor).ToColor());
    if (audioClip) _ridadUduzu->SetAudio(audioClip);
  }
  if (Ref<PaintDepartment> paint = PaintDepartment::Instance) paint->lastBrush = this;
}

void Brush::Reset(std::optional<DrawMode>) { Lean(tool, selection, _deactive, false); }

// --- Colours ---

void ColorPickElement::OnFirstFrame() {
  m_RidadUduzu = Canvas();
  PickedColor = _firstOnLoad;
  if (m_RidadUduzu) m_RidadUduzu->SetColor(Color32::From(_firstOnLoad).ToColor());
  // A ring coloured as chosen in the scene counts as chosen.
  _isSelected = selection && Vehicles::ColorPickElement::SameColor(selection->GetColor(), _active);
}

void ColorPickElement::OnClick() {
  Color colour = colorPick ? colorPick->GetColor() : _white;
  if (!m_RidadUduzu) m_RidadUduzu = Canvas();
  if (m_RidadUduzu) m_RidadUduzu->SetColor(Color32::From(colour).ToColor());
  PickedColor = colour;
  if (paintElements) {
    for (const Vehicles::ColoringObjects& each : paintElements->objetcs) {
      if (each.coloringObject) each.coloringObject->SetColor(colour);
      if (each.pattern) {
        // A white pattern would not show on a white object, so it turns to _gray for white and
        // back to _white for other colours.
        each.pattern->SetColor(Vehicles::ColorPickElement::SameColor(colour, _white) ? _gray
                                                                                     : _white);
      }
    }
  }
  Ref<SceneObject> group = Object().Parent() ? Object().Parent() : Ref<SceneObject>(Object());
  // This resets the clicked button as well, so its ring and its flag must be set after it.
  NotifyInChildren(group, "a colour button", &IResetColour::Reset, colour);
  if (selection) selection->SetColor(_active);
  _isSelected = true;
  if (_sound) _sound->PlaySound();
}

void ColorPickElement::Reset(Color) {
  _isSelected = false;
  if (selection) selection->SetColor(_deactive);
}

// --- Sponge ---

void Sponge::OnCreate() {
  instance = this;
  _ridadUduzu = Canvas();
  _source = Object().AddComponent<AudioSource>();
  _source->SetClip(audioClip);
  // The sound loops from the start at zero volume; rubbing and stopping then only move the volume.
  _source->SetLoop(true);
  _source->SetVolume(0);
  if (audioClip) _source->Play();
}

void Sponge::OnFirstFrame() {
  Ref<CarView> view = CarView::instance;
  if (!view) return;
  _spongeTrigger = view->Object().GetComponent<Vehicles::SpongeTrigger>();
  // A trigger already on the car is used again, so the car does not gather a second one.
  if (!_spongeTrigger) _spongeTrigger = view->Object().AddComponent<Vehicles::SpongeTrigger>();
  // Off the car and back, the finger goes on with the same wash.
  _spongeTrigger->SetStopsWhenLeft(false);
  _spongeTrigger->OnSpongeStart.Add(this, &Sponge::SpongeStart);
  _spongeTrigger->OnSpongeRub.Add(this, &Sponge::SpongeRub);
  _spongeTrigger->OnSpongeStop.Add(this, &Sponge::SpongeStop);
  for (const Ref<ParticleSystem>& foam : {foamOne, foamTwo}) {
    if (!foam) continue;
    foam->shape = ParticleSettings::Shape::Sprite;
    foam->shapeSprite = view->Object().GetComponent<SpriteRenderer>();
    foam->shapeAlphaCutoff = 127;
  }
}

void Sponge::OnDisable() { SpongeStop(); }

// The tween and the delayed calls are stopped because they work on the sponge. The trigger belongs
// to the car, which can outlive the sponge, so its listeners have to be taken off by hand.
void Sponge::OnDestroy() {
  _volumeTweener.Kill();
  _clearCall.Kill();
  _lastBrushCall.Kill();
  if (_spongeTrigger) {
    _spongeTrigger->OnSpongeStart.RemoveAllOf(this);
    _spongeTrigger->OnSpongeRub.RemoveAllOf(this);
    _spongeTrigger->OnSpongeStop.RemoveAllOf(this);
  }
  if (instance && &*instance == this) instance = {};
}

void Sponge::UseSponge(bool) {
  if (!InPaintDepartment()) return;
  LetDriverReact(canPlayAnimationOfHero);
  ResetToolsBeside(Object(), std::nullopt);
  Lean(tool, selection, _active, true);
  if (!_ridadUduzu) _ridadUduzu = Canvas();
  if (_ridadUduzu) {
    // A fully transparent paster leaves no mark, so the finger can rub the car without painting
    // it.
    _ridadUduzu->UsePaster(Texture::Create(Image(Vec2Int(2, 2), Color32{0, 0, 0, 0})), false);
  }
  if (_spongeTrigger) _spongeTrigger->SetActive(true);
  // With no last brush, a touch on the car plays no stamp sound.
  if (Ref<PaintDepartment> paint = PaintDepartment::Instance) paint->lastBrush = {};
}

void Sponge::Reset(std::optional<DrawMode>) {
  if (_spongeTrigger) _spongeTrigger->SetActive(false);
  Lean(tool, selection, _deactive, false);
}

void Sponge::PlaceFoam() {
  Ref<Camera> camera = Camera::Main();
  if (!foamSponge || !camera) return;
  SceneObject& foam = foamSponge->Object();
  Vec3 world = camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0));
  // The foam follows the finger in x and y but keeps its own depth.
  foam.SetPosition({world.x, world.y, foam.Position().z});
}

void Sponge::SpongeStart() {
  // Each new start counts from zero, so short rubs do not add up to a wash.
  rubElapsed = 0;
  canRub = true;
  PlaceFoam();
  if (_source && !_source->IsPlaying()) _source->Play();
  if (foamSponge) foamSponge->Play();
}

void Sponge::SpongeRub() {
  if (!canRub) return;
  // The canvas is hidden while something is carried, and rubbing then ends instead of washing.
  if (_ridadUduzu && !_ridadUduzu->Object().IsActive()) return SpongeStop();
  PlaceFoam();
  float delta = static_cast<float>(Time::Delta());
  // A fade still running from the last stop would pull the volume down against the rise below,
  // which takes one second from silence to full.
  _volumeTweener.Kill();
  if (_source) _source->SetVolume(std::min(1.0f, _source->Volume() + delta));
  rubElapsed += delta;
  // With a rubDuration of 2 and frames of 0.5 seconds, the fourth call gets past this. canRub then
  // goes off, so one start gives at most one wash.
  if (rubElapsed < rubDuration) return;
  canRub = false;
  if (foamOne) foamOne->Play();
  if (foamTwo) foamTwo->Play();
  _clearCall.Kill();
  _lastBrushCall.Kill();
  _clearCall = Tweens::DelayedCall(clearDelay, this, &Sponge::Clear);
  // Half a second after the clearing, so a brush works on the cleaned canvas. UseSponge empties
  // lastBrush, so this acts only if a brush was chosen in the meantime.
  _lastBrushCall = Tweens::DelayedCall(clearDelay + 0.5f, this, [] {
    Ref<PaintDepartment> paint = PaintDepartment::Instance;
    if (paint && paint->lastBrush && InPaintDepartment()) paint->lastBrush->UseBrush(true);
  });
}

// The pending clearing is left alone, so a wash that has been rubbed long enough finishes even
// when the finger lifts.
void Sponge::SpongeStop() {
  _volumeTweener.Kill();
  if (_source) {
    _volumeTweener =
        Tweens::To(_source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, clearDelay)
            .RealTime();
  }
  canRub = false;
  if (foamSponge) foamSponge->Stop();
}

void Sponge::Clear() {
  if (!resetTexture) {
    if (_ridadUduzu) _ridadUduzu->Clear();
    return;
  }
  const auto& main = CarView::MainTexture;
  const auto& first = CarView::FirstLoadTexture;
  if (!main || !first) return;
  // The pixels are copied into the existing texture, so whatever holds MainTexture keeps the same
  // object. Handing it to the canvas again follows the copy, so the canvas is given the restored
  // picture.
  main->SetPixels(first->Pixels());
  if (Ref<PaintDepartment> paint = PaintDepartment::Instance) paint->SetPaintTexture(main);
}

}  // namespace Cars
