/*
 * Finds what a file may refer to, by its extension: CollectTexts gathers the texts of JSON assets,
 * CollectIncludes those of shaders. PossibleReferences then resolves them against the file's own
 * path. Ordinary texts come along as well, so the caller has to match the results against paths
 * that exist.
 */
#include "pack/References.h"

#include <algorithm>
#include <array>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"
#include "engine/bundles/AssetPath.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

/// Any other file is passed through unread.
constexpr auto JsonExtensions =
    std::to_array<std::string_view>({AssetPath::TemplateExtension, AssetPath::SceneExtension, AssetPath::DataExtension,
                                     AssetPath::OptionsExtension, ".material", ".gltf"});

// Walks the values to any depth; the names of an object's members are not collected.
void CollectTexts(const Json& json, std::vector<std::string>& texts) {
  if (json.IsText()) texts.push_back(json.AsText());
  if (json.IsArray()) {
    for (const Json& item : json.Items()) CollectTexts(item, texts);
  }
  if (json.IsObject()) {
    for (const Json::Member& member : json.Members()) CollectTexts(member.second, texts);
  }
}

void CollectIncludes(std::string_view source, std::vector<std::string>& texts) {
  for (const std::string& line : Strings::Lines(source)) {
    const std::vector<std::string> parts = Strings::Split(line, '"');
    // The part before the first quote must be the directive alone, so a line that begins "//
    // #include" is passed over, as is an include in angle brackets.
    if (parts.size() >= 3 && Strings::Trim(parts[0]) == "#include") texts.push_back(parts[1]);
  }
}

}  // namespace

std::vector<std::string> PossibleReferences(const std::string& path, std::string_view bytes) {
  const std::string extension = AssetPath::Extension(path);
  std::vector<std::string> texts;
  if (std::ranges::count(JsonExtensions, extension) > 0) {
    CollectTexts(Json::Parse(Utf::WithoutByteOrderMark(bytes), path), texts);
  } else if (extension == ".shader" || extension == ".glsl") {
    CollectIncludes(bytes, texts);
  }
  for (std::string& text : texts) text = AssetPath::Resolve(path, AssetPath::File(text));
  return texts;
}

}  // namespace Halcyra::Pack
