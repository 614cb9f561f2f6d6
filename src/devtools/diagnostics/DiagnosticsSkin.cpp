/*
 * Builds the bench's styles once, from the skin that is current when the first one is asked for,
 * and hands out references to them. Small helpers copy a skin style and swap its looks for flat
 * grey backgrounds, and the Styles constructor combines them and then adjusts sizes, margins and
 * alignment. Each accessor reaches the same Styles object through Made, so a later change of the
 * current skin doesn't alter styles already made, while a change made through an accessor is seen
 * by all users of that style.
 */
#include "devtools/diagnostics/DiagnosticsSkin.h"

#include "core/graphics/TextureMaker.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Texture2D.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// A background of a grey level, with the text grey that goes with it; a negative text grey keeps the copied one.
GuiLook Look(float background, float text, Color keptText) {
  // A negative level serves as the mark for "keep", since a grey runs from 0 to 1; a text grey of
  // 0 therefore still means black.
  return {.textColor = text < 0 ? keptText : Color(text, text, text, 1), .background = TextureMaker::Gray(background)};
}

/// The greys of a pressable style, off and on: normal, hover and active, each a background and a text grey.
struct Greys {
  float normal, hover, active, text;
};

// Replaces all six looks of a copied style, so none of the skin's own backgrounds shows through in
// one state. A single text grey serves the three states of a side, and where it is negative they
// all take the copied normal look's text colour, even for hover and active.
GuiStyle Pressable(const GuiStyle& copied, Greys off, std::optional<Greys> on = {}) {
  GuiStyle style = copied;
  const Color kept = copied.normal.textColor;
  style.normal = Look(off.normal, off.text, kept);
  style.hover = Look(off.hover, off.text, kept);
  style.active = Look(off.active, off.text, kept);
  if (on) {
    style.onNormal = Look(on->normal, on->text, kept);
    style.onHover = Look(on->hover, on->text, kept);
    style.onActive = Look(on->active, on->text, kept);
  } else {
    // Clears the on looks that came with the copy, so a plain button doesn't carry over the
    // skin's.
    style.onNormal = style.onHover = style.onActive = std::nullopt;
  }
  return style;
}

/// An image-only strip: no text, no room round it but the given margin.
GuiStyle Strip(float background, float sideMargin) {
  // Starts from the label style and clears its padding, so that the drawn size isn't widened by
  // room meant for text.
  GuiStyle style = GuiSkin::Current().label;
  style.normal = Look(background, -1, style.normal.textColor);
  style.margin = {sideMargin, sideMargin, 0, 0};
  style.padding = {};
  style.wordWrap = false;
  return style;
}

GuiStyle LabelOf(int fontSize, FontStyle fontStyle = FontStyle::Normal) {
  GuiStyle style = GuiSkin::Current().label;
  style.fontSize = fontSize;
  style.fontStyle = fontStyle;
  return style;
}

GuiStyle Line(float background) {
  // Starts from a default style, unlike the other helpers, so nothing of the skin's label or box
  // gets into a log row.
  GuiStyle style;
  style.normal = Look(background, -1, style.normal.textColor);
  return style;
}

struct Styles {
  // Reads the current skin throughout, so the first request for a style has to come when the
  // wanted skin is in place.
  Styles() {
    const GuiSkin& skin = GuiSkin::Current();
    benchPanel = skin.window;
    benchPanel.padding = {};
    benchPanel.normal = Look(0.114F, -1, skin.window.normal.textColor);

    benchTitle = skin.box;
    // Only the named sides change here; the others keep the skin's values.
    benchTitle.margin.bottom = 10;
    benchTitle.padding.top = benchTitle.padding.bottom = 5;
    benchTitle.normal = Look(0.215F, -1, skin.box.normal.textColor);

    benchTitleLabel = LabelOf(16, FontStyle::Bold);
    benchTitleLabel.alignment = TextAnchor::MiddleCenter;
    benchTitleLabel.margin = {};
    benchTitleLabel.padding.top = 2;

    // The selected tab has the same background for normal, hover and active, so it doesn't react
    // to the pointer, while the others lighten from 0.27 to 0.35 and 0.55.
    benchTabbar = Pressable(skin.button, {0.27F, 0.35F, 0.55F, 0.6F}, Greys{0.44F, 0.44F, 0.44F, 0.95F});
    benchContent = skin.box;
    benchButton = Pressable(skin.button, {0.27F, 0.35F, 0.55F, 0.95F});
    // Off, light text (0.6) lies on dark greys; on, the pair is reversed, with darker text (0.45)
    // on backgrounds of 0.8 and up.
    benchToggle = Pressable(skin.button, {0.27F, 0.35F, 0.55F, 0.6F}, Greys{0.8F, 0.9F, 1, 0.45F});

    benchSlider = skin.slider;
    benchSlider.normal = Look(0.33F, -1, skin.slider.normal.textColor);
    benchSliderThumb = Pressable(skin.sliderThumb, {0.77F, 0.87F, 0.97F, -1});

    closeButton = Pressable(skin.button, {0.27F, 0.35F, 0.55F, 0.95F});
    // A fixed square, whatever size the skin gives its buttons.
    closeButton.fixedWidth = closeButton.fixedHeight = 22;

    anchorToolbar = Pressable(skin.button, {0.15F, 0.25F, 0.35F, -1}, Greys{0.4F, 0.5F, 0.6F, -1});
    // Narrows the sides alone; top and bottom are taken from the skin's button so that rows keep
    // their usual spacing.
    anchorToolbar.margin = {5, 5, skin.button.margin.top, skin.button.margin.bottom};
    anchorToolbar.padding = {};
    anchorToolbar.fixedWidth = anchorToolbar.fixedHeight = 16;

    chartPillar = Strip(1, 2);
    // The track has side margins of 2 and the fill below has none, so their margins differ if one
    // is swapped for the other.
    progressBackground = Strip(0.25F, 2);
    progress = Strip(0.5F, 0);

    memoryTitleLabel = LabelOf(16, FontStyle::Bold);
    memoryTotalLabel = LabelOf(12);
    memoryTotalLabel.alignment = TextAnchor::MiddleRight;
    memoryUsedLabel = LabelOf(12);
    // The figures keep to one line, even when the used share leaves them little room.
    memoryTotalLabel.wordWrap = memoryUsedLabel.wordWrap = false;
    // The used figure starts where the bar's fill ends. At a share of 0.95 that leaves 10 of 200
    // pixels, and overflow lets the text run on past the edge rather than be cut off.
    memoryUsedLabel.clipping = TextClipping::Overflow;

    logIcon = skin.label;
    logIcon.contentOffset = {2, 2};
    logIcon.fixedWidth = logIcon.fixedHeight = 16;
    logIcon.padding = {};
    // The two greys differ so that neighbouring log rows can be told apart; the log picks one by
    // the row's index.
    logItemEvenLine = Line(0.2F);
    logItemOddLine = Line(0.1F);
  }

  GuiStyle benchPanel, benchTitle, benchTitleLabel, benchTabbar, benchContent, benchButton, benchToggle, benchSlider,
      benchSliderThumb, closeButton, anchorToolbar, chartPillar, progressBackground, progress, memoryTitleLabel,
      memoryTotalLabel, memoryUsedLabel, logIcon, logItemEvenLine, logItemOddLine;
};

// The one way to the styles: the first call constructs them, and later calls return the same
// object.
Styles& Made() { return Singleton<Styles>::Instance(); }

}  // namespace

// These accessors return references into the shared object, so assigning to one restyles each
// later draw that uses it.
GuiStyle& DiagnosticsSkin::BenchPanel() { return Made().benchPanel; }
GuiStyle& DiagnosticsSkin::BenchTitle() { return Made().benchTitle; }
GuiStyle& DiagnosticsSkin::BenchTitleLabel() { return Made().benchTitleLabel; }
GuiStyle& DiagnosticsSkin::BenchTabbar() { return Made().benchTabbar; }
GuiStyle& DiagnosticsSkin::BenchContent() { return Made().benchContent; }
GuiStyle& DiagnosticsSkin::BenchButton() { return Made().benchButton; }
GuiStyle& DiagnosticsSkin::BenchToggle() { return Made().benchToggle; }
GuiStyle& DiagnosticsSkin::BenchSlider() { return Made().benchSlider; }
GuiStyle& DiagnosticsSkin::BenchSliderThumb() { return Made().benchSliderThumb; }
GuiStyle& DiagnosticsSkin::CloseButton() { return Made().closeButton; }
GuiStyle& DiagnosticsSkin::AnchorToolbar() { return Made().anchorToolbar; }
GuiStyle& DiagnosticsSkin::ChartPillar() { return Made().chartPillar; }
GuiStyle& DiagnosticsSkin::ProgressBackground() { return Made().progressBackground; }
GuiStyle& DiagnosticsSkin::Progress() { return Made().progress; }
GuiStyle& DiagnosticsSkin::MemoryTitleLabel() { return Made().memoryTitleLabel; }
GuiStyle& DiagnosticsSkin::MemoryTotalLabel() { return Made().memoryTotalLabel; }
GuiStyle& DiagnosticsSkin::MemoryUsedLabel() { return Made().memoryUsedLabel; }
GuiStyle& DiagnosticsSkin::LogIcon() { return Made().logIcon; }
GuiStyle& DiagnosticsSkin::LogItemEvenLine() { return Made().logItemEvenLine; }
GuiStyle& DiagnosticsSkin::LogItemOddLine() { return Made().logItemOddLine; }

}  // namespace Halcyra
