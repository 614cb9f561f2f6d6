#pragma once

#include <vector>

#include "core/collections/ObjectPool.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// Lists for per-frame work: a released one is emptied but keeps its storage.
template <class T>
class ListPool {
 public:
  static std::vector<T>& Get() { return Pool::Instance().Get(); }
  static void Release(std::vector<T>& list) { Pool::Instance().Release(list); }

 private:
  struct Pool : ObjectPool<std::vector<T>>, Vell::Singleton<Pool> {
    Pool() : ObjectPool<std::vector<T>>([](std::vector<T>& list) { list.clear(); }) {}
  };
};

/// A list of the pool for the length of a scope.
template <class T>
class PooledList {
 public:
  PooledList() = default;
  PooledList(const PooledList&) = delete;
  ~PooledList() { ListPool<T>::Release(list); }

  std::vector<T>& operator*() const { return list; }
  std::vector<T>* operator->() const { return &list; }

 private:
  std::vector<T>& list = ListPool<T>::Get();
};

}  // namespace Halcyra
