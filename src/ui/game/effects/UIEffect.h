#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "ui/game/sorting/IOverrideOrder.h"

namespace Vell {
class Camera;
class Material;
class ParticleSystem;
class Renderer;
namespace UI {
class CanvasGroup;
}
}  // namespace Vell

namespace Halcyra {

/// Shows the particle systems and meshes below it inside a camera's canvas: it puts their renderers on the UI effect
/// layer, sorts them where it stands in the UI hierarchy, clips them to the clipping mask above it, fades them with
/// the canvas groups above it, may switch their depth test off, and may keep their particles running while the game
/// is paused. It draws nothing itself. The renderers are those below it when it is created.
class UIEffect : public Vell::UI::MaskableGraphic, public IOverrideOrder {
 public:
  static void Describe(Vell::TypeBuilder<UIEffect>& type);

  /// Pointers pass through it unless a template says otherwise.
  UIEffect() { SetRaycastTarget(false); }

  /// A renderer and its authored sorting order, raised by 60000.
  struct RendererItem {
    Vell::Ref<Vell::Renderer> renderer;
    int order = 0;
  };

  Vell::GameObject* GetTarget() const override;
  /// Renderers authored with one order share one order; each further authored order takes the next, up to
  /// `maxOrder` - 1. `orderOffset` is added after that cap.
  void SetOverrideOrder(int order, int orderInterval, int maxOrder, int& incOrder) override;
  /// Also switches "ENABLE_CLIP_RECT" on its materials and gives them the rectangle in the camera's pixels.
  /// Without a camera or a canvas scaler above it, it ignores the rectangle.
  void SetClipRect(const Vell::Rect& clipRect, bool validRect) override;
  /// Puts a renderer's object back on the default layer.
  static void RevertLayer(Vell::Renderer* renderer);

  /// Added to every order it sets, after the cap.
  int OrderOffset() const { return orderOffset; }
  void SetOrderOffset(int value) { orderOffset = value; }
  /// Whether it switches its materials' depth test off ("_ZTest" 8) when enabled.
  bool IsOffZTest() const { return isOffZTest; }
  void SetIsOffZTest(bool value) { isOffZTest = value; }
  /// Whether its particles run on real time while the time scale is 0.
  bool IsIgnoreTimeScale() const { return isIgnoreTimeScale; }
  void SetIsIgnoreTimeScale(bool value) { isIgnoreTimeScale = value; }
  /// The product of the alphas of the canvas groups above it, as last given to the materials.
  float CanvasGroupAlpha() const { return canvasGroupAlpha; }
  /// Its renderers' own materials, when a feature has needed them.
  const std::vector<Vell::Ref<Vell::Material>>& MaterialList() const { return materialList; }

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnParentChanged() override;
  void OnCanvasGroupChanged() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void JoinGroup();
  void ResetClip();
  void FillCanvasGroups();
  void RefreshAlpha();
  void OnCullStateChange(bool culled);
  const std::vector<Vell::Ref<Vell::Material>>& Materials();

  int orderOffset = 0;
  bool isOffZTest = false;
  bool isIgnoreTimeScale = false;

  Vell::OrderedMap<Vell::Ref<Vell::Renderer>, int> renderDic;  ///< The authored sorting orders.
  std::vector<RendererItem> sortOrderList;
  std::vector<Vell::Ref<Vell::Material>> materialList;
  std::vector<Vell::Ref<Vell::UI::CanvasGroup>> canvasGroupList;
  float canvasGroupAlpha = 1;
  std::vector<Vell::Ref<Vell::ParticleSystem>> particleSystems;
  bool gatheredParticleSystems = false;
  float deltaTime = 0;        ///< Seconds of real time.
  float timeAtLastFrame = 0;  ///< Real time at the last step, when `stamped`.
  bool stamped = false;
  bool isCliped = false;
  Vell::Ref<Vell::UI::Canvas> groupCanvas;
  Vell::Ref<Vell::Transform> rootCanvasTransform;
  Vell::Ref<Vell::Camera> rootCamera;
  Vell::Subscription cullStateChanged;
};

}  // namespace Halcyra
