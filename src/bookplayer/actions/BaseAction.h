#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bookplayer/model/BaseBehaviour.h"
#include "bookplayer/model/Kinds.h"

namespace BookPlayer {

class BaseAction;

// Owns an action. Dropping it ends the action's life at once but frees it only between frames, so
// an action may be dropped from inside its own call.
struct RetireAction {
  void operator()(BaseAction* action) const;
};
using ActionPtr = std::unique_ptr<BaseAction, RetireAction>;
using ActionMaker = ActionPtr (*)();

// Wires an exit of the action that holds it to an entry of another.
struct Relation {
  int actionId = 0;
  // Once given, it is the target whatever `actionId` says, also after its life has ended.
  Ref<BaseAction> action;
  std::string inPoint, exitPoint;
};

// One box of a scene's action graph. Firing an exit invokes, at once and depth first, the entries
// that relations wire to it.
class BaseAction : public Owner {
 public:
  // Deliveries in one frame, over all scenes, beyond which the graph is taken to be cycling.
  static constexpr int MAX_RECURSION_COUNT = 1000;

  // Null for a type that no kind has. It is yet to be initialised.
  static ActionPtr Create(std::string_view type, Scene& scene);
  // One of the same kind and scene that is initialised from this. It has no id, parent or children.
  ActionPtr Copy() const;

  virtual void Initialize(const Hashtable& data);
  // `source` is of the same kind.
  virtual void Initialize(const BaseAction& source);
  // Once, when the scene's nodes exist: finds the targets.
  virtual void Prepare();
  // These two come each time the scene is shown: as it appears, and when the switch is over.
  virtual void Awake();
  virtual void AutoStart();

  // Invokes an entry: "Start" or "On", "Stop" or "Off", "In", and what the kind adds.
  virtual void InvokeMethod(std::string_view name);
  // Drops its running work, and fires nothing.
  virtual void StopPlaying() {}
  virtual void In() {}
  // Each of these three fires the exit of its name; the last two stop playing first.
  virtual void Start();
  virtual void Stop();
  virtual void Complete();
  // Stops it and those nested in it, before the scene is shown and when it is left.
  virtual void ResetAction();

  // These reach the tweens with the scene's `tweenSceneTag`.
  virtual void Pause();
  virtual void Unpause();
  // Every frame while the scene's object is active, paused or not.
  virtual void Update() {}

  void InvokeRelations(std::string_view exitPoint);
  bool HasRelation(std::string_view exitPoint) const;
  Ref<BaseAction> TargetOf(const Relation& relation) const;

  std::string LogName() const override;

  // Its "type" in book data; a copy keeps it.
  std::string type;
  int id = 0;
  Ref<Player> player;
  Ref<Project> project;
  Ref<Scene> scene;
  Ref<BaseAction> parent;
  // The nested ones; the scene owns them.
  std::vector<Ref<BaseAction>> actions;
  std::vector<Relation> relations;

  bool autoStart = false;
  // In seconds.
  float time = 0;
  // "object" and "objects", and the nodes among what they name.
  int targetObjectId = -1;
  std::vector<int> targetObjectIds;
  Ref<Node> targetNode;
  std::vector<Ref<Node>> targetNodes;
  // The one whose relation is being delivered to this.
  Ref<BaseAction> callingAction;

 protected:
  void ForEachChild(auto visit) const {
    for (const Ref<BaseAction>& child : actions) {
      if (child) std::invoke(visit, *child);
    }
  }
  // Invokes one relation's target without counting as a delivery. Only its depth is limited.
  void InvokeDirectly(const Relation& relation);

 private:
  friend struct RetireAction;

  static ActionPtr Create(ActionMaker maker, Scene& scene);

  ActionMaker _maker = nullptr;
};

// Gives an action its "type" in book data. Define one at namespace scope:
//
//   const ActionKind<TimerAction> timer("Timer");
template <class T>
struct ActionKind {
  explicit ActionKind(std::string type) {
    Kinds<ActionMaker>::Add(std::move(type), [] { return ActionPtr(new T()); });
  }
};

}  // namespace BookPlayer
