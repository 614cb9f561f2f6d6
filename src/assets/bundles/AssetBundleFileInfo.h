#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/tasks/Waitable.h"

namespace Vell {
class WebRequest;
}

namespace Halcyra {

class AssetBundleFileInfo;

/// The fetching of the file-info table. Any number of tasks may wait for it.
class WaitLoadFileInfo final : public Vell::Waitable {
 public:
  static void Describe(Vell::TypeBuilder<WaitLoadFileInfo>& type);

  WaitLoadFileInfo(std::shared_ptr<AssetBundleFileInfo> fileInfo, std::shared_ptr<Vell::WebRequest> request)
      : fileInfo(std::move(fileInfo)), request(std::move(request)) {}

  bool KeepWaiting() override;
  /// The table being filled; ask it for sizes once the wait is over and `Error` is nil.
  const std::shared_ptr<AssetBundleFileInfo>& FileInfo() const { return fileInfo; }
  const std::string& Error() const { return error; }

 private:
  std::shared_ptr<AssetBundleFileInfo> fileInfo;
  std::shared_ptr<Vell::WebRequest> request;  ///< Null once finished.
  std::string error;  ///< Why the table could not be fetched or read; nil to scripts while waiting and on success.
};

/// The sizes of the update server's files, from its file_info.txt.
class AssetBundleFileInfo : public std::enable_shared_from_this<AssetBundleFileInfo> {
 public:
  static void Describe(Vell::TypeBuilder<AssetBundleFileInfo>& type);

  /// True once a fetched table has been read; it then stays loaded and is never fetched again.
  bool Loaded() const { return loaded; }
  /// True while a fetch is under way and someone still waits for it.
  bool Loading() const { return !wait.expired(); }
  /// In bytes; 0 for a file that is not listed.
  int GetSize(const std::string& name) const;

  /// Joins the request under way, if any. Once loaded, the table is never fetched again.
  std::shared_ptr<WaitLoadFileInfo> Load(const std::string& url);
  /// Reads pairs of a name and a size. False, with a logged error, for anything else.
  bool Parse(const std::string& data);
  void LoadComplete() { wait.reset(); }

 private:
  std::unordered_map<std::string, int> sizeTable;
  std::weak_ptr<WaitLoadFileInfo> wait;
  bool loaded = false;
};

}  // namespace Halcyra
