/*
 * Carries one request through a libcurl easy handle. `Open` configures the handle on the network
 * thread, libcurl's callbacks then feed the upload and gather the answer, and `Close` marks the
 * end and frees the handle. Head, bytes and ending travel to the main thread in `news`, which the
 * mutex guards. When `news` fills up, `OnBody` pauses the transfer, and `Supervise` resumes it
 * once `Collect` has made room.
 */
#include "engine/web/Transfer.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace Vell {
namespace {

constexpr size_t MostUncollected = 2 << 20;
constexpr long MostRedirections = 16;

}  // namespace

// Hands over everything if it fits, else the head and the first `mostBytes`. The ending stays
// behind until the rest fits: of 100 bytes with room for 64, the first call gives 64 and the
// second gives 36 with `ended`.
Transfer::News Transfer::Collect(size_t mostBytes) {
  const std::lock_guard lock(mutex);
  if (news.bytes.size() <= mostBytes) return std::exchange(news, {});
  News part{std::exchange(news.head, {}), news.bytes.substr(0, mostBytes)};
  news.bytes.erase(0, mostBytes);
  return part;
}

template <class Value>
void Transfer::Set(CURLoption option, Value value) {
  if (const CURLcode code = curl_easy_setopt(easy.get(), option, value)) throw Error(curl_easy_strerror(code));
}

CURL* Transfer::Open() {
  easy.reset(curl_easy_init());
  Set(CURLOPT_ERRORBUFFER, errorText.data());
  Set(CURLOPT_NOSIGNAL, 1L);
  // A host name still being looked up when the transfer ends is left to its thread, not waited for.
  Set(CURLOPT_QUICK_EXIT, 1L);
  // Rounds up, because 0 means no limit to libcurl: 0.0004 seconds becomes 1 millisecond, not 0. A
  // negative time counts as 0.
  Set(CURLOPT_TIMEOUT_MS, long{Math::CeilToInt(std::max(request.timeout, 0.0F) * 1000.0)});
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  ConfigureAddress();
  ConfigureBody();
  ConfigureHeaders();
  // Silence is counted from here, so a connection that never comes about also runs into the stall
  // time-out.
  lastActivity = Clock::now();
  return easy.get();
}

void Transfer::ConfigureAddress() {
  // A null character would cut the address short when it is passed as a C string.
  if (request.url.empty() || request.url.find('\0') != std::string::npos) throw Error("Malformed URL");
  Set(CURLOPT_URL, Strings::Replace(request.url, " ", "%20").c_str());
  // Files are only ever read, and no server can redirect to one.
  Set(CURLOPT_PROTOCOLS_STR, IsFile() && request.method == "GET" ? "file" : "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, MostRedirections);
  // Setting this option overrides the environment, so it is set only when neither variable exists.
  if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
}

void Transfer::ConfigureBody() {
  if (request.method == "GET") return;
  if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);

  auto size = static_cast<curl_off_t>(request.body.size());
  if (request.bodyFile.empty()) {
    upload = std::make_unique<std::istringstream>(std::move(request.body));
  } else {
    upload = std::make_unique<std::ifstream>(request.bodyFile, std::ios::binary);
    const std::optional<uint64_t> fileSize = Files::Size(request.bodyFile);
    if (!*upload || !fileSize) throw Error("Cannot read '{}'", request.bodyFile);
    size = static_cast<curl_off_t>(*fileSize);
  }
  const bool isPost = request.method == "POST";
  Set(isPost ? CURLOPT_POST : CURLOPT_UPLOAD, 1L);
  // The size is given apart from the data, which libcurl draws through `OnUpload`.
  Set(isPost ? CURLOPT_POSTFIELDSIZE_LARGE : CURLOPT_INFILESIZE_LARGE, size);
  // An upload is sent as PUT unless another word, such as PATCH, replaces it.
  if (!isPost && request.method != "PUT") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  Set(CURLOPT_READFUNCTION, &OnUpload);
  Set(CURLOPT_READDATA, this);
  // A redirection or a dropped connection can make libcurl send the body again from an earlier
  // point.
  Set(CURLOPT_SEEKFUNCTION, &OnRewind);
  Set(CURLOPT_SEEKDATA, this);
}

void Transfer::ConfigureHeaders() {
  // Without this, an upload waits a second for a go-ahead that many servers never send.
  headerList.reset(curl_slist_append(nullptr, "Expect:"));
  for (const auto& [name, value] : request.headers) {
    // A header without a value needs the form "Name;", as libcurl takes "Name:" for an order to
    // leave the header out.
    curl_slist_append(headerList.get(), (value.empty() ? name + ';' : name + ": " + value).c_str());
  }
  // The list is not copied by libcurl, so `headerList` must live as long as the handle uses it.
  Set(CURLOPT_HTTPHEADER, headerList.get());
}

bool Transfer::IsFile() const { return Strings::EqualsIgnoreCase(request.url.substr(0, 5), "file:"); }

std::optional<std::string> Transfer::Supervise() {
  if (cancelled) return "Request aborted";
  if (paused) {
    // A pause is the collector's doing, so it does not count as silence of the server.
    lastActivity = Clock::now();
    std::unique_lock lock(mutex);
    paused = news.bytes.size() >= MostUncollected;
    // Unlocks first, since resuming can call `OnBody` at once, and that locks the same mutex.
    lock.unlock();
    const CURLcode code = paused ? CURLE_OK : curl_easy_pause(easy.get(), CURLPAUSE_CONT);
    if (code != CURLE_OK) return Explain(code);
  }
  const std::chrono::duration<float> silence = Clock::now() - lastActivity;
  if (request.stallTimeout > 0 && silence.count() > request.stallTimeout) return "Request timeout";
  return std::nullopt;
}

std::string Transfer::Explain(CURLcode code) const {
  if (code == CURLE_OK) return {};
  if (code == CURLE_OPERATION_TIMEDOUT) return "Request timeout";
  // The buffer stays empty when libcurl has no details to give; its general text for the code
  // serves then.
  return errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(code);
}

void Transfer::Close(std::string failure) {
  {
    const std::lock_guard lock(mutex);
    // An answer without a body never reaches `OnBody`, so its head is published here, while the
    // handle can still be queried.
    if (failure.empty()) PublishHead();
    news.ended = true;
    news.failure = std::move(failure);
  }
  easy.reset();
  upload.reset();
}

void Transfer::PublishHead() {
  if (std::exchange(headPublished, true)) return;
  // Stands for files, which have no HTTP status, so that reading one counts as a success.
  long status = 200;
  curl_off_t length = -1;
  if (!IsFile()) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  news.head = {static_cast<int>(status), std::move(responseHeaders),
               length < 0 ? std::nullopt : std::optional<uint64_t>(length)};
}

size_t Transfer::OnHeader(char* data, size_t /*size*/, size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  transfer.lastActivity = Clock::now();
  const std::string_view line(data, count);
  // Each status line begins a new answer, so the headers of a redirection are dropped and only the
  // last answer's remain.
  if (line.starts_with("HTTP/")) {
    transfer.responseHeaders.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    transfer.responseHeaders.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
  }
  return count;
}

size_t Transfer::OnBody(char* data, size_t /*size*/, size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  // Taking fewer bytes than offered makes libcurl give the transfer up.
  if (transfer.cancelled) return 0;
  transfer.lastActivity = Clock::now();
  const std::lock_guard lock(transfer.mutex);
  transfer.PublishHead();
  // The library cannot pause while it reads a file.
  transfer.paused = transfer.news.bytes.size() >= MostUncollected && !transfer.IsFile();
  // These bytes are not taken; libcurl offers them again after the pause. As the size is tested
  // before appending, `news` can exceed the limit by one delivery.
  if (transfer.paused) return CURL_WRITEFUNC_PAUSE;
  transfer.news.bytes.append(data, count);
  return count;
}

size_t Transfer::OnUpload(char* buffer, size_t /*size*/, size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  transfer.lastActivity = Clock::now();
  transfer.upload->read(buffer, static_cast<std::streamsize>(count));
  // Reaching the end is no error: a count of 0 tells libcurl that the upload is complete.
  return transfer.upload->bad() ? CURL_READFUNC_ABORT : static_cast<size_t>(transfer.upload->gcount());
}

int Transfer::OnRewind(void* self, curl_off_t offset, int /*origin*/) {
  std::istream& upload = *static_cast<Transfer*>(self)->upload;
  // Reading to the end leaves the stream in a failed state, in which seeking would fail too.
  upload.clear();
  return upload.seekg(offset) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

}  // namespace Vell
