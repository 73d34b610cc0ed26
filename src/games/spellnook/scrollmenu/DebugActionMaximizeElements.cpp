#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

// For trying the hall out: every element of the panel is filled to the most there can be, and
// marked as new.
class DebugActionMaximizeElements : public Component {
 public:
  void MaximizeElements() {
    if (!ScrollMenuDragManager::instance) return;
    for (const Ref<BaseElement>& element : ScrollMenuDragManager::instance->Elements()) {
      if (!element) continue;
      std::string name = element->GetUniqueName();
      Signals::Get<AddElementCountDataSignal>().Dispatch(name, GameDataPrefs::MaxElementCount);
      Signals::Get<AddToElementCountSignal>().Dispatch(name, GameDataPrefs::MaxElementCount, true);
    }
  }

  ENGINE_COMPONENT(DebugActionMaximizeElements, Component, Operations(MaximizeElements));
};

}  // namespace Spellnook
