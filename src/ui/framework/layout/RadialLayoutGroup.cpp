/*
 * Spreads the children around a circle by angle, in hierarchy order. Both layout passes run the
 * same calculation, which sets x and y together, so the second repeats the first unless something
 * changed in between.
 */
#include "ui/framework/layout/RadialLayoutGroup.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void RadialLayoutGroup::CalculateRadial() {
  const auto children = GetTransform().Children();
  // Also keeps the division below from having a zero count.
  if (children.empty()) return;
  // Dividing by the count leaves the end of the span free, so a full circle doesn't put the last
  // child on the first: 360 degrees and four children give 0, 90, 180 and 270 from startAngle.
  const float step = (maxAngle - minAngle) / static_cast<float>(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const float angle = (step * static_cast<float>(i) + startAngle) * Math::Deg2Rad;
    Transform* child = children[i];
    if (RectTransform* rect = RectTransform::From(child)) {
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetPivot({0.5f, 0.5f});
    }
    child->SetLocalPosition({distance * std::cos(angle), distance * std::sin(angle), 0});
  }
}

void RadialLayoutGroup::Describe(TypeBuilder<RadialLayoutGroup>& type) {
  type.Field("distance", &RadialLayoutGroup::distance)
      .Field("minAngle", &RadialLayoutGroup::minAngle)
      .Field("maxAngle", &RadialLayoutGroup::maxAngle)
      .Field("startAngle", &RadialLayoutGroup::startAngle)
      .Property("Distance", &RadialLayoutGroup::Distance, &RadialLayoutGroup::SetDistance)
      .Property("MinAngle", &RadialLayoutGroup::MinAngle, &RadialLayoutGroup::SetMinAngle)
      .Property("MaxAngle", &RadialLayoutGroup::MaxAngle, &RadialLayoutGroup::SetMaxAngle)
      .Property("StartAngle", &RadialLayoutGroup::StartAngle, &RadialLayoutGroup::SetStartAngle)
      .Method("CalculateRadial", &RadialLayoutGroup::CalculateRadial);
}

}  // namespace Halcyra
