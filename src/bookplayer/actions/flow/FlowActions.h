// The actions that steer the graph and that others must name.
#pragma once

#include "bookplayer/actions/BaseAction.h"

namespace BookPlayer {

// Counts its starts, and completes after each step up or down.
class CounterAction : public BaseAction {
 public:
  int Value() const { return _value; }

  void InvokeMethod(std::string_view name) override;
  void Start() override;
  void ResetAction() override;

 private:
  int _value = 0;
};

// While started, it fires "Out" for every sender that names it, in whichever scene.
class DispatcherAction : public BaseAction {
 public:
  void Dispatch();

  void Awake() override;
  void Start() override;
  void StopPlaying() override { _active = false; }

 private:
  bool _active = false;
};

// A graph in a box: starting it fires its inner entry points, and an inner exit point completes it.
class ComponentAction : public BaseAction {
 public:
  void Initialize(const Hashtable& data) override;
  void Initialize(const BaseAction& source) override;
  void Start() override;
  void Stop() override;
  void Complete() override;

 private:
  bool _stopOnComplete = false;
};

}  // namespace BookPlayer
