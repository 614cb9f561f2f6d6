/*
 * Joins a parsed shader source with the variants made from it, and gives access to the property
 * values and keywords that all materials share. Parse builds a shader and adds it to the
 * ShaderLibrary, which Find asks by name. Questions about passes, tags, queue and defaults are
 * answered from the parsed source, while IsSupported asks the variants. The global calls in
 * Describe work on what Globals and GlobalKeywords return.
 */
#include "engine/graphics/Shader.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/DescribeProperties.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/shader/ShaderLibrary.h"
#include "engine/graphics/shader/ShaderParser.h"
#include "engine/graphics/shader/ShaderVariants.h"

namespace Vell {
namespace {

struct ShaderGlobals {
  PropertyBlock values;
  KeywordSet keywords;
};

const std::string& ValueOf(const ShaderTags& tags, std::string_view name) {
  // Static, so that the reference returned for a missing tag stays valid. A caller cannot tell a
  // missing tag from an empty one.
  static const std::string none;
  const auto found = tags.find(name);
  return found == tags.end() ? none : found->second;
}

/// Sets a value that every material without its own value of that name reads.
template <class Kind, void (PropertyBlock::*Set)(PropertyId, Kind)>
void SetGlobal(PropertyId id, Kind value) {
  (Shader::Globals().*Set)(id, value);
}

/// The value of that name that every material without its own reads.
template <auto Get>
auto GetGlobal(PropertyId id) {
  return (Shader::Globals().*Get)(id);
}

}  // namespace

Ref<Shader> Shader::Parse(std::string_view text, const std::string& fileName, const IncludeReader& reader) {
  // Parsing comes first, so text that makes ParseShader throw leaves the library unchanged.
  Ref<Shader> shader = Create<Shader>(ParseShader(text, fileName, reader));
  ShaderLibrary::Instance().Add(*shader);
  return shader;
}

Ref<Shader> Shader::Find(std::string_view name) { return ShaderLibrary::Instance().Find(name); }

PropertyBlock& Shader::Globals() { return Singleton<ShaderGlobals>::Instance().values; }
KeywordSet& Shader::GlobalKeywords() { return Singleton<ShaderGlobals>::Instance().keywords; }

// The variants are made from `*source`, so `source` has to be initialised first. Members are
// initialised in the order the class declares them, whatever the order here, so the declarations
// must keep that order.
Shader::Shader(ShaderSource parsed)
    : source(std::make_unique<ShaderSource>(std::move(parsed))), variants(std::make_unique<ShaderVariants>(*source)) {
  Object::SetName(source->name);
}

// Defined where ShaderSource and ShaderVariants are complete types, which deleting them through
// unique_ptr needs.
Shader::~Shader() = default;

// Asks for variant 0 of each pass and stops at the first one it cannot get; a shader without
// passes counts as supported.
bool Shader::IsSupported() {
  for (int pass = 0; pass < PassCount(); ++pass) {
    if (!variants->Get(pass, 0)) return false;
  }
  return true;
}

int Shader::PassCount() const { return static_cast<int>(source->passes.size()); }

// Passes are compared in order, so the first of two with the same name wins; -1 means that none
// matches.
int Shader::FindPass(std::string_view name) const {
  for (int pass = 0; pass < PassCount(); ++pass) {
    if (PassName(pass) == name) return pass;
  }
  return -1;
}

const std::string& Shader::PassName(int pass) const { return At(source->passes, pass).name; }
const std::string& Shader::Tag(std::string_view name) const { return ValueOf(source->tags, name); }

const std::string& Shader::PassTag(int pass, std::string_view name) const {
  return ValueOf(At(source->passes, pass).tags, name);
}

int Shader::RenderQueue() const { return source->queue; }
// A texture property counts even when the defaults have no entry for it.
bool Shader::HasProperty(PropertyId id) const { return source->defaults.Has(id) || source->textures.contains(id); }
const PropertyBlock& Shader::Defaults() const { return source->defaults; }

// Counts the defaults and the text of the passes, but not the variants.
int64_t Shader::MemorySize() const {
  int64_t bytes = source->defaults.MemorySize();
  for (const ShaderPass& pass : source->passes) bytes += std::ssize(pass.vertex.text) + std::ssize(pass.fragment.text);
  return bytes;
}

void Shader::Describe(TypeBuilder<Shader>& type) {
  using Block = PropertyBlock;
  // In the setters below, the first template argument has to be the exact parameter type of the
  // block's method, such as `const Vector4&` for SetVector and plain `float` for SetFloat;
  // otherwise the member pointer does not match.
  type.Static("Find", &Shader::Find)
      // The number that stands for a property's name, for the calls that take one.
      .Static("PropertyToId", [](std::string_view name) { return PropertyId(name); })
      // Switches a keyword on for every material, which then compiles the variant that has it.
      .Static("EnableKeyword", [](PropertyId keyword) { GlobalKeywords().Set(keyword, true); })
      // Switches a keyword that `EnableKeyword` switched on off again.
      .Static("DisableKeyword", [](PropertyId keyword) { GlobalKeywords().Set(keyword, false); })
      // Whether a keyword is switched on for every material.
      .Static("IsKeywordEnabled", [](PropertyId keyword) { return GlobalKeywords().Has(keyword); })
      .Static("SetGlobalFloat", &SetGlobal<float, &Block::SetFloat>)
      .Static("SetGlobalInt", &SetGlobal<int, &Block::SetInt>)
      .Static("SetGlobalVector", &SetGlobal<const Vector4&, &Block::SetVector>)
      .Static("SetGlobalColor", &SetGlobal<const Color&, &Block::SetColor>)
      .Static("SetGlobalMatrix", &SetGlobal<const Matrix4x4&, &Block::SetMatrix>)
      .Static("SetGlobalTexture", &SetGlobal<const Ref<Texture>&, &Block::SetTexture>)
      .Static("SetGlobalVectorArray", &SetGlobal<std::span<const Vector4>, &Block::SetVectorArray>)
      .Static("GetGlobalFloat", &GetGlobal<&Block::GetFloat>)
      .Static("GetGlobalVector", &GetGlobal<&Block::GetVector>)
      .Static("GetGlobalColor", &GetGlobal<&Block::GetColor>)
      .Static("GetGlobalTexture", &GetGlobal<&Block::GetTexture>)
      .Property("IsSupported", &Shader::IsSupported)
      .Property("PassCount", &Shader::PassCount)
      .Property("RenderQueue", &Shader::RenderQueue)
      .Method("FindPass", &Shader::FindPass)
      .Method("Tag", &Shader::Tag);
}

}  // namespace Vell
