#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Texture;
class Transform;
}  // namespace Vell

namespace Halcyra {

class ActorRender;

/// Swaps the parts of a character (body, face, hair, ribbon) for those of other part templates: the new part's mesh
/// is bound, bone by bone name, to the character's own skeleton, and takes the part's materials at the character's
/// material quality. Also dyes and retextures the parts. Sits on the character's root, beside its `ActorRender`.
class ChangeSkin final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ChangeSkin>& type);

  enum class SkinType { Body = 0, Face = 1, Hair = 2, PiaoDai = 3 };

  static constexpr int MATERIAL_QUALITY_PBR = 0;
  static constexpr int MATERIAL_QUALITY_UI = 1;
  static constexpr int MATERIAL_QUALITY_HIGH = 2;
  static constexpr int MATERIAL_QUALITY_LOW = 3;
  /// The length of every pooled bone array.
  static constexpr size_t kPooledBones = 100;

  using BoneArray = std::vector<Vell::Ref<Vell::Transform>>;

  /// Swaps `oldRenderer`'s mesh, bones and materials for those of the part `newPartAR`, taking the materials of
  /// entry `index` of its render list; with several renderers in the part, the one whose name ends with `name`.
  void Change(const Vell::Ref<Vell::SkinnedMeshRenderer>& oldRenderer, const Vell::Ref<ActorRender>& newPartAR,
              const Vell::Ref<Vell::SkinnedMeshRenderer>& lodRenderer, int index, const std::string& name);
  void ChangeBody(const Vell::Ref<ActorRender>& newPartAR);
  void ChangeFace(const Vell::Ref<ActorRender>& newPartAR);
  void ChangeHair(const Vell::Ref<ActorRender>& newPartAR);
  void ChangeBodyColorByTex(const Vell::Ref<Vell::Texture>& image) { ColorByTex(SkinType::Body, image); }
  void ChangeHairColorByTex(const Vell::Ref<Vell::Texture>& image) { ColorByTex(SkinType::Hair, image); }
  void ChangeFaceColorByTex(const Vell::Ref<Vell::Texture>& image) { ColorByTex(SkinType::Face, image); }
  void ChangeBodyMat(const Vell::Ref<Vell::Material>& mat) { ChangeMat(SkinType::Body, mat); }
  void ChangeHairMat(const Vell::Ref<Vell::Material>& mat) { ChangeMat(SkinType::Hair, mat); }
  void ChangeFaceMat(const Vell::Ref<Vell::Material>& mat) { ChangeMat(SkinType::Face, mat); }
  /// Dyes every dyeable clone of the part's renderer; the colours are hexadecimal texts as `HexToColor` reads them.
  void ChangePartColor(int part_type, const std::string& byeStr, const std::string& secondaryStr);
  /// Gives `lodRenderer` the target's mesh and materials, and `bones`.
  void ChangeLOD(const Vell::Ref<Vell::SkinnedMeshRenderer>& lodRenderer,
                 const Vell::Ref<Vell::SkinnedMeshRenderer>& targetRenderer, const BoneArray& bones);
  /// Puts every mapped part's pre-clone materials back.
  void Destroy();

  void BuidBonesMap(const std::vector<Vell::SkinnedMeshRenderer*>& renderers);
  void BuildSkinMap(const std::vector<Vell::SkinnedMeshRenderer*>& renderers);

  /// "RRGGBBAA"; shorter texts are padded with "F", an empty one is opaque black. Throws on a pair not hexadecimal.
  static Vell::Color HexToColor(const std::string& hex);
  /// Whether the stored preference "develop_mode" is 2.
  static bool IsArtMode();
  /// A bone array of at least `len` slots, all empty: a pooled one of 100 slots when `len` fits.
  static BoneArray GetUseBonesArray(int len);
  static void ReleaseUseBonesArray(BoneArray array);
  static void ClearBoneArray();
  /// The pool of bone arrays, shared by all characters for the whole run.
  static std::vector<BoneArray>& useBonesPool();

  /// Applies `bodyObj`, `faceObj` and `hairObj`, as editing the template does.
  void OnValidate();

  Vell::Ref<Vell::GameObject> bodyObj;
  Vell::Ref<Vell::GameObject> faceObj;
  Vell::Ref<Vell::GameObject> hairObj;
  Vell::Ref<Vell::GameObject> piaodaiObj;
  Vell::Ref<Vell::SkinnedMeshRenderer> bodyLODMesh;
  Vell::Ref<Vell::SkinnedMeshRenderer> hairLODMesh;
  Vell::Ref<Vell::SkinnedMeshRenderer> faceLODMesh;
  Vell::Ref<Vell::SkinnedMeshRenderer> piaodaiLODMesh;
  Vell::OrderedMap<std::string, Vell::Ref<Vell::Transform>> boneDic;
  Vell::OrderedMap<SkinType, Vell::Ref<Vell::SkinnedMeshRenderer>> skinDic;
  bool isArtMode = false;

 private:
  void OnCreate() override;
  Vell::Ref<Vell::SkinnedMeshRenderer> Part(SkinType type) const;
  void ColorByTex(SkinType type, const Vell::Ref<Vell::Texture>& image);
  void ChangeMat(SkinType type, const Vell::Ref<Vell::Material>& mat);
};

}  // namespace Halcyra
