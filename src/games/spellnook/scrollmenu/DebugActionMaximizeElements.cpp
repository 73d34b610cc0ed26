#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/scrollmenu/SelectedElementMaker.h"

namespace Spellnook {

// For trying the hall out: every element of the panel is filled to the most there can be, and
// marked as new.
class DebugActionMaximizeElements : public Component {
 public:
  // Every element of the selected-element maker's table.
  void MaximizeElements() {
    if (!_selectedElementMaker) _selectedElementMaker = SelectedElementMaker::Instance;
    if (!_selectedElementMaker) return;
    for (const ScrollPanelelements& entry : _selectedElementMaker->Entries()) {
      Signals::Get<AddElementCountDataSignal>().Dispatch(entry.uniqeName,
                                                         GameDataPrefs::MaxElementCount);
      Signals::Get<AddToElementCountSignal>().Dispatch(entry.uniqeName,
                                                       GameDataPrefs::MaxElementCount, true);
    }
  }

 private:
  Ref<SelectedElementMaker> _selectedElementMaker;

  ENGINE_COMPONENT(DebugActionMaximizeElements, Component, Operations(MaximizeElements));
};

}  // namespace Spellnook
