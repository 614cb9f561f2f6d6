#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Halcyra {

/// A pipe or an event of the pipe functions. `INVALID_HANDLE_VALUE` and 0 name nothing.
using HANDLE = intptr_t;

/// The record of one overlapped read or write. The caller keeps it, and the buffer, until the operation is complete.
struct OVERLAPPED {
  uintptr_t Internal = 0;      ///< The outcome: `STATUS_PENDING` while it runs, then 0 or an error number.
  uintptr_t InternalHigh = 0;  ///< Bytes moved so far.
  uint32_t offset = 0;         ///< Pipes have no position: unused.
  uint32_t OffsetHigh = 0;
  HANDLE hEvent = 0;  ///< Reset as the operation starts and signalled once it is complete.
};

/// The named-pipe, event and wait functions that a PC lobby's pipe link calls, by their system names and with their
/// system values: the far side of the pipe, behind one narrow interface. A port replaces this file.
///
/// On the desktop a pipe "\\.\PIPE\<name>" is the Unix stream socket `<name>` in `Folder()`, and only such pipes open.
/// The pipe is a byte stream: an overlapped read completes once all the bytes asked for have arrived, a write once all
/// have gone into the socket. An operation that cannot complete at once goes on whenever its caller waits for its
/// event or asks for its result, which is how the link uses it. A lobby that has closed its end gives
/// `ERROR_PIPE_NOT_CONNECTED`. Failures answer false, or `INVALID_HANDLE_VALUE`, and leave their number for
/// `GetLastError`. Main thread only.
class PipeApi {
 public:
  static constexpr uint32_t GENERIC_READ = 0x80000000;
  static constexpr uint32_t GENERIC_WRITE = 0x40000000;
  static constexpr uint32_t FILE_SHARE_READ = 1;
  static constexpr uint32_t FILE_SHARE_WRITE = 2;
  static constexpr uint32_t OPEN_EXISTING = 3;
  static constexpr uint32_t FILE_FLAG_OVERLAPPED = 0x40000000;

  static constexpr uint32_t ERROR_FILE_NOT_FOUND = 2;
  static constexpr uint32_t ERROR_ACCESS_DENIED = 5;
  static constexpr uint32_t ERROR_INVALID_HANDLE = 6;
  static constexpr uint32_t ERROR_INVALID_PARAMETER = 87;
  static constexpr uint32_t ERROR_SEM_TIMEOUT = 121;
  static constexpr uint32_t ERROR_INVALID_NAME = 123;
  static constexpr uint32_t ERROR_PIPE_BUSY = 231;
  static constexpr uint32_t ERROR_PIPE_NOT_CONNECTED = 233;
  static constexpr uint32_t ERROR_MORE_DATA = 234;
  static constexpr uint32_t ERROR_OPERATION_ABORTED = 995;
  static constexpr uint32_t ERROR_IO_INCOMPLETE = 996;
  static constexpr uint32_t ERROR_IO_PENDING = 997;
  static constexpr uintptr_t STATUS_PENDING = 0x103;

  static constexpr uint32_t WAIT_OBJECT_0 = 0;
  static constexpr uint32_t WAIT_TIMEOUT = 258;
  static constexpr uint32_t WAIT_FAILED = 0xFFFFFFFF;
  static constexpr uint32_t INFINITE = 0xFFFFFFFF;
  static constexpr HANDLE INVALID_HANDLE_VALUE = -1;

  /// How long `FlushFileBuffers` waits for the lobby to read what was written, in milliseconds.
  static constexpr uint32_t FlushTimeoutMs = 5000;

  /// The folder of the pipes: the setting `lobbyPipeFolder`, else the user's run-time folder, else a folder of the
  /// user's own under the temporary one.
  static std::string Folder();
  /// The socket that serves a pipe path; empty for a path that names no pipe or leads out of the folder.
  static std::string SocketPath(std::u16string_view pipePath);

  /// Opens the client end of an existing pipe. `ERROR_FILE_NOT_FOUND` while nobody serves it, `ERROR_PIPE_BUSY`
  /// while its server takes no more clients.
  static HANDLE CreateFile(std::u16string_view path, uint32_t desiredAccess, uint32_t shareMode, void* security,
                           uint32_t creationDisposition, uint32_t flagsAndAttributes, HANDLE templateFile);
  /// Copies up to `size` waiting bytes into `buffer` without taking them (none for a null buffer), and tells how
  /// many wait in all. Any of the counts may be null.
  static bool PeekNamedPipe(HANDLE pipe, void* buffer, uint32_t size, uint32_t* read, uint32_t* available,
                            uint32_t* leftThisMessage);
  /// Starts reading `count` bytes. True when they are there at once; else false with `ERROR_IO_PENDING` while the
  /// read goes on, or another error. A pipe opened for overlapped use needs `overlapped`; one opened without reads
  /// until the bytes are there.
  static bool ReadFile(HANDLE file, void* buffer, uint32_t count, uint32_t* read, OVERLAPPED* overlapped);
  /// Starts writing `count` bytes, as `ReadFile` reads them.
  static bool WriteFile(HANDLE file, const void* buffer, uint32_t count, uint32_t* written, OVERLAPPED* overlapped);
  /// Waits until the lobby has read all that was written; `ERROR_SEM_TIMEOUT` after `FlushTimeoutMs`.
  static bool FlushFileBuffers(HANDLE file);
  /// Ends the file's operations that are still running with `ERROR_OPERATION_ABORTED`. Their buffers are free when
  /// it returns.
  static bool CancelIo(HANDLE file);
  /// The outcome of an operation: the bytes moved, or false with its error, or `ERROR_IO_INCOMPLETE` while it runs
  /// and `wait` is false.
  static bool GetOverlappedResult(HANDLE file, OVERLAPPED* overlapped, uint32_t* transferred, bool wait);

  /// An event, signalled or not. An auto-reset one is reset by the wait that it ends. Events have no names here.
  static HANDLE CreateEvent(void* security, bool manualReset, bool initialState, const char16_t* name);
  /// `WAIT_OBJECT_0` once the event is signalled, `WAIT_TIMEOUT` after that many milliseconds. A wait that nothing
  /// could end fails at once rather than block for ever.
  static uint32_t WaitForSingleObject(HANDLE handle, uint32_t milliseconds);
  /// Closes a pipe or an event. A pipe's running operations end first, as `CancelIo` ends them.
  static bool CloseHandle(HANDLE handle);

  /// Milliseconds of a monotonic clock; 64 bits, so that differences never wrap.
  static uint64_t GetTickCount();
  static void Sleep(uint32_t milliseconds);

  /// The error number of the last failure of these functions, or of the window functions.
  static uint32_t GetLastError();
  static void SetLastError(uint32_t error);
};

}  // namespace Halcyra
