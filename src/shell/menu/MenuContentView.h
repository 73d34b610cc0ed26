#pragma once

#include <optional>

#include "content/marks/NewContentItems.h"
#include "ui/scroll/Content.h"

// A platform as the ring knows it. It takes taps only while the ring stands still, or while it
// turns here after a tap.
class MenuContentView : public Component, public VelmoCore::Scroll::IContentView {
 public:
  // Turns the ring here. With `goNextScene` it also locks all input, has the camera dive in, and
  // then calls `onComplete`.
  void OnClick(Callback<> onComplete, bool goNextScene);
  void ScrollToClickedPlatform(Callback<> onComplete = {});

  void SetIdOfObject(int id) override { _currentId = id; }
  void OnStartScroll() override { _canTap = false; }
  void OnEndScroll() override { _canTap = true; }
  void OnCenterPosition() override;
  void SubscribeToTap(TapHandler handler) override { TapTheContentHandle = handler; }
  Ref<SceneObject> GetTransform() override { return Object(); }

 private:
  static constexpr float TweenDelayDuration = 0.5f;

  void OnFirstFrame() override { _isSendEvent = false; }
  void LockInput();

  GamesType gamesType{};
  Ref<Common::NewContentMarking::NewContentGamePlatform> newContentGamePlatform;
  TapHandler TapTheContentHandle;
  int _currentId = 0;
  bool _canTap = true;
  // A tap that comes while the ring is still turning here for the tap before it (the one that
  // started a download, say) is answered when that turn ends.
  struct PendingClick {
    int turn;
    Callback<> onComplete;
    bool goNextScene;
  };
  std::optional<PendingClick> _pendingClick;
  int _turn = 0;
  bool _turning = false;
  // True at first, since being laid out at the centre is not being scrolled to.
  bool _isSendEvent = true;

  ENGINE_COMPONENT(MenuContentView, Component, Fields(gamesType, newContentGamePlatform));
};
