#pragma once

#include <map>

#include "server/Journal.h"
#include "server/TcpServer.h"

namespace Loopback {

struct HttpRequest {
  std::string method;
  std::string target;                          ///< As sent, such as "/ui/main?v=1".
  std::string path;                            ///< The target without its query, percent-decoded.
  std::map<std::string, std::string> query;    ///< Percent-decoded.
  std::map<std::string, std::string> headers;  ///< By lower-case name.
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
};

/// A way in which an answer goes wrong. For a refused connection, see RefusingPort.
struct Fault {
  enum class Kind { None, Status, Cut, Reset, Stall, Silence, Trickle, Garbage, Endless };

  /// Answers with this status and no body.
  static Fault Status(int status) { return {Kind::Status, static_cast<size_t>(status)}; }
  /// Announces the whole body, sends that many bytes of it and closes.
  static Fault CutAfter(size_t bytes) { return {Kind::Cut, bytes}; }
  /// The same, ending with a reset.
  static Fault ResetAfter(size_t bytes) { return {Kind::Reset, bytes}; }
  /// Sends that many bytes of the body, and the rest only after HttpServer::Resume.
  static Fault StallAfter(size_t bytes) { return {Kind::Stall, bytes}; }
  /// Sends nothing, not even the header, before HttpServer::Resume.
  static Fault Silence() { return {Kind::Silence}; }
  /// Sends the whole answer one byte at a time.
  static Fault Trickle() { return {Kind::Trickle}; }
  /// Announces no length and sends zeros until the client goes, or until that many bytes have gone.
  static Fault Endless(size_t most = size_t{8} << 30) { return {Kind::Endless, most}; }
  /// Sends bytes that are not HTTP.
  static Fault Garbage() { return {Kind::Garbage}; }

  Kind kind = Kind::None;
  size_t amount = 0;
};

/// Serves a folder's files and custom routes over HTTP, one request per connection. Any thread may call it.
class HttpServer {
 public:
  /// Runs on a server thread.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  /// Serves the files below a folder (none for the empty string) on the given port, or on a free one for 0.
  explicit HttpServer(std::string folder = {}, int port = 0);

  int Port() const { return server.Port(); }

  /// "http://127.0.0.1:<port>" followed by the path, which starts with a slash.
  std::string Url(std::string_view path = {}) const;

  /// Answers requests for a path, such as "/login", in place of any file.
  void Route(const std::string& path, Handler handler);
  void Route(const std::string& path, std::string body);

  /// Serves the folder's files below this path as well: with "/dev", "/dev/a.txt" answers with the file "a.txt".
  void Mount(const std::string& prefix);

  /// Spoils the next answers for a path; later ones are sound again.
  void Fail(const std::string& path, Fault fault, int times = 1);

  /// Lets every answer that is stalled now, or whose request has been logged, go on.
  void Resume();

  /// Every request so far, oldest first.
  std::vector<HttpRequest> Requests() const { return requests.Entries(); }

 private:
  /// What was arranged for a request when it arrived.
  struct Plan {
    Handler handler;
    Fault fault;
    int resumes;
    std::string file;  ///< The path below the folder.
  };

  void Serve(Connection& connection);
  Plan Admit(const HttpRequest& request);
  bool AwaitResume(Connection& connection, const Plan& plan);

  const std::string folder;
  Journal<HttpRequest> requests;
  std::mutex mutex;
  std::map<std::string, Handler> routes;
  std::vector<std::string> mounts;
  std::map<std::string, std::pair<Fault, int>> faults;
  int resumes = 0;
  TcpServer server;
};

}  // namespace Loopback
