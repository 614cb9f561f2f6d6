/*
 * Builds the default skin from a small palette. Pressable derives the six looks of a clickable
 * control from an off and an on colour, and the constructor fills in the styles, some of them as
 * changed copies of others. Current hands out one shared skin that callers may alter.
 */
#include "engine/gui/GuiStyle.h"

#include "engine/base/Singleton.h"

namespace Vell {
namespace {

// Opaque, so that nothing below a window reads through its controls.
constexpr Color panel{0.11F, 0.12F, 0.15F};
constexpr Color well{0.06F, 0.07F, 0.09F};
constexpr Color edge{0.32F, 0.35F, 0.41F};
constexpr Color raised{0.23F, 0.25F, 0.31F};
constexpr Color accent{0.2F, 0.47F, 0.82F};
// Its alpha is 0, so adding or subtracting it changes the brightness and leaves the opacity alone.
constexpr Color highlight{0.08F, 0.08F, 0.08F, 0};
constexpr GuiInsets gap = GuiInsets::All(4);

// Pressing shows the darkened on colour even when the control is off. For a button, red goes from
// 0.23 to 0.31 on hover and to 0.2 - 0.08 = 0.12 when pressed.
GuiStyle Pressable(Color off, Color on) {
  return {.normal = {off},
          .hover = GuiLook{off + highlight},
          .active = GuiLook{on - highlight},
          .onNormal = GuiLook{on, Color::White},
          .onHover = GuiLook{on + highlight, Color::White},
          .onActive = GuiLook{on - highlight, Color::White},
          .margin = gap};
}

}  // namespace

GuiSkin& GuiSkin::Current() { return Singleton<GuiSkin>::Instance(); }

GuiSkin::GuiSkin() {
  label = {.margin = gap, .padding = {0, 0, 3, 3}, .wordWrap = true};
  // Opaque as windows are: a box lies behind texts that must read over the game.
  box = {.normal = {Color{0.03F, 0.035F, 0.045F}},
         .outline = edge,
         .margin = gap,
         .padding = gap,
         .alignment = TextAnchor::UpperCenter};
  window = {.normal = {panel},
            .outline = edge,
            .padding = {8, 8, 30, 8},
            .fontStyle = FontStyle::Bold,
            .alignment = TextAnchor::MiddleCenter};

  button = Pressable(raised, accent);
  button.padding = {8, 8, 4, 4};
  button.alignment = TextAnchor::MiddleCenter;

  toggle = Pressable(well, accent);
  toggle.outline = edge + highlight;
  toggle.padding = {20, 0, 3, 3};
  toggle.checkBox = true;

  textArea = {
      .normal = {well}, .outline = edge, .margin = gap, .padding = {6, 6, 4, 4}, .wordWrap = true, .richText = false};
  // Copied only after textArea is complete, to take over its outline, padding and plain text.
  textField = textArea;
  textField.wordWrap = false;
  textField.alignment = TextAnchor::MiddleLeft;

  slider = {.normal = {well}, .outline = edge, .margin = {4, 4, 9, 9}, .fixedHeight = 12};
  // With one colour for off and on, only hovering and pressing change the fill.
  sliderThumb = Pressable(accent, accent);
  sliderThumb.fixedWidth = 12;
}

}  // namespace Vell
