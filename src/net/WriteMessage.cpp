#include "net/WriteMessage.h"

#include <vector>

#include "engine/base/Singleton.h"
#include "net/Frame.h"

namespace Halcyra {
namespace {

struct Pool : std::vector<std::shared_ptr<WriteMessage>>, Vell::Singleton<Pool> {};

}  // namespace

std::shared_ptr<WriteMessage> WriteMessage::Make(std::string_view payload, Vell::Action context) {
  Pool& pool = Pool::Instance();
  if (pool.empty()) pool.push_back(std::make_shared<WriteMessage>());
  std::shared_ptr<WriteMessage> message = std::move(pool.back());
  pool.pop_back();

  message->SetData(payload);
  message->context = std::move(context);
  return message;
}

void WriteMessage::SetData(std::string_view payload) { Frame::Write(frame, payload); }

void WriteMessage::Free(std::shared_ptr<WriteMessage> message) {
  message->context = nullptr;
  if (Pool& pool = Pool::Instance(); pool.size() < PoolCount) pool.push_back(std::move(message));
}

}  // namespace Halcyra
