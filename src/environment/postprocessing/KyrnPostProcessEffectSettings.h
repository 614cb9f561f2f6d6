#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "engine/object/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/postprocessing/KyrnParameterOverride.h"

namespace Halcyra {

class KyrnPostProcessRenderContext;
class KyrnPostProcessEffectRenderer;
class KyrnPostProcessEffectSettings;

/// Where a custom effect is drawn. The layer draws at `AfterStack` only.
enum class KyrnPostProcessEvent {
  BeforeTransparent = 0,  ///< Before transparent objects draw; not drawn.
  BeforeStack = 1,        ///< Before the built-in effects; not drawn.
  AfterStack = 2,         ///< After the built-in effects.
};

/// Tables keyed by an event compare and hash its value.
struct PostProcessEventComparer {
  bool operator()(KyrnPostProcessEvent a, KyrnPostProcessEvent b) const { return a == b; }
  size_t operator()(KyrnPostProcessEvent event) const { return static_cast<size_t>(event); }
};

/// Declares a settings class to be a post effect and names the renderer that draws it.
struct KyrnPostProcessAttribute {
  using RendererFactory = std::unique_ptr<KyrnPostProcessEffectRenderer> (*)();

  /// A custom effect, drawn at an event.
  KyrnPostProcessAttribute(RendererFactory renderer, KyrnPostProcessEvent eventType, std::string menuItem,
                           bool allowInSceneView = true)
      : renderer(renderer), eventType(eventType), menuItem(std::move(menuItem)), allowInSceneView(allowInSceneView) {}
  /// An effect of the built-in stack.
  KyrnPostProcessAttribute(RendererFactory renderer, std::string menuItem, bool allowInSceneView = true)
      : renderer(renderer), menuItem(std::move(menuItem)), allowInSceneView(allowInSceneView), builtinEffect(true) {}

  RendererFactory renderer = nullptr;  ///< Makes the renderer, which then gets its settings.
  KyrnPostProcessEvent eventType = KyrnPostProcessEvent::BeforeTransparent;
  std::string menuItem;  ///< Where authoring tools list the effect.
  bool allowInSceneView = true;
  bool builtinEffect = false;
};

/// The settings of one effect: parameters that volumes blend, and whether it renders.
/// Concrete classes list their own parameters in declaration order; `enabled` always comes last.
class KyrnPostProcessEffectSettings : public Vell::DataAsset {
 public:
  using Parameters = std::vector<std::shared_ptr<KyrnParameterOverride>>;

  static void Describe(Vell::TypeBuilder<KyrnPostProcessEffectSettings>& type);

  /// Whether the effect draws for this context; the base answers `enabled`.
  virtual bool IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const;

  /// Sets the override of every parameter, `enabled` too unless excluded.
  void SetAllOverridesTo(bool state, bool excludeEnabled = true);

  /// Every parameter, in the class's fixed order; empty until the settings are enabled.
  const Parameters& parameters() const { return parameterList; }

  bool active = true;  ///< False keeps these settings out of blending.
  /// Whether the effect draws; a volume whose override of it is on turns it on or off.
  std::shared_ptr<KyrnBoolParameter> enabled = std::make_shared<KyrnBoolParameter>(false, true);

 protected:
  /// Appends this class's own parameters, in declaration order; plain settings have none but `enabled`.
  virtual void CollectParameters(Parameters& /*list*/) {}

  /// Appends parameters, first giving a new one to any field that has none.
  template <class... P>
  static void Collect(Parameters& list, std::shared_ptr<P>&... fields) {
    ((fields ? void() : void(fields = std::make_shared<P>()), list.push_back(fields)), ...);
  }

  /// Describes a parameter field: stored, and readable and replaceable by scripts, which may not empty it.
  template <auto Member, class Settings>
  static void DescribeParameter(Vell::TypeBuilder<Settings>& type, const char* name) {
    using Field = std::remove_cvref_t<decltype(std::declval<Settings&>().*Member)>;
    type.Field(name, Member)
        .Property(
            name, [](const Settings& self) { return self.*Member; },
            [](Settings& self, const Field& value) {
              if (!value) throw Vell::Error("a parameter cannot be emptied");
              self.*Member = value;
            });
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Parameters parameterList;
};

}  // namespace Halcyra
