/*
 * Gives each owner a pooled cell holding its id while it lives; a Life compares the two. Ids only
 * count up, so a recycled cell never matches an older Life.
 */
#include "engine/base/Owner.h"

#include <deque>
#include <vector>

#include "engine/base/Strings.h"

namespace engine {
namespace {

struct CellPool {
  // A deque, because growing it leaves pointers to earlier cells valid.
  std::deque<uint64_t> cells;
  std::vector<uint64_t*> free;
  uint64_t lastId = 0;
};

// Never destroyed: a static `Ref` may be read at any time.
CellPool& Pool() {
  static CellPool* pool = new CellPool;
  return *pool;
}

}  // namespace

Owner::Owner() {
  CellPool& pool = Pool();
  if (pool.free.empty()) pool.free.push_back(&pool.cells.emplace_back());
  _life._cell = pool.free.back();
  pool.free.pop_back();
  *_life._cell = _life._id = ++pool.lastId;
}

void Owner::EndLife() {
  // Keeps a second call, such as the destructor's, from freeing the cell twice.
  if (!IsAlive()) return;
  *_life._cell = 0;
  Pool().free.push_back(_life._cell);
}

std::string Owner::LogName() const { return QualifiedName(typeid(*this)); }

Owner& WholeRun() {
  static Owner* owner = new Owner;
  return *owner;
}

}  // namespace engine
