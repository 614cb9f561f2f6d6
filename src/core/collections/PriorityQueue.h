#pragma once

#include <compare>
#include <utility>
#include <vector>

#include "engine/base/Error.h"

namespace Halcyra {

/// A heap with the greatest item on top. The comparer answers less than, equal to or greater than 0.
/// The root has the one child 1, and every other index n the children 2n and 2n + 1. That layout decides the order in
/// which equal items leave, so the standard heap is no substitute.
template <class T, class Comparer = std::compare_three_way>
class PriorityQueue {
 public:
  static constexpr size_t defaultCapacity = 16;

  explicit PriorityQueue(size_t capacity = defaultCapacity, Comparer comparer = {}) : comparer(std::move(comparer)) {
    heap.reserve(capacity);
  }
  explicit PriorityQueue(Comparer comparer) : PriorityQueue(defaultCapacity, std::move(comparer)) {}

  int Count() const { return static_cast<int>(heap.size()); }
  void Clear() { heap.clear(); }

  void Push(T item) {
    heap.push_back(std::move(item));
    for (size_t index = heap.size() - 1; index >= 1 && IsGreater(index, index / 2); index /= 2) {
      std::swap(heap[index], heap[index / 2]);
    }
  }

  /// Throws when the queue is empty, as `Pop` does.
  const T& Top() const {
    if (heap.empty()) throw Vell::Error("The PriorityQueue is empty.");
    return heap.front();
  }

  T Pop() {
    Top();
    if (heap.size() > 1) std::swap(heap.front(), heap.back());
    T top = std::move(heap.back());
    heap.pop_back();
    SiftDown();
    return top;
  }

  // The items in storage order, not by priority.
  const T& operator[](int index) const { return Vell::At(heap, index); }
  auto begin() const { return heap.begin(); }
  auto end() const { return heap.end(); }

 private:
  bool IsGreater(size_t first, size_t second) { return comparer(heap[first], heap[second]) > 0; }

  void SiftDown() {
    for (size_t index = 0, child = 1; child < heap.size(); index = child, child *= 2) {
      if (index > 0 && child + 1 < heap.size() && IsGreater(child + 1, child)) ++child;
      if (!IsGreater(child, index)) return;
      std::swap(heap[index], heap[child]);
    }
  }

  [[no_unique_address]] Comparer comparer;
  std::vector<T> heap;
};

}  // namespace Halcyra
