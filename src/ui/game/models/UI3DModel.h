#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Vector4.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/masks/Clippable.h"
#include "ui/game/sorting/IOverrideOrder.h"
#include "ui/game/sorting/MaskRegistration.h"

namespace Vell {
class Camera;
class Renderer;
namespace UI {
class Canvas;
class RectMask;
}  // namespace UI
}  // namespace Vell

namespace Halcyra {

class GameObjectAttach;

/// The UI node under which scripts place 3D models to show them in the UI. It moves their renderers to the UI 3D
/// layers, gives them material copies in the transparent queue that can be clipped to the mask above it and greyed,
/// sorts them where it stands in the UI hierarchy and lifts its group's "UIClearZDepth" canvas above them, takes in
/// the effects that attachment points receive later, and keeps the models' animators animating.
/// While disabled it holds nothing; each enable records again what lies below it.
class UI3DModel : public Vell::UI::RectBehaviour, public IOverrideOrder, public Vell::UI::Clippable {
 public:
  static void Describe(Vell::TypeBuilder<UI3DModel>& type);

  /// A renderer and its recorded sorting order, raised by 60000 for particles, which thus sort after the rest.
  struct RendererItem {
    Vell::Ref<Vell::Renderer> renderer;
    int order = 0;
  };

  Vell::GameObject* GetTarget() const override;
  /// As `UIEffect`, without an offset; then raises the group's depth-clearing canvas to the group's last order.
  void SetOverrideOrder(int order, int orderInterval, int maxOrder, int& incOrder) override;
  /// Takes the rectangle into the camera's pixels and hands it to the materials when it moved; while it supports
  /// clipping.
  void SetClipRect(const Vell::Rect& clipRect, bool validRect) override;
  /// Does nothing: the clip has hard edges.
  void SetClipSoftness(Vell::Vector2 /*softness*/) {}

  /// Takes a model placed below this node into the display.
  void OnAddGameobject(Vell::GameObject* targetObj);
  /// Hands a model back before it leaves: its renderers return to their layer and material state.
  void OnRemoveGameObject(Vell::GameObject* targetObj);
  /// Called with true on the next enable, which forgets it, and with false on each disable while it is set.
  void SetAnimStateCallBack(Vell::Callback<void(bool)> callback) { animStateCallBack = std::move(callback); }
  /// Greys the models' materials, or gives them their colours back.
  void SetIsGrey(bool value);
  /// Turning it off keeps the present mask, whose rectangles are then ignored.
  void SetIsSupportClip(bool value);

  /// Whether the models are shown grey.
  bool IsGrey() const { return isGray; }
  /// Whether the models are clipped to the rectangular mask above the node; false unless set.
  bool IsSupportClip() const { return isSupportClip; }
  /// In the camera's pixels, (left, bottom, right, top); all zero for none.
  const Vell::Vector4& CurClipRect() const { return curClipRect; }
  /// The renderers it shows.
  std::vector<Vell::Renderer*> Renderers() const;
  /// The canvas of the sorting group that the node has joined, on the object of its nearest canvas scaler; nil while it
  /// is in none.
  Vell::UI::Canvas* GroupCanvas() const;
  /// The rectangular clipping mask it is registered with, or null.
  Vell::UI::RectMask* ClipMask() const { return lastMask.Mask(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnParentChanged() override;

  void JoinGroup();
  void MarkGroupDirty() const;
  void Clear();
  void CleanUpRenderers();
  void CleanUpAttaches();
  void CheckAttaches();
  void RecordRenderers(const Vell::GameObject& object);
  void RecordAttaches(const Vell::GameObject& object);
  void RefreshMaterials(Vell::Renderer& renderer);
  void RefreshAllMaterials();
  static void Release(Vell::Renderer& renderer);
  void FollowMask();

  bool isSupportClip = false;
  bool isGray = false;
  Vell::Vector4 curClipRect;
  float lastCheckChildTime = 0;  ///< Game time of the last attachment check.
  Vell::OrderedMap<Vell::Ref<Vell::Renderer>, int> renderOrignalOrderDic;
  Vell::OrderedMap<Vell::Ref<GameObjectAttach>, int> gameObjectAttaches;  ///< Child counts when recorded.
  Vell::OrderedMap<Vell::Ref<Vell::GameObject>, Vell::AnimatorCulling> animatorCullModeDic;
  Vell::Ref<Vell::UI::Canvas> groupCanvas;
  Vell::Ref<Vell::Transform> rootCanvasTransform;
  Vell::Ref<Vell::Camera> rootCamera;
  Vell::Ref<Vell::UI::Canvas> clearZDepthCanvas;
  MaskRegistration lastMask;
  Vell::Callback<void(bool)> animStateCallBack;
};

}  // namespace Halcyra
