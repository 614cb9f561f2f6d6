/*
 * Records the places its object passes and turns them into a strip of quads. Each frame Work ages
 * the points, lets Follow add the present position and has Expire cut off the old end; Build and
 * WorldBounds only read the list. New points join at the back with age 0 and all age alike, so
 * ages never rise from front to back, which Expire relies on.
 */
#include "engine/particles/TrailRenderer.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraView.h"

namespace Vell {

void TrailRenderer::OnEnable() {
  EffectRenderer::OnEnable();
  JoinFrame(*this, FrameWork::Effects);
}

void TrailRenderer::OnDisable() {
  EffectRenderer::OnDisable();
  Clear();
}

void TrailRenderer::Work() {
  // Ageing comes first, so that the point added below ends this frame at age 0.
  for (Point& point : points) point.age += Time::DeltaTime();
  if (emitting) Follow(GetTransform().Position());
  Expire();
}

void TrailRenderer::Follow(const Vector3& position) {
  // The newest point rides along until it is far enough from the one before.
  const size_t count = points.size();
  // With a spacing of 0.1, a newest point 0.06 from the one before is replaced by the present
  // position; one at 0.12 stays and a new one follows it. The count check keeps `count - 2` from
  // wrapping around.
  const bool isRiding =
      count >= 2 && Vector3::Distance(points[count - 1].position, points[count - 2].position) <= spacing;
  if (isRiding) points.pop_back();
  points.push_back({position});
}

void TrailRenderer::Expire() {
  const auto living = std::ranges::find_if(points, [this](const Point& point) { return point.age <= time; });
  if (living == points.end()) return Clear();
  if (living == points.begin()) return;

  // The end slides along its last stretch, so that the trail does not shorten in jumps.
  Point& end = *(living - 1);
  // With a time of 1, an end aged 1.2 and the next point aged 0.7, the end moves 0.2 / 0.5 = 40%
  // of the way and gets age 1.
  end = {Vector3::Lerp(end.position, living->position, Math::InverseLerp(end.age, living->age, time)), time};
  // A next point aged exactly `time` is itself the end, so the moved one goes too.
  points.erase(points.begin(), living->age < time ? living - 1 : living);
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds(points.empty() ? GetTransform().Position() : points.front().position, Vector3::Zero);
  for (const Point& point : points) bounds.Encapsulate(point.position);
  // Starts at 1, the scale of a curve without keys; a curve that stays below 1 does not shrink the
  // box.
  float widest = 1;
  for (const Keyframe& key : widthOverLength.Keys()) widest = std::max(widest, key.value);
  bounds.Expand(width * widest);
  return bounds;
}

void TrailRenderer::Build(const CameraView& view, Geometry& geometry) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1].position, points[i].position);
  if (length < Math::NegligibleLength) return;

  float toHead = length;
  Vector3 side;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector3& position = points[i].position;
    const Vector3& previous = points[i > 0 ? i - 1 : 0].position;
    const Vector3 way = points[std::min(i + 1, points.size() - 1)].position - previous;
    const Vector3 across =
        Vector3::Cross(view.orthographic ? view.forward : position - view.position, way).Normalized();
    // Where the way is zero or runs along the line of sight there is no sideways direction, so the
    // last one is kept.
    if (across != Vector3::Zero) side = across;

    // Points at 0, 1 and 4 on a line get the shares 1, 0.75 and 0.
    toHead -= Vector3::Distance(previous, position);
    const float share = toHead / length;
    const float halfWidth = width / 2 * (widthOverLength.Length() > 0 ? widthOverLength.Evaluate(share) : 1);
    const Color color = colorOverLength.Evaluate(share);
    const int first = geometry.VertexCount();
    geometry.AddVertex(position - side * halfWidth, color, {share, 0});
    geometry.AddVertex(position + side * halfWidth, color, {share, 1});
    // Joins the previous point's two vertices to the new ones, going round the quad's edge rather
    // than across it.
    if (i > 0) geometry.AddQuad(first - 2, first - 1, first + 1, first);
  }
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
  type.Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("spacing", &TrailRenderer::spacing)
      .Field("widthOverLength", &TrailRenderer::widthOverLength)
      .Field("colorOverLength", &TrailRenderer::colorOverLength)
      .Field("emitting", &TrailRenderer::emitting)
      .Property("Time", &TrailRenderer::time)
      .Property("Width", &TrailRenderer::width)
      .Property("IsEmitting", &TrailRenderer::emitting)
      .Property("PointCount", &TrailRenderer::PointCount)
      .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace Vell
