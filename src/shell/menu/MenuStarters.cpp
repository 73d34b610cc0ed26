// What sets the menu going.
#include "shell/menu/MenuScroll.h"
#include "shell/menu/MenuSignals.h"
#include "shell/services/Placements.h"
#include "shell/services/scenes/GlobalSceneManager.h"

// Takes down the loading screen, which stays up after a run's first load of the menu.
class MenuStart : public Component {
  void OnFirstFrame() override {
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
    Signals::Get<MenuShownSignal>().Dispatch();
  }

  ENGINE_COMPONENT(MenuStart, Component);
};

class MenuScrollInitiator : public Component {
  void OnFirstFrame() override { _scroll->StartInitialScroll(); }

  Ref<MenuScroll> _scroll;

  ENGINE_COMPONENT(MenuScrollInitiator, Component, Fields(_scroll));
};

class StartMenuScrollDispatcher : public Component {
 public:
  void StartMenuScroll() { Signals::Get<MenuScrollStartSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(StartMenuScrollDispatcher, Component, Operations(StartMenuScroll));
};
