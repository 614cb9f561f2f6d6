/*
 * Turns sorted entries into draw calls. Begin must come first, as it sets the list, the
 * replacement shader and the lights that Draw relies on. Draw takes an item, lets Join widen its
 * call over the following entries while they fit, then applies the shared surroundings and
 * submits. The order of the entries is kept, so only neighbours are ever joined.
 */
#include "engine/render/pass/ItemDrawer.h"

#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {
namespace {

Texture2D* FindLightmap(int index) {
  const std::vector<Ref<Texture2D>>& lightmaps = RenderSettings::Current().lightmaps;
  // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
  // indices past the end.
  return static_cast<size_t>(index) < lightmaps.size() ? lightmaps[index].Get() : nullptr;
}

bool DifferOnlyInPlace(const DrawCall& a, const DrawCall& b) {
  // Instances are tested on `b` alone: Draw checks the first item's own, and those in `a` may be
  // the ones that Join has gathered.
  return a.mesh == b.mesh && a.material == b.material && a.subMesh == b.subMesh && a.pass == b.pass &&
         a.properties == b.properties && a.bones.empty() && b.bones.empty() && b.instances.empty();
}

}  // namespace

void ItemDrawer::Begin(const RenderScene& scene, const DrawList& drawList, const ShaderReplacement& shaderReplacement) {
  list = &drawList;
  replacement = shaderReplacement;
  lights.Collect(scene.lights, drawList.View());
  // The lights were collected anew, so a choice that equals the last one may still need writing.
  applied.reset();
}

void ItemDrawer::PublishMainLight() const { lights.Write(lights.MainOnly(), Shader::Globals()); }

void ItemDrawer::Draw(std::span<const DrawList::Entry> entries) {
  const std::span<const DrawItem> items = list->Items();
  for (size_t next = 0; next < entries.size();) {
    const DrawItem& item = items[entries[next++].index];
    if (item.custom) {
      DrawCustom(item);
      continue;
    }

    const Surroundings surroundings = SurroundingsOf(item);
    DrawCall call = item.call;
    instances.clear();
    // An item that brings its own instances is drawn alone. Otherwise `next` moves past each
    // joined entry: if entries 0 to 2 become one call, the outer loop goes on at 3.
    while (item.call.instances.empty() && next < entries.size() &&
           Join(call, items[entries[next].index], surroundings)) {
      ++next;
    }
    Apply(surroundings);
    Guarded([&] { Submit(call); });
  }
}

ItemDrawer::Surroundings ItemDrawer::SurroundingsOf(const DrawItem& item) const {
  Surroundings surroundings;
  surroundings.lights = lights.Choose(item.layer, item.bounds);
  // An index without a lightmap is left at -1, so such an item counts as having none and can join
  // others like it.
  if (item.lightmap >= 0 && FindLightmap(item.lightmap)) {
    surroundings.lightmap = item.lightmap;
    surroundings.lightmapScaleOffset = item.lightmapScaleOffset;
  }
  return surroundings;
}

void ItemDrawer::Apply(const Surroundings& surroundings) {
  static const PropertyId lightmapId = "_Lightmap";
  static const PropertyId scaleOffsetId = "_LightmapScaleOffset";
  static const PropertyId lightmapKeyword = "LIGHTMAP_ON";
  static const PropertyId pixelLightsKeyword = "EXTRA_PIXEL_LIGHTS";
  // Neighbouring calls often share surroundings and skip the work. After Begin `applied` is empty,
  // which equals no value, so the first call always writes.
  if (applied == surroundings) return;
  applied = surroundings;

  environment.Clear();
  keywords.Set(pixelLightsKeyword, lights.Write(surroundings.lights, environment) > 0);
  keywords.Set(lightmapKeyword, surroundings.lightmap >= 0);
  if (surroundings.lightmap < 0) return;
  environment.SetTexture(lightmapId, FindLightmap(surroundings.lightmap));
  environment.SetVector(scaleOffsetId, surroundings.lightmapScaleOffset);
}

bool ItemDrawer::Join(DrawCall& call, const DrawItem& next, const Surroundings& surroundings) {
  const DrawCall& other = next.call;
  if (next.custom || !DifferOnlyInPlace(call, other)) return false;
  // Adjoining index ranges become one: first index 0 with count 36, followed by 36 with count 12,
  // gives 0 with count 48. One call has one matrix, so both must agree.
  const bool continuesRange = call.indexCount >= 0 && other.indexCount >= 0 &&
                              other.firstIndex == call.firstIndex + call.indexCount && other.matrix == call.matrix;
  const bool repeats =
      call.indexCount < 0 && other.indexCount < 0 && call.firstIndex == other.firstIndex && call.material->Instancing();
  // Choosing the lights of the next item comes last, so it is done only for items that fit
  // otherwise.
  if (!(continuesRange || repeats) || SurroundingsOf(next) != surroundings) return false;

  if (continuesRange) {
    call.indexCount += other.indexCount;
  } else {
    if (instances.empty()) instances.push_back(call.matrix);
    instances.push_back(other.matrix);
    // Set again at each join, because growing the vector may move its storage and leave the
    // earlier span dangling.
    call.instances = instances;
  }
  return true;
}

void ItemDrawer::Submit(DrawCall& call) const {
  call.environment = &environment;
  call.keywords = &keywords;
  call.shader = replacement.shader.Get();
  // The item's pass number counts passes of its own shader, so it is not used with a replacement.
  if (call.shader) call.pass = -1;
  if (!call.shader || replacement.tag.empty()) {
    Graphics::Draw(call);
    return;
  }

  // With a tag, only the passes whose value matches the material's are drawn: a material tagged
  // "Opaque" gets the passes tagged "Opaque", and one without the tag is not drawn at all.
  const std::string& wanted = call.material->Tag(replacement.tag);
  if (wanted.empty()) return;
  for (call.pass = 0; call.pass < call.shader->PassCount(); ++call.pass) {
    if (call.shader->PassTag(call.pass, replacement.tag) == wanted) Graphics::Draw(call);
  }
}

void ItemDrawer::DrawCustom(const DrawItem& item) const {
  if (replacement.shader) return;
  const GraphicsScope scope;
  Guarded([&] { item.custom->DrawCustom(list->View(), item.part); });
}

}  // namespace Vell
