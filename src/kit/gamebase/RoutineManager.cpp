#include "kit/gamebase/RoutineManager.h"

#include <algorithm>

namespace GameBase {

void RoutineManager::Append(std::list<RoutinePtr>& list, RoutinePtr routine) {
  if (_nodePool.empty()) {
    list.push_back(std::move(routine));
  } else {
    list.splice(list.end(), _nodePool, std::prev(_nodePool.end()));
    list.back() = std::move(routine);
  }
}

void RoutineManager::Start(RoutinePtr routine) { Append(_routines, std::move(routine)); }

RoutinePtr RoutineManager::StartAction(std::function<void()> action) {
  RoutinePtr routine = AsyncAction(std::move(action));
  Start(routine);
  return routine;
}

RoutinePtr RoutineManager::StartAction(float seconds, std::function<void()> action) {
  RoutinePtr routine = WaitAction(seconds, std::move(action));
  Start(routine);
  return routine;
}

bool RoutineManager::Stop(const RoutinePtr& routine) {
  auto node = std::ranges::find(_routines, routine);
  if (node == _routines.end()) return false;
  // A pass under way goes on with the routine after the stopped one.
  if (_stepping && node == _next) ++_next;
  // The node keeps no routine in the pool, so a stopped one is freed at once.
  node->reset();
  _nodePool.splice(_nodePool.end(), _routines, node);
  return true;
}

void RoutineManager::StopAll() {
  for (RoutinePtr& routine : _routines) routine.reset();
  _nodePool.splice(_nodePool.end(), _routines);
  _next = _routines.end();
}

bool RoutineManager::IsRunning(const RoutinePtr& routine) const {
  return std::ranges::find(_routines, routine) != _routines.end();
}

bool RoutineManager::Step(Routine& routine) {
  if (const RoutinePtr& inner = routine.Current(); inner && Step(*inner)) return true;
  return routine.MoveNext();
}

void RoutineManager::Update(float) {
  // The next node is kept where `Stop` can see it, so that a routine may stop any other.
  _stepping = true;
  try {
    for (auto node = _routines.begin(); node != _routines.end(); node = _next) {
      _next = std::next(node);
      // Held here, so that a routine that stops itself lives to the end of its step.
      RoutinePtr routine = *node;
      if (routine && !Step(*routine)) Stop(routine);
    }
  } catch (...) {
    _stepping = false;
    throw;
  }
  _stepping = false;
}

RoutineQueue& RoutineManager::StartQueue() {
  RoutineQueue* queue;
  if (_queuePool.empty()) {
    queue = _queues.emplace_back(std::make_unique<RoutineQueue>()).get();
  } else {
    queue = _queuePool.back();
    _queuePool.pop_back();
  }
  queue->SetManager(this);
  queue->DoneEvent.Add(this, &RoutineManager::OnQueueDone);
  Start(queue->AsyncUpdate());
  return *queue;
}

bool RoutineManager::FreeQueue(RoutineQueue& queue) {
  if (queue.Manager() != this) return false;
  // Disposed while attached, so that its nodes come back to this pool.
  queue.Dispose();
  queue.SetManager(nullptr);
  _queuePool.push_back(&queue);
  return true;
}

RoutinePtr RoutineManager::AsyncAction(std::function<void()> action) {
  co_yield nullptr;
  action();
}

RoutinePtr RoutineManager::WaitAction(float seconds, std::function<void()> action) {
  co_yield WaitForSeconds(seconds);
  action();
}

RoutinePtr RoutineManager::WaitForSeconds(float seconds) {
  double start = Time::RealNow();
  co_yield nullptr;
  while (Time::RealNow() - start < seconds) co_yield nullptr;
}

RoutineQueue& RoutineQueue::Add(RoutinePtr routine) {
  if (_manager) _manager->Append(_queue, std::move(routine));
  return *this;
}

RoutineQueue& RoutineQueue::AddAction(std::function<void()> action) {
  return Add(RoutineManager::AsyncAction(std::move(action)));
}

RoutineQueue& RoutineQueue::AddAction(float seconds, std::function<void()> action) {
  return Add(RoutineManager::WaitAction(seconds, std::move(action)));
}

RoutineQueue& RoutineQueue::OnDone(std::function<void()> action) {
  _doneAction = std::move(action);
  return *this;
}

void RoutineQueue::Dispose() {
  for (RoutinePtr& routine : _queue) routine.reset();
  if (_manager) {
    _manager->_nodePool.splice(_manager->_nodePool.end(), _queue);
  } else {
    _queue.clear();
  }
  _doneAction = nullptr;
  DoneEvent.RemoveAll();
}

RoutinePtr RoutineQueue::AsyncUpdate() {
  // The successor is taken as a routine is handed out, so one added after the last was handed out
  // is not run.
  for (auto node = _queue.begin(); node != _queue.end();) co_yield *node++;
  if (auto action = std::exchange(_doneAction, nullptr)) action();
  DoneEvent(*this);
}

bool AsyncQueue::Start(std::function<void()> complete) {
  if (_isRun || !_manager) return false;
  _isRun = true;
  _manager->Start(GetQueue(std::move(complete)));
  return true;
}

RoutinePtr AsyncQueue::GetQueue(std::function<void()> complete) {
  _isRun = true;
  for (size_t index = 0; index < _queue.size(); ++index) co_yield _queue[index];
  if (complete) complete();
  _queue.clear();
  _isRun = false;
  co_yield nullptr;
}

}  // namespace GameBase
