#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace TweenUI {

inline constexpr size_t DefaultPoolSize = 32;

// Keeps some spare objects of one kind; the last one put is the first one taken.
template <class T = void>
class Pool {
 public:
  Pool(size_t poolSize, std::function<std::shared_ptr<T>()> create)
      : _poolSize(poolSize), _create(std::move(create)) {}

  std::shared_ptr<T> Get() {
    if (_items.empty()) return _create();
    std::shared_ptr<T> item = std::move(_items.back());
    _items.pop_back();
    return item;
  }

  // False, keeping nothing, when it is full.
  bool Put(std::shared_ptr<T> item) {
    if (_items.size() >= _poolSize) return false;
    _items.push_back(std::move(item));
    return true;
  }

 private:
  size_t _poolSize;
  std::function<std::shared_ptr<T>()> _create;
  std::vector<std::shared_ptr<T>> _items;
};

// The same for objects of any kinds, each under its most derived class.
template <>
class Pool<void> {
 public:
  explicit Pool(size_t poolSize = DefaultPoolSize) : _poolSize(poolSize) {}

  template <class T>
  std::shared_ptr<T> Get(auto create) {
    PoolItem& spares = _pool[typeid(T)];
    if (spares.empty()) return create();
    auto item = std::static_pointer_cast<T>(spares.back());
    spares.pop_back();
    return item;
  }

  template <class T>
  bool Put(const std::shared_ptr<T>& item) {
    T& object = *item;
    PoolItem& spares = _pool[typeid(object)];
    if (spares.size() >= _poolSize) return false;
    if constexpr (std::is_polymorphic_v<T>) {
      spares.emplace_back(item, dynamic_cast<void*>(&object));
    } else {
      spares.push_back(item);
    }
    return true;
  }

 private:
  using PoolItem = std::vector<std::shared_ptr<void>>;

  size_t _poolSize;
  std::map<std::type_index, PoolItem> _pool;
};

}  // namespace TweenUI
