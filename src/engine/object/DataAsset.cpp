#include "engine/object/DataAsset.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<DataAsset> DataAsset::CreateInstance(const Type& type) {
  if (!type.IsA(TypeOf<DataAsset>())) throw Error("{} is no data asset", type.FullName());
  auto& asset = static_cast<DataAsset&>(CreateObject(type));
  asset.Enable();
  return asset;
}

void DataAsset::Enable() {
  if (!std::exchange(enabled, true)) Guarded([this] { OnEnable(); });
}

void DataAsset::Dispose() {
  if (std::exchange(enabled, false)) OnDisable();
}

void DataAsset::Describe(TypeBuilder<DataAsset>& type) {
  type.Static("CreateInstance", [](const Type& kind) { return CreateInstance(kind); });
}

}  // namespace Vell
