/*
 * Fetches a text table of names and sizes and lets several waiters share one request. `Load` hands
 * out a wait, whose `KeepWaiting` polls the request and gives the finished text to `Parse`. The
 * wait owns the table, while the table links back only weakly, so a fetch that nobody waits for no
 * longer counts as under way.
 */
#include "assets/bundles/AssetBundleFileInfo.h"

#include "assets/bundles/Failure.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

bool WaitLoadFileInfo::KeepWaiting() {
  if (!request || fileInfo->Loaded()) return false;
  if (!request->IsDone()) return true;

  // Moving the request out leaves null behind, so the answer is handled once and later polls end
  // at the first test.
  const std::shared_ptr<WebRequest> finished = std::move(request);
  // The link goes before the outcome is known: after a failure the next `Load` then starts a new
  // request, even while this wait is still held.
  fileInfo->LoadComplete();
  if (finished->IsNetworkError()) {
    error = finished->Error();
  } else if (finished->IsHttpError()) {
    error = fmt::format("Http error code: {0}", finished->Status());
  } else if (!fileInfo->Parse(std::string(finished->Text()))) {
    error = "Parse file info file failed.";
  }
  return false;
}

int AssetBundleFileInfo::GetSize(const std::string& name) const {
  const auto entry = sizeTable.find(name);
  return entry == sizeTable.end() ? 0 : entry->second;
}

std::shared_ptr<WaitLoadFileInfo> AssetBundleFileInfo::Load(const std::string& url) {
  if (Loading()) return wait.lock();
  if (loaded) return std::make_shared<WaitLoadFileInfo>(shared_from_this(), nullptr);
  Log::Info("Start Load File Info: {0}", url);
  const auto started = std::make_shared<WaitLoadFileInfo>(shared_from_this(), WebRequest::Get(url)->Send());
  wait = started;
  return started;
}

bool AssetBundleFileInfo::Parse(const std::string& data) {
  sizeTable.clear();
  // "a 10\nb 20" becomes a, 10, b, 20, hence the test for an even count. Empty text has no tokens
  // and passes as an empty table.
  const std::vector<std::string> tokens = Strings::SplitAny(data, "\n ", Strings::EmptyParts::Drop);
  if (tokens.size() % 2 != 0) {
    Log::Error("[AssetBundleInfo] Parse Length Fail1: {0}", data);
    return false;
  }
  for (size_t i = 0; i < tokens.size(); i += 2) {
    const std::optional<int> size = Strings::ParseInt(tokens[i + 1]);
    if (!size) {
      Log::Error("[AssetBundleInfo] Parse Token Fail: {0}", tokens[i + 1]);
      return false;
    }
    // A name listed twice keeps its last size.
    sizeTable[tokens[i]] = *size;
  }
  loaded = true;
  return true;
}

void WaitLoadFileInfo::Describe(TypeBuilder<WaitLoadFileInfo>& type) {
  type.Unnamed().Property("FileInfo", &WaitLoadFileInfo::FileInfo).Property("Error", [](WaitLoadFileInfo& self) {
    return ToFailure(self.error);
  });
}

void AssetBundleFileInfo::Describe(TypeBuilder<AssetBundleFileInfo>& type) {
  type.Constructor<>()
      .Property("Loaded", &AssetBundleFileInfo::Loaded)
      .Property("Loading", &AssetBundleFileInfo::Loading)
      .Method("GetSize", &AssetBundleFileInfo::GetSize);
}

}  // namespace Halcyra
