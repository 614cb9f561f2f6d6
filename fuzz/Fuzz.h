#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What every fuzz target shares. A target defines `LLVMFuzzerTestOneInput`, may define `LLVMFuzzerInitialize`, and
/// defines `Seeds`. It is linked twice: to libFuzzer, and to the replay driver that runs kept inputs without it.
namespace Fuzz {

/// Inputs that the client's own code or the checkout's real files make, from which a corpus starts.
std::vector<std::string> Seeds();

/// A quiet engine that lasts the whole run, with its game and data folders in `Scratch`; made on the first call.
void StartEngine();
/// Runs one frame of the engine, so that what an input destroyed is gone before the next.
void StepEngine();
/// A folder of this process's own, removed at exit.
const std::filesystem::path& Scratch();
/// A file of the checkout, by its path from the top.
std::string ReadSource(std::string_view path);
/// The files below a folder of the checkout whose names end so, sorted.
std::vector<std::filesystem::path> SourceFiles(std::string_view folder, std::string_view ending);

/// Takes the input from the front, so that one input drives both choices and data.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return rest.empty(); }
  /// The next byte, or 0 when none is left.
  uint8_t Byte();
  /// Up to that many bytes.
  std::string_view Bytes(size_t count);
  std::string_view Rest() { return Bytes(rest.size()); }

 private:
  std::string_view rest;
};

/// Stops the run, so that libFuzzer keeps the input, when a check of the target fails.
void Require(bool condition, std::string_view what);

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
