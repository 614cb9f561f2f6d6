#pragma once

#include "engine/ui/widgets/Track.h"

namespace Vell::UI {

/// A value from 0 to 1, with a handle as long as the share of the content that is in view.
class Scrollbar : public Track {
 public:
  static void Describe(TypeBuilder<Scrollbar>& type);

  /// The handle's share of the track.
  float Size() const { return size; }
  void SetSize(float value);

  /// A press beside the handle centres it there.
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 private:
  float Limit(float wanted) const override;
  float KeyStep() const override { return 0.1f; }
  void UpdateVisuals() override;

  float size = 0.2f;
  float grabOffset = 0;  ///< From the handle's start to where it was grabbed, as a share of the track.
};

}  // namespace Vell::UI
