#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "ui/framework/unpack/UnzipAssetBundleView.h"

namespace Halcyra {

/// Unpacks, once an installation, the zip archives packaged with the game into the bundle cache of the persistent
/// data folder, two archives a frame, behind a progress view. The packaged "zip_list.txt" names them: each line holds
/// an archive's path and the path of one file in it, separated by one blank. A marker, "unziped.txt", holds the
/// number of archives once all are unpacked, and later runs then only call back.
///
/// Nothing starts it by itself: whoever loads assets from the cache first may own one and wait for its callback.
class UnzipAssetBundle {
 public:
  UnzipAssetBundle() = default;
  UnzipAssetBundle(const UnzipAssetBundle&) = delete;
  UnzipAssetBundle& operator=(const UnzipAssetBundle&) = delete;
  ~UnzipAssetBundle() = default;

  /// Unpacks, and calls back once all is unpacked or nothing is to be. After a failure it stops and never calls
  /// back, since the callback means that the assets are ready.
  void Start(Vell::Action finishCallback);
  /// Stops the per-frame step, if it runs.
  void Dispose();

  /// Extracts one archive into a folder that exists. An entry with a name that is absolute, climbs out of the folder
  /// or is a link fails the archive; the error is logged.
  static bool UnzipFile(const std::string& zipFile, const std::string& folder, const std::string& passWord);

  const std::string& UnzipDir() const { return unzipDir; }
  const UnzipAssetBundleView& View() const { return view; }

 private:
  /// False when the list names no archive.
  bool ReadList();
  void CreateFolders() const;
  void Update();
  /// False when the unpack has stopped, for good or because it is done.
  bool UnpackNext();
  void Finish();

  Vell::OrderedMap<std::string, std::vector<std::string>> zipDic;  ///< Each archive's files.
  std::deque<std::string> zipQueue;                                ///< The archives still to unpack.
  std::string unzipDir;
  Vell::Subscription updateHandle;  ///< The per-frame step while it runs.
  Vell::Action unzipFinishCallback;
  UnzipAssetBundleView view;
};

}  // namespace Halcyra
