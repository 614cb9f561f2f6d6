#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Files.h"

namespace Vell {

/// How a file stream finds or makes its file.
enum class FileMode {
  CreateNew,     ///< Makes a new file; an existing one is an error.
  Create,        ///< Makes a new file, or empties an existing one.
  Open,          ///< Opens an existing file; a missing one is an error.
  OpenOrCreate,  ///< Opens the file, making it when it is missing.
  Truncate,      ///< Opens an existing file and empties it.
  Append,        ///< Opens or makes the file, and writes at its end.
};

/// What a file stream may do with its file.
enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

/// What others may do with the file while the stream has it open. The desktop's file system keeps nobody out, so
/// this only records the opener's intent.
enum class FileShare { None, Read, Write, ReadWrite };

/// A file read and written piece by piece at a moving position. Writes are gathered in a buffer of `bufferSize`
/// bytes and reach the file when it fills, before a read, and on `Flush`, `Close` or destruction. A failure is an
/// `Error` that names the file.
class FileStream {
 public:
  static constexpr int32_t DefaultBufferSize = 4096;

  /// Opens with read and write access, or write access alone to append.
  FileStream(Files::Path path, FileMode mode);
  /// `bufferSize` 0 or 1 writes at once. Reads and writes finish before they return whatever `useAsync` says.
  FileStream(Files::Path path, FileMode mode, FileAccess access, FileShare share = FileShare::Read,
             int32_t bufferSize = DefaultBufferSize, bool useAsync = false);
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  /// Writes what is gathered and closes; a failure then goes unreported, so callers that care call `Close`.
  virtual ~FileStream();

  /// Reads up to `count` bytes into `array` from `offset` on; returns how many, 0 at the end of the file.
  virtual int32_t Read(std::span<char> array, int32_t offset, int32_t count);
  /// Writes `count` bytes of `array` from `offset` on.
  virtual void Write(std::span<const char> array, int32_t offset, int32_t count);

  /// Bytes from the start of the file to where the next read or write begins.
  int64_t Position() const { return position; }
  /// The file's size, with what is gathered.
  int64_t Length();
  bool CanRead() const { return IsOpen() && (static_cast<int>(access) & static_cast<int>(FileAccess::Read)) != 0; }
  bool CanWrite() const { return IsOpen() && (static_cast<int>(access) & static_cast<int>(FileAccess::Write)) != 0; }
  bool IsOpen() const { return descriptor >= 0; }
  FileShare Share() const { return share; }
  const Files::Path& Name() const { return path; }

  void Flush();
  void Close();

 private:
  void Require(bool allowed, const char* operation) const;
  void WriteThrough(std::span<const char> bytes);

  Files::Path path;
  FileAccess access;
  FileShare share;
  size_t bufferSize;
  int descriptor = -1;
  int64_t position = 0;
  std::vector<char> pending;  ///< Written bytes that have not reached the file yet.
};

/// The part of `array` that `offset` and `count` name; an `Error` when they do not lie inside it.
template <class Byte>
std::span<Byte> Slice(std::span<Byte> array, int32_t offset, int32_t count);

}  // namespace Vell
