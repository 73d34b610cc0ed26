#include "engine/physics/colliders/Collider.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

// The cupboard of the hall: a tap opens the panel of elements, and its shelves fill as the child
// earns kinds of them (one shelf for one to four kinds, both for five or more). It is made with
// the hall, after the switch has completed, so it fills on its first frame. It rests from the
// moment the hero is given an element until the hero's reaction is over.
class Cupboard : public Component {
 public:
  void MoveScrollMenu() { Signals::Get<MoveScrollPanelUpSignal>().Dispatch(); }
  void FillCupboard() {
    int kinds = 0;
    if (ScrollMenuDragManager::instance)
      for (const Ref<BaseElement>& element : ScrollMenuDragManager::instance->Elements())
        kinds += GameDataPrefs::GetElementCountByUniqueName(element->GetUniqueName()) > 0;
    _elementsCount = kinds;
    if (_ites2) _ites2->SetActive(kinds >= 1);
    if (_items3) _items3->SetActive(kinds >= FullShelvesKinds);
  }
  void ToggleCollider(bool newState) {
    if (_collider) _collider->SetEnabled(newState);
  }

 private:
  static constexpr int FullShelvesKinds = 5;

  void OnFirstFrame() override {
    Signals::Get<ToggleCupboardSignal>().AddListener(this, &Cupboard::ToggleCollider);
    FillCupboard();
  }
  void OnDestroy() override {
    Signals::Get<ToggleCupboardSignal>().RemoveListener(this, &Cupboard::ToggleCollider);
  }

  Ref<Collider> _collider;
  Ref<SceneObject> _ites2, _items3;
  int _elementsCount = 0;

  ENGINE_COMPONENT(Cupboard, Component, Fields(_collider, _ites2, _items3),
                   Operations(MoveScrollMenu, FillCupboard, ToggleCollider));
};

}  // namespace Spellnook
