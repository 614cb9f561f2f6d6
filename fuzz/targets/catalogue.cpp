// A gettext catalogue from a bundle, as the localisation reads it, and its plural formula: a catalogue that is cut,
// points outside itself or holds a bad formula is refused with an error, and a good one answers every lookup.
#include <cstdlib>

#include "core/localisation/MoCatalog.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "fuzz/Fuzz.h"

using namespace Halcyra;

std::vector<std::string> Fuzz::Seeds() {
  // The sample's Chinese catalogue in both byte orders, and one with the plural rule of a language of three forms.
  const std::filesystem::path folder = Scratch() / "seeds";
  std::filesystem::create_directories(folder);
  const std::string threeForms = folder / "three.po";
  Vell::Files::Write(threeForms, R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"
msgctxt "shop"
msgid "coin"
msgid_plural "coins"
msgstr[0] "a"
msgstr[1] "b"
msgstr[2] "c"
)");
  std::vector<std::string> seeds;
  for (const auto& [source, order] : {std::pair{std::string(HALCYRA_SOURCE_DIR) + "/sample/i18n/zh.po", "little"},
                                      {std::string(HALCYRA_SOURCE_DIR) + "/sample/i18n/zh.po", "big"},
                                      {threeForms, "little"}}) {
    const std::string output = folder / "out.mo";
    const std::string command = fmt::format("msgfmt --endianness={} -o '{}' '{}'", order, output, source);
    Require(std::system(command.c_str()) == 0, "msgfmt compiles the seed");
    seeds.push_back(Vell::Files::Read(output));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const MoCatalog catalogue(std::string(reinterpret_cast<const char*>(data), size));
    catalogue.Find("");
    const std::string key = MoCatalog::ContextKey("shop", "coin");
    for (const int64_t count : {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{5}, int64_t{11}, int64_t{22}, int64_t{101},
                                int64_t{-1}, INT64_MAX}) {
      catalogue.FindPlural(key, count);
      catalogue.FindPlural("Sword", count);
    }
  } catch (const Vell::Error&) {
    // Refused, with its reason.
  }
  return 0;
}
