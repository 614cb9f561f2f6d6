#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vell {

/// Names and values.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// All that is needed to send a request.
struct WebRequestMessage {
  std::string url;
  std::string method;
  WebHeaders headers;
  std::string body;
  std::string bodyFile;    ///< A file that is sent in place of `body`.
  float timeout = 0;       ///< Seconds for the whole request; 0 for no limit.
  float stallTimeout = 0;  ///< Seconds without a byte in either direction; 0 for no limit.
};

/// What comes before the body of the final answer, after any redirections.
struct WebResponseHead {
  int status = 0;
  WebHeaders headers;
  std::optional<uint64_t> contentLength;
};

}  // namespace Vell
