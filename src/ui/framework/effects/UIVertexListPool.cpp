/*
 * Lends mesh effects a reusable vertex list and runs the steps they share: read the mesh as a
 * triangle stream, let the effect change it, write it back. One slot holds the spare list; while
 * it is lent out, a further `Get` makes a new one, and `Release` drops a list that finds the slot
 * taken.
 */
#include "ui/framework/effects/UIVertexListPool.h"

#include <optional>

#include "engine/base/ScopeExit.h"
#include "engine/base/Singleton.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Slot {
  std::optional<std::vector<UI::Vertex>> list;
};

}  // namespace

std::vector<UI::Vertex> UIVertexListPool::Get() {
  std::optional<std::vector<UI::Vertex>>& slot = Singleton<Slot>::Instance().list;
  if (!slot) return {};
  std::vector<UI::Vertex> list = std::move(*slot);
  // A moved-from optional still counts as full, so without this `Release` would drop the list that
  // comes back.
  slot.reset();
  return list;
}

void UIVertexListPool::Release(std::vector<UI::Vertex> list) {
  std::optional<std::vector<UI::Vertex>>& slot = Singleton<Slot>::Instance().list;
  if (!slot) slot = std::move(list);
}

void ModifyTriangleStream(const UI::MeshEffect& effect, UI::VertexBuilder& mesh,
                          FunctionRef<std::vector<UI::Vertex>*(std::vector<UI::Vertex>&)> modify) {
  if (!effect.IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
  std::vector<UI::Vertex> list = UIVertexListPool::Get();
  mesh.GetTriangleStream(list);
  // The list goes back to the pool even when the effect throws.
  const ScopeExit giveBack([&list] { UIVertexListPool::Release(std::move(list)); });
  // The mesh is cleared only once there is a result, so null leaves it untouched.
  if (const std::vector<UI::Vertex>* result = modify(list)) {
    mesh.Clear();
    mesh.AddTriangleStream(*result);
  }
}

}  // namespace Halcyra
