#include "core/facade/UtilVx.h"

#include <unordered_map>

#include "core/scheduler/Scheduler.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Cache : Singleton<Cache> {
  std::unordered_map<std::string, Value> values;
};

Task AwaitGet(std::shared_ptr<WebRequest> request, UtilVx::RequestComplete complete) {
  co_await Wait::For(request);
  if (request->Result() == WebResult::Success) {
    complete.Take()(true, std::string(request->Text()));
  } else {
    complete.Take()(false, request->Error());
  }
}

}  // namespace

void UtilVx::RequestGet(std::string url, RequestComplete complete) {
  Scheduler::RunCoroutine(AwaitGet(WebRequest::Get(std::move(url))->Send(), std::move(complete)));
}

void UtilVx::CacheData(const std::string& key, Value value) { Cache::Instance().values[key] = std::move(value); }

void UtilVx::DelCacheData(const std::string& key) { Cache::Instance().values.erase(key); }

Value UtilVx::GetCacheData(const std::string& key) {
  const auto& values = Cache::Instance().values;
  const auto found = values.find(key);
  return found == values.end() ? Value() : found->second;
}

void UtilVx::Describe(TypeBuilder<UtilVx>& type) {
  type.Static("CacheData", &CacheData)
      .Static("GetCacheData", &GetCacheData)
      .Static("RequestGet", &RequestGet)
      .Static("DelCacheData", [](const std::string& key, const Values& /*ignored*/) { DelCacheData(key); });
}

}  // namespace Halcyra
