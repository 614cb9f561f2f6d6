/*
 * Sets and reads the window's brightness through the slots of `ActivityWindow`, or through its
 * `kept` value while a slot is empty. Each call tests just the slot it uses.
 */
#include "core/facade/ApplicationBrightness.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void ApplicationBrightness::SetApplicationBrightnessTo(float brightness) {
  ActivityWindow& window = ActivityWindow::Instance();
  if (window.setBrightness) {
    window.setBrightness(brightness);
  } else {
    // Without slots, setting 0.4 reads back as 0.4; before that the reading is -1.
    window.kept = brightness;
  }
}

float ApplicationBrightness::GetApplicationBrightness() {
  const ActivityWindow& window = ActivityWindow::Instance();
  return window.brightness ? window.brightness() : window.kept;
}

void ApplicationBrightness::Describe(TypeBuilder<ApplicationBrightness>& type) {
  type.Static("SetApplicationBrightnessTo", &SetApplicationBrightnessTo)
      .Static("GetApplicationBrightness", &GetApplicationBrightness);
}

}  // namespace Halcyra
