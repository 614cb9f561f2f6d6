/*
 * Adds a development server's query endpoint and file path to an existing HttpServer. The files
 * come from the server's own folder and the version from updateFolder, so both must be the same
 * folder for the answers to agree.
 */
#include "server/DevelopmentServer.h"

#include <fstream>
#include <sstream>

namespace Loopback {

namespace {

/// The text with every "/" written "\/", as the query endpoint's JSON writes addresses.
std::string EscapeSlashes(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '/') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Takes the first line; a file that cannot be opened gives an empty version.
std::string ReadVersion(const std::string& folder) {
  std::ifstream file(folder + "/version.txt");
  std::string version;
  std::getline(file, version);
  return version;
}

}  // namespace

void ServeDevelopment(HttpServer& server, const std::string& updateFolder) {
  server.Mount(DevelopmentFolder);
  const std::string updateUrl = EscapeSlashes(server.Url(DevelopmentPrefix));
  // The handler outlives this call, so it holds copies. It reads the version anew for each
  // request, and a later packing shows without a restart.
  server.Route("/query.php", [updateUrl, updateFolder](const HttpRequest&) {
    std::ostringstream body;
    body << R"({"code":0,"update_url":")" << updateUrl << R"(","lua_version":")" << ReadVersion(updateFolder) << "\"}";
    return HttpResponse{.body = body.str(), .headers = {{"Content-Type", "application/json"}}};
  });
}

}  // namespace Loopback
