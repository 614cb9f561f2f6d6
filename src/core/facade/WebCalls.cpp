/*
 * Each request entry point builds a `WebRequest`, wraps it in one of two coroutines and passes
 * that to `Host`, which starts it on the game root or, while there is none, on the scheduler. The
 * coroutine sends the request, waits for it, reports through the callback and disposes of the
 * request. `AwaitText` serves GET, POST and PUT alike, while a download has its own coroutine
 * because it must write a file before it can report.
 */
#include "core/facade/WebCalls.h"

#include <exception>
#include <filesystem>

#include "core/scheduler/Scheduler.h"
#include "core/startup/GameRoot.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

namespace {

void Host(Task task) {
  if (GameRoot* root = GameRoot::Instance()) {
    root->StartTask(std::move(task));
  } else {
    Scheduler::RunCoroutine(std::move(task));
  }
}

bool Failed(const WebRequest& request) { return request.IsNetworkError() || request.IsHttpError(); }

/// Sends the request, and completes with its body text, or with the empty text when the body is not wanted.
Task AwaitText(std::shared_ptr<WebRequest> request, WebCalls::RequestComplete complete, bool wantsBody) {
  // The request goes out only when the task runs, so a caller can still configure it after
  // creating it.
  request->Send();
  co_await Wait::For(request);
  if (Failed(*request)) {
    complete.Take()(false, request->Error());
  } else {
    // The text is copied into a string of its own here, because the request is disposed of below.
    complete.Take()(true, wantsBody ? std::string(request->Text()) : std::string());
  }
  request->Dispose();
}

// The parameters are taken by value: the coroutine outlives the call that made it, and a reference
// to the caller's path would dangle after the wait.
Task AwaitDownload(std::shared_ptr<WebRequest> request, std::string path, WebCalls::RequestComplete complete) {
  request->Send();
  co_await Wait::For(request);
  if (Failed(*request)) {
    // A failed request leaves before the write, so the path is not touched.
    complete.Take()(false, request->Error());
    request->Dispose();
    co_return;
  }
  // Stays false when the write throws. The exception is caught here so that the request is still
  // disposed of and the callback still hears of the failure.
  bool written = false;
  try {
    Files::Write(path, request->Bytes());
    written = true;
  } catch (const std::exception& exception) {
    Log::Error("DownloadHelper Exception:{}", exception.what());
  }
  request->Dispose();
  complete.Take()(written, written ? std::string() : std::string("Exception"));
}

}  // namespace

void WebCalls::RequestGet(std::string url, RequestComplete complete) {
  Host(AwaitText(WebRequest::Get(std::move(url)), std::move(complete), true));
}

void WebCalls::RequestGetUpTo(std::string url, uint64_t bodyLimit, RequestComplete complete) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get(std::move(url));
  // The bound must be set before `Host` gets the task that sends the request.
  request->SetBodyLimit(bodyLimit);
  Host(AwaitText(request, std::move(complete), true));
}

void WebCalls::RequestPost(std::string url, const std::string& body, RequestComplete complete) {
  Host(AwaitText(WebRequest::Post(std::move(url), WebRequest::Escape(body)), std::move(complete), true));
}

void WebCalls::RequestFormPost(std::string url, const WebForm& form, RequestComplete complete) {
  Host(AwaitText(WebRequest::PostForm(std::move(url), form), std::move(complete), true));
}

void WebCalls::Download(std::string url, std::string path, RequestComplete complete) {
  Host(AwaitDownload(WebRequest::Get(std::move(url)), std::move(path), std::move(complete)));
}

bool WebCalls::Upload(std::string url, const std::string& path, RequestComplete complete) {
  // The read comes before any task exists, which is why a failure can be told by the return value.
  // The bytes then move into the request, so later changes to the file do not affect the upload.
  std::string bytes;
  try {
    bytes = Files::Read(path);
  } catch (const std::exception& exception) {
    Log::Error("Upload Exception:{}", exception.what());
    return false;
  }
  // An error status fails the upload too, as it does every other request.
  Host(AwaitText(WebRequest::Put(std::move(url), std::move(bytes)), std::move(complete), false));
  return true;
}

bool WebCalls::IsNetworkError(const std::shared_ptr<WebRequest>& request) {
  return request && request->IsNetworkError();
}

bool WebCalls::IsHttpError(const std::shared_ptr<WebRequest>& request) { return request && request->IsHttpError(); }

double WebRequestExteions::GetByteDownloads(const WebRequest& request) {
  // Exact up to 2^53 bytes, beyond which a double no longer holds every whole number.
  return static_cast<double>(request.DownloadedBytes());
}

// The function is added to the type of `WebRequest`, whose instance becomes its first argument.
void WebRequestExteions::Register() { TypeBuilder<WebRequest>().Method("GetByteDownloads", &GetByteDownloads); }

}  // namespace Halcyra
