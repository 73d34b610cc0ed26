#pragma once

#include "bookplayer/components/drawing/MeshComponent.h"
#include "engine/particles/ParticleSystem.h"

namespace BookPlayer {

// The kind "particles": a node that sprinkles copies of its mesh, either steadily ("rate" a
// second) or in bursts ("shots"), each copy with its own life, turn and drift. Without
// "materials" a copy is a soft white dot. The "Particle" action plays it.
class ParticlesComponent : public MeshComponent {
 public:
  // A copy is born with this much more than the longest life, so that it is known to be new.
  static constexpr float NewbornExtraLife = 10;

  void Initialize(Hashtable data) override;
  void Initialize(MeshComponent& source) override;
  void Reset() override;

  // For `time` seconds of real time, and then `onComplete`; with a time of 0 until stopped, and
  // never told. Bursts end by their count or their time, and tell one step after the last.
  void Play(float time, Callback<> onComplete);
  // Holds back the timers of bursts and of the end; what is born keeps coming.
  void Pause();
  void UnPause();
  void Stop();
  // Fills it as if it had been playing for a whole life, unless it bursts.
  void PrewarmIfNeeded();
  // Gives the copies that were born since the last call their life and turn; all of them with
  // `forceUpdate`.
  void UpdateParticles(bool forceUpdate);

  float MaxLifeTime() const { return maxLifeTime; }
  bool IsPlaying() const { return playing; }
  bool IsBursting() const { return shots; }

  void UpdateVisibility(bool visible, float opacity) override;
  void SetVisible(bool value) override;
  void SetRendererSortingOrder(int order) override;

  Ref<engine::ParticleSystem> particleSystem;
  std::string shaderName;
  bool noMaterials = false;
  Vec3 drift{0};
  bool hasDrift = false;
  float minLifeTime = 1, maxLifeTime = 1;
  float minRotation = 1, maxRotation = 1;
  bool prewarm = false, prewarming = false, playing = false;
  bool shots = false;
  int shotsCount = 0, shotsParticles = 0;
  float shotsStep = 0;
  float impulse = 0;
  bool isPointShape = false;

 protected:
  void CreateRenderer(Hashtable data) override;
  std::string GetShaderName(Hashtable data) const override;
  void CreateMesh(Hashtable data) override;

 private:
  struct PendingBurst {
    int count = 0;
    float playTime = 0;
    Callback<> onComplete;
  };

  static constexpr char CompleteTag[] = "complete";
  // Of the quad that stands for a particle when the data has no pictures.
  static constexpr float QuadHalf = 1.28f;

  void OnFrame() override;
  void OnLateFrame() override { UpdateParticles(false); }
  void OnPhysicsStep() override;

  void Burst(int count, float playTime, Callback<> onComplete);
  // In a page of the 3D book: turns the mesh to the book's camera and gives the axis that the
  // copies spin about, from the camera to the emitter.
  Vec3 FaceBookCamera();
  void ApplyOpacity();

  float _opacity = 1;
  // Under a popup: bursts wait as their timers do.
  bool _paused = false;
  // Bursts that take no time go at most once a frame; the next one waits here.
  std::optional<PendingBurst> _pendingBurst;
  // The mesh as built, and the camera's turn for which it was last turned.
  std::vector<Vec3> verticesOriginal;
  Quat prevQuaternion{1, 0, 0, 0};
  int64_t _lastBurstFrame = -1;

  ENGINE_COMPONENT(ParticlesComponent, MeshComponent);
};

}  // namespace BookPlayer
