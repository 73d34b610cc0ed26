// Steps the running routines once a pass, a nested routine to its end before its parent goes on.
// Its owner calls `Update` once a frame. List nodes and queues are pooled, so that starting and
// ending routines allocates nothing once the pools are filled.
//
//   routines.StartAction([this] { LoadAndStart(); });   // in the second pass from now
//   routines.StartQueue().AddAction(a).AddAction(2, b).OnDone(c);
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "kit/gamebase/DistinctEvent.h"
#include "kit/gamebase/Resettable.h"
#include "kit/gamebase/Routine.h"

namespace GameBase {

class RoutineManager;

// Runs its routines one after another inside one manager, then its done action and event, and
// goes back to the manager's pool. Without a manager it accepts nothing.
class RoutineQueue : public IResettable, public Owner {
 public:
  RoutineQueue& Add(RoutinePtr routine);
  RoutineQueue& AddAction(std::function<void()> action);
  RoutineQueue& AddAction(float seconds, std::function<void()> action);
  // Replaces an earlier one.
  RoutineQueue& OnDone(std::function<void()> action);

  RoutineManager* Manager() const { return _manager; }
  void SetManager(RoutineManager* manager) { _manager = manager; }

  void Expose() override {}
  // Empties the queue, its nodes back to the manager's pool, and drops the action and listeners.
  void Dispose() override;

  // The queue's own routine, which the manager runs.
  RoutinePtr AsyncUpdate();

  DistinctEvent<RoutineQueue&> DoneEvent;

 private:
  std::list<RoutinePtr> _queue;
  RoutineManager* _manager = nullptr;
  std::function<void()> _doneAction;
};

class RoutineManager : public Owner {
 public:
  void Start(RoutinePtr routine);
  RoutinePtr StartAction(std::function<void()> action);
  RoutinePtr StartAction(float seconds, std::function<void()> action);
  // Only a routine given to `Start` stops; one it waits on is dropped with it.
  bool Stop(const RoutinePtr& routine);
  void StopAll();
  // One pass. The routines keep their own time: the frame's length is not needed.
  void Update(float delta = 0);
  bool IsRunning(const RoutinePtr& routine) const;

  // A queue to fill, already started.
  RoutineQueue& StartQueue();
  // False for a queue of another manager or none; otherwise disposes it, detaches it and pools it.
  bool FreeQueue(RoutineQueue& queue);

  // Yields once, then acts.
  static RoutinePtr AsyncAction(std::function<void()> action);
  // Waits that many seconds of real time, then acts in the same pass.
  static RoutinePtr WaitAction(float seconds, std::function<void()> action);
  static RoutinePtr WaitForSeconds(float seconds);

 private:
  friend class RoutineQueue;

  static bool Step(Routine& routine);
  void OnQueueDone(RoutineQueue& queue) { FreeQueue(queue); }

  // Takes a node from the pool, or makes one, holding the routine, at the end of `list`.
  void Append(std::list<RoutinePtr>& list, RoutinePtr routine);

  std::list<RoutinePtr> _routines, _nodePool;
  // While a pass runs: the node it steps next.
  bool _stepping = false;
  std::list<RoutinePtr>::iterator _next;
  std::vector<RoutineQueue*> _queuePool;
  // Every queue made: a queue lives as long as its manager, so its routine never outlives it.
  std::vector<std::unique_ptr<RoutineQueue>> _queues;
};

// A list of routines run one after another; those added while it runs are run too.
class AsyncQueue {
 public:
  explicit AsyncQueue(RoutineManager* manager) : _manager(manager) {}

  void Add(RoutinePtr routine) { _queue.push_back(std::move(routine)); }
  // False while a run is under way (from the start until the end of its run) or without a manager.
  bool Start(std::function<void()> complete = {});
  bool IsRun() const { return _isRun; }

 private:
  RoutinePtr GetQueue(std::function<void()> complete);

  bool _isRun = false;
  std::vector<RoutinePtr> _queue;
  RoutineManager* _manager;
};

}  // namespace GameBase
