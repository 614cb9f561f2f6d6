#pragma once

#include "assets/identity/AssetID.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Marks where an effect belongs. The scripts own the effect: they hear through `EventDispatcher` when this point is
/// enabled (after `delayTime`), disabled or destroyed, load `Asset` and hand the instance back to `OnLoadComplete`.
/// Scene optimisation and culling switch the point off; while off it is reported disabled and never enabled.
class GameObjectAttach final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<GameObjectAttach>& type);

  const AssetID& Asset() const { return asset; }
  /// Changes only when the identity differs.
  void SetAsset(const AssetID& value);
  /// The bundle of the effect's template.
  const std::string& BundleName() const { return asset.BundleName(); }
  void SetBundleName(const AssetID::Name& value) { asset.SetBundleName(value); }
  /// The effect template's name in its bundle.
  const std::string& AssetName() const { return asset.AssetName(); }
  void SetAssetName(const AssetID::Name& value) { asset.SetAssetName(value); }

  /// Switches the effect off (reported disabled at once) or on again (reported enabled after the delay).
  void SetIsDisableEffect(bool disable);
  /// The same, also pinning that quality level on the effect that is loaded next; -1 pins none.
  void SetIsSceneOptimize(bool disable, int effectOverrideQualityLevel);
  bool IsSceneOptimize() const { return isDisableEffect; }
  /// Pins or frees the quality level of the loaded effect's `QualityControlActive`, if it has one.
  void OnLoadComplete(const Vell::Ref<Vell::GameObject>& effect) const;

  float delayTime = 0;      ///< Seconds of real time between enabling and the report.
  bool IsSyncLayer = true;  ///< For the scripts alone.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Queues the enable report, which goes only if the point is still on when the delay is over.
  void ReportEnabledLater();
  void ReportDisabled();

  /// Keeps the effect off: the point is reported disabled and never enabled until it is cleared.
  bool isDisableEffect = false;
  int effectOverrideQualityLevel = -1;  ///< The quality level pinned on the effect that loads next; -1 pins none.
  AssetID asset = AssetID::Empty;       ///< The effect's template, which the scripts load.
  bool m_disable = false;               ///< The component is disabled.
};

}  // namespace Halcyra
