/*
 * Runs one end of a pipe link as a small state machine around `m_pipeHandle` and
 * `m_readyForNewMsg`. `Connect` opens the handle and sends the greeting, and only then sets the
 * flag that lets `UpdateMsg` poll. Outgoing bodies go through `SendData`, which enciphers and
 * frames them; incoming ones go through `ReadFrame`, which calls `ReceiveDataBuffer` for the
 * header and again for the body. These helpers throw instead of closing anything. `Connect`,
 * `UpdateMsg` and `SendMsg` catch, and `OnException` logs and calls `Close`.
 */
#include "platform/pipe/NamedPipeClient.h"

#include "engine/application/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/pc/Win32APIUtil.h"
#include "platform/pipe/Crypter.h"

namespace Halcyra {
namespace {

constexpr std::string_view Greeting = "HELLO TARSKGAME";
constexpr size_t HeaderSize = 12;
constexpr int64_t MinBody = 16;
constexpr int64_t MaxBody = 65536;

/// A failure of the link, with the message it is logged with.
class PipeFailure : public Vell::Error {
 public:
  using Error::Error;
};

// The setting is read again for each frame in either direction. A key under 16 bytes throws here,
// before the crypter is called with it.
std::string PipeKey() {
  const std::string key = Vell::Settings::Get("tarskPipeKey", "");
  if (key.size() < 16) throw PipeFailure("key is null.");
  return key;
}

// Read in 64 bits so that the default of -1 stays apart from the whole 32-bit range: 0 and
// 4294967295 are both valid constants.
uint32_t CheckConstant() {
  const auto check = Vell::Settings::Get<int64_t>("tarskPipeCheck", -1);
  if (check < 0 || check > int64_t{UINT32_MAX}) throw PipeFailure("The setting tarskPipeCheck is not set");
  return static_cast<uint32_t>(check);
}

// Writes the low byte first, whatever the machine's byte order: 258 (0x102) becomes 02 01 00 00.
void PutWord(std::string& bytes, uint32_t value) {
  for (int index = 0; index < 4; ++index) bytes.push_back(static_cast<char>(value >> (8U * index)));
}

// The reverse of `PutWord`. It tests no bounds, so the caller must know that four bytes stand at
// `offset`. The cast to `uint8_t` keeps a byte of 0x80 or more from being sign-extended over the
// higher bits.
uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (int index = 3; index >= 0; --index) value = value << 8U | static_cast<uint8_t>(bytes[offset + index]);
  return value;
}

/// An unnamed auto-reset event for one overlapped operation, and the record that names it. It ends the operation
/// before the event goes, so that no read or write outlives the bytes it was given.
class Overlapped {
 public:
  Overlapped(HANDLE pipe, const char* failure) : pipe(pipe) {
    // The event starts unsignalled, so a wait on it cannot end before the operation signals it.
    record.hEvent = PipeApi::CreateEvent(nullptr, false, false, nullptr);
    if (record.hEvent == 0) throw PipeFailure("{}(CreateEvent), error={}", failure, PipeApi::GetLastError());
  }
  // A copy would close the same event twice, and a running operation keeps the address of the
  // original record.
  Overlapped(const Overlapped&) = delete;
  Overlapped& operator=(const Overlapped&) = delete;
  ~Overlapped() {
    // The system holds the operation's status in `Internal`, so a finished transfer skips the
    // cancel.
    if (record.Internal == PipeApi::STATUS_PENDING) PipeApi::CancelIo(pipe);
    PipeApi::CloseHandle(record.hEvent);
  }

  OVERLAPPED* Record() { return &record; }
  HANDLE Event() const { return record.hEvent; }

 private:
  HANDLE pipe;
  OVERLAPPED record;
};

}  // namespace

NamedPipeClient::NamedPipeClient(INamedPipeClientCallBack& callback) : m_callback(callback) {}

// Closes the handle without going through `Close`, so the callback is not handed a client that is
// being destroyed.
NamedPipeClient::~NamedPipeClient() {
  if (IsConnected()) PipeApi::CloseHandle(m_pipeHandle);
}

std::string NamedPipeClient::PipePathFor(std::string_view pipeName) {
  return R"(\\.\PIPE\TARSKGAME)" + std::string(pipeName);
}

bool NamedPipeClient::Connect(const std::string& pipeName, uint32_t timeout) {
  // The name comes from the command line: it must not lead the path out of the pipes' folder.
  if (pipeName.find_first_of("/\\") != std::string::npos) return false;
  // Set after the name test, so a refused name leaves the former path in place. `OnException` logs
  // this path.
  m_pipeName = PipePathFor(pipeName);
  try {
    const std::u16string path = Vell::Utf::ToUtf16(m_pipeName);
    const uint64_t start = PipeApi::GetTickCount();
    // Blocks the caller. The time is tested after the attempt and the sleep, so even a `timeout`
    // of 0 gives one attempt; 25 gives about three, at 0, 10 and 20 ms.
    for (;;) {
      m_pipeHandle = PipeApi::CreateFile(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, 0);
      if (IsConnected()) break;
      PipeApi::Sleep(10);
      if (PipeApi::GetTickCount() - start >= timeout) break;
    }
    // With no handle open, `Close` returns early: this failure is logged but does not reach
    // `OnConnectionBroken`. A greeting that fails does reach it.
    if (!IsConnected()) throw PipeFailure("管道连接失败");
    // The greeting is enciphered as bare text, without the command and count words that `SendMsg`
    // puts before its data.
    SendData(Greeting);
    m_readyForNewMsg = true;
    return true;
  } catch (const Vell::Error& error) {
    OnException(error.what());
    return false;
  }
}

// Handles at most one frame per call; further frames wait in the pipe for the next call.
void NamedPipeClient::UpdateMsg() {
  if (!m_readyForNewMsg) return;
  try {
    uint32_t available = 0;
    // With no buffer the peek takes nothing out of the pipe and only counts the waiting bytes. Any
    // count above 0 starts a read, which may then wait for the rest of the frame.
    if (!PipeApi::PeekNamedPipe(m_pipeHandle, nullptr, 0, nullptr, &available, nullptr)) {
      const uint32_t error = PipeApi::GetLastError();
      if (error == ERROR_PIPE_NOT_CONNECTED) throw PipeFailure("管道由大厅侧断开");
      throw PipeFailure("PeekNamedPipe failed, error={}", error);
    }
    if (available == 0) return;
    // Cleared while the frame is handled, so a handler that calls `UpdateMsg` again returns at
    // once and does not read inside this read.
    m_readyForNewMsg = false;
    ReadFrame();
    // A handler may have closed the link.
    m_readyForNewMsg = IsConnected();
  } catch (const std::exception& error) {
    // The catch is wider than in `Connect` and `SendMsg`, because the callback's handler runs
    // inside this try and may throw other standard exceptions.
    OnException(error.what());
  }
}

void NamedPipeClient::ReadFrame() {
  const std::string header = ReceiveDataBuffer(HeaderSize);
  // Read as signed, so a length word of 0x80000000 or more turns negative and fails the lower
  // bound. The header's third word is not looked at.
  const auto length = static_cast<int32_t>(WordAt(header, 0));
  const uint32_t check = WordAt(header, 4);
  // The bounds come before the body is read, so its buffer never exceeds 65536 bytes. A nonzero
  // check word must equal the length XOR the constant: for length 32 (0x20) and a constant of
  // 0x1000, that is 0x1020. A zero check word is accepted without reading the setting.
  if (length < MinBody || length > MaxBody ||
      (check != 0 && check != (static_cast<uint32_t>(length) ^ CheckConstant()))) {
    throw PipeFailure("接收到的加密数据错误！");
  }
  const std::string body = Crypter::Decrypt(ReceiveDataBuffer(static_cast<size_t>(length)), PipeKey());
  // A deciphered body is the command, the data's byte count, then the data. Under 8 bytes the
  // count becomes -1, which the next test rejects, so neither word is read past the end.
  const auto count = body.size() >= 8 ? static_cast<int32_t>(WordAt(body, 4)) : -1;
  // In 64 bits, so that a huge count cannot wrap round the test.
  if (count < 0 || static_cast<int64_t>(body.size()) < int64_t{count} + 8) throw PipeFailure("解密后的数据格式错误！");
  // Bytes after the counted data are dropped. A 17-byte body with count 5 needs 13, and its last 4
  // are ignored.
  m_callback.OnReceiveMsg(static_cast<int32_t>(WordAt(body, 0)), body.substr(8, static_cast<size_t>(count)));
}

// Without a link the command is dropped silently. Command 5 with "abc" gives a 15-byte body: 05 00
// 00 00, 03 00 00 00, the three letters, and a closing zero word that the count leaves out.
void NamedPipeClient::SendMsg(int32_t cmd, std::string_view data) {
  if (!IsConnected()) return;
  std::string body;
  PutWord(body, static_cast<uint32_t>(cmd));
  PutWord(body, static_cast<uint32_t>(data.size()));
  body.append(data);
  PutWord(body, 0);
  try {
    SendData(body);
  } catch (const Vell::Error& error) {
    OnException(error.what());
  }
}

void NamedPipeClient::SendData(std::string_view body) const {
  const std::string cipher = Crypter::Encrypt(body, PipeKey());
  // The header carries the enciphered size, not the size of the plain body.
  const auto length = static_cast<uint32_t>(cipher.size());
  std::string frame;
  frame.reserve(HeaderSize + cipher.size());
  PutWord(frame, length);
  PutWord(frame, length ^ CheckConstant());
  PutWord(frame, 0);
  frame.append(cipher);

  // Declared after `frame`, so it is destroyed first: a pending write is cancelled before the
  // bytes it reads from are freed. `ReceiveDataBuffer` keeps the same order.
  Overlapped overlapped(m_pipeHandle, "发送数据失败");
  uint32_t written = 0;
  if (PipeApi::WriteFile(m_pipeHandle, frame.data(), static_cast<uint32_t>(frame.size()), &written,
                         overlapped.Record())) {
    if (!PipeApi::FlushFileBuffers(m_pipeHandle)) {
      throw PipeFailure("发送数据失败(FlushFileBuffers), error={}", PipeApi::GetLastError());
    }
  } else {
    // The error must be fetched before another system call can replace it. ERROR_IO_PENDING means
    // that the write has started, and the event tells when it ends.
    if (const uint32_t error = PipeApi::GetLastError(); error != ERROR_IO_PENDING) {
      throw PipeFailure("发送数据失败(WriteFile), error={}", error);
    }
    if (const uint32_t waited = PipeApi::WaitForSingleObject(overlapped.Event(), TimeoutMs); waited != WAIT_OBJECT_0) {
      PipeApi::CancelIo(m_pipeHandle);
      throw PipeFailure("发送数据超时(WaitForSingleObject), rt={}", waited);
    }
    // The last argument asks for no further wait, since the event has already come. For a pending
    // write, this call supplies `written`.
    if (!PipeApi::GetOverlappedResult(m_pipeHandle, overlapped.Record(), &written, false)) {
      throw PipeFailure("发送数据失败(GetOverlappedResult), error={}", PipeApi::GetLastError());
    }
  }
  // A partly written frame would make the other end take later bytes for the wrong part of a
  // frame, so it ends the link.
  if (written != frame.size()) throw PipeFailure("发送数据长度有误");
}

// Returns exactly `count` bytes or throws, so callers may index the result up to `count` untested.
std::string NamedPipeClient::ReceiveDataBuffer(size_t count) const {
  std::string bytes(count, '\0');
  Overlapped overlapped(m_pipeHandle, "接收数据失败");
  uint32_t read = 0;
  if (!PipeApi::ReadFile(m_pipeHandle, bytes.data(), static_cast<uint32_t>(count), &read, overlapped.Record())) {
    const uint32_t error = PipeApi::GetLastError();
    if (error == ERROR_IO_PENDING) {
      if (const uint32_t waited = PipeApi::WaitForSingleObject(overlapped.Event(), TimeoutMs);
          waited != WAIT_OBJECT_0) {
        PipeApi::CancelIo(m_pipeHandle);
        throw PipeFailure("接收数据超时(WaitForSingleObject), rt={}", waited);
      }
      if (!PipeApi::GetOverlappedResult(m_pipeHandle, overlapped.Record(), &read, false)) {
        throw PipeFailure("接收数据失败(GetOverlappedResult), error={}", PipeApi::GetLastError());
      }
    } else if (error != ERROR_MORE_DATA) {
      // ERROR_MORE_DATA goes on to the length test: a header read from a longer message leaves the
      // body for the next call.
      throw PipeFailure("接收数据失败(ReadFile), error={}", error);
    }
  }
  if (read != count) throw PipeFailure("接收数据长度有误");
  return bytes;
}

void NamedPipeClient::OnException(std::string_view message) {
  // Logged before `Close`, so the reason comes ahead of whatever the callback does or logs.
  Vell::Log::Error("The lobby's pipe {} fails: {}", m_pipeName, message);
  Close();
}

void NamedPipeClient::Disconnect() { Close(); }

void NamedPipeClient::Close() {
  m_readyForNewMsg = false;
  if (!IsConnected()) return;
  // The handle is made invalid before the callback runs, so a callback that calls `Disconnect`
  // finds the link closed and is not called a second time.
  PipeApi::CloseHandle(std::exchange(m_pipeHandle, INVALID_HANDLE_VALUE));
  m_callback.OnConnectionBroken(*this);
}

bool NamedPipeClient::ShowWindow(WindowHandle window, int32_t command) {
  return Win32APIUtil::ShowWindow(window, command);
}

bool NamedPipeClient::SetForegroundWindow(WindowHandle window) { return Win32APIUtil::SetForegroundWindow(window); }

bool NamedPipeClient::MySetForegroundWindow(WindowHandle window) {
  uint32_t process = 0;
  // The thread that owns `window`, which need not be the calling one. `process` only satisfies the
  // signature.
  const uint32_t own = Win32APIUtil::GetWindowThreadProcessId(window, process);
  const uint32_t front = Win32APIUtil::GetWindowThreadProcessId(Win32APIUtil::GetForegroundWindow(), process);
  // There is nothing to join when no window is in front (thread 0) or when the same thread owns
  // both. `joined` is true only after a successful attach, so the detach below undoes just that.
  const bool joined = front != 0 && front != own && Win32APIUtil::AttachThreadInput(own, front, true);
  Win32APIUtil::ShowWindow(window, WindowSystem::Restore);
  const bool done = Win32APIUtil::SetForegroundWindow(window);
  if (joined) Win32APIUtil::AttachThreadInput(own, front, false);
  return done;
}

void NamedPipeClient::Describe(Vell::TypeBuilder<NamedPipeClient>& type) {
  type.Constant("GENERIC_READ", GENERIC_READ)
      .Constant("GENERIC_WRITE", GENERIC_WRITE)
      .Constant("FILE_SHARE_READ", FILE_SHARE_READ)
      .Constant("FILE_SHARE_WRITE", FILE_SHARE_WRITE)
      .Constant("OPEN_EXISTING", OPEN_EXISTING)
      .Constant("FILE_FLAG_OVERLAPPED", FILE_FLAG_OVERLAPPED)
      .Constant("ERROR_IO_PENDING", ERROR_IO_PENDING)
      .Constant("ERROR_MORE_DATA", ERROR_MORE_DATA)
      .Constant("ERROR_PIPE_NOT_CONNECTED", ERROR_PIPE_NOT_CONNECTED)
      .Constant("WAIT_OBJECT_0", WAIT_OBJECT_0)
      .Constant("INVALID_HANDLE_VALUE", INVALID_HANDLE_VALUE);
}

}  // namespace Halcyra
