#include "bookplayer/actions/flow/FlowActions.h"
#include "bookplayer/actions/motion/TemplateMotion.h"
#include "bookplayer/components/drawing/ParticlesComponent.h"
#include "bookplayer/model/Node.h"

namespace BookPlayer {

// Plays the particles of its "object" for "time" seconds (0: until stopped) and completes when
// they end. The entry "Pause" stops them and completes at once.
class ParticlesAction : public BaseAction, public ITemplateMotion {
  Ref<ParticlesComponent> Particles() const {
    return targetNode ? targetNode->particlesComponent : nullptr;
  }

  // What plays from the page's start is already full when the page is seen.
  void Awake() override {
    BaseAction::Awake();
    if (!autoStart || (parent && parent.As<ComponentAction>())) return;
    if (Ref<ParticlesComponent> particles = Particles()) particles->PrewarmIfNeeded();
  }

  void InvokeMethod(std::string_view name) override {
    if (name == "Pause") {
      if (Ref<ParticlesComponent> particles = Particles()) particles->Stop();
      Complete();
    }
    BaseAction::InvokeMethod(name);
  }

  void Start() override {
    if (Ref<ParticlesComponent> particles = Particles()) {
      particles->Play(time, {this, [this] { Complete(); }});
    }
    BaseAction::Start();
  }

  void Pause() override {
    BaseAction::Pause();
    if (Ref<ParticlesComponent> particles = Particles()) particles->Pause();
  }

  void Unpause() override {
    BaseAction::Unpause();
    if (Ref<ParticlesComponent> particles = Particles()) particles->UnPause();
  }

  void StopPlaying() override {
    BaseAction::StopPlaying();
    if (Ref<ParticlesComponent> particles = Particles()) particles->Stop();
  }
};

namespace {

const ActionKind<ParticlesAction> particle("Particle");

}  // namespace

}  // namespace BookPlayer
