/*
 * Reads number ranges from JSON, draws the place and direction of a particle's birth, and
 * registers the fields of bursts and shapes by name.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

// Accepts 3 as a constant and [2, 5] as a range. Other lengths throw before the range is touched.
void LoadValue(ParticleRange& range, const Json& json, LoadContext&) {
  if (json.IsNumber()) {
    range = json.AsFloat();
  } else if (json.Items().size() == 2) {
    range = {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
  } else {
    throw Error("A range is one number or two");
  }
}

EmitterShape::Start EmitterShape::Draw(RandomSource& random) const {
  Start start;
  if (kind == EmitterKind::Box) {
    const Vector3 place{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    start = {Vector3::Scale(place, size), Vector3::Forward};
  } else {
    const bool isFlat = kind == EmitterKind::Cone || kind == EmitterKind::Circle;
    Vector3 place = isFlat ? Vector3(random.InsideUnitCircle()) : random.InsideUnitSphere();
    // Folds the lower half up, so the points stay evenly spread.
    if (kind == EmitterKind::Hemisphere) place.z = std::abs(place.z);
    if (fromEdge) place = place.Normalized();
    // The direction comes from the place before scaling, so a radius of 0 still spreads particles.
    start = {place * radius, place.Normalized()};
    if (kind == EmitterKind::Cone) {
      // The tilt grows from the axis to the rim: with an angle of 25, a place halfway out leans
      // 12.5 degrees.
      const float tilt = angle * Math::Deg2Rad * place.Magnitude();
      start.direction = start.direction * std::sin(tilt) + Vector3::Forward * std::cos(tilt);
    }
  }
  // Turned last, so the code above can treat +z as the axis.
  return {rotation * start.position, rotation * start.direction};
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
  type.Unnamed().Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void EmitterShape::Describe(TypeBuilder<EmitterShape>& type) {
  type.Unnamed()
      .Field("kind", &EmitterShape::kind)
      .Field("radius", &EmitterShape::radius)
      .Field("angle", &EmitterShape::angle)
      .Field("size", &EmitterShape::size)
      .Field("fromEdge", &EmitterShape::fromEdge)
      .Field("rotation", &EmitterShape::rotation);
}

}  // namespace Vell
