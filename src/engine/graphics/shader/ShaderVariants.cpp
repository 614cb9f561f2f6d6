/*
 * Compiles a shader's passes into programs on demand and keeps them by pass and mask. `MaskOf`
 * turns keywords into bits, and `Get` hands a mask not seen before to `Compile`, which turns the
 * bits back into `#define` lines, builds both stages with `Attach` and links them. A stage's
 * errors go through `LocateErrors`, so that they name the shader's own files. The source is held
 * by reference and has to outlive the variants.
 */
#include "engine/graphics/shader/ShaderVariants.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/graphics/KeywordSet.h"
#include "engine/graphics/shader/ShaderProgram.h"
#include "engine/graphics/shader/ShaderSource.h"

namespace Vell {
namespace {

constexpr GLsizei longestLog = 4096;

/// Rewrites a compiler's log so that its lines name the files that the GLSL came from.
std::string LocateErrors(const char* log, const ShaderSource& source, const StageSource& stage, int headLines) {
  std::string located;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // Drivers begin with "0:12(5): ", "0(12) : " or "ERROR: 0:12: ".
    int number = 0;
    int end = 0;
    const size_t start = std::min(line.find('0'), line.size());
    // For "0:12(5): bad" this reads 12 and sets `end` to 9, where the message starts. `%n` is
    // stored only if all before it matched, so an `end` of 0 marks a line without a place.
    std::sscanf(line.c_str() + start, "0%*1[:(]%9d%*[^ ] %n", &number, &end);
    const size_t index = number - headLines - 1;
    if (end > 0 && index < stage.places.size()) {
      line = source.Locate(stage.places[index]) + ": " + line.substr(start + end);
    }
    if (!line.empty()) located += "\n" + line;
  }
  return located;
}

/// Compiles a stage into the program and answers its errors.
std::string Attach(GLuint program, GLenum kind, const std::string& defines, const ShaderSource& source,
                   const StageSource& stage) {
  // `#version` has to come first, so the defines go between it and the stage's text.
  const std::string head =
      fmt::format("#version 300 es\n#define {}\n{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines);
  const char* pieces[] = {head.c_str(), stage.text.c_str()};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[longestLog] = "";
  glGetShaderInfoLog(shader, longestLog, nullptr, log);
  glAttachShader(program, shader);
  // GL keeps an attached shader alive until its program lets go of it.
  glDeleteShader(shader);
  return compiled ? "" : LocateErrors(log, source, stage, static_cast<int>(std::ranges::count(head, '\n')));
}

}  // namespace

ShaderVariants::ShaderVariants(const ShaderSource& source) : source(source) {}
// Defined here because destroying the programs needs the complete `ShaderProgram`.
ShaderVariants::~ShaderVariants() = default;

ShaderVariants::Mask ShaderVariants::MaskOf(const KeywordSet& keywords) const {
  Mask mask = 0;
  for (const PropertyId keyword : keywords.Ids()) {
    const auto found = std::ranges::find(source.keywords, keyword);
    // A shader's third keyword gives 1 << 2 = 4. Keywords it does not declare add nothing, so sets
    // that differ only in those share a program.
    if (found != source.keywords.end()) mask |= Mask(1) << (found - source.keywords.begin());
  }
  return mask;
}

ShaderProgram* ShaderVariants::Get(int pass, Mask mask) {
  auto found = programs.find({pass, mask});
  // A null result is stored as well, so a failing variant is not compiled again.
  if (found == programs.end()) found = programs.emplace(std::pair(pass, mask), Compile(pass, mask)).first;
  return found->second.get();
}

std::unique_ptr<ShaderProgram> ShaderVariants::Compile(int passIndex, Mask mask) const {
  std::vector<std::string> keywords;
  for (size_t i = 0; i < source.keywords.size(); ++i) {
    if (mask >> i & 1) keywords.push_back(source.keywords[i].Name());
  }
  if (mask & Skinned) keywords.emplace_back("SKINNED");
  if (mask & Instanced) keywords.emplace_back("INSTANCED");
  std::string defines;
  for (const std::string& keyword : keywords) defines += "#define " + keyword + " 1\n";

  const ShaderPass& pass = source.passes[passIndex];
  GpuHandle program(GpuKind::Program);
  std::string errors = Attach(program.Name(), GL_VERTEX_SHADER, defines, source, pass.vertex);
  if (errors.empty()) errors = Attach(program.Name(), GL_FRAGMENT_SHADER, defines, source, pass.fragment);
  if (errors.empty()) {
    glLinkProgram(program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return std::make_unique<ShaderProgram>(std::move(program));
    char log[longestLog] = "";
    glGetProgramInfoLog(program.Name(), longestLog, nullptr, log);
    errors = fmt::format("\n{}: {}", source.Locate(pass.place), log);
  }
  Log::Error("The shader \"{}\" does not compile (pass {}, keywords [{}]):{}", source.name, passIndex,
             fmt::format("{}", fmt::join(keywords, " ")), errors);
  return nullptr;
}

}  // namespace Vell
