#include "engine/tasks/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <sched.h>

namespace engine {
namespace {

// The threads beside the calling one, at most. The rasteriser's threads wait while a frame is
// built, so its cores are free then; past a dozen threads the pieces gain little.
constexpr unsigned MostHelpers = 11;

// Parts are taken by a ticket that holds the number of parts and the next one to take, and a
// thread reads the work only once it holds a part of it: the caller does not return, nor hand out
// other work, while a part is out.
class Team {
 public:
  Team() : _helpers(std::min(MostHelpers, Cores() - 1)) {
    for (unsigned i = 0; i < _helpers; ++i) std::thread(&Team::Help, this).detach();
  }

  size_t Width() const { return _helpers + 1; }

  void Run(size_t parts, void (*call)(void*, size_t), void* context) {
    if (parts == 0) return;
    if (_helpers == 0 || parts == 1 || parts > MostParts) {
      for (size_t part = 0; part < parts; ++part) call(context, part);
      return;
    }
    uint32_t run = _run.load(std::memory_order_relaxed) + 1;
    _call = call;
    _context = context;
    _done.store(0, std::memory_order_relaxed);
    _ticket.store(static_cast<uint32_t>(parts << 16), std::memory_order_release);
    // Wakes the team.
    _run.store(run, std::memory_order_release);
    _run.notify_all();
    TakeParts();
    for (uint32_t done; (done = _done.load(std::memory_order_acquire)) < parts;) _done.wait(done);
  }

 private:
  static constexpr size_t MostParts = 0xffff;
  static constexpr std::chrono::microseconds StayAwake{50};

  [[noreturn]] void Help() {
    for (uint32_t seen = 0;;) {
      // A frame's runs come close together: a thread that stays awake a moment takes its part of
      // the next one at once.
      auto awake = std::chrono::steady_clock::now() + StayAwake;
      for (int i = 0; _run.load(std::memory_order_relaxed) == seen; ++i) {
        if (i % 64 == 0 && std::chrono::steady_clock::now() > awake) break;
        Parallel::Pause();
      }
      _run.wait(seen, std::memory_order_acquire);
      seen = _run.load(std::memory_order_acquire);
      TakeParts();
    }
  }

  // Runs parts while there are any left.
  void TakeParts() {
    uint32_t ticket = _ticket.load(std::memory_order_acquire);
    while (true) {
      uint32_t parts = ticket >> 16, next = ticket & 0xffff;
      if (next >= parts) return;
      if (!_ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acquire)) continue;
      _call(_context, next);
      if (_done.fetch_add(1, std::memory_order_acq_rel) + 1 == parts) _done.notify_one();
      ticket = _ticket.load(std::memory_order_acquire);
    }
  }

  // Those that the process may run on, which may be fewer than the machine has: the rest would
  // only take turns on them, and spin while others wait for a turn.
  static unsigned Cores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) {
      return std::max(CPU_COUNT(&cores), 1);
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
  }

  const unsigned _helpers;
  std::atomic<uint32_t> _run{0};
  std::atomic<uint32_t> _ticket{0};
  std::atomic<uint32_t> _done{0};
  void (*_call)(void*, size_t) = nullptr;
  void* _context = nullptr;
};

// Never destroyed: its threads wait for work until the process ends.
Team& TheTeam() {
  static Team* team = new Team;
  return *team;
}

}  // namespace

size_t Parallel::Width() { return TheTeam().Width(); }

void Parallel::Run(size_t parts, void (*call)(void*, size_t), void* context) {
  TheTeam().Run(parts, call, context);
}

}  // namespace engine
