#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroInScene.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

// The doors answer taps, or not while the hint shows the child how to give the hero an element.
struct SceneLoaderToggleSignal : ASignal<bool> {};

// The hall's hint finger. Until the child has once given the hero an element, and while it holds
// one, the finger shows how: it taps the panel's handle, or takes an element to the hero. After
// that, whenever nobody has touched the screen for a while, it taps a door that is on the screen.
// A touch hides it, and the wait starts again.
class MenuTutorial : public Component {
 public:
  void UpdateHints() {
    if (_stopHints) return;
    ShowScrollMenuHint();
    ShowMiniGamesHint();
  }
  void HideHint() {
    _callFinger.Kill();
    Fade(_transparent, FadeOutSeconds);
  }

 private:
  static constexpr float FadeInSeconds = 0.3f, FadeOutSeconds = 0.1f;
  // How long the hall waits untouched before the finger taps a door.
  static constexpr float DoorHintSeconds = 6;
  static constexpr float NarrowAspect = 1.3333334f, AspectRange = 0.9999999f;

  void OnFirstFrame() override {
    _defaultParent = Object().Parent();
    _scenesManager = SpellnookScenesManager::Instance;
    _scrollMenuDragManager = ScrollMenuDragManager::instance;
    if (_scrollMenuDragManager) _scrollMenuHandle = _scrollMenuDragManager->Handle();
    // With the panel, so that the finger moves as it does.
    if (_scrollMenuHandle) Object().SetParent(_scrollMenuHandle->Parent(), Keep::World);
    Signals::Get<HeroAnimationParametrsSignal>().AddListener(this,
                                                             &MenuTutorial::HeroAnimationStart);
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuTutorial::HeroAnimationEnd);
    if (_scenesManager) _scenesManager->LoadSceneStarted.Add(this, &MenuTutorial::ResetParent);
    _lastAddedElementUniqueName = GameDataPrefs::LastElementUniqueName();
    GetVisibleAreRadious();
    if (fingerSprite) fingerSprite->SetColor(_transparent);
    UpdateHints();
  }
  void OnDestroy() override {
    Signals::Get<HeroAnimationParametrsSignal>().RemoveListener(this,
                                                                &MenuTutorial::HeroAnimationStart);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuTutorial::HeroAnimationEnd);
    if (_scenesManager) _scenesManager->LoadSceneStarted.Remove(this, &MenuTutorial::ResetParent);
    _callFinger.Kill();
    _fade.Kill();
  }
  // A touch hides the finger, and the hint's wait counts from its last frame. A hint that has not
  // yet taken its element gives way too: the child's own scroll or pull goes on, and the panel
  // stays.
  void OnLateFrame() override {
    if (!InHall() || Input::TouchCount() == 0) return;
    if (_dragHintPending) CancelDragHint();
    if (_stopHints) return;
    HideHint();
    UpdateHints();
  }

  bool InHall() const {
    return !_scenesManager || _scenesManager->CurrentSceneName() == SceneName::Menu;
  }
  bool ElementHintDue() const {
    return !GameDataPrefs::HasShownElementHint() && GetActiveElement();
  }

  Ref<BaseElement> GetActiveElement() const {
    if (!_scrollMenuDragManager) return {};
    for (const Ref<BaseElement>& element : _scrollMenuDragManager->Elements())
      if (element && element->ItemCount() > 0) return element;
    return {};
  }
  Ref<BaseElement> GetElementByUniqueName() const {
    if (!_scrollMenuDragManager) return {};
    for (const Ref<BaseElement>& element : _scrollMenuDragManager->Elements())
      if (element && element->GetUniqueName() == _lastAddedElementUniqueName) return element;
    return {};
  }

  void GetVisibleAreRadious() {
    if (!SpellnookMainCamera::Instance) return;
    float aspect = SpellnookMainCamera::Instance->camera().Aspect();
    _visibleAreaEdge += screenRadiousDiffertence * Clamp01((aspect - NarrowAspect) / AspectRange);
  }
  bool IsVisibleToCamera(const SceneObject& item) const {
    Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    float middle = camera->ViewportToWorld({0.5f, 0.5f, -camera->Object().Position().z}).x;
    return std::abs(item.Position().x - middle) < _visibleAreaEdge;
  }
  Ref<SceneObject> TryGetMiniGameOnScreen() const {
    std::vector<Ref<SceneObject>> seen;
    for (const Ref<SceneObject>& door : _miniGameButtons)
      if (door && door->IsActive() && IsVisibleToCamera(*door)) seen.push_back(door);
    if (seen.empty()) return {};
    return seen[Random::Range(0, static_cast<int>(seen.size()))];
  }

  void ShowScrollMenuHint() {
    if (GameDataPrefs::HasShownElementHint() || !GetActiveElement() || !InHall()) return;
    bool atStart = _scenesManager && _scenesManager->PreviousSceneName() == SceneName::Splash;
    if (atStart && _lastAddedElementUniqueName != "none" && _scrollMenuDragManager)
      _scrollMenuDragManager->CenterAnElement(GetActiveElement()->GetUniqueName());
    _callFinger.Kill();
    _callFinger = Tweens::Sequence().AppendInterval(1).AppendCall(this, [this] {
      if (_scrollMenuDragManager && !_scrollMenuDragManager->IsOpen()) {
        if (_scrollMenuHandle) ClickHint(_scrollMenuHandle, 0);
      } else if (_lastAddedElementUniqueName != "none") {
        if (Ref<BaseElement> element = GetElementByUniqueName()) DragHint(element);
      } else if (Ref<BaseElement> element = GetActiveElement()) {
        DragHint(element);
      }
    });
  }

  // The door is chosen as the finger comes, among those on the screen then: the hall may have
  // moved meanwhile, as it does during the first visit's entrance, and a door that was in sight
  // when the wait began may be out of it.
  void ShowMiniGamesHint() {
    if (ElementHintDue() || !GameDataPrefs::HasShownStartScene()) return;
    if (!TryGetMiniGameOnScreen()) return;
    _callFinger.Kill();
    _callFinger =
        Tweens::Sequence().AppendInterval(DoorHintSeconds + 0.5f).AppendCall(this, [this] {
          if (Ref<SceneObject> door = TryGetMiniGameOnScreen()) PressAt(door);
        });
  }

  void ClickHint(Ref<SceneObject> button, float time) {
    _callFinger.Kill();
    _callFinger = Tweens::Sequence().AppendInterval(time + 0.5f).AppendCall(this, [this, button] {
      if (button) PressAt(button);
    });
  }

  void PressAt(Ref<SceneObject> button) {
    if (fingerAnimator) fingerAnimator->SetTrigger(Press);
    Object().SetPosition(button->Position());
    Fade(Color::White, FadeInSeconds);
  }

  void DragHint(Ref<BaseElement> element) {
    _stopHints = true;
    _dragHintPending = true;
    if (_scrollMenuDragManager) {
      _scrollMenuDragManager->canDrag = false;
      _scrollMenuDragManager->canShowPanel = false;
    }
    Vec3 hero = HeroInScene::Instance ? HeroInScene::Instance->Object().Position() + HeroMiddle
                                      : Object().Position();
    Signals::Get<SceneLoaderToggleSignal>().Dispatch(false);
    std::string name = element->GetUniqueName();
    _callFinger.Kill();
    _callFinger = Tweens::Sequence()
                      .AppendCall(this,
                                  [this, element] {
                                    if (fingerAnimator) fingerAnimator->SetTrigger(Down);
                                    if (element) Object().SetPosition(element->Object().Position());
                                    Fade(Color::White, FadeInSeconds);
                                  })
                      .AppendInterval(FadeInSeconds + 0.4f)
                      .AppendCall(this,
                                  [this, name] {
                                    _dragHintPending = false;
                                    if (_scrollMenuDragManager)
                                      _scrollMenuDragManager->SelectElementForTutorial(name);
                                  })
                      .AppendInterval(0.1f)
                      .Append(Tweens::Move(&Object(), hero, 0.5f).Ease(Ease::OutSine))
                      .AppendCall(this,
                                  [this] {
                                    if (fingerAnimator) fingerAnimator->SetTrigger(Up);
                                  })
                      .AppendInterval(1.5f)
                      .AppendCall(this, [this] { Fade(_transparent, FadeInSeconds); })
                      .AppendInterval(FadeInSeconds)
                      .AppendCall(this, [this] {
                        Signals::Get<EnableScrollMenuDragSignal>().Dispatch(false);
                        if (_scrollMenuDragManager) _scrollMenuDragManager->canDrag = true;
                      });
  }

  void CancelDragHint() {
    _dragHintPending = false;
    _stopHints = false;
    _callFinger.Kill();
    if (_scrollMenuDragManager) _scrollMenuDragManager->EnableSelection();
    Signals::Get<SceneLoaderToggleSignal>().Dispatch(true);
  }

  void HeroAnimationStart(Ref<BaseElement>) {
    HideHint();
    _stopHints = true;
  }
  void HeroAnimationEnd() {
    if (GameDataPrefs::HasShownElementHint()) return;
    GameDataPrefs::SetHasShownElementHint(true);
    _stopHints = false;
    if (_scrollMenuDragManager) {
      _scrollMenuDragManager->canDrag = true;
      _scrollMenuDragManager->canShowPanel = true;
    }
    UpdateHints();
    Signals::Get<SceneLoaderToggleSignal>().Dispatch(true);
  }
  // Back into the hall before it goes, so that it goes with it.
  void ResetParent() {
    _callFinger.Kill();
    if (_defaultParent) Object().SetParent(_defaultParent, Keep::World);
  }

  // A fade already on its way there goes on, so that a finger held down does hide it.
  void Fade(Color color, float seconds) {
    if (!fingerSprite) return;
    if (_fade.IsActive() && _fadeTarget == color) return;
    _fade.Kill();
    _fadeTarget = color;
    _fade = Tweens::Tint(fingerSprite, color, seconds);
  }

  static constexpr const char* Down = "down";
  static constexpr const char* Up = "up";
  static constexpr const char* Press = "press";
  // Where on the hero the finger lets go of an element, above its feet.
  static constexpr Vec3 HeroMiddle{0, 1.5f, 0};

  std::vector<Ref<SceneObject>> _miniGameButtons;
  Ref<SpriteRenderer> fingerSprite;
  Ref<Animator> fingerAnimator;
  float screenRadiousDiffertence = 8;
  float _visibleAreaEdge = 8;
  Color _transparent{1, 1, 1, 0};

  Ref<SceneObject> _scrollMenuHandle, _defaultParent;
  std::string _lastAddedElementUniqueName = "none";
  bool _stopHints = false;
  // From the start of a drag hint until it takes its element out of the panel.
  bool _dragHintPending = false;
  Ref<ScrollMenuDragManager> _scrollMenuDragManager;
  Ref<SpellnookScenesManager> _scenesManager;
  Tween _callFinger, _fade;
  Color _fadeTarget;

  ENGINE_COMPONENT(MenuTutorial, Component,
                   Fields(_miniGameButtons, fingerSprite, fingerAnimator, screenRadiousDiffertence,
                          _visibleAreaEdge),
                   Operations(UpdateHints, HideHint));
};

// A door's tap area, switched off while the hint takes an element to the hero; only until the
// hint has once been shown.
class SceneLoaderTouchArea : public Component {
 public:
  void ToggleCollider(bool isEnabled) {
    if (_collider) _collider->SetEnabled(isEnabled);
  }

 private:
  void OnFirstFrame() override {
    if (GameDataPrefs::HasShownElementHint()) return;
    _listens = true;
    Signals::Get<SceneLoaderToggleSignal>().AddListener(this,
                                                        &SceneLoaderTouchArea::ToggleCollider);
  }
  void OnDestroy() override {
    if (_listens)
      Signals::Get<SceneLoaderToggleSignal>().RemoveListener(this,
                                                             &SceneLoaderTouchArea::ToggleCollider);
  }

  Ref<Collider> _collider;
  bool _listens = false;

  ENGINE_COMPONENT(SceneLoaderTouchArea, Component, Fields(_collider), Operations(ToggleCollider));
};

}  // namespace Spellnook
