#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace Vell {
class WebRequest;
}

namespace Halcyra {

/// Puts downloads on disk, and takes them off again.
class RuntimeAssetHelper {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeAssetHelper>& type);

  using Request = std::shared_ptr<Vell::WebRequest>;

  /// A write that is spread over frames.
  struct WriteHandle {
    static void Describe(Vell::TypeBuilder<WriteHandle>& type);

    /// Ends it without its callback. What is written so far stays.
    void Stop() const;

    Vell::TaskHandle co;
  };

  /// Makes the folder that a file is to go in.
  static void InsureDirectory(const std::string& path);
  /// Replaces the file with the request's body. Throws when it cannot.
  static void WriteWebRequestData(const std::string& path, const Vell::WebRequest& request);
  /// False without a body, and on any error.
  static bool TryWriteWebRequestData(const std::string& path, const Request& request);
  /// The same at `count` bytes a frame; the result goes to the callback.
  static WriteHandle TryWriteWebRequestDataByStream(std::string path, const Request& request,
                                                    Vell::Callback<void(bool)> cb, int count);

  /// Deletes a folder with all in it, and logs what stays. A link is deleted itself, never followed.
  static void DeleteDirectory(const std::string& directoryPath);
  static void DeleteFile(const std::string& filePath);
};

}  // namespace Halcyra
