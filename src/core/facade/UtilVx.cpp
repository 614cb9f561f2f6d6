#include "core/facade/UtilVx.h"

#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Cache : Singleton<Cache> {
  std::unordered_map<std::string, Value> values;
};

}  // namespace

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
      .Static("DelCacheData", [](const std::string& key, const Values& /*ignored*/) { DelCacheData(key); });
}

}  // namespace Halcyra
