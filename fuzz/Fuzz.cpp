/*
 * Gives fuzz targets what they share: one engine for the whole process, a scratch folder, access
 * to source files, a reader that cuts the input into pieces, and a check that aborts. Folder and
 * engine are made on first use and live until exit. StartEngine must run before StepEngine, which
 * uses the engine without a test.
 */
#include "fuzz/Fuzz.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/application/Application.h"
#include "engine/application/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Fuzz {

namespace {

/// Removes the scratch folder at exit, once the engine has ended.
struct ScratchFolder {
  // Process ids come round again, and an aborted run skips its destructors, so a folder of this
  // name may be left over and is cleared first.
  ScratchFolder() {
    path = std::filesystem::temp_directory_path() / ("halcyra-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    // The error code keeps remove_all from throwing out of a destructor, which would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

ScratchFolder& Folder() {
  static ScratchFolder folder;
  return folder;
}

std::unique_ptr<Vell::Engine>& TheEngine() {
  static std::unique_ptr<Vell::Engine> engine;
  return engine;
}

}  // namespace

const std::filesystem::path& Scratch() { return Folder().path; }

void StartEngine() {
  if (TheEngine()) return;
  Scratch();  // made before the engine, so that it goes after it
  TheEngine() = std::make_unique<Vell::Engine>();
  // Exit handlers and static destructors run in reverse order of registration: first this reset
  // ends the engine, then the folder goes, and last the pointer, by then empty.
  std::atexit([] { TheEngine().reset(); });
  Vell::ApplicationInfo& info = Vell::Application::Info();
  info.gamePath = (Scratch() / "game").string();
  info.persistentDataPath = (Scratch() / "data").string();
  std::filesystem::create_directories(info.gamePath);
  std::filesystem::create_directories(info.persistentDataPath);
  // What a hostile input makes the client log is expected; printing it would only slow the run.
  Vell::Log::SetPrinting(false);
}

void StepEngine() { TheEngine()->Step(1.0F / 60); }

std::string ReadSource(std::string_view path) {
  return Vell::Files::Read(std::filesystem::path(HALCYRA_SOURCE_DIR) / path);
}

std::vector<std::filesystem::path> SourceFiles(std::string_view folder, std::string_view ending) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(HALCYRA_SOURCE_DIR) / folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(ending)) found.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes the list repeatable.
  std::ranges::sort(found);
  return found;
}

uint8_t Input::Byte() {
  // Exhausted input reads as zeros, so a target need not check the length.
  if (rest.empty()) return 0;
  const auto byte = static_cast<uint8_t>(rest.front());
  rest.remove_prefix(1);
  return byte;
}

std::string_view Input::Bytes(size_t count) {
  // substr cuts the count to what is left: asking for 10 of 3 bytes gives 3. The view points into
  // the input and copies nothing.
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(taken.size());
  return taken;
}

void Require(bool condition, std::string_view what) {
  if (condition) return;
  // A string_view need not end in a null, so the length is passed along.
  std::fprintf(stderr, "Fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace Fuzz
