#include "platform/pipe/NamedPipeClient.h"

#include <chrono>
#include <thread>

#include "engine/application/Settings.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/host/LobbyPipe.h"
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

std::string PipeKey() {
  const std::string key = Vell::Settings::Get("tarskPipeKey", "");
  if (key.size() < 16) throw PipeFailure("key is null.");
  return key;
}

uint32_t CheckConstant() {
  const auto check = Vell::Settings::Get<int64_t>("tarskPipeCheck", -1);
  if (check < 0 || check > int64_t{UINT32_MAX}) throw PipeFailure("The setting tarskPipeCheck is not set");
  return static_cast<uint32_t>(check);
}

void PutWord(std::string& bytes, uint32_t value) {
  for (int index = 0; index < 4; ++index) bytes.push_back(static_cast<char>(value >> (8U * index)));
}

uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (int index = 3; index >= 0; --index) value = value << 8U | static_cast<uint8_t>(bytes[offset + index]);
  return value;
}

}  // namespace

NamedPipeClient::NamedPipeClient(INamedPipeClientCallBack& callback) : m_callback(callback) {}

NamedPipeClient::~NamedPipeClient() = default;

bool NamedPipeClient::Connect(const std::string& pipeName, uint32_t timeout) {
  // The name comes from the command line: it must not lead the path out of the pipes' folder.
  if (pipeName.find_first_of("/\\") != std::string::npos) return false;
  m_pipeName = LobbyPipe::PathFor(pipeName);
  try {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      m_pipeHandle = LobbyPipe::Open(pipeName);
      if (m_pipeHandle || std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(timeout)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!m_pipeHandle) throw PipeFailure("管道连接失败");
    SendData(Greeting);
    m_readyForNewMsg = true;
    return true;
  } catch (const Vell::Error& error) {
    OnException(error.what());
    return false;
  }
}

void NamedPipeClient::UpdateMsg() {
  if (!m_readyForNewMsg || !m_pipeHandle) return;
  try {
    uint32_t available = 0;
    if (const int32_t error = m_pipeHandle->Peek(available); error != 0) {
      if (error == ERROR_PIPE_NOT_CONNECTED) throw PipeFailure("管道由大厅侧断开");
      throw PipeFailure("PeekNamedPipe failed, error={}", error);
    }
    if (available == 0) return;
    m_readyForNewMsg = false;
    ReadFrame();
    m_readyForNewMsg = m_pipeHandle != nullptr;
  } catch (const std::exception& error) {
    OnException(error.what());
  }
}

void NamedPipeClient::ReadFrame() {
  const std::string header = ReceiveDataBuffer(HeaderSize);
  const auto length = static_cast<int32_t>(WordAt(header, 0));
  const uint32_t check = WordAt(header, 4);
  if (length < MinBody || length > MaxBody ||
      (check != 0 && check != (static_cast<uint32_t>(length) ^ CheckConstant()))) {
    throw PipeFailure("接收到的加密数据错误！");
  }
  std::string body;
  try {
    body = Crypter::Decrypt(ReceiveDataBuffer(static_cast<size_t>(length)), PipeKey());
  } catch (const CrypterException&) {
    throw PipeFailure("解密后的数据格式错误！");
  }
  const auto count = body.size() >= 8 ? static_cast<int32_t>(WordAt(body, 4)) : -1;
  // In 64 bits, so that a huge count cannot wrap round the test.
  if (count < 0 || static_cast<int64_t>(body.size()) < int64_t{count} + 8) throw PipeFailure("解密后的数据格式错误！");
  m_callback.OnReceiveMsg(static_cast<int32_t>(WordAt(body, 0)), body.substr(8, static_cast<size_t>(count)));
}

void NamedPipeClient::SendMsg(int32_t cmd, std::string_view data) {
  if (!m_pipeHandle) return;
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
  const auto length = static_cast<uint32_t>(cipher.size());
  std::string frame;
  frame.reserve(HeaderSize + cipher.size());
  PutWord(frame, length);
  PutWord(frame, length ^ CheckConstant());
  PutWord(frame, 0);
  frame.append(cipher);
  size_t written = 0;
  const int32_t error = m_pipeHandle->Write(frame, TimeoutMs, written);
  if (error == LobbyPipe::Timeout) throw PipeFailure("发送数据超时(WaitForSingleObject), rt={}", error);
  if (error != 0) throw PipeFailure("发送数据失败(WriteFile), error={}", error);
  if (written != frame.size()) throw PipeFailure("发送数据长度有误");
}

std::string NamedPipeClient::ReceiveDataBuffer(size_t count) const {
  std::string bytes;
  const int32_t error = m_pipeHandle->Read(count, bytes, TimeoutMs);
  if (error == LobbyPipe::Timeout) throw PipeFailure("接收数据超时(WaitForSingleObject), rt={}", error);
  if (error != 0) throw PipeFailure("接收数据失败(ReadFile), error={}", error);
  if (bytes.size() != count) throw PipeFailure("接收数据长度有误");
  return bytes;
}

void NamedPipeClient::OnException(std::string_view message) {
  Vell::Log::Error("The lobby's pipe {} fails: {}", m_pipeName, message);
  Close();
}

void NamedPipeClient::Disconnect() { Close(); }

void NamedPipeClient::Close() {
  m_readyForNewMsg = false;
  if (!m_pipeHandle) return;
  m_pipeHandle.reset();
  m_callback.OnConnectionBroken(*this);
}

void NamedPipeClient::Describe(Vell::TypeBuilder<NamedPipeClient>& type) {
  type.Constant("ERROR_IO_PENDING", ERROR_IO_PENDING)
      .Constant("ERROR_MORE_DATA", ERROR_MORE_DATA)
      .Constant("ERROR_PIPE_NOT_CONNECTED", ERROR_PIPE_NOT_CONNECTED)
      .Constant("WAIT_OBJECT_0", WAIT_OBJECT_0)
      .Constant("INVALID_HANDLE_VALUE", INVALID_HANDLE_VALUE);
}

}  // namespace Halcyra
