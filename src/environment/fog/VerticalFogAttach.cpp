/*
 * Passes the pre-render and post-render calls of its own object to the scene's one VerticalFog,
 * found in OnStart; with none or several found, the reference stays empty and both calls do
 * nothing.
 */
#include "environment/fog/VerticalFogAttach.h"

#include "engine/base/Log.h"

namespace Halcyra {

using namespace Vell;

void VerticalFogAttach::OnStart() {
  const std::vector<VerticalFog*> fogs = FindComponents<VerticalFog>();
  if (fogs.size() == 1) {
    vertical_fog = fogs.front();
    return;
  }
  for (const VerticalFog* fog : fogs) Log::Error("Single VerticalFog Expected! Multi In{}", fog->Name());
}

void VerticalFogAttach::OnPreRender() {
  if (vertical_fog) vertical_fog->OnPreRender();
}

void VerticalFogAttach::OnPostRender() {
  if (vertical_fog) vertical_fog->OnPostRender();
}

}  // namespace Halcyra
