#pragma once

#include <string>

#include "server/HttpServer.h"

namespace Loopback {

/// Where the development server's files are, below its query endpoint's update address.
inline constexpr const char* DevelopmentPrefix = "/dev";
inline constexpr const char* DevelopmentFolder = "/dev/AssetBundleNew/AssetBundle";

/// Makes an update server play the development server too: "/query.php" answers the update address ("/dev") and the
/// Lua version (the update folder's "version.txt"), and the update folder's files are served below
/// "/dev/AssetBundleNew/AssetBundle", where the developer login looks for them.
void ServeDevelopment(HttpServer& server, const std::string& updateFolder);

}  // namespace Loopback
