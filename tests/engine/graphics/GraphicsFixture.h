#pragma once

#include <epoxy/gl.h>

#include "engine/base/Error.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Testing {

/// A screen of 16 x 16 that shows clip space as it is. An OpenGL error fails the test.
class GraphicsFixture : public EngineTest {
 protected:
  GraphicsFixture() { Vell::Screen::SetResolution(16, 16, false); }

  void TearDown() override {
    if (Vell::Window::HasContext()) {
      EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
  }

  /// A draw of a quad that covers the screen at a depth from -1 (near) to 1 (far).
  static Vell::DrawCall Cover(const Vell::Ref<Vell::Material>& material, float depth = 0) {
    return {.mesh = Vell::PrimitiveMesh(Vell::Primitive::Quad).Get(),
            .material = material.Get(),
            .matrix = Vell::Matrix4x4::TRS({0, 0, depth}, Vell::Quaternion::Identity, {2, 2, 1})};
  }

  /// A material that draws a GLSL expression, after any other lines of a shader and any declarations.
  static Vell::Ref<Vell::Material> Drawing(const std::string& expression, const std::string& lines = "",
                                           const std::string& declarations = "") {
    return MaterialOf(lines + "\nfragment\n" + declarations + "\nvoid main() { fragColor = " + expression + "; }\nend");
  }

  static Vell::Color Middle() { return ScreenPixel(8, 8); }

  /// The middle of the screen after a draw onto black.
  static Vell::Color Drawn(const Vell::DrawCall& call) {
    Vell::Graphics::Clear(Vell::Color::Black, true);
    Vell::Graphics::Draw(call);
    return Middle();
  }
};

}  // namespace Testing
