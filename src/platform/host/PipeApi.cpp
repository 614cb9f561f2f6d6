/*
 * Offers Windows-style pipe, event and wait calls on top of Unix stream sockets. One table holds
 * the open handles, each a pipe or an event, and the last error. A read or write is tried at once,
 * and on an overlapped pipe what is left over is queued there. No thread works on the queue: it
 * moves on only while a caller is in `GetOverlappedResult` or `WaitForSingleObject`. The end of an
 * operation is written to its `OVERLAPPED` and signals the event named there. The table has no
 * lock, so calls must not run at the same time.
 */
#include "platform/host/PipeApi.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <linux/sockios.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"

namespace Halcyra {
namespace {

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;  ///< None waits for ever.

/// A read or write that has begun. `bytes` belongs to the caller until the operation is complete.
struct Operation {
  // Set for each queued operation, as `Start` refuses an overlapped pipe without one. It also
  // identifies the operation, and the caller must keep it alive until the end.
  OVERLAPPED* overlapped = nullptr;
  char* bytes = nullptr;
  size_t count = 0;
  // Grows from 0 to `count`, and keeps the part already moved when the operation fails or is
  // cancelled.
  size_t done = 0;
  bool write = false;
};

// The struct does not close its descriptor when destroyed, so moving one into the table closes
// nothing. `CloseHandle` and the table's destructor do that.
struct Pipe {
  int descriptor = -1;
  bool overlapped = false;
  std::vector<Operation> running;
};

struct Event {
  bool manualReset = false;
  bool signalled = false;
};

/// Every open handle, and the last error.
struct Handles {
  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    for (auto& [handle, entry] : entries) {
      if (const Pipe* pipe = std::get_if<Pipe>(&entry)) close(pipe->descriptor);
    }
  }

  // A map's entries stay where they are, so a pointer from `Find` remains valid while other
  // handles come and go, until its own is closed.
  std::map<HANDLE, std::variant<Pipe, Event>> entries;
  // Handles run 4, 8, 12 and so on. A closed one's number is not put back, so a stale handle finds
  // nothing rather than a newer object. 0 stays free to mean failure in `CreateEvent`.
  HANDLE next = 4;
  uint32_t lastError = 0;
};

Handles& Table() { return Vell::Singleton<Handles>::Instance(); }

// A handle of the other kind gives null just as an unknown one does, so an event passed to a pipe
// call ends as `ERROR_INVALID_HANDLE`.
template <class T>
T* Find(HANDLE handle) {
  const auto found = Table().entries.find(handle);
  return found == Table().entries.end() ? nullptr : std::get_if<T>(&found->second);
}

// Answers false so that a caller can record the error and return in one statement. Successful
// calls leave the last error alone, so it tells something only after a failure.
bool Fail(uint32_t error) {
  Table().lastError = error;
  return false;
}

/// The same, for the functions that answer a handle or a wait result.
template <class T>
T Fail(uint32_t error, T result) {
  Table().lastError = error;
  return result;
}

// Turns system errors into the numbers callers compare with. A missing socket file and one that
// nobody listens on both read as "not found". An error not listed keeps its system number.
uint32_t ErrorOf(int number) {
  switch (number) {
    case EPIPE:
    case ECONNRESET:
    case ENOTCONN:
      return PipeApi::ERROR_PIPE_NOT_CONNECTED;
    case ENOENT:
    case ECONNREFUSED:
      return PipeApi::ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
      return PipeApi::ERROR_ACCESS_DENIED;
    case EAGAIN:
      return PipeApi::ERROR_PIPE_BUSY;
    default:
      return static_cast<uint32_t>(number);
  }
}

void Signal(HANDLE handle) {
  // A zero or closed handle is passed over, so an operation needs no event.
  if (Event* event = Find<Event>(handle)) event->signalled = true;
}

/// Moves what the socket takes or gives now: 0 once the operation is complete, `STATUS_PENDING` while more is to come,
/// else the error that ends it.
uintptr_t Advance(int descriptor, Operation& operation) {
  // Goes on until the full count has moved or the socket would block. A read of 10 with 4 bytes
  // waiting takes the 4 and stays pending until 6 more have come. A count of 0 is complete without
  // touching the socket.
  while (operation.done < operation.count) {
    const size_t left = operation.count - operation.done;
    const ssize_t moved = operation.write
                              ? send(descriptor, operation.bytes + operation.done, left, MSG_DONTWAIT | MSG_NOSIGNAL)
                              : recv(descriptor, operation.bytes + operation.done, left, MSG_DONTWAIT);
    if (moved > 0) {
      operation.done += static_cast<size_t>(moved);
    } else if (moved == 0) {
      // Something was still asked for, so a result of 0 means that the far end has closed.
      return PipeApi::ERROR_PIPE_NOT_CONNECTED;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return PipeApi::STATUS_PENDING;
    } else if (errno != EINTR) {
      return ErrorOf(errno);
    }
  }
  return 0;
}

// The status and the count are stored before the event is signalled, so whoever sees the signal
// finds the result in place. An operation without an `OVERLAPPED` reports through the return value
// of `Start` alone.
void Complete(Operation& operation, uintptr_t status) {
  if (!operation.overlapped) return;
  operation.overlapped->Internal = status;
  operation.overlapped->InternalHigh = operation.done;
  Signal(operation.overlapped->hEvent);
}

/// Lets every running operation go on once.
void AdvanceAll() {
  for (auto& [handle, entry] : Table().entries) {
    Pipe* pipe = std::get_if<Pipe>(&entry);
    if (!pipe) continue;
    // An operation leaves the list in the same pass that completes it. Other code relies on this:
    // once `IsRunning` is false, the `OVERLAPPED` holds the final result.
    std::erase_if(pipe->running, [pipe](Operation& operation) {
      const uintptr_t status = Advance(pipe->descriptor, operation);
      if (status == PipeApi::STATUS_PENDING) return false;
      Complete(operation, status);
      return true;
    });
  }
}

/// Lets the running operations go on until `finished` holds or the deadline passes; false at the deadline.
bool Drive(Deadline deadline, const std::function<bool()>& finished) {
  for (;;) {
    // Comes before the look at the deadline, so even a deadline of now gives each operation one
    // more try.
    AdvanceAll();
    if (finished()) return true;
    const auto now = Clock::now();
    if (deadline && now >= *deadline) return false;
    std::vector<pollfd> waits;
    for (const auto& [handle, entry] : Table().entries) {
      if (const Pipe* pipe = std::get_if<Pipe>(&entry)) {
        // One entry for each operation: a pipe with a read and a write running is listed twice,
        // once for `POLLIN` and once for `POLLOUT`.
        for (const Operation& operation : pipe->running) {
          const auto events = static_cast<short>(operation.write ? POLLOUT : POLLIN);
          waits.push_back({.fd = pipe->descriptor, .events = events, .revents = 0});
        }
      }
    }
    // Rounded up, so that the last part of a millisecond is waited out instead of spun through; -1
    // waits without limit.
    const int timeout =
        deadline ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*deadline - now).count()) : -1;
    if (waits.empty()) {
      // Nothing runs that could change anything.
      if (!deadline) return false;
      // With no operation to wait for, the rest of the time is slept through, and the next round
      // checks `finished` a last time.
      std::this_thread::sleep_until(*deadline);
    } else {
      // The result is not needed, as the next round tries each operation anyway; an interrupted
      // wait only makes that round come sooner.
      poll(waits.data(), waits.size(), timeout);
    }
  }
}

bool IsRunning(const Pipe& pipe, const OVERLAPPED* overlapped) {
  return std::ranges::any_of(pipe.running,
                             [overlapped](const Operation& operation) { return operation.overlapped == overlapped; });
}

// The common part of reads and writes. On an overlapped pipe, false with `ERROR_IO_PENDING` means
// that the operation has begun, not that it failed. The bytes and the `OVERLAPPED` must then stay
// in place until it ends.
bool Start(HANDLE file, char* bytes, uint32_t count, uint32_t* moved, OVERLAPPED* overlapped, bool write) {
  if (moved) *moved = 0;
  Pipe* pipe = Find<Pipe>(file);
  if (!pipe) return Fail(PipeApi::ERROR_INVALID_HANDLE);
  // An unfinished operation would have nowhere to report its end. The reverse is allowed: a pipe
  // opened without the flag waits here and still fills in an `OVERLAPPED` it is given.
  if (pipe->overlapped && !overlapped) return Fail(PipeApi::ERROR_INVALID_PARAMETER);
  // Two operations on one `OVERLAPPED` would overwrite each other's result and could not be told
  // apart.
  if (overlapped && IsRunning(*pipe, overlapped)) return Fail(PipeApi::ERROR_INVALID_PARAMETER);
  Operation operation{.overlapped = overlapped, .bytes = bytes, .count = count, .done = 0, .write = write};
  if (overlapped) {
    // Cleared before the first try, because that try may already complete the operation and signal
    // the event; clearing it later would lose the signal.
    if (Event* event = Find<Event>(overlapped->hEvent)) event->signalled = false;
    overlapped->Internal = PipeApi::STATUS_PENDING;
    overlapped->InternalHigh = 0;
  }
  uintptr_t status = Advance(pipe->descriptor, operation);
  if (status == PipeApi::STATUS_PENDING && !pipe->overlapped) {
    // Without overlapped use the caller waits here.
    pollfd wait{.fd = pipe->descriptor, .events = static_cast<short>(write ? POLLOUT : POLLIN), .revents = 0};
    // Only this operation moves on in the loop; those queued on other pipes stand still until it
    // ends.
    while (status == PipeApi::STATUS_PENDING) {
      poll(&wait, 1, -1);
      status = Advance(pipe->descriptor, operation);
    }
  }
  if (status == PipeApi::STATUS_PENDING) {
    pipe->running.push_back(operation);
    return Fail(PipeApi::ERROR_IO_PENDING);
  }
  Complete(operation, status);
  // Reached only when the operation ended within this call. After a failure it still gives the
  // part that was moved.
  if (moved) *moved = static_cast<uint32_t>(operation.done);
  return status == 0 || Fail(static_cast<uint32_t>(status));
}

// Completing each operation signals its event, so a waiter learns of the cancellation. Once the
// list is cleared, nothing here uses the callers' buffers any more.
void Cancel(Pipe& pipe) {
  for (Operation& operation : pipe.running) Complete(operation, PipeApi::ERROR_OPERATION_ABORTED);
  pipe.running.clear();
}

}  // namespace

// Looks in the same order as `LobbyPipe::Folder`, which lets both find the same sockets; a change
// to one belongs in the other too.
std::string PipeApi::Folder() {
  if (std::string folder = Vell::Settings::Get("lobbyPipeFolder", ""); !folder.empty()) return folder;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
  return (Vell::Files::Path("/tmp") / ("halcyra-" + std::to_string(getuid()))).string();
}

std::string PipeApi::SocketPath(std::u16string_view pipePath) {
  constexpr std::string_view prefix = R"(\\.\pipe\)";
  const std::string path = Vell::Utf::ToUtf8(pipePath);
  // The prefix matches in any case, while the name after it keeps its own: `\\.\PIPE\Abc` becomes
  // `Abc` in the folder. The prefix with nothing after it gives an empty path, which `CreateFile`
  // reports as an invalid name.
  if (path.size() <= prefix.size() || Vell::Strings::ToLower(path.substr(0, prefix.size())) != prefix) return {};
  const std::string name = path.substr(prefix.size());
  // One name in the folder, never a way out of it.
  if (name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return {};
  return (Vell::Files::Path(Folder()) / name).string();
}

HANDLE PipeApi::CreateFile(std::u16string_view path, uint32_t /*desiredAccess*/, uint32_t /*shareMode*/,
                           void* /*security*/, uint32_t creationDisposition, uint32_t flagsAndAttributes,
                           HANDLE /*templateFile*/) {
  // This is the client's end, so a pipe can be opened but not created.
  if (creationDisposition != OPEN_EXISTING) return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  const std::string socketPath = SocketPath(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketPath.empty() || socketPath.size() >= sizeof(address.sun_path)) {
    return Fail(ERROR_INVALID_NAME, INVALID_HANDLE_VALUE);
  }
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return Fail(ErrorOf(errno), INVALID_HANDLE_VALUE);
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    // Taken before `close`, which may itself change `errno`.
    const uint32_t error = ErrorOf(errno);
    close(descriptor);
    return Fail(error, INVALID_HANDLE_VALUE);
  }
  Handles& table = Table();
  const HANDLE handle = std::exchange(table.next, table.next + 4);
  table.entries.emplace(
      handle,
      Pipe{.descriptor = descriptor, .overlapped = (flagsAndAttributes & FILE_FLAG_OVERLAPPED) != 0, .running = {}});
  return handle;
}

bool PipeApi::PeekNamedPipe(HANDLE pipe, void* buffer, uint32_t size, uint32_t* read, uint32_t* available,
                            uint32_t* leftThisMessage) {
  // Zeroed first, so that the counts are defined after a failure too. `leftThisMessage` stays 0,
  // since a stream has no message boundaries.
  for (uint32_t* count : {read, available, leftThisMessage}) {
    if (count) *count = 0;
  }
  const Pipe* found = Find<Pipe>(pipe);
  if (!found) return Fail(ERROR_INVALID_HANDLE);
  pollfd entry{.fd = found->descriptor, .events = POLLIN, .revents = 0};
  // The state is taken before the bytes are counted. The other way round, bytes arriving in
  // between would give a count of 0 on a readable socket, which is taken below for a closed one.
  if (poll(&entry, 1, 0) < 0 && errno != EINTR) return Fail(ErrorOf(errno));
  int waiting = 0;
  if (ioctl(found->descriptor, FIONREAD, &waiting) != 0) return Fail(ErrorOf(errno));
  // Readable, or hung up, with nothing to read: the lobby has closed its end.
  if (waiting <= 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) return Fail(ERROR_PIPE_NOT_CONNECTED);
  if (available) *available = static_cast<uint32_t>(std::max(waiting, 0));
  if (buffer && size > 0 && waiting > 0) {
    // `MSG_PEEK` leaves the bytes in place for `ReadFile`. With 100 waiting and a buffer of 16,
    // `read` becomes 16 and `available` 100.
    const ssize_t copied = recv(found->descriptor, buffer, std::min<size_t>(size, waiting), MSG_PEEK | MSG_DONTWAIT);
    if (copied < 0) return Fail(ErrorOf(errno));
    if (read) *read = static_cast<uint32_t>(copied);
  }
  return true;
}

bool PipeApi::ReadFile(HANDLE file, void* buffer, uint32_t count, uint32_t* read, OVERLAPPED* overlapped) {
  return Start(file, static_cast<char*>(buffer), count, read, overlapped, false);
}

bool PipeApi::WriteFile(HANDLE file, const void* buffer, uint32_t count, uint32_t* written, OVERLAPPED* overlapped) {
  // Only reads store into the bytes.
  return Start(file, static_cast<char*>(const_cast<void*>(buffer)), count, written, overlapped, true);
}

bool PipeApi::FlushFileBuffers(HANDLE file) {
  const Pipe* pipe = Find<Pipe>(file);
  if (!pipe) return Fail(ERROR_INVALID_HANDLE);
  // One deadline covers the whole flush, however slowly the other end reads.
  const auto deadline = Clock::now() + std::chrono::milliseconds(FlushTimeoutMs);
  for (;;) {
    // No events are asked for, as `poll` reports a hang-up or an error in any case.
    pollfd entry{.fd = pipe->descriptor, .events = 0, .revents = 0};
    poll(&entry, 1, 0);
    // A lobby that has gone reads nothing more, whatever the socket still counts.
    if ((entry.revents & (POLLHUP | POLLERR)) != 0) return Fail(ERROR_PIPE_NOT_CONNECTED);
    int unread = 0;
    if (ioctl(pipe->descriptor, SIOCOUTQ, &unread) != 0) return Fail(ErrorOf(errno));
    if (unread == 0) return true;
    if (Clock::now() >= deadline) return Fail(ERROR_SEM_TIMEOUT);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool PipeApi::CancelIo(HANDLE file) {
  Pipe* pipe = Find<Pipe>(file);
  if (!pipe) return Fail(ERROR_INVALID_HANDLE);
  // Succeeds also when nothing is running.
  Cancel(*pipe);
  return true;
}

bool PipeApi::GetOverlappedResult(HANDLE file, OVERLAPPED* overlapped, uint32_t* transferred, bool wait) {
  if (transferred) *transferred = 0;
  if (!overlapped) return Fail(ERROR_INVALID_PARAMETER);
  Pipe* pipe = Find<Pipe>(file);
  if (!pipe) return Fail(ERROR_INVALID_HANDLE);
  if (IsRunning(*pipe, overlapped)) {
    // Without `wait` the deadline is now, which gives one try and no waiting. Asking again and
    // again is therefore enough to bring an operation to its end.
    const Deadline deadline = wait ? Deadline() : Deadline(Clock::now());
    const bool ended = Drive(deadline, [file, overlapped] {
      const Pipe* current = Find<Pipe>(file);
      return !current || !IsRunning(*current, overlapped);
    });
    if (!ended) return Fail(ERROR_IO_INCOMPLETE);
  }
  // Not running on this pipe and yet pending: the `OVERLAPPED` belongs, for example, to an
  // operation on another pipe.
  if (overlapped->Internal == STATUS_PENDING) return Fail(ERROR_IO_INCOMPLETE);
  // Given before the status is judged, so a cancelled or broken operation also tells how much it
  // moved.
  if (transferred) *transferred = static_cast<uint32_t>(overlapped->InternalHigh);
  return overlapped->Internal == 0 || Fail(static_cast<uint32_t>(overlapped->Internal));
}

HANDLE PipeApi::CreateEvent(void* /*security*/, bool manualReset, bool initialState, const char16_t* name) {
  // Only events without a name are made, as the table is this process's own and a name could not
  // be shared through it.
  if (name && *name) return Fail(ERROR_INVALID_PARAMETER, HANDLE{0});
  Handles& table = Table();
  const HANDLE handle = std::exchange(table.next, table.next + 4);
  table.entries.emplace(handle, Event{.manualReset = manualReset, .signalled = initialState});
  return handle;
}

uint32_t PipeApi::WaitForSingleObject(HANDLE handle, uint32_t milliseconds) {
  if (!Find<Event>(handle)) return Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);
  const auto signalled = [handle] {
    const Event* event = Find<Event>(handle);
    return event && event->signalled;
  };
  // Tells whether a running operation would signal this event when it ends. Each queued operation
  // has an `OVERLAPPED`, so it can be followed without a check.
  bool awaited = false;
  for (const auto& [other, entry] : Table().entries) {
    if (const Pipe* pipe = std::get_if<Pipe>(&entry)) {
      awaited = awaited || std::ranges::any_of(pipe->running, [handle](const Operation& operation) {
                  return operation.overlapped->hEvent == handle;
                });
    }
  }
  // With no such operation and no signal yet, nothing in the wait could ever end it, so an endless
  // one is refused at once.
  if (milliseconds == INFINITE && !awaited && !signalled()) return Fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
  const Deadline deadline =
      milliseconds == INFINITE ? Deadline() : Deadline(Clock::now() + std::chrono::milliseconds(milliseconds));
  // A wait of 0 ms still moves the operations on once before it answers.
  if (!Drive(deadline, signalled)) return WAIT_TIMEOUT;
  Event* event = Find<Event>(handle);
  if (!event) return Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);
  // One successful wait uses up the signal of an automatic event. A manual one keeps it until
  // `Start` clears it for a new operation.
  if (!event->manualReset) event->signalled = false;
  return WAIT_OBJECT_0;
}

bool PipeApi::CloseHandle(HANDLE handle) {
  const auto found = Table().entries.find(handle);
  if (found == Table().entries.end()) return Fail(ERROR_INVALID_HANDLE);
  if (Pipe* pipe = std::get_if<Pipe>(&found->second)) {
    // Before the descriptor is closed, so that each running operation is reported as aborted and
    // none is left pending for ever.
    Cancel(*pipe);
    close(pipe->descriptor);
  }
  Table().entries.erase(handle);
  return true;
}

// Counted on the steady clock, so changes to the time of day do not disturb it. Only the
// difference between two results has a meaning.
uint64_t PipeApi::GetTickCount() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

// Queued operations do not move during the sleep; to let them go on, wait on an event instead.
void PipeApi::Sleep(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

uint32_t PipeApi::GetLastError() { return Table().lastError; }

void PipeApi::SetLastError(uint32_t error) { Table().lastError = error; }

}  // namespace Halcyra
