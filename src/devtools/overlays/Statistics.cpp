#include "devtools/overlays/Statistics.h"

#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/gui/Gui.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/window/Screen.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int FramesPerFigure = 10;
constexpr double KilobytesPerMegabyte = 1024;

}  // namespace

void Statistics::OnUpdate() {
  timeCount += Time::DeltaTime();
  ++frameCount;
}

void Statistics::OnGUI() {
  const std::shared_ptr<Qelua::LuaState> state = luaState.lock();
  if (!state) return;
  const auto screenHeight = static_cast<float>(Screen::Height());
  const float scale = screenHeight / referenceHeight;
  const float height = scale * itemHeight;
  const float width = scale * itemWidth;

  const double megabytes = std::floor(state->MemoryKilobytes() * 100 / KilobytesPerMegabyte) / 100;
  Gui::Label({0, screenHeight - height, width, height}, Format("lua: {0}MB", megabytes));
  if (Gui::Button({width, screenHeight - height, width, height}, "Lua GC")) state->CollectGarbage();
  if (frameCount >= FramesPerFigure) {
    // With time stopped the average frame lasts no time at all; the figure then stays as it was.
    if (timeCount > 0) fps = Math::FloorToInt(1 / (timeCount / static_cast<float>(frameCount)));
    timeCount = 0;
    frameCount = 0;
  }
  Gui::Label({0, screenHeight - 2 * height, width, height}, Format("fps: {0}", fps));
}

void Statistics::Describe(TypeBuilder<Statistics>& type) {
  // Height and width of one row, in pixels on a screen 768 high; rows scale with the screen's height.
  type.Unnamed().StaticProperty("itemHeight", [] { return itemHeight; }).StaticProperty("itemWidth", [] {
    return itemWidth;
  });
}

}  // namespace Halcyra
