/*
 * Turns one render-state line into numbers in a `PassState`. `ParseStateLine` looks the directive
 * up in a table of single-value settings, or hands the line to the code for blending, offset,
 * colour mask or stencil. These take words from the left and store through `Set`, mostly by way of
 * `ParseValue`. A bad or absent value surfaces as an error thrown by `Words`.
 */
#include "engine/graphics/shader/StateParser.h"

#include "engine/graphics/RenderState.h"
#include "engine/graphics/shader/PassState.h"
#include "engine/graphics/shader/Words.h"

namespace Vell {
namespace {

using Names = std::span<const std::string_view>;
using enum StateSlot;

// Each list is in the order of its enumeration.
constexpr std::string_view factors[] = {"Zero",
                                        "One",
                                        "DstColor",
                                        "SrcColor",
                                        "OneMinusDstColor",
                                        "SrcAlpha",
                                        "OneMinusSrcColor",
                                        "DstAlpha",
                                        "OneMinusDstAlpha",
                                        "SrcAlphaSaturate",
                                        "OneMinusSrcAlpha"};
constexpr std::string_view blendOperations[] = {"Add", "Subtract", "ReverseSubtract", "Min", "Max"};
constexpr std::string_view comparisons[] = {"Off",     "Never",    "Less",         "Equal", "LessEqual",
                                            "Greater", "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view cullModes[] = {"Off", "Front", "Back"};
constexpr std::string_view switches[] = {"Off", "On"};
constexpr std::string_view stencilOperations[] = {"Keep",      "Zero",   "Replace",       "Increment",
                                                  "Decrement", "Invert", "IncrementWrap", "DecrementWrap"};

// Ties a word to the slot that it fills. With empty `names` the value must be a number or a
// property.
struct Setting {
  std::string_view word;
  StateSlot slot;
  Names names;
};

constexpr Setting plainSettings[] = {
    {"blendop", StateSlot::BlendOperation, blendOperations},
    {"cull", Cull, cullModes},
    {"zwrite", DepthWrite, switches},
    {"ztest", DepthTest, comparisons},
};

constexpr Setting stencilSettings[] = {
    {"ref", StencilReference, {}},
    {"compare", StencilTest, comparisons},
    {"pass", StencilPass, stencilOperations},
    {"fail", StencilFail, stencilOperations},
    {"zfail", StencilDepthFail, stencilOperations},
    {"read", StencilReadMask, {}},
    {"write", StencilWriteMask, {}},
};

// Writes both halves, so that a later constant also clears a property set earlier for the slot.
void Set(PassState& state, StateSlot slot, float constant, PropertyId property = {}) {
  state.constants[slot] = constant;
  state.properties[static_cast<size_t>(slot)] = property;
}

/// A value is a property in brackets, a number or one of the names.
void ParseValue(Words& words, PassState& state, StateSlot slot, Names names = {}) {
  const std::string_view word = words.Peek();
  if (word.starts_with('[') && word.ends_with(']')) {
    // `[_Cull]` names the property `_Cull`; the slot's constant becomes its default.
    Set(state, slot, StateValues()[slot], words.Take().substr(1, word.size() - 2));
  } else if (names.empty() || Words::ToNumber(word)) {
    // A number is taken even where names exist: `ztest 4` equals `ztest LessEqual`, whose position
    // in the list is 4.
    Set(state, slot, words.TakeNumber());
  } else {
    Set(state, slot, static_cast<float>(words.TakeChoice(names)));
  }
}

void ParseBlend(Words& words, PassState& state) {
  if (words.Skip("off")) {
    words.ExpectEnd();
    // The caller's words are replaced too, so it finds the line used up once both factors are
    // read.
    words = Words("One Zero");
  }
  Words colorFactors = words;  // Read again for alpha, unless that has its own.
  ParseValue(words, state, SourceBlend, factors);
  ParseValue(words, state, DestinationBlend, factors);
  // After `SrcAlpha OneMinusSrcAlpha` the line is at its end, so the copy supplies 5 and 10 once
  // more for alpha. A third factor makes a fourth necessary, or `ParseValue` throws.
  Words& alphaFactors = words.AtEnd() ? colorFactors : words;
  ParseValue(alphaFactors, state, SourceAlphaBlend, factors);
  ParseValue(alphaFactors, state, DestinationAlphaBlend, factors);
}

void ParseColorMask(Words& words, PassState& state) {
  constexpr std::string_view channels = "ABGR";  // From the lowest bit.
  // Anything but these capital letters, such as a number or a property, is read as a plain value.
  if (words.Peek().find_first_not_of(channels) != std::string_view::npos) {
    return ParseValue(words, state, StateSlot::ColorMask);
  }
  int mask = 0;
  // `RGB` sets bits 3, 2 and 1, which makes 14; a repeated letter changes nothing.
  for (const char channel : words.Take()) mask |= 1 << channels.find(channel);
  Set(state, StateSlot::ColorMask, static_cast<float>(mask));
}

bool ParseStencilSetting(Words& words, PassState& state) {
  for (const Setting& setting : stencilSettings) {
    if (!words.Skip(setting.word)) continue;
    ParseValue(words, state, setting.slot, setting.names);
    return true;
  }
  // Ends the loop in `ParseStateLine`; an unknown word has not been taken.
  return false;
}

}  // namespace

bool ParseStateLine(std::string_view directive, Words& words, PassState& state) {
  for (const Setting& setting : plainSettings) {
    // Compared exactly, so the directive has to arrive in lower case.
    if (directive != setting.word) continue;
    ParseValue(words, state, setting.slot, setting.names);
    return true;
  }
  if (directive == "blend") {
    ParseBlend(words, state);
  } else if (directive == "offset") {
    ParseValue(words, state, OffsetFactor);
    ParseValue(words, state, OffsetUnits);
  } else if (directive == "colormask") {
    ParseColorMask(words, state);
  } else if (directive == "stencil") {
    while (ParseStencilSetting(words, state)) continue;
  } else {
    // Neither `words` nor `state` has been touched here.
    return false;
  }
  return true;
}

}  // namespace Vell
