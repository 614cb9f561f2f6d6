// A downloaded zip archive, extracted as an update or a hot fix is: every entry lands inside the target folder as a
// plain file or folder, or the extraction stops with an error. Nothing is ever written beside the folder.
#include "assets/archives/ZipArchive.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "fuzz/Fuzz.h"

namespace fs = std::filesystem;
using namespace Halcyra;

namespace {

constexpr std::string_view Password = "Halcyra";

/// Whether everything below the folder is a plain file or folder.
bool OnlyPlainFiles(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() && !entry.is_directory()) return false;
    if (entry.is_symlink()) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds() {
  // Archives that the client's own writer makes of the sample's files: stored, compressed, enciphered.
  const fs::path sources = Fuzz::Scratch() / "seeds";
  std::vector<ZipArchive::Member> members;
  for (const std::string_view path : {"sample/game/game.json", "sample/game/ui/hud.prefab", "sample/i18n/zh.po"}) {
    members.push_back({fs::path(path).filename().string(), fs::path(HALCYRA_SOURCE_DIR) / path});
  }
  std::vector<std::string> seeds;
  for (const auto& [level, password] : {std::pair{0, ""}, {5, ""}, {9, "Halcyra"}}) {
    const fs::path archive = sources / "seed.zip";
    fs::create_directories(sources);
    ZipArchive::Write(archive, members, level, password);
    seeds.push_back(std::string(1, password[0] != 0 ? 1 : 0) + Vell::Files::Read(archive));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  const uint8_t choices = input.Byte();
  const fs::path archive = Fuzz::Scratch() / "input.zip";
  const fs::path folder = Fuzz::Scratch() / "out";
  fs::remove_all(folder);
  fs::create_directories(folder);
  Vell::Files::Write(archive, input.Rest());

  ZipArchive::ExtractOptions options;
  if ((choices & 1) != 0) options.password = Password;
  options.overwrite = (choices & 2) == 0;
  try {
    ZipArchive::Extract(archive, folder, options);
  } catch (const Vell::Error&) {
    // Refused: what came before the refusal stays, inside the folder.
  }
  Fuzz::Require(OnlyPlainFiles(folder), "only plain files and folders are extracted");
  for (const auto& entry : fs::directory_iterator(Fuzz::Scratch())) {
    Fuzz::Require(entry.path() == archive || entry.path() == folder || entry.path().filename() == "seeds",
                  "nothing is written beside the target folder");
  }
  return 0;
}
