/*
 * Opens store pages for other apps and passes the store's messages on to the app. A message
 * reaches the shared receiver, whose event calls the AppStoreHandler, which then raises its own
 * public events. AppStoreLoadingScreen hangs on the static SetLoadingScreenState event, so handler
 * and screen need no reference to each other. A handler subscribes in its constructor and
 * unsubscribes in Dispose.
 */
#include "core/platform/NativeStore.h"

#include "core/scene/ComponentSingleton.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"

namespace VelmoCore::Utils::NativeStore {
namespace {

constexpr const char* InlineInstallAddress = "https://play.google.com/d";
constexpr const char* ReceiverName = "AppStoreHandler";
constexpr float RotationSeconds = 0.1f;

}  // namespace

void AndroidInlineInstalls::ShowInlineInstall(std::string_view package, std::string_view referrer) {
  Log::Info("[ANDROID_INSTALL] Show install for {}", package);
  std::string address = fmt::format("{}?id={}", InlineInstallAddress, PercentEncode(package));
  // An empty referrer leaves the parameter out altogether.
  if (!referrer.empty()) address += "&referrer=" + PercentEncode(referrer);
  try {
    Links::Open(address);
  } catch (const std::exception& error) {
    Log::Warning(
        "[ANDROID_INSTALL] Inline install failed: {}. Falling back to standard Play Store page.",
        error.what());
    // Reached only when opening the link throws. The referrer is not carried over to the ordinary
    // page.
    GoToGooglePlay(package);
  }
}

void AndroidInlineInstalls::GoToGooglePlay(std::string_view package) {
  Links::OpenStorePage(PercentEncode(package));
}

AppStoreHandler::AppStoreHandler() {
  // The receiver is static and shared by the handlers. The first one creates it, and later ones
  // find it and add their own listeners, so one message reaches every subscribed handler.
  auto& receiver = _receiverAnswerFromAppStore;
  if (!receiver) {
    receiver = SceneObject::Create(ReceiverName)->AddComponent<ReceiverAnswerFromAppStore>();
    receiver->Object().KeepAcrossScenes();
  }
  receiver->OnReceiveCallback.Add(this, &AppStoreHandler::AppStoreClosed);
  receiver->OnSkShow.Add(this, &AppStoreHandler::SkShowStart);
  receiver->OnSkHide.Add(this, &AppStoreHandler::SkDismissFinish);
}

// Removes this handler's listeners but leaves the receiver alive, since other handlers may still
// use it.
void AppStoreHandler::Dispose() {
  if (auto& receiver = _receiverAnswerFromAppStore) {
    for (Event<>* event :
         {&receiver->OnReceiveCallback, &receiver->OnSkShow, &receiver->OnSkHide}) {
      event->RemoveAllOf(this);
    }
  }
}

Task<> AppStoreHandler::OpenAppInStore(int64_t appId, std::string, std::string, bool) {
  Log::Info("[AppStoreHandler] App id: {}", appId);
  return {};
}

Task<> AppStoreHandler::SetPortraitModeAsync() {
  // Must come before the rotation, which changes the layout. The values are recorded within the
  // call itself, and only the returned task waits, so it need not be awaited here.
  _rectsPositionSaver.SaveProperties();
  OnOpenAppStore();
  co_await Seconds(RotationSeconds);
  Device::ScreenRotation().mode = Device::Rotation::Mode::Portrait;
  co_await Seconds(RotationSeconds);
}

void AppStoreHandler::SkShowStart() {
  Log::Info("[AppStoreHandler] Appstore SKShowStart");
  OnOpenStoreOverlay();
}

void AppStoreHandler::SkDismissFinish() {
  Log::Info("[AppStoreHandler] Appstore SKDismissFinish");
  OnCloseStoreOverlay();
}

Task<> AppStoreHandler::AppStoreClosed() {
  if (_rotateScreen) {
    Device::ScreenRotation().mode = Device::Rotation::Mode::Automatic;
    co_await Seconds(RotationSeconds);
    _rectsPositionSaver.RevertRects();
    SetLoadingScreenState(false);
  }
  OnCloseAppStore();
  if (_appStoreCompletionSource) _appStoreCompletionSource->SetResult();
  Log::Info("[AppStoreHandler] Appstore closed.");
}

// Covers the app while a store page is being left. Its waiting sign shows only if that takes long.
class AppStoreLoadingScreen : public ComponentSingleton<AppStoreLoadingScreen> {
 public:
  void SetLoadingScreenState(bool state) {
    // The object is switched off by the completed fade, not at once, or the fade would not be
    // seen.
    if (!state) return FadeCanvas(0, {this, &AppStoreLoadingScreen::Disable});
    Enable();
    FadeCanvas(1, {});
    FadeReloadImage();
  }

  void Enable() {
    OffReloadImage();
    Object().SetActive(true);
  }

  void Disable() {
    Object().SetActive(false);
    OffReloadImage();
  }

  void FadeCanvas(float value, Callback<> complete) {
    // Ends the previous fade first, so that a show and a hide do not pull the same alpha in two
    // directions.
    _showTween.Kill();
    _showTween = Tweens::Fade(_canvasGroup, value, _fadeAnimationTime).OnComplete(complete);
  }

  void FadeReloadImage() {
    _reloadImageTween.Kill();
    // With the default fade of 0.3 s the sign starts to appear after 2 s and is full at 2.3 s. If
    // hiding starts at 1.5 s, Disable kills this tween at about 1.8 s, and the sign is not seen.
    _reloadImageTween = Tweens::Fade(_reloadImage, 1, _fadeAnimationTime).Delay(PatienceSeconds);
  }

  void OffReloadImage() {
    _reloadImageTween.Kill();
    _reloadImage->SetAlpha(0);
  }

 private:
  static constexpr float PatienceSeconds = 2;

  void OnAwakened() override {
    // Starts transparent, so that the first show fades in from nothing.
    _canvasGroup->SetAlpha(0);
    Disable();
    AppStoreHandler::SetLoadingScreenState.Add(this, &AppStoreLoadingScreen::SetLoadingScreenState);
  }

  void OnDestroyed() override {
    // The tweens act on this component's canvas group and image, so they must not outlive it.
    _showTween.Kill();
    _reloadImageTween.Kill();
  }

  Ref<CanvasGroup> _canvasGroup;
  float _fadeAnimationTime = 0.3f;
  Ref<Graphic> _reloadImage;
  Tween _showTween, _reloadImageTween;

  ENGINE_COMPONENT(AppStoreLoadingScreen, ComponentSingleton<AppStoreLoadingScreen>,
                   Fields(_canvasGroup, _fadeAnimationTime, _reloadImage),
                   Operations(SetLoadingScreenState, Enable, Disable));
};

}  // namespace VelmoCore::Utils::NativeStore
