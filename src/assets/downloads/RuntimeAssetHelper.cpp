/*
 * Writes the bodies of web requests to disk, at once or in slices over several frames, and deletes
 * files and folders. The Try functions turn exceptions into a false result, whereas
 * WriteWebRequestData lets them through. A sliced write runs as a coroutine that owns its path and
 * body, and the handle returned for it can stop it early.
 */
#include "assets/downloads/RuntimeAssetHelper.h"

#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;
namespace fs = std::filesystem;

namespace {

// Catches only what derives from std::exception; anything else passes through.
bool Succeeds(FunctionRef<void()> action) {
  try {
    action();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Task WriteInSlices(std::string path, std::string body, Callback<void(bool)> cb, int count) {
  std::optional<Files::AtomicWriter> file;
  const auto commit = [&] { file->Commit(); };
  // A write that is stopped keeps its bytes; one that the end of the program cuts short leaves no file.
  ScopeExit keepWhenStopped = [&] {
    if (Application::IsPlaying()) Succeeds(commit);
  };

  // A count below 1 would never move the offset forward, so it fails here, as an empty body does,
  // before a file is opened.
  bool sound = !body.empty() && count >= 1 && Succeeds([&] { file.emplace(path); });
  for (size_t offset = 0; sound && offset < body.size(); offset += count) {
    // `substr` clips the last slice: 10 bytes at a count of 4 are written as 4, 4 and 2.
    sound = Succeeds([&] { file->Write(std::string_view(body).substr(offset, count)); });
    if (sound) co_await Wait::Frame();
  }
  // From here on the normal path commits, so the guard must not commit again.
  keepWhenStopped.Dismiss();
  sound = sound && Succeeds(commit);
  // The writer is gone before the callback runs. After a failure it goes without a commit.
  file.reset();
  cb(sound);
}

void Remove(const fs::path& path) {
  std::error_code failure;
  // A path that does not exist is no failure and logs nothing.
  fs::remove(path, failure);
  if (failure) Log::Error("Cannot delete '{}': {}", path.string(), failure.message());
}

void RemoveTree(const fs::path& path) {
  std::error_code ignored;
  // `symlink_status` does not follow links, so a link to a folder goes straight to Remove and its
  // target keeps its contents.
  if (fs::is_directory(fs::symlink_status(path, ignored))) {
    // The contents go first, because `remove` deletes only empty folders. A folder that cannot be
    // listed counts as having none, and the error then shows up in Remove.
    for (const auto& entry : fs::directory_iterator(path, ignored)) RemoveTree(entry);
  }
  Remove(path);
}

}  // namespace

void RuntimeAssetHelper::InsureDirectory(const std::string& path) {
  // A bare file name has no parent path, so there is no folder to make.
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) Files::CreateFolders(folder);
}

void RuntimeAssetHelper::WriteWebRequestData(const std::string& path, const WebRequest& request) {
  Files::Write(path, request.Bytes());
}

bool RuntimeAssetHelper::TryWriteWebRequestData(const std::string& path, const Request& request) {
  return request && !request->Bytes().empty() && Succeeds([&] { WriteWebRequestData(path, *request); });
}

RuntimeAssetHelper::WriteHandle RuntimeAssetHelper::TryWriteWebRequestDataByStream(std::string path,
                                                                                   const Request& request,
                                                                                   Callback<void(bool)> cb, int count) {
  // The body is copied, so that the caller may dispose of the request.
  std::string body = request ? request->Bytes() : "";
  // Without a request the body is empty, and the callback gets false.
  return {Scheduler::RunCoroutine(WriteInSlices(std::move(path), std::move(body), std::move(cb), count))};
}

void RuntimeAssetHelper::DeleteDirectory(const std::string& directoryPath) {
  if (!Files::FolderExists(directoryPath)) return;
  // With a slash at its end the path of a link would name what it leads to.
  const fs::path folder = directoryPath;
  // "a/b/" has no file name, so its parent path, "a/b", is used.
  RemoveTree(folder.has_filename() ? folder : folder.parent_path());
}

void RuntimeAssetHelper::DeleteFile(const std::string& filePath) {
  if (Files::Exists(filePath)) Remove(filePath);
}

void RuntimeAssetHelper::WriteHandle::Stop() const {
  if (co) Scheduler::StopShcCoroutine(co);
}

void RuntimeAssetHelper::WriteHandle::Describe(TypeBuilder<WriteHandle>& type) {
  type.ScriptName("RuntimeAssetHelper.WriteHandle")
      .Alias("WriteHandle")
      // A handle over a coroutine that is already running, so that `Stop` can end it.
      .Static("New", [](TaskHandle co) { return WriteHandle{std::move(co)}; })
      .Method("Stop", &WriteHandle::Stop);
}

void RuntimeAssetHelper::Describe(TypeBuilder<RuntimeAssetHelper>& type) {
  type.Static("InsureDirectory", &InsureDirectory)
      .Static("WriteWebRequestData", &WriteWebRequestData)
      .Static("TryWriteWebRequestData", &TryWriteWebRequestData)
      .Static("TryWriteWebRequestDataByStream", &TryWriteWebRequestDataByStream)
      .Static("IntToString", [](int value, std::string_view format) { return FormatNumber(value, format); })
      .Static("DeleteDirectory", &DeleteDirectory);
}

}  // namespace Halcyra
