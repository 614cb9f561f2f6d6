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

  /// A part of the character, as `ChangePartColor` numbers it. A skinned mesh is the part its object's name ends
  /// with ("Face", "Hair", "PiaoDai"), else the body.
  enum class SkinType {
    Body = 0,     ///< The body, and every mesh whose name names no other part.
    Face = 1,     ///< The face.
    Hair = 2,     ///< The hair.
    PiaoDai = 3,  ///< The ribbon, which the body's second render entry dresses.
  };

  /// The material quality that takes a part's physically based material, or its high one when it has none.
  static constexpr int MATERIAL_QUALITY_PBR = 0;
  /// The material quality that takes a part's material for drawing in the interface.
  static constexpr int MATERIAL_QUALITY_UI = 1;
  /// The material quality that takes a part's high material.
  static constexpr int MATERIAL_QUALITY_HIGH = 2;
  /// The material quality that takes a part's low material.
  static constexpr int MATERIAL_QUALITY_LOW = 3;
  /// The length of every pooled bone array.
  static constexpr size_t kPooledBones = 100;

  using BoneArray = std::vector<Vell::Ref<Vell::Transform>>;

  /// Swaps `oldRenderer`'s mesh, bones and materials for those of the part `newPartAR`, taking the materials of
  /// entry `index` of its render list; with several renderers in the part, the one whose name ends with `name`.
  void Change(const Vell::Ref<Vell::SkinnedMeshRenderer>& oldRenderer, const Vell::Ref<ActorRender>& newPartAR,
              const Vell::Ref<Vell::SkinnedMeshRenderer>& lodRenderer, int index, const std::string& name);
  /// Dresses the body in the part `newPartAR`, its level of detail too. With a ribbon object, a part of two or more
  /// render entries dresses the ribbon from its second, and a part of one hides the ribbon; nil shows it and changes
  /// nothing else.
  void ChangeBody(const Vell::Ref<ActorRender>& newPartAR);
  /// Dresses the face in the part `newPartAR`, its level of detail too; nil changes nothing.
  void ChangeFace(const Vell::Ref<ActorRender>& newPartAR);
  /// Dresses the hair in the part `newPartAR`, its level of detail too; nil changes nothing.
  void ChangeHair(const Vell::Ref<ActorRender>& newPartAR);
  /// Gives every clone of the body's materials that main texture; nil, or a body never cloned, changes nothing.
  void ChangeBodyColorByTex(const Vell::Ref<Vell::Texture>& image) { ColorByTex(SkinType::Body, image); }
  /// Gives every clone of the hair's materials that main texture; nil, or hair never cloned, changes nothing.
  void ChangeHairColorByTex(const Vell::Ref<Vell::Texture>& image) { ColorByTex(SkinType::Hair, image); }
  /// Gives every clone of the face's materials that main texture; nil, or a face never cloned, changes nothing.
  void ChangeFaceColorByTex(const Vell::Ref<Vell::Texture>& image) { ColorByTex(SkinType::Face, image); }
  /// Draws the body in that one material; nil changes nothing.
  void ChangeBodyMat(const Vell::Ref<Vell::Material>& mat) { ChangeMat(SkinType::Body, mat); }
  /// Draws the hair in that one material; nil changes nothing.
  void ChangeHairMat(const Vell::Ref<Vell::Material>& mat) { ChangeMat(SkinType::Hair, mat); }
  /// Draws the face in that one material; nil changes nothing.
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
  /// Empties the pool of bone arrays, giving its memory back; later changes fill it again.
  static void ClearBoneArray();
  /// The pool of bone arrays, shared by all characters for the whole run.
  static std::vector<BoneArray>& useBonesPool();

  /// Applies `bodyObj`, `faceObj` and `hairObj`, as editing the template does.
  void OnValidate();

  Vell::Ref<Vell::GameObject> bodyObj;  ///< A part template that `OnValidate` dresses the body in; none leaves it.
  Vell::Ref<Vell::GameObject> faceObj;  ///< A part template that `OnValidate` dresses the face in; none leaves it.
  Vell::Ref<Vell::GameObject> hairObj;  ///< A part template that `OnValidate` dresses the hair in; none leaves it.
  /// The character's ribbon object, shown or hidden as the body changes; none leaves ribbons alone.
  Vell::Ref<Vell::GameObject> piaodaiObj;
  /// The body's level-of-detail mesh, the child "Body_LOD" found when the component is made; nil without one.
  Vell::Ref<Vell::SkinnedMeshRenderer> bodyLODMesh;
  /// The hair's level-of-detail mesh, the child "Hair_LOD" found when the component is made; nil without one.
  Vell::Ref<Vell::SkinnedMeshRenderer> hairLODMesh;
  /// The face's level-of-detail mesh, the child "Face_LOD" found when the component is made; nil without one.
  Vell::Ref<Vell::SkinnedMeshRenderer> faceLODMesh;
  /// The ribbon's level-of-detail mesh, the child "PiaoDai_LOD" found when the component is made; nil without one.
  Vell::Ref<Vell::SkinnedMeshRenderer> piaodaiLODMesh;
  /// The character's bones by name, that new parts are bound to: its active transforms and its meshes' bones,
  /// gathered when the component is made; the first of a name wins.
  Vell::OrderedMap<std::string, Vell::Ref<Vell::Transform>> boneDic;
  /// The character's skinned mesh of each part, gathered when the component is made: the first mesh below it whose
  /// name ends with "Face", "Hair" or "PiaoDai", and the first other one for the body.
  Vell::OrderedMap<SkinType, Vell::Ref<Vell::SkinnedMeshRenderer>> skinDic;
  bool isArtMode = false;  ///< `IsArtMode` as it was when the component was made.

 private:
  void OnCreate() override;
  Vell::Ref<Vell::SkinnedMeshRenderer> Part(SkinType type) const;
  void ColorByTex(SkinType type, const Vell::Ref<Vell::Texture>& image);
  void ChangeMat(SkinType type, const Vell::Ref<Vell::Material>& mat);
};

}  // namespace Halcyra
