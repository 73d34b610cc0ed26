/*
 * Drives the trail lines and the two particle effects from four vehicle signals, which are
 * subscribed to on enable and dropped on disable, and from direct calls to `SetIsTrail`. Main and
 * coloured lines form pairs by index, and one line of a pair emits while the other is off;
 * `_isTrailPainted` picks which. Delays and colour runs are tweens, killed before being started
 * again, so a repeated signal restarts its timer instead of stacking a second one. The autopilot
 * effect gives way to both the lines and the changeable effect, so the code turns those off before
 * asking for it.
 */
#include "games/planes/trail/TrailController.h"

#include "core/signals/Signals.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Planes {

using Vehicles::AirVehicleFlyingState;
namespace Messaging = Vehicles::Messaging;
using Fenra::Common::SoundsPlayer;

namespace {

// Equal means the same number of keys, in the same order, with exactly equal times and colours.
bool SameColors(const Gradient& a, const Gradient& b) {
  return std::ranges::equal(a.keys, b.keys, [](const Gradient::Key& x, const Gradient::Key& y) {
    return x.time == y.time && x.color == y.color;
  });
}

}  // namespace

// Runs at each enable, so it also undoes what an earlier run left behind: tints go back to white
// and effects shrunk to nothing return to full scale.
void TrailController::Init() {
  _canPaintTrail = CanPaintTrail();
  _plane = GetComponent<PlaneBehaviour>();
  if (!_plane) _plane = LoadedPlane();
  Listen(true);
  for (const auto& line : PaintedLines()) {
    if (_defaultMaterial) line->SetMaterial(_defaultMaterial);
  }
  SetParticlesState(true);
  previousColor = _defaultColor;
  for (const Ref<TrailRenderer>& line : {_topTrail, _bottomTrail}) {
    if (!line) continue;
    line->SetColors(_defaultColor);
    line->SetColor(Color::White);
    if (_defaultMaterial) line->SetMaterial(_defaultMaterial);
  }
}

void TrailController::OnDisable() {
  Listen(false);
  StopParticleSound();
  DisableAllTrails();
  SetParticlesState(false);
}

void TrailController::OnDestroy() {
  Listen(false);
  for (Tween* tween : {&_particlesScale, &_trailColorChange, &_returnDefaultTrail,
                       &_emissionDelayTween, &_customParticleTween}) {
    tween->Kill();
  }
}

// `_listening` makes repeated calls harmless: destruction after a disable asks to stop listening a
// second time, and nothing happens.
void TrailController::Listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  auto& state = Signals::Get<Messaging::AirVehicleFlyingStateSignal>();
  auto& particles = Signals::Get<Messaging::TrailParticleChangeSignal>();
  auto& paint = Signals::Get<Messaging::TrailColorChangeSignal>();
  auto& scale = Signals::Get<Messaging::TrailParticlesScaleSignal>();
  if (on) {
    state.AddListener(this, &TrailController::PlaneModeChanged);
    particles.AddListener(this, &TrailController::TakeParticles);
    paint.AddListener(this, &TrailController::PaintTrail);
    scale.AddListener(this, &TrailController::ScaleParticles);
  } else {
    state.RemoveListenersOf(this);
    particles.RemoveListenersOf(this);
    paint.RemoveListenersOf(this);
    scale.RemoveListenersOf(this);
  }
}

std::vector<Ref<TrailRenderer>> TrailController::PaintedLines() const {
  std::vector<Ref<TrailRenderer>> lines;
  for (const auto* list : {&_mainTrail, &_coloredTrail}) {
    for (const auto& line : *list) {
      if (line) lines.push_back(line);
    }
  }
  return lines;
}

// Take-off shows the lines at once, without the delay of `SetIsTrail`. A state without a case of
// its own only hides the top line, which is how it goes out when a fall ends.
void TrailController::PlaneModeChanged(AirVehicleFlyingState state) {
  switch (state) {
    case AirVehicleFlyingState::Falling:
      EnableTopTrail();
      break;
    case AirVehicleFlyingState::TakeOff:
      SetTrailValue(true);
      break;
    case AirVehicleFlyingState::None:
      DisableAllTrails();
      StopParticles();
      StopParticleSound();
      break;
    default:
      DisableTopTrail();
  }
}

void TrailController::SetIsTrail(bool on) {
  if (on) {
    EnableTrailWithDelay(TrailDelay);
  } else {
    _emissionDelayTween.Kill();
    DisableAllTrails();
    PlayAutopilotParticle();
  }
}

// The mode is read when the delay ends, not when it starts: a plane that has gone to autopilot
// within those 0.3 s gets no lines. Until then `_isTrail` is false, so a fall doesn't show the top
// line either.
void TrailController::EnableTrailWithDelay(float seconds) {
  _isTrail = false;
  _emissionDelayTween.Kill();
  _emissionDelayTween = Tweens::DelayedCall(seconds, this, [this] {
    if (!_plane) return;
    PlaneMode mode = _plane->Mode();
    if (mode != PlaneMode::Turbo && mode != PlaneMode::Manual) return;
    SetTrailValue(true);
    _isTrail = true;
  });
}

void TrailController::SetTrailValue(bool on) {
  if (on) {
    if (_autopilotParticle) _autopilotParticle->Stop();
    SetMainTrailValue();
  } else {
    DisableAllTrails();
    PlayAutopilotParticle();
  }
}

// A blot caught while the lines were hidden still counts here: if its paint period is running, the
// coloured lines come on instead of the main ones.
void TrailController::SetMainTrailValue() {
  if (_bottomTrail) _bottomTrail->SetEmitting(true);
  if (_isTrailPainted) {
    PaintColoredTrails();
  } else {
    PaintMainTrails();
  }
}

// Indexing both lists with one `i` relies on `_canPaintTrail`, which holds only when they are
// equally long and not empty. Without it the pairs are left alone, and just the top and bottom
// lines can show.
void TrailController::PaintMainTrails() {
  if (!_canPaintTrail) return;
  for (size_t i = 0; i < _mainTrail.size(); ++i) {
    if (_mainTrail[i]) _mainTrail[i]->SetEmitting(true);
    if (_coloredTrail[i]) _coloredTrail[i]->SetEmitting(false);
  }
}

void TrailController::PaintColoredTrails() {
  if (!_canPaintTrail) return;
  for (size_t i = 0; i < _mainTrail.size(); ++i) {
    if (_mainTrail[i]) _mainTrail[i]->SetEmitting(false);
    if (_coloredTrail[i]) _coloredTrail[i]->SetEmitting(true);
  }
}

void TrailController::DisableAllTrails() {
  if (!_topTrail || !_bottomTrail || _mainTrail.empty()) return;
  for (const auto& line : PaintedLines()) line->SetEmitting(false);
  _topTrail->SetEmitting(false);
  _bottomTrail->SetEmitting(false);
}

void TrailController::EnableTopTrail() {
  if (_isTrail && _topTrail) _topTrail->SetEmitting(true);
}

void TrailController::DisableTopTrail() {
  if (_topTrail) _topTrail->SetEmitting(false);
}

bool TrailController::CanPaintTrail() const {
  return !_mainTrail.empty() && !_coloredTrail.empty() && _mainTrail.size() == _coloredTrail.size();
}

// The first pair stands for all of them, as pairs are switched together. Either line counts, so
// the answer is the same whether the trail is painted or not.
bool TrailController::Painting() const {
  if (!_canPaintTrail) return false;
  return (_mainTrail[0] && _mainTrail[0]->IsEmitting()) ||
         (_coloredTrail[0] && _coloredTrail[0]->IsEmitting());
}

void TrailController::PlayAutopilotParticle() {
  if (_customParticlePlaying || Painting() || !_plane || !_autopilotParticle) return;
  PlaneMode mode = _plane->Mode();
  if (mode == PlaneMode::Autopilot || mode == PlaneMode::Turn) _autopilotParticle->Play();
}

void TrailController::PaintTrail(Gradient targetColor) {
  // The comparison needs the colours of the blot before, so `previousColor` may change only after
  // this call.
  SetTrailColor(targetColor, previousColor);
  previousColor = targetColor;
  EnableColoredTrail();
}

void TrailController::SetTrailColor(const Gradient& newColor, const Gradient& prevColor) {
  // The same colours again during a paint period change nothing: the period isn't extended. With
  // 10 s, a second equal blot at 4 s still ends at 10 s, while a different one there runs until 14
  // s.
  if (_isTrailPainted && SameColors(newColor, prevColor)) return;
  _isTrailPainted = true;
  _returnDefaultTrail.Kill();
  _returnDefaultTrail =
      Tweens::DelayedCall(_coloredTrailDuration, this, &TrailController::ReturnDefaultTrailColor);
  _trailColorChange.Kill();
  std::vector<Ref<TrailRenderer>> lines{_topTrail, _bottomTrail};
  if (_canPaintTrail) lines.insert(lines.end(), _coloredTrail.begin(), _coloredTrail.end());
  Gradient colors = newColor;
  // The lines' tint runs through the blot's colours, in order, over the paint period.
  _trailColorChange =
      Tweens::Value<float>(this, 0.f, 1.f, _coloredTrailDuration, [lines, colors](float t) {
        for (const auto& line : lines) {
          if (line) line->SetColor(colors.Evaluate(t));
        }
      }).RealTime();
}

void TrailController::EnableColoredTrail() {
  // Paint never switches on a hidden trail; it only swaps the lines of one already showing.
  if (!Painting() || !_canPaintTrail) return;
  if (_bottomTrail) _bottomTrail->SetEmitting(true);
  PaintColoredTrails();
}

void TrailController::ReturnDefaultTrailColor() {
  // Stopped first, or its next step would tint the lines again over the white set below.
  _trailColorChange.Kill();
  for (const Ref<TrailRenderer>& line : {_topTrail, _bottomTrail}) {
    if (!line) continue;
    line->SetColor(Color::White);
    if (_defaultMaterial) line->SetMaterial(_defaultMaterial);
  }
  _isTrailPainted = false;
  if (!_canPaintTrail) return;
  if (Painting()) PaintMainTrails();
  SetDefaultMainTrailColor();
}

void TrailController::SetDefaultMainTrailColor() {
  for (size_t i = 0; i < _mainTrail.size(); ++i) {
    for (const Ref<TrailRenderer>& line : {_mainTrail[i], _coloredTrail[i]}) {
      if (!line) continue;
      line->SetColor(Color::White);
      if (_defaultMaterial) line->SetMaterial(_defaultMaterial);
    }
  }
}

void TrailController::TakeParticles(std::vector<std::shared_ptr<Sprite>> sprites,
                                    std::shared_ptr<AudioClip> sound) {
  _particleSound = std::move(sound);
  if (_customParticle) _customParticle->sprites = std::move(sprites);
  // The sprites are swapped at once, but the effect starts only after this delay.
  CallAfter(_delayEatParticle, [this] { PlayCustomParticle(); });
  PlayParticleSound();
}

void TrailController::PlayCustomParticle() {
  _customParticlePlaying = true;
  // A second changer restarts the 7 s: one taken up 5 s into the effect keeps it going until 12 s.
  _customParticleTween.Kill();
  _customParticleTween =
      Tweens::DelayedCall(CustomParticleSeconds, this, &TrailController::EndCustomParticle);
  if (_autopilotParticle) _autopilotParticle->Stop();
  if (_customParticle) _customParticle->Play();
}

void TrailController::EndCustomParticle() {
  // Cleared before the call below, which does nothing while this flag is set.
  _customParticlePlaying = false;
  if (_customParticle) _customParticle->Stop();
  PlayAutopilotParticle();
}

void TrailController::StopParticles() {
  if (_autopilotParticle) _autopilotParticle->Stop();
  if (_customParticle) _customParticle->Stop();
}

void TrailController::PlayParticleSound() {
  if (!_particleSound || !SoundsPlayer::Instance) return;
  StopParticleSound();
  _soundPlayRoutine = StartRoutine(RepeatParticleSound());
}

Task<> TrailController::RepeatParticleSound() {
  for (int i = 0; i < ParticlesCount; ++i) {
    // The wait comes first, so the sounds fall at 0.7 s, 1.4 s and so on up to 7 s.
    co_await Seconds(ParticleSoundDelay);
    // Looked up anew after each wait, since the player may have gone in the meantime.
    if (SoundsPlayer::Instance) SoundsPlayer::Instance->PlaySoundOneShot(_particleSound);
  }
}

void TrailController::StopParticleSound() {
  _soundPlayRoutine.Stop();
  _soundPlayRoutine = {};
}

void TrailController::ScaleParticles(float scale) {
  if (!_customParticle || !_autopilotParticle) return;
  _particlesScale.Kill();
  Vec3 to(scale);
  _particlesScale =
      Tweens::Sequence()
          .Append(Tweens::Scale(&_customParticle->Object(), to, ScaleSeconds))
          .Join(Tweens::Scale(&_autopilotParticle->Object(), to, ScaleSeconds))
          .AppendCall(this, [this, scale] { SetParticleEmissionState(scale > ShownScale); })
          .RealTime();
}

void TrailController::SetParticleEmissionState(bool on) {
  if (!_customParticle || !_autopilotParticle) return;
  if (!on) StopParticles();
  for (const Ref<ParticleSystem>& effect : {_customParticle, _autopilotParticle}) {
    effect->Object().SetLocalScale(Vec3(on ? 1.f : 0.f));
  }
}

void TrailController::SetParticlesState(bool on) {
  for (const Ref<ParticleSystem>& effect : {_customParticle, _autopilotParticle}) {
    if (!effect) continue;
    effect->Object().SetActive(on);
    effect->Object().SetLocalScale(Vec3(on ? 1.f : 0.f));
  }
}

}  // namespace Planes
