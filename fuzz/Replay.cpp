// Runs a target over kept inputs without libFuzzer, so that a plain test can replay what the fuzzing found.
//   replay-<target> FILE|FOLDER...   runs each file, and each file of each folder
//   replay-<target> --seeds FOLDER   writes the target's seeds there, for a corpus to start from
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include "engine/base/Files.h"
#include "fuzz/Fuzz.h"

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> Inputs(int count, char** arguments) {
  std::vector<std::filesystem::path> inputs;
  for (int index = 0; index < count; ++index) {
    const std::filesystem::path path = arguments[index];
    if (!std::filesystem::is_directory(path)) {
      inputs.push_back(path);
      continue;
    }
    for (const std::string& name : Vell::Files::List(path)) inputs.push_back(path / name);
  }
  return inputs;
}

int WriteSeeds(const std::filesystem::path& folder) {
  const std::vector<std::string> seeds = Fuzz::Seeds();
  for (size_t index = 0; index < seeds.size(); ++index) {
    Vell::Files::Write(folder / fmt::format("seed-{:03}", index), seeds[index]);
  }
  std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  if (argc == 3 && std::string_view(argv[1]) == "--seeds") return WriteSeeds(argv[2]);

  const std::vector<std::filesystem::path> inputs = Inputs(argc - 1, argv + 1);
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER... | --seeds FOLDER\n", argv[0]);
    return 2;
  }
  for (const std::filesystem::path& input : inputs) {
    std::printf("%s\n", input.c_str());
    std::fflush(stdout);
    const std::string bytes = Vell::Files::Read(input);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
