#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace Halcyra {

/// Holds the bytes that are received but not yet consumed, with room behind them for more.
class NetBuffer {
 public:
  explicit NetBuffer(size_t capacity);

  /// Room for that many more bytes. It may move the unconsumed ones, and grows to at least double.
  std::span<char> Prepare(size_t length);
  /// Says how many unconsumed bytes there will be, so that the next growth makes room for them all at once.
  void Expect(size_t size) { expected = size; }
  /// Counts that many bytes of the room as received. False, after taking all the room, when there are not so many.
  bool Submit(size_t length);

  std::string_view Payload() const { return {buffer.get() + readPos, writePos - readPos}; }
  /// The consumed bytes stay as they are until the next `Prepare`.
  void Consume(size_t length) {
    readPos += length;
    if (readPos >= writePos) readPos = writePos = 0;
  }

 private:
  /// Gives its block back to the heap or to the kernel, whichever it came from.
  struct Release {
    void operator()(char* block) const;
    size_t mappedSize = 0;  ///< Bytes mapped for it, or 0 for a block of the heap.
  };
  using Block = std::unique_ptr<char[], Release>;

  static Block Allocate(size_t size);
  void Reserve(size_t needed);

  Block buffer;
  size_t capacity;
  size_t expected = 0;
  size_t readPos = 0;
  size_t writePos = 0;
};

}  // namespace Halcyra
