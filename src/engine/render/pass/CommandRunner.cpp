/*
 * Plays recorded commands against the graphics device. The public Run notes what the camera's
 * target stands for and feeds the commands one at a time to the private Run, which resolves names
 * and targets through Find and Bind. Those throw when something is missing, and the public Run
 * catches it. Temporaries outlast the buffer that borrowed them, so a later buffer can still use
 * them by name.
 */
#include "engine/render/pass/CommandRunner.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/render/CommandBuffer.h"

namespace Vell {
namespace {

Ref<Texture> PictureOf(const RenderTarget& target) { return target.color ? target.color : Graphics::ScreenTexture(); }

void DrawMesh(const RenderCommand& command) {
  DrawCall call;
  call.mesh = command.mesh.Get();
  call.subMesh = command.subMesh;
  call.material = command.material.Get();
  call.pass = command.pass;
  call.matrix = command.matrix;
  call.properties = &command.properties;
  Graphics::Draw(call);
}

}  // namespace

void CommandRunner::Run(const CommandBuffer& buffer, const RenderTarget& target,
                        const std::optional<PixelRect>& viewport) {
  cameraTarget = target;
  cameraViewport = viewport;
  try {
    // By index: a logged error reaches scripts, which may record anew.
    for (size_t i = 0; i < buffer.Commands().size(); ++i) Run(buffer.Commands()[i]);
  } catch (const std::exception& exception) {
    Log::Error("Command buffer \"{}\": {}", buffer.Name(), exception.what());
  }
  // Reached after a failure too, so the runner does not hold on to the camera's textures between
  // buffers.
  cameraTarget = {};
}

void CommandRunner::Run(const RenderCommand& command) {
  using enum RenderCommand::Kind;
  switch (command.kind) {
    case GetTemporary:
      Borrow(command);
      break;
    case ReleaseTemporary:
      Release(command.name);
      break;
    case SetTarget:
      Bind(command.destination);
      break;
    case Clear:
      Graphics::Clear(command.clearColor, command.clearDepth);
      break;
    case Blit: {
      // Looked up before the destination is bound: a source of kind Current means the target bound
      // now, and after Bind it would name the destination.
      const Ref<Texture> source = Find(command.source);
      Bind(command.destination);
      Graphics::BlitToViewport(source, command.material, command.pass);
      break;
    }
    case RenderCommand::Kind::DrawMesh:
      // Qualified because `using enum` brings in an enumerator of the same name, which hides the
      // function.
      Vell::DrawMesh(command);
      break;
    case SetGlobal:
      Shader::Globals().Merge(command.properties);
      break;
    case SetGlobalTexture:
      Shader::Globals().SetTexture(command.name, Find(command.source));
      break;
    case EnableKeyword:
    case DisableKeyword:
      Shader::GlobalKeywords().Set(command.name, command.kind == EnableKeyword);
      break;
    case BeginSample:
    case EndSample:
      break;
  }
}

void CommandRunner::Borrow(const RenderCommand& command) {
  // Borrowing a name again gives up its former texture, so the list holds at most one entry for a
  // name.
  Release(command.name);
  const Ref<RenderTexture> texture = RenderTexture::GetTemporary(command.descriptor);
  if (!texture) throw Error("the temporary \"{}\" cannot be made", command.name.Name());
  texture->SetFilter(command.filter);
  temporaries.push_back({command.name, texture});
  Shader::Globals().SetTexture(command.name, texture);
}

// The name is taken by value, since ReleaseTemporaries passes the one stored in the very entry
// that is erased here. Unknown names are ignored.
void CommandRunner::Release(PropertyId name) {
  const auto found = std::ranges::find(temporaries, name, &Temporary::name);
  if (found == temporaries.end()) return;
  // The global is cleared only while it still holds this texture; a command may have put another
  // one under the same name since.
  if (Shader::Globals().GetTexture(name) == found->texture) Shader::Globals().SetTexture(name, {});
  RenderTexture::ReleaseTemporary(found->texture);
  temporaries.erase(found);
}

void CommandRunner::ReleaseTemporaries() {
  while (!temporaries.empty()) Release(temporaries.back().name);
}

void CommandRunner::Bind(const TargetId& id) const {
  if (id.kind == TargetId::Kind::Current) return;
  // None is treated as the camera's target, with the camera's viewport if it has one.
  if (id.kind == TargetId::Kind::Camera || id.kind == TargetId::Kind::None) {
    Graphics::SetTarget(cameraTarget);
    if (cameraViewport) Graphics::SetViewport(*cameraViewport);
    return;
  }
  // A texture of another type becomes null in the cast and ends the buffer just as a missing one
  // does.
  const Ref<RenderTexture> texture = Find(id).As<RenderTexture>();
  if (!texture) throw Error("a target is missing, or is no render texture");
  Graphics::SetTarget(texture);
}

Ref<Texture> CommandRunner::Find(const TargetId& id) const {
  if (id.kind == TargetId::Kind::Camera) return PictureOf(cameraTarget);
  if (id.kind == TargetId::Kind::Current) return PictureOf(Graphics::State().target);
  if (id.kind != TargetId::Kind::Named) return id.texture;

  // A temporary is preferred to a global of the same name, so it is found even after the global
  // was replaced.
  const auto found = std::ranges::find(temporaries, id.name, &Temporary::name);
  if (found != temporaries.end()) return found->texture;
  Ref<Texture> global = Shader::Globals().GetTexture(id.name);
  if (!global) throw Error("there is no temporary or global texture \"{}\"", id.name.Name());
  return global;
}

}  // namespace Vell
