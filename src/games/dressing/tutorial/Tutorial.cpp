// The hint finger. On `Dressing` it drags an unseen cloth from a scroll to the hero's slot of that
// type, the types in a random order, each until the child has put one of it on.
#include "core/signals/Bus.h"
#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "games/dressing/hero/DressingHero.h"
#include "kit/filters/Filters.h"
#include "kit/tutorial/DressingTutorialVisualization.h"

namespace Dressing::Tutorial {

using namespace Messages;

struct IDressingTutorial {
  virtual ~IDressingTutorial() = default;
  virtual void ShowTutorial() = 0;
  virtual void HideTutorial() = 0;
};

struct IDressingTutorialContainer {
  virtual ~IDressingTutorialContainer() = default;
  virtual Ref<IDressingTutorial> GetDressingTutorial() = 0;
};

// Presses on one point.
class DressingTutorial : public Component, public IDressingTutorial {
 public:
  void ShowTutorial() override {
    if (_filterBehaviour && !_filterBehaviour->IsPermitted()) return;
    _dressingTutorialVisualization->ShowFinger(_showPosition);
    _showTutorial();
  }
  void HideTutorial() override {
    _dressingTutorialVisualization->HideFinger();
    _hideTutorial();
  }

 private:
  Ref<kit::DressingTutorialVisualization> _dressingTutorialVisualization;
  Ref<SceneObject> _showPosition;
  Ref<kit::IFilterBehaviour> _filterBehaviour;
  Event<> _showTutorial, _hideTutorial;

  ENGINE_COMPONENT(DressingTutorial, Component,
                   Fields(_dressingTutorialVisualization, _showPosition, _filterBehaviour,
                          _showTutorial, _hideTutorial),
                   Operations(ShowTutorial, HideTutorial));
};

// One random hint for each sub-scene.
class DressingTutorialContainer : public Component, public IDressingTutorialContainer {
 public:
  static constexpr int DefaultIndex = 0;

  Ref<IDressingTutorial> GetDressingTutorial() override {
    if (_dressingTutorials.empty()) return {};
    return _dressingTutorials[DefaultIndex];
  }

 private:
  void OnFirstFrame() override { Random::Shuffle(_dressingTutorials); }

  std::vector<Ref<IDressingTutorial>> _dressingTutorials;

  ENGINE_COMPONENT(DressingTutorialContainer, Component, Fields(_dressingTutorials));
};

// Drags from a scroll to the current hero's slot of its type, unless a cloth moves.
class DressingClothTutorial : public Component, public IDressingTutorial {
 public:
  ClothType GetClothType() const { return _clothType; }

  void ShowTutorial() override {
    if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
    if (_dressingEvents && _dressingEvents->CurrentMovingCloth()) return;
    if (_filterBehaviour && !_filterBehaviour->IsPermitted()) return;
    if (!_slotTransform) return;
    _dressingTutorialVisualization->ShowFingerFromStart(_scrollTransform, _slotTransform);
    _showTutorial();
  }
  void HideTutorial() override {
    _dressingTutorialVisualization->HideFinger();
    _hideTutorial();
  }

 private:
  void OnFirstFrame() override {
    Ref<DressingHero> hero =
        DressingEvents::Instance ? DressingEvents::Instance->Hero() : Ref<DressingHero>();
    if (Ref<ClothSlot> slot = hero ? hero->GetSlotByType(_clothType) : Ref<ClothSlot>())
      _slotTransform = &slot->Object();
  }

  Ref<kit::DressingTutorialVisualization> _dressingTutorialVisualization;
  Ref<SceneObject> _scrollTransform;
  ClothType _clothType = ClothType::None;
  Ref<kit::IFilterBehaviour> _filterBehaviour;
  Event<> _showTutorial, _hideTutorial;
  Ref<SceneObject> _slotTransform;
  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(DressingClothTutorial, Component,
                   Fields(_dressingTutorialVisualization, _scrollTransform, _clothType,
                          _filterBehaviour, _showTutorial, _hideTutorial),
                   Operations(ShowTutorial, HideTutorial));
};

// Hints at the types in a shuffled order, moving on once the hinted type was put on.
class DressingClothTutorialContainer : public Component, public IDressingTutorialContainer {
 public:
  static constexpr int DefaultIndex = 0;

  Ref<IDressingTutorial> GetDressingTutorial() override {
    if (_dressingTutorials.empty()) return {};
    return _dressingTutorials[_index];
  }

 private:
  void OnFirstFrame() override { Random::Shuffle(_dressingTutorials); }
  void OnEnable() override {
    Signals::Get<SuccessClothSignal>().AddListener(this,
                                                   &DressingClothTutorialContainer::OnSuccess);
  }
  void OnDisable() override {
    Signals::Get<SuccessClothSignal>().RemoveListener(this,
                                                      &DressingClothTutorialContainer::OnSuccess);
  }
  void OnSuccess(ClothType type) {
    if (_dressingTutorials.empty() || !_dressingTutorials[_index]) return;
    if (_dressingTutorials[_index]->GetClothType() != type) return;
    _index = (_index + 1) % static_cast<int>(_dressingTutorials.size());
  }

  std::vector<Ref<DressingClothTutorial>> _dressingTutorials;
  int _index = DefaultIndex;

  ENGINE_COMPONENT(DressingClothTutorialContainer, Component, Fields(_dressingTutorials));
};

// For the scene's timers: shows the container's hint when the filter allows.
class ActivatedDressingTutorial : public Component {
 public:
  void TryShowActivatedTutorial() {
    if (_filterBehaviour && !_filterBehaviour->IsPermitted()) return;
    if (Ref<IDressingTutorial> tutorial = _dressingTutorialContainer->GetDressingTutorial())
      tutorial->ShowTutorial();
  }

 private:
  Ref<IDressingTutorialContainer> _dressingTutorialContainer;
  Ref<kit::IFilterBehaviour> _filterBehaviour;

  ENGINE_COMPONENT(ActivatedDressingTutorial, Component,
                   Fields(_dressingTutorialContainer, _filterBehaviour),
                   Operations(TryShowActivatedTutorial));
};

}  // namespace Dressing::Tutorial

namespace VezodOdod::Dressing::Messages {

// The hint's channel on the bus, for scene bridges; nothing in the game raises or hears it.
struct DressingTutorialChannel : SimpleIoC::Modules::Signals::BaseChannel {
  struct ShowTutorialSignal : ASignal<> {};
};

}  // namespace VezodOdod::Dressing::Messages
