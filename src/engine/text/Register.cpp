/*
 * Makes the text types known to the rest of the engine: it registers the text enums by name, the
 * Font type, and an importer that turns font files into Font objects. RegisterText is the entry
 * point for all of it.
 */
#include "engine/Register.h"

#include "engine/bundles/Importer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace Vell {
namespace {

// Bytes that are no scalable font make FromBytes throw, and the error passes through here.
Ref<Font> ImportFont(Import& import) { return Font::FromBytes(import.Bytes()); }

}  // namespace

void RegisterText() {
  RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                           {"Bold", FontStyle::Bold},
                           {"Italic", FontStyle::Italic},
                           {"BoldAndItalic", FontStyle::BoldAndItalic}});
  RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                            {"UpperCenter", TextAnchor::UpperCenter},
                            {"UpperRight", TextAnchor::UpperRight},
                            {"MiddleLeft", TextAnchor::MiddleLeft},
                            {"MiddleCenter", TextAnchor::MiddleCenter},
                            {"MiddleRight", TextAnchor::MiddleRight},
                            {"LowerLeft", TextAnchor::LowerLeft},
                            {"LowerCenter", TextAnchor::LowerCenter},
                            {"LowerRight", TextAnchor::LowerRight}});
  RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  RegisterEnum<VerticalWrapMode>({{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  RegisterType<Font>();
  // For a ".ttc" collection, FromBytes opens face 0, so the other faces in the file are not used.
  RegisterImporter<&ImportFont>({".ttf", ".otf", ".ttc"});
}

}  // namespace Vell
