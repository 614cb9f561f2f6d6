#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"
#include "environment/postprocessing/KyrnPostProcessEffectRenderer.h"
#include "environment/postprocessing/KyrnPostProcessRenderContext.h"
#include "environment/postprocessing/KyrnPostProcessResources.h"
#include "environment/postprocessing/KyrnPropertySheet.h"
#include "environment/postprocessing/KyrnTargetPool.h"

namespace Halcyra {

class KyrnPostProcessLayer;

/// One effect within one layer: the layer's working settings, blended anew every build, and the renderer.
/// Whoever drops the last handle releases both.
class KyrnPostProcessBundle {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPostProcessBundle>& type);

  KyrnPostProcessBundle(const Vell::Ref<KyrnPostProcessEffectSettings>& settings,
                        const KyrnPostProcessAttribute& attribute);
  ~KyrnPostProcessBundle();
  KyrnPostProcessBundle(const KyrnPostProcessBundle&) = delete;
  KyrnPostProcessBundle& operator=(const KyrnPostProcessBundle&) = delete;

  /// Made on first use, with the settings and `Init` done.
  KyrnPostProcessEffectRenderer& renderer();
  /// Releases the renderer and destroys the settings.
  void Release();

  const Vell::Type& SettingsType() const { return *settingsType; }

  KyrnPostProcessAttribute attribute;
  /// The layer's working settings of this effect, which the volumes blend into each frame.
  Vell::Ref<KyrnPostProcessEffectSettings> settings;

 private:
  const Vell::Type* settingsType;
  std::unique_ptr<KyrnPostProcessEffectRenderer> m_Renderer;
};

/// Blends volumes into a layer's bundles and renders a bundle's effect.
class KyrnLayerRenderEffect {
 public:
  static void Describe(Vell::TypeBuilder<KyrnLayerRenderEffect>& type);

  explicit KyrnLayerRenderEffect(KyrnPostProcessLayer& layer) : kyrnPostProcessLayer(layer) {}

  /// Interpolates the layer's working settings towards each active settings object by t, parameter by parameter,
  /// where the parameter's override is on.
  void OverrideSettings(const std::vector<Vell::Ref<KyrnPostProcessEffectSettings>>& baseSettings, float interpFactor);

  /// Renders the effect when it is enabled and supported; with a temporary target it draws into a new pooled target,
  /// which becomes the source, and gives its name for the caller to release. -1 otherwise.
  int RenderEffect(const Vell::Type& type, KyrnPostProcessRenderContext& context, bool useTempTarget = false);
  template <class T>
  int RenderEffect(KyrnPostProcessRenderContext& context, bool useTempTarget = false) {
    return RenderEffect(Vell::TypeOf<T>(), context, useTempTarget);
  }

 private:
  KyrnPostProcessLayer& kyrnPostProcessLayer;
};

/// An entry of an injection point: an effect by the qualified name of its settings class.
struct SerializedBundleRef {
  std::string assemblyQualifiedName;
  std::shared_ptr<KyrnPostProcessBundle> bundle;
};

/// The custom effects of a layer, drawn after the built-in stack.
class KyrnLayerRenderInjection {
 public:
  explicit KyrnLayerRenderInjection(KyrnPostProcessLayer& layer) : kyrnPostProcessLayer(layer) {}

  void InitBundles();
  void UpdateBundleSortList(std::vector<SerializedBundleRef>& sortedList, KyrnPostProcessEvent evt);
  bool HasActiveEffects(KyrnPostProcessEvent evt, const KyrnPostProcessRenderContext& context) const;
  /// Draws the point's effects into a new pooled target, which becomes the source; gives its name.
  int RenderInjectionPoint(KyrnPostProcessEvent evt, KyrnPostProcessRenderContext& context, Vell::PropertyId marker,
                           int releaseTargetAfterUse = -1);
  void RenderList(const std::vector<SerializedBundleRef>& list, KyrnPostProcessRenderContext& context,
                  Vell::PropertyId marker);

 private:
  static bool IsActive(const SerializedBundleRef& entry, const KyrnPostProcessRenderContext& context);

  KyrnPostProcessLayer& kyrnPostProcessLayer;
  std::vector<KyrnPostProcessEffectRenderer*> m_ActiveEffects;
  std::vector<Vell::TargetId> m_Targets;
  std::vector<SerializedBundleRef> m_AfterStackBundles;  ///< The one point there is: after the stack.
};

/// Gives the camera on its object post-processing: before it culls, it blends the volumes and records a command
/// buffer, "kyrn-post-processing", that runs just before the camera's image effects.
class KyrnPostProcessLayer final : public Vell::Behaviour {
 public:
  using Bundles = std::vector<std::shared_ptr<KyrnPostProcessBundle>>;

  static void Describe(Vell::TypeBuilder<KyrnPostProcessLayer>& type);

  KyrnPostProcessLayer();
  ~KyrnPostProcessLayer() override;

  /// New working settings, one per effect, in the manager's order.
  void OnInitBundles();
  /// Drops the bundles; asking for one afterwards is an error until `OnInitBundles`.
  void Release();

  KyrnPostProcessBundle& GetBundle(const Vell::Type& type) const;
  template <class T>
  KyrnPostProcessBundle& GetBundle() const {
    return GetBundle(Vell::TypeOf<T>());
  }
  /// The bundle of that settings class, or null.
  KyrnPostProcessBundle* FindBundle(const Vell::Type& type) const;
  std::shared_ptr<KyrnPostProcessBundle> FindShared(const Vell::Type& type) const;
  /// One bundle per effect, in the manager's order; empty before `OnInitBundles` and after `Release`.
  const Bundles& GetBundles() const;
  /// Both are made when the layer is first enabled; asking before that is an error.
  KyrnTargetPool& GetTargetPool();
  /// What blends the volumes into the bundles; made when the layer is first enabled, an error before.
  KyrnLayerRenderEffect& GetKyrnLayerRenderEffect();
  const std::shared_ptr<Vell::CommandBuffer>& CommandBuffer() const { return m_LegacyCmdBuffer; }

  /// Blends now when the next build is due to; the next build then does not.
  void UpdateVolumeSystem(const Vell::Camera* camera, Vell::CommandBuffer& cmd);
  /// Records the built-in stack and then the custom effects into the context's command buffer, from its source to its
  /// destination.
  void Render(KyrnPostProcessRenderContext& context);
  void RenderBuiltins(KyrnPostProcessRenderContext& context, bool isFinalPass);
  void RenderFinalPass(KyrnPostProcessRenderContext& context, int releaseTargetAfterUse = -1);
  /// "_UVTransform": the identity, since texture rows start at the bottom here.
  static void ApplyDefaultFlip(Vell::PropertyBlock& properties);
  void RenderBuiltinsDebug(KyrnPostProcessRenderContext& context);

  /// The layer's shaders: its own, else the built-in set.
  Vell::Ref<KyrnPostProcessResources> Resources() const;

  Vell::LayerMask volumeLayer;  ///< Which volumes blend in; none by default.
  /// Stored for tools and scripts; blending does not read it, since only global volumes blend.
  Vell::Ref<Vell::Transform> volumeTrigger;
  Vell::Ref<KyrnPostProcessResources> m_Resources;

  void OnEnable() override;
  void OnDisable() override;
  void OnPreCull() override { BuildCommandBuffers(); }

 private:
  void BuildCommandBuffers();
  void RecordBuild(Vell::Camera& camera);
  void AttachBuffer(Vell::Camera& camera);

  std::shared_ptr<Vell::CommandBuffer> m_LegacyCmdBuffer;
  Vell::Ref<Vell::Camera> m_Camera;
  std::unique_ptr<KyrnPostProcessRenderContext> m_CurrentContext;
  std::unique_ptr<KyrnPropertySheetFactory> m_PropertySheetFactory;
  std::unique_ptr<KyrnTargetPool> m_TargetPool;
  Vell::Ref<KyrnPostProcessResources> m_OldResources;
  std::unique_ptr<KyrnLayerRenderEffect> kyrnLayerRenderEffect;
  std::unique_ptr<KyrnLayerRenderInjection> kyrnLayerRenderInjection;
  bool m_SettingsUpdateNeeded = true;
  std::optional<Bundles> m_Bundles;
  std::string lastError;  ///< A failing build logs once until it fails otherwise.
};

}  // namespace Halcyra
