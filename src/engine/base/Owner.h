#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Tells whether one particular owner still lives. Free to copy, and safe to keep for ever.
class Life {
 public:
  Life() = default;

  bool IsAlive() const { return _cell && *_cell == _id; }
  // Never reused; 0 for no owner.
  uint64_t Id() const { return _id; }

 private:
  friend class Owner;

  // Holds `_id` while the owner lives. Cells are recycled, but never freed.
  uint64_t* _cell = nullptr;
  uint64_t _id = 0;
};

// Base of everything that has an identity and a lifetime: scene objects, components, services. An
// owner can be kept by `Ref`, and its callbacks, tweens and tasks end with it. Main thread only.
class Owner {
 public:
  Owner();
  // A copy is a new individual: it inherits no callbacks and no references.
  Owner(const Owner&) : Owner() {}
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner() { EndLife(); }

  const Life& Lifetime() const { return _life; }
  bool IsAlive() const { return _life.IsAlive(); }
  uint64_t InstanceId() const { return _life.Id(); }

  // How the log names this owner when something it owns fails.
  virtual std::string LogName() const;

 protected:
  // From here on every `Ref` to this reads as none, although its memory may stay for a while.
  void EndLife();

 private:
  Life _life;
};

// The owner of callbacks that are meant to last for the whole run.
Owner& WholeRun();

}  // namespace engine
