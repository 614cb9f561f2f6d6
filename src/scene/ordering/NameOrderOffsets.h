#pragma once

#include <string>
#include <unordered_map>

namespace Halcyra {

/// Hands out one sorting-order offset per object name, the names' offsets growing by a fixed step in the order in
/// which they are first met, and running on from -30000 once they reach 30000.
class NameOrderOffsets {
 public:
  static constexpr int Wrap = 30000;

  explicit NameOrderOffsets(int step) : step(step) {}

  /// What a name was given; a new name is given the next offset, which is taken once `Advance` is called.
  struct Offset {
    int value = 0;
    bool isNew = false;
  };
  Offset OffsetOf(const std::string& name);
  /// Moves on past the offset that the last new name was given.
  void Advance();
  /// Forgets every name and starts again from 0.
  void Reset();

 private:
  int step;
  int curOrder = 0;
  std::unordered_map<std::string, int> groupOrder;  ///< Each name's offset.
};

}  // namespace Halcyra
