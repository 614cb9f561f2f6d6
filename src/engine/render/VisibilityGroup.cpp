/*
 * Tests a group's spheres against a camera's frustum and tells listeners which ones changed. A
 * group enters the scene's list when it is constructed and leaves it on disposal. `Update` first
 * brings all states up to date, then raises the events from the list of changed indices.
 */
#include "engine/render/VisibilityGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {

VisibilityGroup::VisibilityGroup() { RenderScene::Instance().visibilityGroups.push_back(this); }

void VisibilityGroup::Dispose() {
  // Asks for the scene only if there is one, as a group may outlast it.
  if (RenderScene* scene = RenderScene::Existing()) std::erase(scene->visibilityGroups, this);
}

void VisibilityGroup::SetSpheres(std::span<const BoundingSphere> values) {
  spheres.assign(values.begin(), values.end());
  // `Unknown` equals neither result, so the next update lists every sphere, hidden ones too.
  states.assign(spheres.size(), State::Unknown);
  changed.clear();
}

bool VisibilityGroup::IsVisible(int index) const { return At(states, index) == State::Visible; }

void VisibilityGroup::Update(const Frustum& frustum) {
  changed.clear();
  for (int i = 0; i < SphereCount(); ++i) {
    const State state = frustum.Intersects(spheres[i].center, spheres[i].radius) ? State::Visible : State::Hidden;
    // Stores and compares in one step: going from Hidden, Visible to Visible, Visible lists only
    // index 0.
    if (std::exchange(states[i], state) != state) changed.push_back(i);
  }
  if (changed.empty()) return;

  // A listener may destroy the group, or give it new spheres and so empty the list.
  for (size_t i = 0; i < changed.size() && !IsDestroyed(); ++i) {
    stateChanged.InvokeGuarded(changed[i], IsVisible(changed[i]));
  }
  // Raised even when a listener's new spheres cut the loop short.
  if (!IsDestroyed()) changesReported.InvokeGuarded();
}

void BoundingSphere::Describe(TypeBuilder<BoundingSphere>& type) {
  // A sphere of that centre in the world and radius in units.
  type.Static("New",
              [](const Vector3& center, float radius) {
                return BoundingSphere{center, radius};
              })
      .PublicField("center", &BoundingSphere::center)
      .PublicField("radius", &BoundingSphere::radius);
}

void VisibilityGroup::Describe(TypeBuilder<VisibilityGroup>& type) {
  type.Static("New", &VisibilityGroup::New)
      .Property("TargetCamera", &VisibilityGroup::camera)
      .Property("SphereCount", &VisibilityGroup::SphereCount)
      .Property("StateChanged", &VisibilityGroup::stateChanged)
      .Property("ChangesReported", &VisibilityGroup::changesReported)
      .Method("SetSpheres", &VisibilityGroup::SetSpheres)
      .Method("IsVisible", &VisibilityGroup::IsVisible);
}

}  // namespace Vell
