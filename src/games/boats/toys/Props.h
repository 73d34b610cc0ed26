// The small pieces that props of the sea and the islands are made of: sounds and loops, particle
// switches and their birth and death, animator switches, a pearl in its shell, the hero's snack,
// a volume and a body that wake as the boat comes near, a splash, a late-shown object, a developer
// overlay, and a copy of a decoration's hierarchy.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/text/TextOverlay.h"

namespace Boats {

// Plays its clips through the audio source on its object or the nearest above it.
class SoundWithSource : public Component {
 public:
  void PlaySound();
  void PlaySoundClip(int i);
  void PlayRandomSound();
  void StopSoundClip();
  // Empties every entry; the list keeps its length.
  void SetClipsNull();

 private:
  void OnCreate() override;

  Ref<AudioSource> _source;
  std::shared_ptr<AudioClip> clip;
  std::vector<std::shared_ptr<AudioClip>> _clips;

  ENGINE_COMPONENT(SoundWithSource, Component, Fields(clip, _clips),
                   Operations(PlaySound, PlaySoundClip, PlayRandomSound, StopSoundClip,
                              SetClipsNull));
};

// Tells when its particle system's live count grows or falls: one event a physics step at most.
class ParticleSystemBirthDeathController : public Component {
 protected:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  Ref<ParticleSystem> _particles;
  int _numberOfParticles = 0, _particleEmissionCount = 0;
  Event<> _onParticleBirth, _onParticleDeath;

  ENGINE_COMPONENT(ParticleSystemBirthDeathController, Component,
                   Fields(_onParticleBirth, _onParticleDeath));
};

// While the boat is in its area, a sound for each birth and each death of its particles.
class ParticlesSoundOnBirthDeath : public ParticleSystemBirthDeathController,
                                   public TriggerHandler {
 public:
  void OnBirth();
  void OnDeath();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void PlayFrom(const std::vector<std::shared_ptr<AudioClip>>& clips, float volume);

  Ref<AudioSource> _audioSource;
  std::vector<std::shared_ptr<AudioClip>> _birthSoundClips, _deathSoundClips;
  float _volumeBirth = 1, _volumeDeath = 1;
  int _listening = 0;

  ENGINE_COMPONENT(ParticlesSoundOnBirthDeath, ParticleSystemBirthDeathController,
                   Fields(_birthSoundClips, _volumeBirth, _deathSoundClips, _volumeDeath));
};

// A shell that opens on its pearl, or stands open at once when the pearl has been taken.
class PearlController : public Component {
 public:
  void KeepShellOpen();

  static constexpr float SamePlace = 0.00001f;

 private:
  void OnFirstFrame() override;

  Ref<SceneObject> _transformPearlInnerPart;
  Vec3 _initialPositionPearlInnerPart;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(PearlController, Component, Fields(_transformPearlInnerPart),
                   Operations(KeepShellOpen));
};

// A snack on the sea: the hero eats it `objectCount` times as the boat passes, then it is gone.
class PlayHeroAnimation : public Component, public TriggerHandler {
 public:
  int Count() const { return count; }

 private:
  void OnTriggerEnter(Collider& other) override;

  int count = 0, objectCount = 1;

  ENGINE_COMPONENT(PlayHeroAnimation, Component, Fields(count, objectCount));
};

class AnimatorIO : public Component {
 public:
  void SetBool(const std::string& name);

  ENGINE_COMPONENT(AnimatorIO, Component, Operations(SetBool));
};

// Turns its particle system up, and back to what it was made with.
class ParticleSystemEmission : public Component {
 public:
  void Set(bool on);
  void SetFor(float seconds);

 private:
  void OnCreate() override;

  float _toEmission = 50, _toSpeed = 0.5f, _toSize = 1;
  Ref<ParticleSystem> _particle;
  float _rate = 0;
  ParticleRange _speed, _size;

  ENGINE_COMPONENT(ParticleSystemEmission, Component, Fields(_toEmission, _toSpeed, _toSize),
                   Operations(Set, SetFor));
};

// The first call only: shows an object here a while later.
class EnableObjectsWithtime : public Component {
 public:
  void EnableObject();

 private:
  Ref<SceneObject> _objectTemplate;
  float _secondsToWait = 0;
  bool _played = false;

  ENGINE_COMPONENT(EnableObjectsWithtime, Component, Fields(_objectTemplate, _secondsToWait),
                   Operations(EnableObject));
};

class SoundLoop : public Component {
 public:
  void PlayLoopSound();
  void StopLoopSound();

 private:
  void OnCreate() override;

  Ref<AudioSource> loopSourse;

  ENGINE_COMPONENT(SoundLoop, Component, Operations(PlayLoopSound, StopLoopSound));
};

// A sound that grows louder as its target (the boat unless set) nears a point; idle until
// `targetIsNull` is set.
class AddVolumeOverDistance : public Component {
 public:
  void SetTargetIsNull(bool value) { targetIsNull = value; }
  // The volume for a target so far away.
  float VolumeAt(float distance) const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<AudioSource> source;
  float startVolume = 0.2f, maxVolume = 0.7f, volumeMultiplier = 2;
  Ref<SceneObject> target, maxVolumePosition;
  bool targetIsNull = false, horizontalDistance = true;
  float distance = 0;

  ENGINE_COMPONENT(AddVolumeOverDistance, Component,
                   Fields(source, startVolume, maxVolume, volumeMultiplier, target, targetIsNull,
                          maxVolumePosition, horizontalDistance),
                   Operations(SetTargetIsNull));
};

// A body that moves only while its target (the boat unless set) is near; idle until
// `targetIsNull` is set.
class ChangeRigidbodyType : public Component {
 public:
  void SetTargetIsNull(bool value) { targetIsNull = value; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<SceneObject> _target;
  bool targetIsNull = false;
  float _distance = 0, _neededDistance = 15;
  Ref<Body> _rigidbody;

  ENGINE_COMPONENT(ChangeRigidbodyType, Component, Fields(_target, targetIsNull, _neededDistance),
                   Operations(SetTargetIsNull));
};

// Sets "Idle" on one of its animators, drawn at random; the scene's one is `instance`.
class TurnAnimation : public Component {
 public:
  static inline Ref<TurnAnimation> instance;
  void NextAnimation();

 private:
  void OnCreate() override { instance = this; }

  std::vector<Ref<Animator>> _animator;

  ENGINE_COMPONENT(TurnAnimation, Component, Fields(_animator), Operations(NextAnimation));
};

class TriggerSetter : public Component {
 public:
  void PlayAnimationIdle();

  ENGINE_COMPONENT(TriggerSetter, Component, Operations(PlayAnimationIdle));
};

// A splash as big as the speed it is given.
class WaterSplash : public Component {
 public:
  void SetSpeed(float v);

 private:
  void OnCreate() override;

  float durationMin = 0.5f, durationFactor = 0.1f, burstFactor = 1;
  Ref<ParticleSystem> _psys;

  ENGINE_COMPONENT(WaterSplash, Component, Fields(durationMin, durationFactor, burstFactor),
                   Operations(SetSpeed));
};

// A developer's overlay: frames a second, and the triangles and vertices of the meshes shown.
class Statistics : public TextOverlay {
 public:
  static inline int verts = 0, tris = 0;
  float Fps() const { return fps; }

  // The overlay's lines: the frame rate rounded to whole frames, the counts in groups of three
  // digits ("1,234 TRIS"). A rate that rounds to nothing shows no digits.
  static std::string FpsLine(float fps);
  static std::string CountLine(int count, std::string_view label);

 private:
  void OnFirstFrame() override { timeleft = updateInterval; }
  void OnFrame() override;
  void OnOverlay() override;

  bool Show_Stats = true, Show_FPS = true, Show_Tris = true, Show_Verts = true;
  float updateInterval = 0.5f;
  float accum = 0, timeleft = 0, fps = 0;
  int frames = 0;

  ENGINE_COMPONENT(Statistics, TextOverlay,
                   Fields(Show_Stats, Show_FPS, Show_Tris, Show_Verts, updateInterval));
};

// A copy of a decoration's hierarchy, to build again elsewhere.
class Decor {
 public:
  struct DecorTransform {
    Vec3 position, scale{1, 1, 1};
    Quat rotation;
  };
  struct DecorRenderer {
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false, flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size;
    int sortingOrder = 0;
  };
  struct DecorSorting {
    std::optional<int> order;
  };

  explicit Decor(const SceneObject& from);

  // Builds the copy under `parent`, leaving out children named as the lock is.
  Ref<SceneObject> Create(Ref<SceneObject> parent) const;
  // Leaves out every child, at any depth, named `value`.
  void RemoveByName(std::string_view value);

  const std::string& Name() const { return name; }
  const std::vector<Decor>& Children() const { return _children; }

 private:
  std::string name;
  DecorTransform _dtransform;
  DecorRenderer _drenderer;
  DecorSorting _dsorting;
  std::vector<Decor> _children;
};

// Copies a decoration's hierarchy beside it, each copy further on, without the children named
// `_leaveOut`.
class DecorCopy : public Component {
 public:
  void Copy();
  int Copies() const { return _copies; }

 private:
  Ref<SceneObject> _from, _parent;
  std::string _leaveOut;
  Vec3 _step{2, 0, 0};
  int _copies = 0;

  ENGINE_COMPONENT(DecorCopy, Component, Fields(_from, _parent, _leaveOut, _step),
                   Operations(Copy));
};

}  // namespace Boats
