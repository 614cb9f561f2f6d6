/*
 * Records drawing steps as data that a `CommandRunner` carries out later. The recording functions
 * take the next slot through `Add`, which sets only the kind and the name, and then fill in the
 * members that the kind uses. This relies on slots past the count being blank, which `Clear`
 * ensures by resetting the used ones. Targets are recorded as they are named, and are looked up
 * only during the run.
 */
#include "engine/render/CommandBuffer.h"

#include <algorithm>

#include "engine/graphics/DescribeProperties.h"
#include "engine/render/pass/CommandRunner.h"

namespace Vell {

using Kind = RenderCommand::Kind;

void CommandBuffer::Clear() {
  for (RenderCommand& command : std::span(commands).first(count)) {
    // The block is moved aside before the command is reset and moved back afterwards, so its
    // storage is reused while the references to meshes, materials and textures are let go.
    PropertyBlock storage = std::move(command.properties);
    storage.Clear();
    command = RenderCommand();
    command.properties = std::move(storage);
  }
  count = 0;
}

RenderCommand& CommandBuffer::Add(Kind kind, PropertyId id) {
  // The list grows only when all slots are taken: with 5 slots and a count of 3, slot 3 is reused
  // and the count becomes 4. Growing may move the commands, so the returned reference holds only
  // until the next `Add`.
  if (count == commands.size()) commands.emplace_back();
  RenderCommand& command = commands[count++];
  command.kind = kind;
  command.name = id;
  return command;
}

void CommandBuffer::GetTemporary(PropertyId id, RenderTextureDescriptor descriptor, FilterMode filter) {
  // Sizes worked out by repeated halving can reach 0; a request for 0 x 270 is recorded as 1 x
  // 270.
  descriptor.width = std::max(descriptor.width, 1);
  descriptor.height = std::max(descriptor.height, 1);
  RenderCommand& command = Add(Kind::GetTemporary, id);
  command.descriptor = descriptor;
  command.filter = filter;
}

void CommandBuffer::GetTemporary(PropertyId id, int width, int height, int depthBits, FilterMode filter,
                                 RenderTextureFormat format) {
  GetTemporary(id, RenderTextureDescriptor{width, height, depthBits, format}, filter);
}

void CommandBuffer::ReleaseTemporary(PropertyId id) { Add(Kind::ReleaseTemporary, id); }

void CommandBuffer::SetTarget(const TargetId& target) { Add(Kind::SetTarget).destination = target; }

void CommandBuffer::ClearTarget(const std::optional<Color>& color, bool depth) {
  RenderCommand& command = Add(Kind::Clear);
  command.clearColor = color;
  command.clearDepth = depth;
}

void CommandBuffer::Blit(const TargetId& source, const TargetId& destination, const Ref<Material>& material, int pass) {
  RenderCommand& command = Add(Kind::Blit);
  command.source = source;
  command.destination = destination;
  command.material = material;
  command.pass = pass;
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int subMesh,
                             int pass, const PropertyBlock* properties) {
  RenderCommand& command = Add(Kind::DrawMesh);
  command.mesh = mesh;
  command.matrix = matrix;
  command.material = material;
  command.subMesh = subMesh;
  command.pass = pass;
  // Without properties nothing needs clearing here, as the slot's block is already empty.
  if (properties) command.properties = *properties;
}

void CommandBuffer::SetGlobalTexture(PropertyId id, const TargetId& texture) {
  Add(Kind::SetGlobalTexture, id).source = texture;
}

void CommandBuffer::SetGlobalKeyword(PropertyId keyword, bool enabled) {
  Add(enabled ? Kind::EnableKeyword : Kind::DisableKeyword, keyword);
}

void CommandBuffer::Execute() const {
  // The scope must outlive the run, because its end puts the graphics state back.
  const GraphicsScope scope;
  CommandRunner().Run(*this, RenderTarget(), std::nullopt);
}

void TargetId::Describe(TypeBuilder<TargetId>& type) {
  // No target: as a source, nothing is drawn from it.
  type.Static("New", [] { return TargetId(); })
      // The buffer's temporary of that name, or else the global texture of that name.
      .Static("Named", [](PropertyId id) { return TargetId(id); })
      // A texture, such as a render texture to draw into; none gives no target.
      .Static("Of", [](const Ref<Texture>& value) { return TargetId(value); })
      .StaticProperty("CameraTarget", &TargetId::CameraTarget)
      .StaticProperty("CurrentTarget", &TargetId::CurrentTarget);
}

void CommandBuffer::Describe(TypeBuilder<CommandBuffer>& type) {
  using BySize = void (CommandBuffer::*)(PropertyId, int, int, int, FilterMode, RenderTextureFormat);
  // The values after a method's pointer are defaults for its last parameters, so `Blit` with two
  // targets gets no material and pass -1. `GetTemporary` is overloaded, so the cast has to say
  // which one is meant.
  type.Constructor<std::string>("")
      .Property("Name", &CommandBuffer::name)
      .Property("Size", &CommandBuffer::Size)
      .Method("Clear", &CommandBuffer::Clear)
      .Method("GetTemporary", static_cast<BySize>(&CommandBuffer::GetTemporary), 0, FilterMode::Bilinear,
              RenderTextureFormat::Default)
      .Method("ReleaseTemporary", &CommandBuffer::ReleaseTemporary)
      .Method("SetTarget", &CommandBuffer::SetTarget)
      .Method("ClearTarget", &CommandBuffer::ClearTarget)
      .Method("Blit", &CommandBuffer::Blit, Value(), -1)
      .Method("DrawMesh", &CommandBuffer::DrawMesh, 0, -1, Value())
      .Method("SetGlobalFloat", &CommandBuffer::SetGlobalFloat)
      .Method("SetGlobalVector", &CommandBuffer::SetGlobalVector)
      .Method("SetGlobalColor", &CommandBuffer::SetGlobalColor)
      .Method("SetGlobalMatrix", &CommandBuffer::SetGlobalMatrix)
      .Method("SetGlobalTexture", &CommandBuffer::SetGlobalTexture)
      .Method("SetGlobalKeyword", &CommandBuffer::SetGlobalKeyword)
      .Method("BeginSample", &CommandBuffer::BeginSample)
      .Method("EndSample", &CommandBuffer::EndSample)
      .Method("Execute", &CommandBuffer::Execute);
}

}  // namespace Vell
