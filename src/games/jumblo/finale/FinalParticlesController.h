#pragma once

#include "engine/Engine.h"

namespace Jumblo {

// The raccoon's party, hidden until a game is won.
class FinalParticlesController : public Component {
 public:
  static inline Ref<FinalParticlesController> instance;
  static inline bool IsPlay = false;

  void EnableRaccon() {
    IsPlay = true;
    Object().SetActive(true);
  }
  void CompleteAnimation() { IsPlay = false; }
  // Gives him time to leave first.
  void DisableRaccon() { StartRoutine(HideSoon()); }

 private:
  void OnCreate() override {
    if (!instance) instance = this;
    IsPlay = false;
    Object().SetActive(false);
  }

  Task<> HideSoon() {
    co_await RealSeconds(LeaveSeconds);
    Object().SetActive(false);
  }

  static constexpr float LeaveSeconds = 2;

  ENGINE_COMPONENT(FinalParticlesController, Component,
                   Operations(EnableRaccon, CompleteAnimation, DisableRaccon));
};

}  // namespace Jumblo
