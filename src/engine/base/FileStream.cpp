/*
 * Reads and writes a file through a POSIX descriptor, with a buffer for small writes only. `Write`
 * gathers bytes in `pending`, and `Read`, `Length` and `Close` flush them first, so that the file
 * holds what was written before it is read, measured or closed. `position` follows the caller's
 * view and so runs ahead of the descriptor while bytes are pending. Failures throw an `Error`,
 * except in the destructor, which swallows it.
 */
#include "engine/base/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/base/Error.h"

namespace Vell {
namespace {

// Reads `errno`, so it must be called before another system call can change it.
[[noreturn]] void Fail(std::string_view action, const Files::Path& path) {
  throw Error("Cannot {} '{}': {}", action, path.string(), std::generic_category().message(errno));
}

int OpenFlags(FileMode mode, FileAccess access) {
  const bool writes = (static_cast<int>(access) & static_cast<int>(FileAccess::Write)) != 0;
  // Keeps the descriptor from passing to programs that this process executes.
  int flags = O_CLOEXEC;
  switch (access) {
    case FileAccess::Read:
      flags |= O_RDONLY;
      break;
    case FileAccess::Write:
      flags |= O_WRONLY;
      break;
    case FileAccess::ReadWrite:
      flags |= O_RDWR;
      break;
  }
  switch (mode) {
    case FileMode::CreateNew:
      // With `O_EXCL` the open fails when the file already exists, instead of reusing it.
      flags |= O_CREAT | O_EXCL;
      break;
    case FileMode::Create:
      flags |= O_CREAT | O_TRUNC;
      break;
    case FileMode::Open:
      break;
    case FileMode::OpenOrCreate:
      flags |= O_CREAT;
      break;
    case FileMode::Truncate:
      flags |= O_TRUNC;
      break;
    case FileMode::Append:
      flags |= O_CREAT | O_APPEND;
      break;
  }
  // Only opening and making a file may go without write access: the other modes change it.
  const bool readOnlyMode = mode == FileMode::Open || mode == FileMode::OpenOrCreate;
  if (!writes && !readOnlyMode) throw Error("A file opened to create, empty or append to must be written to");
  if (mode == FileMode::Append && access != FileAccess::Write)
    throw Error("A file opened to append to is only written");
  return flags;
}

}  // namespace

template <class Byte>
std::span<Byte> Slice(std::span<Byte> array, int32_t offset, int32_t count) {
  // Negative values are refused before the casts would make them huge, and the sum is taken in
  // `size_t`, where two `int32_t` values cannot overflow it. In an array of 10, offset 4 takes a
  // count of 6 but not of 7.
  if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > array.size()) {
    throw Error("{} bytes from {} on do not lie inside an array of {}", count, offset, array.size());
  }
  return array.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
}

// The template is defined in this source file, so the two forms that others may link to are
// instantiated here.
template std::span<char> Slice(std::span<char>, int32_t, int32_t);
template std::span<const char> Slice(std::span<const char>, int32_t, int32_t);

// Appending gets write access alone, because `OpenFlags` refuses it with any other.
FileStream::FileStream(Files::Path path, FileMode mode)
    : FileStream(std::move(path), mode, mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite) {}

FileStream::FileStream(Files::Path filePath, FileMode mode, FileAccess access, FileShare share, int32_t bufferSize,
                       bool /*useAsync*/)
    : path(std::move(filePath)), access(access), share(share) {
  if (bufferSize < 0) throw Error("The buffer of '{}' cannot have {} bytes", path.string(), bufferSize);
  // A size of 0 or 1 turns buffering off: every write then reaches the `bufferSize` of 0 and goes
  // straight through.
  this->bufferSize = bufferSize > 1 ? static_cast<size_t>(bufferSize) : 0;
  descriptor = ::open(path.c_str(), OpenFlags(mode, access), 0666);
  if (descriptor < 0) Fail("open", path);
  if (mode == FileMode::Append) position = ::lseek(descriptor, 0, SEEK_END);
}

FileStream::~FileStream() {
  try {
    Close();
  } catch (const Error&) {
    // Nobody is left to hear it; `Close` is there for those who want to.
  }
}

void FileStream::Require(bool allowed, const char* operation) const {
  if (!IsOpen()) throw Error("Cannot {} '{}': the stream is closed", operation, path.string());
  if (!allowed) throw Error("Cannot {} '{}': the stream was not opened for it", operation, path.string());
}

int32_t FileStream::Read(std::span<char> array, int32_t offset, int32_t count) {
  Require(CanRead(), "read");
  const std::span<char> into = Slice(array, offset, count);
  // Pending bytes belong before the point where this read starts, so they must move the descriptor
  // on first.
  Flush();
  ssize_t read = 0;
  do {
    // One successful call is enough, so the result may be less than `count`; 0 means the end of
    // the file, or an empty request.
    read = ::read(descriptor, into.data(), into.size());
  } while (read < 0 && errno == EINTR);
  if (read < 0) Fail("read", path);
  position += read;
  return static_cast<int32_t>(read);
}

void FileStream::Write(std::span<const char> array, int32_t offset, int32_t count) {
  Require(CanWrite(), "write");
  const std::span<const char> bytes = Slice(array, offset, count);
  // Flushing first keeps the bytes in order. With a buffer of 4096 and 4000 pending, 200 more
  // flush the 4000 and then wait alone; 96 more would just fit.
  if (pending.size() + bytes.size() > bufferSize) Flush();
  // A block as large as the buffer gains nothing from a copy. Nothing is pending here, since any
  // earlier bytes would have passed the limit above.
  if (bytes.size() >= bufferSize) {
    WriteThrough(bytes);
  } else {
    pending.insert(pending.end(), bytes.begin(), bytes.end());
  }
  position += count;
}

void FileStream::WriteThrough(std::span<const char> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, or the loop could repeat without progress.
    if (written <= 0) Fail("write", path);
    // The system may take only part of the bytes, so the rest goes round again.
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
}

int64_t FileStream::Length() {
  Require(true, "measure");
  Flush();
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0) Fail("measure", path);
  return facts.st_size;
}

void FileStream::Flush() {
  // With nothing pending this returns before the check, so flushing a closed stream is harmless.
  if (pending.empty()) return;
  Require(true, "write");
  // Once it is handed over, a failure is reported once and the bytes are dropped, as a closed file would drop them.
  const std::vector<char> bytes = std::exchange(pending, {});
  WriteThrough(bytes);
}

void FileStream::Close() {
  if (!IsOpen()) return;
  try {
    Flush();
  } catch (const Error&) {
    ::close(std::exchange(descriptor, -1));
    // The descriptor is released even when the flush fails, and the caller still learns of the
    // lost bytes.
    throw;
  }
  // The member becomes -1 before the result is known, so a failed close is not tried again by the
  // destructor.
  if (::close(std::exchange(descriptor, -1)) != 0) Fail("close", path);
}

}  // namespace Vell
