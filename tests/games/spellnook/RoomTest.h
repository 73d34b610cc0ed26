// A room of the magic school as the child finds it behind the hall's door, with the built packs.
#pragma once

#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenController.h"

class RoomTest : public EngineTest {
 protected:
  RoomTest() { UseBuiltContent(); }

  static Spellnook::SpellnookScenesManager& Scenes() {
    return *Spellnook::SpellnookScenesManager::Instance;
  }
  // Until a switch is over and its cover is gone.
  void Idle() {
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    RunFor(Spellnook::LoadingScreen::Instance->EffectDuration() + 0.1f);
  }
  void Enter(Spellnook::SceneName room) {
    Spellnook::GameDataPrefs::SetHasShownStartScene(true);
    LoadScene("Spellnook");
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == Spellnook::SceneName::Menu; }));
    Idle();
    Scenes().LoadScene(room);
    Idle();
    RunFor(1);
  }
  static int OpenScreens() {
    return FindComponent<VelmoCore::UI::ScreenController>()->GetActiveScreensCount();
  }
};
