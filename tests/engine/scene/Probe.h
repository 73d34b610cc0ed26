/*
 * Provides a component that records each of its hooks in a shared journal and can run a test's own
 * code from inside one, with a fixture that resets both. Journal and actions are static, so all
 * probes share them and entries keep the order in which hooks ran across objects.
 */
#pragma once

#include <map>

#include "support/EngineTest.h"

// Writes its hooks into a shared journal, and runs whatever a test puts into them.
class Probe : public Component {
 public:
  static inline std::vector<std::string> journal;
  static inline std::map<std::string, std::function<void(Probe&)>> actions;

  static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  void Note(std::string what) {
    std::string entry = Object().Name() + " " + what;
    journal.push_back(entry);
    // Taking the action out before calling it makes it run once and keeps it alive while it
    // changes the map. Nothing of the probe is used afterwards, so an action may destroy it.
    if (auto action = actions.extract(entry)) action.mapped()(*this);
  }
  void Ping() { Note("ping"); }
  void Greet(Ref<SceneObject> whom) { Note("greets " + whom->Path()); }

  Ref<SceneObject> friendOf;
  std::vector<Ref<Probe>> peers;
  Event<std::string> Fired;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }

  ENGINE_COMPONENT(Probe, Component, Fields(friendOf, peers, Fired), Operations(Note, Ping, Greet));
};

class ProbeTest : public EngineTest {
 protected:
  // Actions may refer to locals of a finished test, so they go before the base class's destructor
  // runs.
  ~ProbeTest() override { Probe::actions.clear(); }
  void SetUp() override { Probe::journal.clear(); }
};
