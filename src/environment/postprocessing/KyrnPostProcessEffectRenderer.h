#pragma once

#include <memory>

#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "environment/postprocessing/KyrnPostProcessEffectSettings.h"

namespace Halcyra {

/// Records one effect into the layer's command buffer. Effects that draw the picture read `context.source` and write
/// `context.destination`; those folded into the uber pass set keywords and values on `context.uberSheet`.
class KyrnPostProcessEffectRenderer {
 public:
  virtual ~KyrnPostProcessEffectRenderer() = default;

  /// Once, after the renderer is made and has its settings.
  virtual void Init() {}
  /// What the camera must render besides its picture while the effect is enabled.
  virtual Vell::DepthTextureMode GetCameraFlags() const { return Vell::DepthTextureMode::None; }
  virtual void ResetHistory() { m_ResetHistory = true; }
  virtual void Release() { ResetHistory(); }
  virtual void Render(KyrnPostProcessRenderContext& context) = 0;
  virtual void SetSettings(const Vell::Ref<KyrnPostProcessEffectSettings>& settings) = 0;

 protected:
  bool m_ResetHistory = true;
};

/// The renderer of one settings class.
template <class T>
class KyrnPostProcessEffectRendererOf : public KyrnPostProcessEffectRenderer {
 public:
  T& settings() const { return *m_Settings; }

  void SetSettings(const Vell::Ref<KyrnPostProcessEffectSettings>& value) override {
    Vell::Ref<T> typed = value.template As<T>();
    if (!typed) throw Vell::Error("these settings are not for this renderer");
    m_Settings = std::move(typed);
  }

 private:
  Vell::Ref<T> m_Settings;
};

}  // namespace Halcyra
