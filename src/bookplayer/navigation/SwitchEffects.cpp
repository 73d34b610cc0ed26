/*
 * Gives each kind of switch its three steps, which SceneSwitch calls in order and awaits one by
 * one, so a step that never calls onComplete would hold up the switch for good. The base steps
 * keep the 3D book in line with the new scene, and the other effects add their animation and pass
 * on to them. Assign sets the scenes beforehand, and the base PostProcess clears them, so an
 * effect has to be done with them by then.
 */
#include "bookplayer/navigation/SwitchEffects.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/hud/HUD.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"

namespace BookPlayer::SceneSwitchEffects {

using Direction = SceneSwitch::Direction;

namespace {

constexpr const char* FadeTag = "fade";
constexpr float FadeSeconds = 0.5f;
constexpr float PauseBeforePeelSeconds = 0.1f, PauseBeforeOpeningSeconds = 0.5f;

// These objects register the effects under the names that ChooseEffect looks up in a scene's data.
const EffectKind<ScreenFadeEffect> fade("fade");
const EffectKind<ScreenFlipEffect> screenFlip("screen_flip");

IFlipBook::Spread PagesOf(Scene& scene) { return {scene.LeftPage(), scene.RightPage()}; }

}  // namespace

void BaseEffect::Assign(Ref<Scene> from, Ref<Scene> to, Direction way) {
  oldScene = from;
  newScene = to;
  direction = way;
}

// A popup lies over the page, so the book stays as it is.
bool BaseEffect::ChangesFlipBook() const {
  return player->flipBook && newScene && newScene != player->CurrentPopup;
}

void BaseEffect::PreProcess(Callback<> onComplete) {
  player->SetGlobalRaycasterScene(nullptr);
  // The book is only hidden here. Process shows it again, after it has been given the new pages.
  if (ChangesFlipBook() && !newScene->LiesInFlipBook()) {
    player->flipBook->BookObject().SetActive(false);
  }
  onComplete();
}

void BaseEffect::Process(Callback<> onComplete) {
  if (ChangesFlipBook()) {
    player->flipBook->ShowPages(PagesOf(*newScene));
    player->flipBook->BookObject().SetActive(newScene->LiesInFlipBook());
  }
  onComplete();
}

void BaseEffect::PostProcess(Callback<> onComplete) {
  player->SetGlobalRaycasterScene(nullptr);
  oldScene = newScene = nullptr;
  onComplete();
}

void ScreenFadeEffect::PreProcess(Callback<> onComplete) {
  // Comes before the test of _veil, because a fade that was lifting the veil carries dropVeil,
  // which destroys it.
  TweenUI::Stop(this, FadeTag);
  if (!_veil) {
    Ref<SceneObject> object = SceneObject::Create("ScreenFade", player->hud->Object());
    // A unit to spare, so that rounding leaves no line at the edge.
    RectTransform::Of(*object).SetOffsets(Vec2(-1), Vec2(1));
    _veil = object->AddComponent<RawImage>();
    _veil->SetRaycastTarget(false);
  }
  // The base step and onComplete wait until the veil is opaque, so the book's hiding and the swap
  // of resources happen behind it.
  Fade(0, 1)->OnComplete(this, [=, this] { BaseEffect::PreProcess(onComplete); })->Start();
}

void ScreenFadeEffect::PostProcess(Callback<> onComplete) {
  // After a change of language, the new book's first page may have lifted it already.
  if (_veil && !std::exchange(_lifting, true)) {
    auto dropVeil = [this] {
      _lifting = false;
      if (_veil) _veil->Object().DestroyNow();
    };
    TweenUI::Stop(this, FadeTag);
    Fade(1, 0)->OnStop(this, dropVeil)->Start();
  }
  // Does not wait for the veil: the scene goes on to begin while the veil is still lifting.
  BaseEffect::PostProcess(onComplete);
}

// Returned before it is started, so that the caller can add its own ending. The target and the tag
// are what Stop finds it by.
std::shared_ptr<TweenUI::TweenValue> ScreenFadeEffect::Fade(float from, float to) {
  return TweenUI::Value(FadeSeconds)
      ->From(from)
      ->To(to)
      ->OnUpdate(_veil.Get(), &RawImage::SetAlpha)
      ->Target(this)
      ->Tags(FadeTag);
}

void ScreenFlipEffect::PreProcess(Callback<> onComplete) {
  // Without an IScreenFlip component the effect comes down to this base step, and Process reports
  // completion at once.
  Callback<> goOn(this, [=, this] { BaseEffect::PreProcess(onComplete); });
  _screenFlip = FindComponent<IScreenFlip>();
  if (!_screenFlip) return goOn();
  if (direction == Direction::Forward) return _screenFlip->PrepareForward(goOn);
  // Only the way back needs a camera, as the new page has to be drawn onto the sheet while the old
  // one is still on the screen.
  bool hasCamera = newScene && newScene->sceneCamera;
  _screenFlip->PrepareBackward(hasCamera ? newScene->sceneCamera->renderCamera : nullptr, goOn);
}

void ScreenFlipEffect::Process(Callback<> onComplete) {
  if (ChangesFlipBook()) player->flipBook->ShowPages(PagesOf(*newScene));
  if (!_screenFlip) return onComplete();
  CallAfter(PauseBeforePeelSeconds, [=, this] {
    // Without an old scene the sheet turns silently.
    bool playSound = static_cast<bool>(oldScene);
    if (direction == Direction::Forward) return _screenFlip->FlipForward(onComplete, playSound);
    _screenFlip->FlipBackward(onComplete, playSound);
  });
}

void ScreenFlipEffect::PostProcess(Callback<> onComplete) {
  if (_screenFlip) _screenFlip->PostFlip();
  BaseEffect::PostProcess(onComplete);
}

// The base step runs last, when the book has finished moving. A closed book is opened at the page,
// an open one turns from the old page to the new, and an open one with no old scene shows the
// pages without a turn.
void Flip3DBookEffect::Process(Callback<> onComplete) {
  Callback<> goOn(this, [=, this] { BaseEffect::Process(onComplete); });
  if (!newScene) return goOn();
  int index = player->project->PageIndex(newScene);

  if (player->flipBook->IsClosed()) {
    // The new scene is read when the timer fires; it is still set then, since PostProcess waits
    // for goOn.
    CallAfter(PauseBeforeOpeningSeconds,
              [=, this] { player->flipBook->OpenBook(index, PagesOf(*newScene), goOn); });
  } else if (oldScene) {
    using enum IFlipBook::FlipSide;
    player->flipBook->FlipPage(index, direction == Direction::Forward ? right2left : left2right,
                               PagesOf(*oldScene), PagesOf(*newScene), goOn);
  } else {
    goOn();
  }
}

}  // namespace BookPlayer::SceneSwitchEffects
