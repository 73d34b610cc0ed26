#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace engine {

// Position and velocity are in its system's space.
struct Particle {
  // From 0 at birth to 1.
  float Progress() const { return life > 0 ? Clamp01(1 - remainingLife / life) : 1; }

  Vec3 position, velocity;
  float life = 1, remainingLife = 1;
  // These two are multiplied by the system's curves when it is drawn.
  float size = 1;
  Color color;
  // Degrees about `axis`, and their change by the second.
  float rotation = 0, spin = 0, tumble = 0;
  Vec3 axis{0, 0, 1};
  // In [0, 1): which sprite it shows, and where in their turn its flutter and tumble begin.
  float look = 0, phase = 0;
};

// Emits, moves and draws particles; its settings are public members. It moves on after the
// animations and before the late hooks, whether or not it is seen.
//
//   ParticleSystem: {sprites: [leaf], rate: 2, life: 6, shape: Box, box: [16, 0], gravity: 0.3}
//
// Playing, pausing, stopping, clearing and simulating also reach the systems on objects below.
// Deactivating the object stops and clears it.
class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  ParticleSystem();

  ParticleSettings& Settings() { return *this; }

  // Resumes after `Pause`. Otherwise it begins a cycle, unless it is looping already; the particles
  // that there are stay.
  void Play();
  void Pause();
  // No more are born; the others live out their lives.
  void Stop();
  void Clear();
  void StopAndClear();
  // Starts afresh, and runs so far ahead at once. It is then playing.
  void Simulate(float secondsAhead);

  // At once, playing or not.
  void Emit(int count);
  // With the shape's origin at a place in the world.
  void EmitAt(Vec3 place, int count);

  // From `Play` until `Stop` or `Pause`, or until it has run out and its particles are gone.
  bool IsPlaying() const { return _playing && !_paused; }
  // Seconds since `Play`, its delay included.
  double PlaybackTime() const { return _clock; }
  bool IsPaused() const { return _paused; }
  // Whether it, or a system below it, has particles or may yet have.
  bool HasLife() const;

  // Oldest first, and free to be changed. One whose remaining life is set to 0 goes.
  std::span<Particle> Particles() { return _particles; }
  int ParticleCount() const { return _particles.size(); }
  Vec3 WorldPositionOf(const Particle& particle) const;

  // For scene events and tweens.
  bool IsEmitting() const { return emitting; }
  void SetEmitting(bool on) { emitting = on; }
  void SetRate(float perSecond) { rate = perSecond; }
  void SetColor(Color startColor) { color = startColor; }

  // The picture that the `Sprite` shape strews particles over, where its renderer stands; without
  // one there are none.
  Ref<SpriteRenderer> shapeSprite;

  // It has ended, as for `whenDone`.
  Event<> Finished;
  // A particle has hit what is on this object; see `collides`.
  Event<SceneObject&> Collided;
  // A particle's life has run out in a step, at this place in the world: not told for one ended by
  // setting its remaining life to 0, nor for those that `Clear` or switching off takes.
  Event<Vec3> Died;

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override { DrawParticles(batcher, Color::White); }
  // Each particle's colour multiplied by `tint`.
  void DrawParticles(Batcher& batcher, Color tint);
  // No camera draws it while a canvas does; see `CanvasParticles`.
  bool IsFor(const Camera& camera) const override;
  bool IsBlank() const override { return _particles.empty(); }
  void CheckData() override;

  static void AdvanceAll();

 private:
  // What the object's transform means for particles, in their space.
  struct Frame {
    Mat4 shapeToSpace{1};
    glm::mat3 motionToSpace{1};
    float scale = 1;
    Vec3 down{0, -1, 0};
  };

  void OnCreate() override { _random = RandomStream(Random::Stream().Bits()); }
  void OnEnable() override;
  void OnDisable() override;

  template <class Visit>
  static void ForEachInTree(const SceneObject& object, Visit visit);
  Frame CurrentFrame() const;
  Mat4 SpaceToWorld() const;

  void Begin();
  void RunAhead(float duration);
  void Advance(float delta);
  void Move(const Frame& frame, float delta);
  void EmitByTime(const Frame& frame, float delta);
  void EmitByDistance(const Frame& frame);
  int BurstsBetween(double from, double to) const;
  void Add(const Frame& frame, int count, Vec3 shift = {});
  // A place in the shape, and the direction of flight from there; none from a picture that has
  // nothing painted.
  std::optional<Ray> PickStart();
  // A place on a painted pixel, its alpha above `shapeAlphaCutoff`, drawn at random within `uv` of
  // the texture and running from 0 to 1 across it; none while nothing there is painted.
  std::optional<Vec2> PickPainted(const Texture* texture, const Rect& uv);
  // A place on the painted part of the shape's sprite, in this system's own space.
  std::optional<Vec3> PickOnSprite();
  void FinishIfDone();
  void Collide(Particle& particle);

  // It bursts wherever one of these particles dies.
  Ref<ParticleSystem> _onDeath;

  std::vector<Particle> _particles;
  // What particles hit in this frame, told once they have moved.
  std::vector<Ref<SceneObject>> _hits;
  // Where particles died in this frame, told once they have moved.
  std::vector<Vec3> _deaths;
  RandomStream _random{0};
  bool _playing = false, _paused = false;
  // It has played, and has yet to tell of its end.
  bool _owesEnding = false;
  // Since `Play`; the delay comes off it.
  double _clock = 0;
  // Fractions of a particle, carried from step to step.
  double _dueByTime = 0, _dueByDistance = 0;
  std::optional<Vec3> _lastPlace;

  ENGINE_COMPONENT(ParticleSystem, Renderer,
                   Fields((seconds, AtLeast(0)), loop, autoPlay, prewarm, (delay, AtLeast(0)),
                          whenDone, simulationSpeed, realTime, emitting, rate, rateOverDistance,
                          burst, bursts, maxParticles, shape, shapeOffset, shapeAngle, box, radius,
                          fromShell, shapeTexture, shapeAlphaCutoff, direction, spread, space,
                          scalesParticles, life, speed, size, rotation, spin, tumble, color,
                          colorOverLife, alphaOverLife, sizeOverLife, speedOverLife, velocity,
                          force, gravity, drag, collides, collidesWith, flutter, mesh, sprites,
                          flipBook, alignToMotion, shapeSprite, _onDeath, Finished),
                   Operations(Play, Pause, Stop, Clear, StopAndClear, Emit, SetEmitting, SetRate,
                              SetColor));
};

}  // namespace engine
