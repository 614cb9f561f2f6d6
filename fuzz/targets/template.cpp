// A template, scene or data asset as a bundle's JSON file holds it, read through the class descriptions of every
// module, and a template copied as well. Whatever the text, reading gives objects or an error that names the file,
// and leaves nothing behind.
#include "engine/object/Template.h"
#include "app/Modules.h"
#include "engine/application/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Stored.h"
#include "fuzz/Fuzz.h"

using namespace Vell;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::StartEngine();
  RegisterEngine();
  Halcyra::RegisterClient();
  return 0;
}

std::vector<std::string> Fuzz::Seeds() {
  // The sample's and the built-in content's files, each behind the byte that reads it as what it is.
  std::vector<std::string> seeds;
  for (const std::string_view folder : {"sample/game", "content"}) {
    for (const auto& [ending, kind] : {std::pair{".prefab", '\0'}, {".scene", '\1'}, {".asset", '\2'}}) {
      for (const auto& path : SourceFiles(folder, ending)) seeds.push_back(kind + Vell::Files::Read(path));
    }
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  const uint8_t kind = input.Byte() % 3;
  const std::string_view text = input.Rest();
  try {
    LoadContext context("fuzz.prefab");
    const Json json = Json::Parse(text, context.FileName());
    if (kind == 0) {
      // A copy below an inactive object: cloning leads the references to the copies, and nothing is activated.
      const Owned<GameObject> made = ReadTemplate(json, context);
      const Owned<GameObject> holder = Create<GameObject>("Holder");
      holder->SetActive(false);
      made->CloneInto(&holder->GetTransform(), false, [](GameObject& /*copy*/) {});
    } else if (kind == 1) {
      std::vector<Owned<GameObject>> roots;
      for (const Ref<GameObject>& root : ReadScene(json, context)) roots.emplace_back(root);
    } else {
      const Owned<Object> made = ReadAsset(json, TypeOf<Object>(), context);
    }
  } catch (const Error& error) {
    Fuzz::Require(std::string_view(error.what()).find("fuzz.prefab") != std::string_view::npos,
                  "the error names the file");
  }
  UnloadUnusedAssets();
  Fuzz::StepEngine();
  return 0;
}
