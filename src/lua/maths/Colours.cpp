#include "engine/base/Color.h"
#include "engine/base/Gradient.h"
#include "lua/Register.h"
#include "lua/maths/ValueMembers.h"

namespace Qelua {
namespace {

using namespace Vell;

template <class T>
void DescribeChannels(TypeBuilder<T>& type) {
  type.Property("r", &T::r)
      .Property("g", &T::g)
      .Property("b", &T::b)
      .Property("a", &T::a)
      // The four channels as text, "RGBA(r, g, b, a)".
      .Method("ToString", [](T c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); });

  // A plain table that gives no alpha is opaque, as `New` is.
  const T opaque(0, 0, 0);
  Type::Of(typeid(T)).Description().defaultValue.assign(reinterpret_cast<const char*>(&opaque), sizeof opaque);
}

void DescribeColor(TypeBuilder<Color>& type) {
  DescribeChannels(type);
  DescribeArithmetic(type);
  type.Constructor<float, float, float, float>(0, 0, 0, 1)
      .Constant("Clear", Color::Clear)
      .Constant("Black", Color::Black)
      .Constant("White", Color::White)
      .Constant("Gray", Color::Gray)
      .Constant("Red", Color::Red)
      .Constant("Green", Color::Green)
      .Constant("Blue", Color::Blue)
      .Constant("Yellow", Color::Yellow)
      .Constant("Cyan", Color::Cyan)
      .Constant("Magenta", Color::Magenta)
      .Property("Grayscale", &Color::Grayscale)
      .Property("Linear", &Color::Linear)
      .Property("Gamma", &Color::Gamma)
      // `a * b` in Lua: the product, channel by channel, as a tint is applied.
      .Method("__mul", [](Color a, Color b) { return a * b; })
      .Method("WithAlpha", &Color::WithAlpha)
      .Method("ToHsv", &Color::ToHsv)
      .Method("ToHex", &Color::ToHex, true)
      // The colour in bytes: each channel times 255, rounded to the nearest byte and held to 0 to 255.
      .Method("ToColor32", [](Color color) { return Color32(color); })
      .Static("FromHsv", &Color::FromHsv)
      .Static("Parse", &Color::Parse);
}

void DescribeColor32(TypeBuilder<Color32>& type) {
  DescribeChannels(type);
  DescribeEquality(type);
  type.Constructor<uint8_t, uint8_t, uint8_t, uint8_t>(0, 0, 0, 255)
      // The colour in numbers from 0 to 1, each byte divided by 255.
      .Method("ToColor", [](Color32 color) -> Color { return color; })
      .Static("Lerp", &Color32::Lerp);
}

void DescribeColorKey(TypeBuilder<GradientColorKey>& type) {
  type.Property("color", &GradientColorKey::color)
      .Property("time", &GradientColorKey::time)
      .Constructor<Color, float>();
}

void DescribeAlphaKey(TypeBuilder<GradientAlphaKey>& type) {
  type.Property("alpha", &GradientAlphaKey::alpha)
      .Property("time", &GradientAlphaKey::time)
      .Constructor<float, float>();
}

void DescribeGradient(TypeBuilder<Gradient>& type) {
  type.Constructor<>()
      .Constructor<Color, Color>()
      .Property("ColorKeys", &Gradient::ColorKeys, &Gradient::SetColorKeys)
      .Property("AlphaKeys", &Gradient::AlphaKeys, &Gradient::SetAlphaKeys)
      .Property("Mode", &Gradient::Mode, &Gradient::SetMode)
      .Method("SetKeys", &Gradient::SetKeys)
      .Method("Evaluate", &Gradient::Evaluate);
  DescribeEquality(type);
}

}  // namespace

void RegisterColours() {
  RegisterType(DescribeColor);
  RegisterType(DescribeColor32);
  RegisterType(DescribeColorKey);
  RegisterType(DescribeAlphaKey);
  RegisterType(DescribeGradient);
  RegisterEnum<GradientMode>({{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
}

}  // namespace Qelua
