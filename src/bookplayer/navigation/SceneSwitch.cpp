/*
 * Runs each change of scene as a coroutine that waits for one step before it takes the next. For a
 * page, the effect's PreProcess comes before the resources are swapped, and its Process shows the
 * result. Popups have their own two routines, which leave the page's scene in place and use an
 * effect only when the popup is fullscreen. The effects are shared components that carry the
 * scenes from step to step, which is why only one change may run at a time.
 */
#include "bookplayer/navigation/SceneSwitch.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/BookActions.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/hud/HUDPanel.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/navigation/Reported.h"
#include "bookplayer/navigation/Revealing.h"
#include "bookplayer/navigation/SwitchEffects.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"

namespace BookPlayer {

using namespace SceneSwitchEffects;

namespace {

constexpr float HudHeadStartSeconds = 0.2f;
constexpr float AudioInSeconds = 0.5f, AudioOutSeconds = 1;

// Replace passes the negation of this and Settle passes it as it is, so a resource is matched by
// exactly one of the two.
bool IsPagePicture(const std::string&, const std::string& tag) { return tag == Scene::PageTag; }

void Show(Scene& scene) {
  scene.PreparePlaying();
  scene.Object().SetActive(true);
  scene.AwakeActions();
}

// One without a camera is in, or out, at once.
Task<> Slide(const Scene& popup, void (CameraComponent::*move)(Callback<>)) {
  return popup.sceneCamera ? Reported(popup.sceneCamera, move) : Task<>();
}

}  // namespace

// Has to run before a switch, because ChooseEffect falls back on defaultEffect and ImmediateSwitch
// uses it directly.
void SceneSwitch::Initialize() {
  if (player->flipBook) {
    defaultEffect = GetEffect<Flip3DBookEffect>();
    return;
  }
  defaultEffect = GetEffect<ScreenFadeEffect>();
  Effect& setting = player->defaultSceneSwitchEffect;
  // There is no 3D book here, so a setting that asks for one becomes a fade.
  if (setting == Effect::FlipBook) setting = Effect::Fade;
}

// The first match wins: a popup, then the scene's own transition, then the main menu, then the
// default.
SceneSwitch::EffectRef SceneSwitch::ChooseEffect(const Ref<Scene>& oldScene,
                                                 const Ref<Scene>& newScene) {
  if (newScene) {
    if (newScene == player->CurrentPopup) return GetEffect<ScreenFadeEffect>();
    if (newScene->transition == Scene::Transition::None) return GetEffect<BaseEffect>();
    // Tested before the lookup by name, so that with a 3D book such a scene turns the book's page
    // whatever effect its data names.
    if (newScene->transition == Scene::Transition::ScreenFlip && player->flipBook) {
      return GetEffect<Flip3DBookEffect>();
    }
    if (auto* named = Kinds<EffectMaker>::Find(newScene->data.Get("transition", ""))) {
      return (*named)(*this);
    }
  }
  // Reached only when the new scene has not settled the matter itself. Going to the main menu and
  // coming from it both fade.
  for (const Ref<Scene>& scene : {oldScene, newScene}) {
    if (scene && scene->type == Scene::Type::MainMenu) return GetEffect<ScreenFadeEffect>();
  }
  return defaultEffect;
}

// Leave runs at once, within the call. On an inactive object no routine starts, and neither
// callback comes.
void SceneSwitch::Switch(Ref<Scene> oldScene, Ref<Scene> newScene, Direction direction,
                         Callback<> onMiddle, Callback<> onComplete) {
  EffectRef effect = ChooseEffect(oldScene, newScene);
  effect->Assign(oldScene, newScene, direction);
  Leave(newScene);
  if (Object().IsActive()) StartRoutine(RunSwitch(effect, onMiddle, onComplete));
}

Task<> SceneSwitch::RunSwitch(EffectRef effect, Callback<> onMiddle, Callback<> onComplete) {
  // Copied because PostProcess clears the effect's own references, while Settle and Begin still
  // need the scenes afterwards.
  Ref<Scene> oldScene = effect->oldScene, newScene = effect->newScene;
  co_await WaitForHudToHide();
  co_await Replace(effect);
  onMiddle();
  InvokeChangeSceneActions(newScene);

  co_await Reported(effect, &BaseEffect::Process);
  if (player->flipBook) player->flipBook->UpdatePages();
  co_await Reported(effect, &BaseEffect::PostProcess);
  Settle(oldScene);
  co_await Begin(newScene, effect->ObjectsRevealingRequired());
  onComplete();
}

// Of the effect, only PreProcess, called by Replace, and the question whether objects are revealed
// are used here. Process and PostProcess are left out, as there is no page left to turn.
void SceneSwitch::ImmediateSwitch(Ref<Scene> oldScene, Ref<Scene> newScene, Callback<> onMiddle,
                                  Callback<> onComplete) {
  defaultEffect->Assign(oldScene, newScene, defaultEffect->direction);
  Leave(newScene);
  StartRoutine(RunImmediateSwitch(defaultEffect, onMiddle, onComplete));
}

Task<> SceneSwitch::RunImmediateSwitch(EffectRef effect, Callback<> onMiddle,
                                       Callback<> onComplete) {
  Ref<Scene> oldScene = effect->oldScene, newScene = effect->newScene;
  co_await Replace(effect);
  InvokeChangeSceneActions(newScene);
  Settle(oldScene);
  onMiddle();
  co_await Begin(newScene, effect->ObjectsRevealingRequired());
  onComplete();
}

// Clears the raycaster's scene, which Begin sets again once the new scene is ready to play.
void SceneSwitch::Leave(const Ref<Scene>& newScene) {
  if (newScene) newScene->InitChildren();
  player->SetGlobalRaycasterScene(nullptr);
  FadeAudio(SceneVolume, false);
}

Task<> SceneSwitch::WaitForHudToHide() {
  // The panels' tweens get time to start, since a check made before then would find none running
  // and pass at once.
  co_await Seconds(HudHeadStartSeconds);
  const TweenUI::TagList panels = HUDPanel::TweenTag;
  co_await Until([&] { return !TweenUI::IsRunning(panels); });
}

// From the old scene playing to the new one standing ready in its place.
Task<> SceneSwitch::Replace(EffectRef effect) {
  Ref<Scene> oldScene = effect->oldScene, newScene = effect->newScene;
  bool folds = effect->ObjectsRevealingRequired();
  if (oldScene) oldScene->StopPlaying();
  // The objects fold while the old scene can still be seen, so this comes before PreProcess and
  // before the resources go.
  if (oldScene && folds) co_await ConcealObjects(oldScene);
  co_await Reported(effect, &BaseEffect::PreProcess);

  // The 3D book shows the old page's pictures until the effect is over.
  player->audioManager->RemoveAll();
  co_await Reported([&](Callback<> done) {
    player->assetsManager->SwitchScene(oldScene, newScene, done, {}, std::not_fn(IsPagePicture));
  });

  // Has to come before Show: the old and the new scene may be the same, and it would otherwise end
  // up inactive.
  if (oldScene) oldScene->Object().SetActive(false);
  MeshComponent::ClearCache();
  if (!newScene) co_return;
  Show(*newScene);
  // Laid flat before Process shows the scene, so that the objects are not seen standing before
  // RevealObjects raises them.
  if (folds) PrepareRevealing(*newScene);
  // A popup lies over the page, so it leaves the book's camera as it is.
  if (player->flipBook && newScene != player->CurrentPopup) {
    using enum IFlipBook::CameraView;
    player->flipBook->SetCameraView(newScene->type == Scene::Type::Scene3D ? Front : Top);
  }
}

// Called after the effect in RunSwitch, when the old page's pictures are no longer needed. With a
// popup open the scene's sound stays down, and RunHidePopup brings it back.
void SceneSwitch::Settle(const Ref<Scene>& oldScene) {
  player->assetsManager->Unload(oldScene, {}, {}, IsPagePicture);
  AssetsManager::MemoryCleanup();
  if (!player->CurrentPopup) FadeAudio(SceneVolume, true);
}

// The raycaster gets the scene only after the objects have risen, and the scene starts playing
// after that. Without a scene this ends at once, and the caller still reports completion.
Task<> SceneSwitch::Begin(Ref<Scene> scene, bool reveal) {
  if (!scene) co_return;
  if (reveal) co_await RevealObjects(scene);
  player->SetGlobalRaycasterScene(scene);
  scene->StartPlaying();
}

// Both callers come here after Replace, so the new scene is active already and its own listeners
// are told too, while an old scene that differs from it is passed over.
void SceneSwitch::InvokeChangeSceneActions(const Ref<Scene>& targetScene) {
  if (!targetScene) return;
  for (const Ref<Scene>& scene : player->project->scenes) {
    if (!scene->Object().IsActive()) continue;
    for (const Ref<BaseAction>& action : scene->allSceneActions) {
      if (Ref<SceneAction> listener = action.As<SceneAction>()) {
        Guarded("OnSceneChange", listener.Get(), [&] { listener->OnSceneChange(*targetScene); });
      }
    }
  }
}

void SceneSwitch::ShowPopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete) {
  // Without a popup nothing starts, and neither callback comes.
  if (scene->popup) StartRoutine(RunShowPopup(scene, onMiddle, onComplete));
}

Task<> SceneSwitch::RunShowPopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete) {
  // A popup that is not fullscreen is shown together with the project's popup scene, if there is
  // one. A fullscreen one stands alone and is covered by a fade while it loads.
  Ref<Scene> display = scene->fullscreen ? nullptr : player->project->hudPopupScene;
  scene->InitChildren();
  if (display) display->InitChildren();
  if (player->flipBook) player->flipBook->SetAccelerometerEnabled(false);
  FadeAudio(SceneVolume, false);

  EffectRef fade = scene->fullscreen ? GetEffect<ScreenFadeEffect>() : nullptr;
  if (fade) {
    fade->Assign(nullptr, scene, Direction::Forward);
    co_await Reported(fade, &BaseEffect::PreProcess);
  }
  co_await LoadResources(display);
  co_await LoadResources(scene);

  if (display) {
    Show(*display);
    // Not awaited: both cameras move at the same time, and the routine waits only for the popup's
    // own.
    if (display->sceneCamera) display->sceneCamera->OpenPopup();
  }
  Show(*scene);
  FadeAudio(PopupVolume, true);
  co_await Slide(*scene, &CameraComponent::OpenPopup);
  onMiddle();

  if (fade) {
    co_await Reported(fade, &BaseEffect::Process);
    co_await Reported(fade, &BaseEffect::PostProcess);
  }
  scene->StartPlaying();
  onComplete();
}

void SceneSwitch::HidePopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete) {
  StartRoutine(RunHidePopup(scene, onMiddle, onComplete));
}

Task<> SceneSwitch::RunHidePopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete) {
  // The same choice as in RunShowPopup, so that what was opened there is closed here.
  Ref<Scene> display = scene->fullscreen ? nullptr : player->project->hudPopupScene;
  if (display && display->sceneCamera) display->sceneCamera->HidePopup();
  FadeAudio(PopupVolume, false);

  // The page comes alive as soon as it can be seen again.
  auto resumePage = [&] {
    onMiddle();
    FadeAudio(SceneVolume, true);
  };
  // The page resumes exactly once: at once beside a smaller popup, or after a fullscreen popup has
  // been deactivated, as it is hidden until then.
  EffectRef fade = scene->fullscreen ? GetEffect<ScreenFadeEffect>() : nullptr;
  if (fade) {
    fade->Assign(scene, player->CurrentScene, Direction::Backward);
    co_await Reported(fade, &BaseEffect::PreProcess);
  } else {
    resumePage();
  }
  co_await Slide(*scene, &CameraComponent::HidePopup);

  scene->StopPlaying();
  scene->Object().SetActive(false);
  MeshComponent::ClearCache();
  if (display) display->Object().SetActive(false);
  if (player->flipBook) player->flipBook->SetAccelerometerEnabled(true);
  if (fade) resumePage();
  // For a fullscreen popup the resources go while the veil is still down, because Process and
  // PostProcess come later.
  co_await UnloadResources(display);
  co_await UnloadResources(scene);
  AssetsManager::MemoryCleanup();

  if (fade) {
    co_await Reported(fade, &BaseEffect::Process);
    co_await Reported(fade, &BaseEffect::PostProcess);
  }
  onComplete();
}

Task<> SceneSwitch::LoadResources(Ref<Scene> scene) {
  // Reported calls the lambda before it returns, so capturing the parameter by reference is
  // enough.
  return Reported([&](Callback<> done) { player->assetsManager->Load(scene, done); });
}

Task<> SceneSwitch::UnloadResources(Ref<Scene> scene) {
  return Reported([&](Callback<> done) { player->assetsManager->Unload(scene, done); });
}

// Starts from the parameter's present value, so a fade that is interrupted turns round without a
// jump: cut off at -20 decibels on the way out, it rises from -20 to 0 in half a second. Without a
// mixer or such a parameter nothing happens.
void SceneSwitch::FadeAudio(const char* parameter, bool audible) {
  std::shared_ptr<AudioMixer> mixer = player->audioMixer;
  std::optional<float> now = mixer ? mixer->Parameter(parameter) : std::nullopt;
  if (!now) return;
  // The mixer and the parameter's name together identify the tween, so the scene's and the popup's
  // volumes fade independently.
  TweenUI::Stop(*mixer, parameter);
  TweenUI::Value(audible ? AudioInSeconds : AudioOutSeconds)
      ->From(*now)
      ->To(audible ? 0 : QuietDecibels)
      ->OnUpdate(this, [=](float decibels) { mixer->SetParameter(parameter, decibels); })
      ->Tags(parameter)
      ->Start(*mixer);
}

}  // namespace BookPlayer
