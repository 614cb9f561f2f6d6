/*
 * Small components for trying out rendering on the object they sit on. One takes the renderer's
 * material at creation and switches a shader keyword on it from two buttons; another pauses the
 * particle system in its update.
 */
#include "devtools/overlays/FeatureTest.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/PropertyId.h"
#include "engine/gui/GuiLayout.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Halcyra {

using namespace Vell;

namespace {
const PropertyId ClipRectKeyword("ENABLE_CLIP_RECT");
}

void FeatureTest::OnCreate() {
  // Taken once: a material assigned to the renderer later is not followed. Without a renderer it
  // stays null.
  if (const Renderer* renderer = GetGameObject().GetComponent<Renderer>()) material = renderer->SharedMaterial();
}

void FeatureTest::OnGUI() {
  // The button comes first in the condition, so it is drawn even without a material; then a click
  // does nothing.
  if (GuiLayout::Button("Enable") && material) material->EnableKeyword(ClipRectKeyword);
  if (GuiLayout::Button("DisEnable") && material) material->DisableKeyword(ClipRectKeyword);
}

void FeatureTest::Describe(TypeBuilder<FeatureTest>& type) { type.Unnamed(); }

void Create3D::Describe(TypeBuilder<Create3D>& type) { type.Unnamed(); }

void ParticleSystemStopControl::OnUpdate() {
  ParticleSystem* particles = GetGameObject().GetComponent<ParticleSystem>();
  // Tested anew in each update, so a system that other code resumes is paused again.
  if (particles && !particles->IsPaused()) particles->Pause();
}

void ParticleSystemStopControl::Describe(TypeBuilder<ParticleSystemStopControl>& type) { type.Unnamed(); }

}  // namespace Halcyra
