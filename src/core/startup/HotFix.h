#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace Halcyra {

/// The answer to the hot-fix query. It names the address of a published fix.
struct QueryData {
  bool hasParamList = false;   ///< `param_list` is there.
  bool hasSwitchList = false;  ///< `param_list.switch_list` is there.
  bool open_fix = false;       ///< A fix is published.
  std::string update_url;      ///< The base address of the fix code.
  std::string update_url2;     ///< A second base address, chosen half of the time.

  /// Reads the fields it knows and ignores the others. Throws for text that is no JSON.
  static QueryData DecodeJson(const std::string& json);
  /// No fix: a list is missing, the switch is off or there is no address.
  static bool IsEmpty(const QueryData& data);
};

/// Two duties that keep the scripts current, each done once a process: when the package's version changes, the script
/// manifest that an earlier version cached goes; and 30 updates into the game the client asks the update server for a
/// fix, and runs the "fixcode.lua" it names in the game's Lua state once its signature proves who wrote it.
///
/// The signature is `fixcode.lua.sig` beside the code, the 64 raw bytes of an Ed25519 signature, checked against the
/// setting `hotfixPublicKey` (64 hexadecimal digits). Without that key no fix code runs.
class HotFix : public Vell::Singleton<HotFix> {
 public:
  bool checkedVersion = false;     ///< The version check has run in this process.
  bool hasSendFixRequest = false;  ///< The fix query has gone out in this process.

  /// Deletes the cached script manifest when the version differs from the one stored in "GameRootPackageVersion".
  static void CheckPackageVersion();
  /// True when there was a manifest to delete. Loads the channel's key first, so it finds a scrambled manifest too.
  static bool DelLuaCache();

  /// Sends the query once a process, unless there is no address to send it to.
  static void SendFixRequest();
  /// The query's address; empty when neither the channel nor the settings give a base.
  static std::string GetFixQueryUrl();
  static void OnFixRequestCallback(bool succ, const std::string& data);
  /// Verifies the code with its signature and runs it, with the query's answer in the global `QueryData`.
  static void OnFixCodeCallback(bool succ, const std::string& code, const std::string& signature,
                                const std::string& queryData);
};

}  // namespace Halcyra
