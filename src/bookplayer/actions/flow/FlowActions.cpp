/*
 * Holds the actions that steer the flow between other actions: they draw nothing, but decide which
 * relations fire, when and how often. An action is entered through Start or InvokeMethod and
 * passes control on through its relations, through Complete, or by calling a dispatcher or its
 * parent directly. What it sets off may lead straight back to it, so those that keep a turn or a
 * timer put their own state in order before passing control on. The ActionKind constants tie each
 * class to its kind name.
 */
#include "bookplayer/actions/flow/FlowActions.h"

#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// The only kind whose nested actions the scene starts by their own "autostart".
class GroupAction : public BaseAction {
  void AutoStart() override {
    BaseAction::AutoStart();
    ForEachChild(&BaseAction::AutoStart);
  }
};

// A junction: one relation in, several out.
class TunnelAction : public BaseAction {
  void Start() override {
    BaseAction::Start();
    Complete();
  }
};

// Each start takes the next of its relations, whatever exit that leaves from.
class SequenceAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _loop = data.Get("loop", false);
  }

  void Start() override {
    size_t turn = _index;
    // Moves on before anything fires, so that a relation leading back here takes the next turn.
    // With three relations a loop gives 0, 1, 2, 0; without it the index stops at 3 and later
    // starts take none. The size test also avoids a remainder by zero.
    if (turn < relations.size()) _index = _loop ? (turn + 1) % relations.size() : turn + 1;
    BaseAction::Start();
    if (turn < relations.size()) InvokeDirectly(relations[turn]);
  }

  void ResetAction() override {
    BaseAction::ResetAction();
    _index = 0;
  }

  bool _loop = false;
  size_t _index = 0;
};

// Each start takes one of the relations that leave from "Random". With "unique", all have their
// turn before any has another.
class RandomAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _unique = data.Get("unique", false);
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    _unique = static_cast<const RandomAction&>(source)._unique;
  }

  void Start() override {
    // Gathered once, at the first start that finds any; relations added later are not seen.
    if (_choices.empty()) {
      for (const Relation& relation : relations) {
        if (relation.exitPoint == "Random") _choices.push_back(relation);
      }
      if (_unique) Random::Shuffle(_choices);
    }
    BaseAction::Start();
    // A copy, since the target may start this again.
    if (!_choices.empty())
      InvokeDirectly(Relation(_unique ? NextUnique() : Random::Pick(_choices)));
  }

  const Relation& NextUnique() {
    // With three choices the turns are 0, 1, 2. Taking turn 2 sets the index back to 0 and
    // shuffles the first two for the next round, while the choice being returned keeps its place.
    // A single choice simply repeats.
    size_t turn = std::exchange(_uniqueIndex, (_uniqueIndex + 1) % _choices.size());
    if (_uniqueIndex == 0) {
      // The last stays last, so that it cannot open the next round.
      std::span others = std::span(_choices).first(turn);
      Random::Shuffle(others);
    }
    return _choices[turn];
  }

  bool _unique = false;
  size_t _uniqueIndex = 0;
  std::vector<Relation> _choices;
};

// Completes `time` seconds after its latest start.
class TimerAction : public BaseAction {
  void Start() override {
    StopPlaying();
    BaseAction::Start();
    // What that exit set off may have started this again.
    StopPlaying();
    _tween = TweenUI::Delay(time, this, &TimerAction::Complete)->Tags(scene->tweenSceneTag);
    // A timer started while the scene is paused must wait with it.
    if (scene->IsPaused()) _tween->Pause();
    _tween->Start();
  }

  void StopPlaying() override {
    // The handle is cleared before the stop, so a second call finds nothing to do.
    if (_tween) std::exchange(_tween, nullptr)->Stop();
  }

  TweenUI::Handle _tween;
};

// Reaches dispatchers by their ids, and so across scenes.
class SenderAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    const Value& several = data["dispatchers"];
    bool hasSeveral = several.Is<std::vector<int>>() || several.Is<ArrayList>();
    // Without a list, the single "dispatcher" is used. Ids that lead to no dispatcher are passed
    // over in Start.
    _dispatchers = hasSeveral ? ItemsOf<int>(several) : std::vector{data.Get("dispatcher", -1)};
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    _dispatchers = static_cast<const SenderAction&>(source)._dispatchers;
  }

  void Start() override { In(); }

  void In() override {
    BaseAction::Start();
    for (int dispatcherId : _dispatchers) {
      if (auto dispatcher = project->Find<DispatcherAction>(dispatcherId)) dispatcher->Dispatch();
    }
  }

  std::vector<int> _dispatchers;
};

class ComponentInAction : public BaseAction {};

class ComponentOutAction : public BaseAction {
  void InvokeMethod(std::string_view name) override {
    BaseAction::InvokeMethod(name);
    if (name == "Complete" && parent) parent->Complete();
  }

  void Start() override {
    BaseAction::Start();
    // Reaching this action completes the Component around it, which is how control leaves from
    // inside.
    if (parent) parent->Complete();
  }
};

namespace {

const ActionKind<GroupAction> group("Group");
const ActionKind<TunnelAction> tunnel("Tunnel");
const ActionKind<SequenceAction> sequence("Sequence");
const ActionKind<RandomAction> randomPick("Random");
const ActionKind<CounterAction> counter("Counter");
const ActionKind<TimerAction> timer("Timer");
const ActionKind<SenderAction> sender("Sender");
const ActionKind<DispatcherAction> dispatcher("Dispatcher");
const ActionKind<ComponentAction> component("Component");
const ActionKind<ComponentInAction> componentIn("ComponentIn");
const ActionKind<ComponentOutAction> componentOut("ComponentOut");

// Stops everything nested below the action, at any depth, but not the action itself.
void StopDescendants(const BaseAction& action) {
  for (const Ref<BaseAction>& child : action.actions) {
    if (child) child->StopPlaying();
    if (child) StopDescendants(*child);
  }
}

}  // namespace

void CounterAction::InvokeMethod(std::string_view name) {
  if (name == "Reset") {
    _value = 0;
    InvokeRelations("Reset");
  } else if (name == "Decrement") {
    // There is no lower limit: from 0 this gives -1.
    --_value;
    Complete();
  } else {
    BaseAction::InvokeMethod(name);
  }
}

void CounterAction::Start() {
  BaseAction::Start();
  // Counted before Complete, so that a condition reached from there reads the new value.
  ++_value;
  Complete();
}

void CounterAction::ResetAction() {
  _value = 0;
  BaseAction::ResetAction();
}

void DispatcherAction::Dispatch() {
  // Silent until the dispatcher has been started, or has woken with autoStart set.
  if (_active) InvokeRelations("Out");
}

void DispatcherAction::Awake() {
  BaseAction::Awake();
  if (autoStart) _active = true;
}

void DispatcherAction::Start() {
  BaseAction::Start();
  _active = true;
}

void ComponentAction::Initialize(const Hashtable& data) {
  BaseAction::Initialize(data);
  _stopOnComplete = data.Get("stop_on_complete", false);
}

void ComponentAction::Initialize(const BaseAction& source) {
  BaseAction::Initialize(source);
  _stopOnComplete = static_cast<const ComponentAction&>(source)._stopOnComplete;
}

void ComponentAction::Start() {
  BaseAction::Start();
  // The entries are not started themselves; only their "Start" relations fire, and these lead into
  // the nested actions.
  ForEachChild([](BaseAction& child) {
    if (dynamic_cast<ComponentInAction*>(&child)) child.InvokeRelations("Start");
  });
}

void ComponentAction::Stop() {
  BaseAction::Stop();
  StopDescendants(*this);
}

void ComponentAction::Complete() {
  // Stops the nested actions before the base completes, so that whatever completion starts among
  // them is left running.
  if (_stopOnComplete) StopDescendants(*this);
  BaseAction::Complete();
}

}  // namespace BookPlayer
