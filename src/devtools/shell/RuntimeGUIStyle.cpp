#include "devtools/shell/RuntimeGUIStyle.h"

namespace Halcyra {

using namespace Vell;

namespace {

GuiStyle LabelOf(Color color) {
  GuiStyle style = GuiSkin::Current().label;
  style.fontSize = 16;
  style.normal.textColor = color;
  return style;
}

}  // namespace

void RuntimeGUIStyle::Init() {
  DefaultLabel = LabelOf({1, 1, 1, 1});
  RedLabel = LabelOf({1, 0, 0, 1});
  GreenLabel = LabelOf({0, 1, 0, 1});
  YellowLabel = LabelOf({1, 1, 0, 1});
}

}  // namespace Halcyra
