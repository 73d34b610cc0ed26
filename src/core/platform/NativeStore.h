// The store pages of other apps.
#pragma once

#include <cstdint>
#include <string>

#include "core/scene/RectsPositionSaver.h"

namespace VelmoCore::Utils::NativeStore {

struct AndroidInlineInstalls {
  // The store's install overlay; failing that, its ordinary page.
  static void ShowInlineInstall(std::string_view applicationPackage, std::string_view referrer);
  static void GoToGooglePlay(std::string_view applicationPackage);
  static const std::string& GetSelfApplicationPackage() { return Application::Launch().identifier; }
};

// Where a platform's store plug-in reports; the messages are ignored.
class ReceiverAnswerFromAppStore : public Component {
 public:
  void AppStoreClosed(const std::string& message) { OnReceiveCallback(); }
  void SkShowStart(const std::string& message) { OnSkShow(); }
  void SkDismissFinish(const std::string& message) { OnSkHide(); }

  Event<> OnReceiveCallback, OnSkShow, OnSkHide;

  ENGINE_COMPONENT(ReceiverAnswerFromAppStore, Component,
                   Operations(AppStoreClosed, SkShowStart, SkDismissFinish));
};

// Store pages and overlays inside the app. Android has none, so asking for one does nothing.
class AppStoreHandler : public Owner {
 public:
  AppStoreHandler();
  void Dispose();

  bool CanShowStoreOverlay() const { return false; }
  bool OverlayIsActive() const { return _skCompletionSource.has_value(); }
  Task<> ShowStoreOverlay(int64_t appId, std::string campaignToken, std::string providerToken) {
    return {};
  }
  Task<> DismissStoreOverlay() { return {}; }
  Task<> OpenAppInStore(int64_t appId, std::string campaignToken, std::string providerToken,
                        bool rotateScreen);
  Task<> SetPortraitModeAsync();

  void SkShowStart();
  void SkDismissFinish();
  Task<> AppStoreClosed();

  static inline Event<bool> SetLoadingScreenState;
  Event<> OnOpenAppStore, OnCloseAppStore, OnOpenStoreOverlay, OnCloseStoreOverlay;

 private:
  static inline Ref<ReceiverAnswerFromAppStore> _receiverAnswerFromAppStore;

  RectSaver::RectsPositionSaver _rectsPositionSaver;
  bool _rotateScreen = false;
  std::optional<CompletionSource<>> _appStoreCompletionSource, _skCompletionSource;
};

}  // namespace VelmoCore::Utils::NativeStore
