// The plane's trail and its particle effects. The lines show while the child flies by hand or in
// turbo (0.3 s after the switch), the top line joins them while the plane falls, and the autopilot
// effect plays while it flies by itself. A paint blot colours the lines for 10 s; a particle
// changer gives the changeable effect new sprites for 7 s, with a sound repeated ten times; a
// portal shrinks both effects away and brings them back.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/curves/Gradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

class PlaneBehaviour;

class TrailController : public Component {
 public:
  bool IsTrail() const { return _isTrail; }
  // The plane's way to switch the trail for its mode: on shows it after a delay.
  void SetIsTrail(bool on);

  void PlaneModeChanged(Vehicles::AirVehicleFlyingState state);
  void TakeParticles(std::vector<std::shared_ptr<Sprite>> sprites,
                     std::shared_ptr<AudioClip> sound);
  void PaintTrail(Gradient targetColor);
  void ScaleParticles(float scale);

  void SetTrailValue(bool on);
  void EnableTrailWithDelay(float seconds);
  void DisableAllTrails();
  void EnableTopTrail();
  void DisableTopTrail();
  // Whether a line of the pairs emits: the trail is showing.
  bool Painting() const;
  bool CanPaintTrail() const;
  bool IsTrailPainted() const { return _isTrailPainted; }
  bool CustomParticlePlaying() const { return _customParticlePlaying; }
  void PlayAutopilotParticle();
  void PlayCustomParticle();
  void StopParticles();
  void SetParticlesState(bool on);
  void SetParticleEmissionState(bool on);
  void PlayParticleSound();
  void StopParticleSound();
  void SetParticleSound(std::shared_ptr<AudioClip> clip) { _particleSound = std::move(clip); }

  static constexpr int ParticlesCount = 10;
  static constexpr float ParticleSoundDelay = 0.7f;

 private:
  void OnEnable() override { Init(); }
  void OnDisable() override;
  void OnDestroy() override;
  void Init();
  void Listen(bool on);
  void SetMainTrailValue();
  void PaintMainTrails();
  void PaintColoredTrails();
  void EnableColoredTrail();
  void SetTrailColor(const Gradient& newColor, const Gradient& prevColor);
  void ReturnDefaultTrailColor();
  void SetDefaultMainTrailColor();
  void EndCustomParticle();
  Task<> RepeatParticleSound();
  std::vector<Ref<TrailRenderer>> PaintedLines() const;

  static constexpr float TrailDelay = 0.3f;
  static constexpr float CustomParticleSeconds = 7;
  static constexpr float ScaleSeconds = 0.5f;
  static constexpr float ShownScale = 0.1f;

  Ref<ParticleSystem> _customParticle;
  Ref<ParticleSystem> _autopilotParticle;
  float _delayEatParticle = 0.3f;
  std::vector<Ref<TrailRenderer>> _mainTrail;
  std::vector<Ref<TrailRenderer>> _coloredTrail;
  Ref<TrailRenderer> _topTrail;
  Ref<TrailRenderer> _bottomTrail;
  float _coloredTrailDuration = 10;
  Gradient _defaultColor = Gradient::Between(Color::White, Color::White.WithAlpha(0));
  std::shared_ptr<Material> _defaultMaterial;
  Gradient previousColor;
  Ref<PlaneBehaviour> _plane;
  bool _canPaintTrail = false;
  bool _isTrailPainted = false;
  bool _customParticlePlaying = false;
  std::shared_ptr<AudioClip> _particleSound;
  Task<> _soundPlayRoutine;
  Tween _particlesScale, _trailColorChange, _returnDefaultTrail, _emissionDelayTween,
      _customParticleTween;
  bool _isTrail = false;
  bool _listening = false;

  ENGINE_COMPONENT(TrailController, Component,
                   Fields(_customParticle, _autopilotParticle, (_delayEatParticle, AtLeast(0)),
                          _mainTrail, _coloredTrail, _topTrail, _bottomTrail,
                          (_coloredTrailDuration, AtLeast(0)), _defaultColor, _defaultMaterial),
                   Operations(SetIsTrail, DisableAllTrails, PlayAutopilotParticle, StopParticles));
};

}  // namespace Planes
