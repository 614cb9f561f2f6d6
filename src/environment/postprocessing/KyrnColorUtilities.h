#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"

namespace Halcyra {

/// The conversions that colour grading hands its shader: white balance, and lift, gamma and gain from colour wheels,
/// whose x, y and z are a colour and w an offset.
namespace KyrnColorUtilities {

/// The y of the daylight locus at x, in CIE 1931 chromaticity.
float StandardIlluminantY(float x);

/// A chromaticity (with luminance 1) as cone responses, through the CAT02 matrix.
Vell::Vector3 CIExyToLMS(float x, float y);

/// The factors in LMS space that move the white point; (1, 1, 1) for a temperature and tint of 0.
/// Both run from -100 to 100, and a cooler temperature moves the white point twice as fast per unit as a warmer one.
Vell::Vector3 ComputeColorBalance(float temperature, float tint);

/// The colour around its own luminance, plus the offset.
Vell::Vector3 ColorToLift(const Vell::Vector4& color);
/// 1 over the gain that `ColorToGain` would give, never above 1000.
Vell::Vector3 ColorToInverseGamma(const Vell::Vector4& color);
/// The colour around its own luminance, plus the offset and 1.
Vell::Vector3 ColorToGain(const Vell::Vector4& color);

/// Alpha, red, green and blue, 8 bits each from the top; each channel times 255 and truncated.
uint32_t ToHex(const Vell::Color& color);
Vell::Color ToRGBA(uint32_t hex);

}  // namespace KyrnColorUtilities

}  // namespace Halcyra
