/*
 * Keeps one shared set of four label styles and hands out references to them. Until `Init` has
 * run, the accessors return default-constructed styles, so it must come before the first label is
 * drawn.
 */
#include "devtools/shell/RuntimeGUIStyle.h"

#include "engine/base/Singleton.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct Styles {
  GuiStyle defaultLabel, redLabel, greenLabel, yellowLabel;
};

Styles& Current() { return Singleton<Styles>::Instance(); }

GuiStyle LabelOf(Color color) {
  GuiStyle style = GuiSkin::Current().label;
  style.fontSize = 16;
  style.normal.textColor = color;
  return style;
}

}  // namespace

// Assigns into the existing object, so references handed out earlier stay valid and show the new
// values.
void RuntimeGUIStyle::Init() {
  Current() = {.defaultLabel = LabelOf({1, 1, 1, 1}),
               .redLabel = LabelOf({1, 0, 0, 1}),
               .greenLabel = LabelOf({0, 1, 0, 1}),
               .yellowLabel = LabelOf({1, 1, 0, 1})};
}

const GuiStyle& RuntimeGUIStyle::DefaultLabel() { return Current().defaultLabel; }
const GuiStyle& RuntimeGUIStyle::RedLabel() { return Current().redLabel; }
const GuiStyle& RuntimeGUIStyle::GreenLabel() { return Current().greenLabel; }
const GuiStyle& RuntimeGUIStyle::YellowLabel() { return Current().yellowLabel; }

}  // namespace Halcyra
