#pragma once

#include "content/marks/NewContentItems.h"
#include "shell/menu/ScrollBehaviourZolt.h"

// The ring of platforms. A run's first menu turns by itself to new content, or else to any game;
// later ones start at the platform that was tapped last.
class MenuScroll : public VelmoCore::Scroll::RoundScroll::RoundScroll {
 public:
  void SetInputState(bool enabled) { _scrollInput->SetEnabled(enabled); }
  // Does nothing after the first time in a run.
  void StartInitialScroll();
  void PauseScroll(bool pause);

  int GetPlatformIdToStartScrollFrom(int index) const {
    return Wrap(index + _scrollDistance, PlatformCount());
  }
  // 0 when there is none.
  int GetPlatformIndexByType(GamesType type) const;

  void CheckData() override;

 private:
  using Mark = Common::NewContentMarking::NewContentGamePlatform;

  // The opening turn, in platforms and seconds: long in the very first session, and short later.
  static constexpr int ScrollMaxDistance = 10, ScrollMinDistance = 5;
  static constexpr float ScrollMaxDuration = 2, ScrollMinDuration = 1;

  void OnAwake() override { _scrollBehaviourZolt = InstallBehaviour<ScrollBehaviourZolt>(); }
  void OnInitScrollBehaviour() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;

  int PlatformCount() const { return static_cast<int>(_platformObjects.size()); }
  std::vector<int> NewContentPlatformIndices() const;
  int RandomPlayablePlatform() const;
  void SetInitialScrollItem(const std::vector<int>& newPlatforms);
  void FinishInitialScroll();
  Task<> AnnounceStartAsync();

  GamesType _initialPlatformGameType{};
  // In the ring's order, which runs from right to left. By default, the ring's own items.
  std::vector<Ref<SceneObject>> _platformObjects;
  std::vector<Ref<Mark>> _newContentShowOrder;
  Event<> _contentMoveHandle;

  Ref<ScrollBehaviourZolt> _scrollBehaviourZolt;
  int _scrollDistance = 0;
  float _scrollDuration = 0;
  bool _isPaused = false;

  ENGINE_COMPONENT(MenuScroll, RoundScroll,
                   Fields(_initialPlatformGameType, _platformObjects, _newContentShowOrder,
                          _contentMoveHandle),
                   Operations(SetInputState, StartInitialScroll, PauseScroll));
};
