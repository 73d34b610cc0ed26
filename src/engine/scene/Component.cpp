/*
 * Ties tasks to a component and passes its enabling and destruction on to Lifecycle. Routines and
 * calls are kept in separate lists, so that either can be stopped without the other.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Finished tasks are dropped at each addition, or the list would grow with every task started.
Task<> Kept(std::vector<Task<>>& tasks, Task<> task) {
  std::erase_if(tasks, [](const Task<>& each) { return each.IsDone(); });
  return tasks.emplace_back(std::move(task));
}

// Stopping one task can resume others, which may start more.
void StopAll(std::vector<Task<>>& tasks) {
  if (tasks.empty()) return;
  // The list is emptied before the first Stop, so a task added meanwhile goes into the new list,
  // not the one being walked, and this call does not stop it.
  for (const Task<>& task : std::exchange(tasks, {})) task.Stop();
}

}  // namespace

Component::~Component() { ++_generation; }

std::string Component::LogName() const {
  return fmt::format("{} on {}", ShortName(typeid(*this)),
                     _object ? _object->Path() : "a destroyed object");
}

void Component::SetEnabled(bool enabled) {
  // Before creation only the flag is kept; later a real change is needed to refresh.
  if (std::exchange(_enabled, enabled) != enabled && _created) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() { DestroyComponentAfter(0); }
void Component::DestroyComponentAfter(float seconds) { Lifecycle::Doom(*this, seconds); }
void Component::DestroyComponentNow() { Lifecycle::Destroy(*this); }

Task<> Component::StartRoutine(Task<> routine) {
  if (auto state = routine.State()) {
    state->ReportAs(*this);
    state->Detach();
  }
  // A routine for a dying component or an inactive object is stopped at once, not held until
  // activation.
  if (!_dying && _object && _object->IsActive()) return Kept(GetExtras().routines, routine);
  routine.Stop();
  return routine;
}

void Component::StopRoutines() {
  if (_extras) StopAll(_extras->routines);
}

Task<> Component::TrackCall(Task<> call) { return Kept(GetExtras().calls, std::move(call)); }

void Component::CancelCalls() {
  if (_extras) StopAll(_extras->calls);
}

bool Component::HasPendingCalls() const {
  return _extras && std::ranges::any_of(_extras->calls, &Task<>::IsRunning);
}

CancellationToken Component::DestroyToken() {
  auto& source = GetExtras().destruction;
  if (!source) source.emplace();
  // A token first asked for after the destroy hook comes already cancelled, since the moment that
  // would have cancelled it has passed.
  if (_hadDestroyHook) source->Cancel();
  return source->Token();
}

Component::Extras& Component::GetExtras() {
  if (!_extras) _extras = std::make_unique<Extras>();
  return *_extras;
}

// Reaching this base body is how the engine learns that the class has no override.
void Component::OnFrame() { Lifecycle::NeverVisit(*this, Frame); }
void Component::OnLateFrame() { Lifecycle::NeverVisit(*this, LateFrame); }
void Component::OnPhysicsStep() { Lifecycle::NeverVisit(*this, PhysicsStep); }

}  // namespace engine
