/*
 * Holds the names of the texture formats as constant tables in which a name's position stands for
 * its enumeration value, so a change to either side needs the same change on the other. Leaving
 * out a comma joins two names into one and shifts those after it.
 */
#pragma once

#include <array>

namespace Vell {

// Each list is in the order of its enumeration in TextureFormat.h.
inline constexpr std::array textureFormatNames{
    "Alpha8",     "R8",         "RGB24",       "RGBA32",       "ARGB32",   "BGRA32",           "RGB565",
    "RGBA4444",   "ARGB4444",   "RHalf",       "RGBAHalf",     "RFloat",   "RGBAFloat",        "DXT1",
    "DXT5",       "BC6H",       "BC7",         "DXT5Repacked", "ETC_RGB4", "ETC_RGB4Repacked", "ETC2_RGB",
    "ETC2_RGBA1", "ETC2_RGBA8", "PVRTC_RGBA2", "PVRTC_RGBA4",  "ASTC_4x4", "ASTC_5x5",         "ASTC_6x6",
    "ASTC_8x8",   "ASTC_10x10", "ASTC_12x12"};
// Counting starts at 0, so "Depth" is 1 and "Shadowmap" is 3.
inline constexpr std::array renderTextureFormatNames{"ARGB32",      "Depth",  "ARGBHalf",  "Shadowmap", "RGB565",
                                                     "ARGB2101010", "ARGB64", "ARGBFloat", "ARGBInt",   "RGHalf",
                                                     "RFloat",      "RHalf",  "R8",        "Default",   "DefaultHDR"};

}  // namespace Vell
