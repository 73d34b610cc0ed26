// The shell's simplest popups.
#include "engine/canvas/controls/Button.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/ShellSignals.h"

// Quits only from the confirm button; nothing here handles a refusal.
class AreYouSureYouWantToExit : public BaseScreen {
  void OnAwakened() override {
    _confirmButton->Clicked.Add(this, [] { Application::Quit(); });
  }

  Ref<Button> _confirmButton;

  ENGINE_COMPONENT(AreYouSureYouWantToExit, BaseScreen, Fields(_confirmButton));
};

// Deletes nothing itself: each operation only dispatches the answer, for the listeners of that
// signal to act on.
class DeleteWarning : public BaseScreen {
  void ConfirmDelete() { Signals::Get<DeleteConfirmSignal>().Dispatch(); }
  void SendCancelSignal() { Signals::Get<DeleteCancelSignal>().Dispatch(); }

  ENGINE_COMPONENT(DeleteWarning, BaseScreen, Operations(ConfirmDelete, SendCancelSignal));
};

// Adds nothing to `BaseScreen`, but gives it a registered type of its own.
class DummyScreen : public BaseScreen {
  ENGINE_COMPONENT(DummyScreen, BaseScreen);
};
