#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/RenderTexture.h"

namespace Vell {

/// Names a picture for a command. What it stands for is found when the command runs.
struct TargetId {
  static void Describe(TypeBuilder<TargetId>& type);

  enum class Kind { None, Camera, Current, Named, Texture };

  /// The picture that the camera is drawing; outside a camera, the screen.
  static TargetId CameraTarget() { return TargetId(Kind::Camera); }
  /// Whatever draws go to at that moment.
  static TargetId CurrentTarget() { return TargetId(Kind::Current); }

  TargetId() = default;
  /// The temporary of that name, or else the global texture.
  TargetId(PropertyId name) : kind(Kind::Named), name(name) {}
  template <std::derived_from<Texture> T>
  TargetId(const Ref<T>& texture) : kind(texture.IsSet() ? Kind::Texture : Kind::None), texture(texture) {}

  bool operator==(const TargetId&) const = default;

  Kind kind = Kind::None;
  PropertyId name;
  Ref<Texture> texture;

 private:
  explicit TargetId(Kind kind) : kind(kind) {}
};

/// One recorded step. Each kind uses only the members that its recording function is given.
struct RenderCommand {
  enum class Kind {
    GetTemporary,
    ReleaseTemporary,
    SetTarget,
    Clear,
    Blit,
    DrawMesh,
    SetGlobal,
    SetGlobalTexture,
    EnableKeyword,
    DisableKeyword,
    BeginSample,
    EndSample,
  };

  Kind kind = Kind::Clear;
  PropertyId name;  ///< Of the temporary, the global, the keyword or the sample.
  TargetId source;
  TargetId destination;
  RenderTextureDescriptor descriptor;
  FilterMode filter = FilterMode::Bilinear;
  Ref<Mesh> mesh;
  Ref<Material> material;
  Matrix4x4 matrix = Matrix4x4::Identity;
  int subMesh = 0;
  int pass = -1;
  std::optional<Color> clearColor;
  bool clearDepth = false;
  PropertyBlock properties;  ///< A draw's own values, or the value of a global.
};

/// Drawing steps recorded to run later, at an event of a camera. Property blocks are copied when recorded; materials
/// and their keywords are read when the buffer runs. Recording the same steps after `Clear` allocates nothing.
class CommandBuffer {
 public:
  static void Describe(TypeBuilder<CommandBuffer>& type);

  /// An empty buffer, named for whoever inspects it.
  explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }

  std::span<const RenderCommand> Commands() const { return {commands.data(), count}; }
  /// How many commands are recorded.
  int Size() const { return static_cast<int>(count); }
  bool IsEmpty() const { return count == 0; }
  /// Forgets the recorded commands, keeping their storage, so that the buffer can be recorded again.
  void Clear();

  /// Borrows a texture of at least 1 x 1 under a name, and makes it the global texture of that name.
  /// Later buffers of the same camera may use it; one that is not released goes when the camera has finished.
  void GetTemporary(PropertyId id, RenderTextureDescriptor descriptor, FilterMode filter = FilterMode::Bilinear);
  /// The same for a texture of that size in pixels, depth bits and format.
  void GetTemporary(PropertyId id, int width, int height, int depthBits = 0, FilterMode filter = FilterMode::Bilinear,
                    RenderTextureFormat format = RenderTextureFormat::Default);
  /// Gives back the temporary of that name, so that the pool can lend it again.
  void ReleaseTemporary(PropertyId id);

  /// The camera gets its own target back when the buffer ends.
  void SetTarget(const TargetId& target);
  /// Clears the current target to a colour, nil keeping its colour, and its depth when `depth` is true.
  void ClearTarget(const std::optional<Color>& color, bool depth);

  /// Covers the destination with the source, which may be none, and leaves it the target. The material, if any, gets
  /// the source as "_MainTex". Pass -1 is every pass.
  void Blit(const TargetId& source, const TargetId& destination, const Ref<Material>& material = {}, int pass = -1);

  /// Draws with the camera's matrices into the current target.
  void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int subMesh = 0,
                int pass = -1, const PropertyBlock* properties = nullptr);

  /// Sets a number in the global block when the buffer runs, for every later draw that no material sets it for.
  void SetGlobalFloat(PropertyId id, float value) { AddGlobal(id).SetFloat(id, value); }
  /// Sets four numbers in the global block when the buffer runs.
  void SetGlobalVector(PropertyId id, const Vector4& value) { AddGlobal(id).SetVector(id, value); }
  /// Sets a colour in the global block when the buffer runs.
  void SetGlobalColor(PropertyId id, const Color& value) { AddGlobal(id).SetColor(id, value); }
  /// Sets a matrix in the global block when the buffer runs.
  void SetGlobalMatrix(PropertyId id, const Matrix4x4& value) { AddGlobal(id).SetMatrix(id, value); }
  /// Makes a target, such as a temporary, the global texture of that name when the buffer runs.
  void SetGlobalTexture(PropertyId id, const TargetId& texture);
  /// Turns a keyword on or off for every later draw, when the buffer runs.
  void SetGlobalKeyword(PropertyId keyword, bool enabled);

  /// Label a run of commands for whoever inspects the buffer.
  void BeginSample(PropertyId label) { Add(RenderCommand::Kind::BeginSample, label); }
  /// Ends the run of commands that `BeginSample` with the same label began.
  void EndSample(PropertyId label) { Add(RenderCommand::Kind::EndSample, label); }

  /// Runs the commands now, outside any camera, and puts the graphics state back.
  void Execute() const;

 private:
  RenderCommand& Add(RenderCommand::Kind kind, PropertyId id = {});
  PropertyBlock& AddGlobal(PropertyId id) { return Add(RenderCommand::Kind::SetGlobal, id).properties; }

  std::string name;                     ///< Names the buffer for whoever inspects it; it changes nothing that is drawn.
  std::vector<RenderCommand> commands;  ///< Those past the count are blank, and kept for their storage.
  size_t count = 0;
};

}  // namespace Vell
