// A registered class that implements one of these is made and called when its scope is built.
#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

struct IInitializable {
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

struct IStartable {
  virtual ~IStartable() = default;
  virtual void Start() = 0;
};

// Derive from `Owner` too, so that the task stops when the service goes.
struct IAsyncStartable {
  virtual ~IAsyncStartable() = default;
  // The token is cancelled when the scope is disposed.
  virtual Task<> StartAsync(CancellationToken cancellation) = 0;
};

}  // namespace engine
