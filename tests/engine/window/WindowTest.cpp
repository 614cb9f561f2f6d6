/*
 * Runs the engine's window against a real X server that draws into a file, so that a test can read
 * back the pixels a user would see. VirtualDisplay starts Xvfb and points SDL at it, which has to
 * happen before Window::Open. The window test then steps frames and polls the file until the
 * expected colour turns up. The other tests cover a screen with no window and a start without
 * OpenGL.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/application/Application.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Testing {
namespace {

using namespace Vell;
using WindowTest = EngineTest;

/// A display of 200 x 100 whose pixels lie in a file. While it lasts, it is this process's display.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw Error("There is no pipe to be had");
    std::vector<std::string> words{"Xvfb",     "-displayfd", std::to_string(ends[1]),
                                   "-screen",  "0",          "200x100x24",
                                   "-noreset", "-fbdir",     folder.Path()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // The list has to end in a null pointer. Its pointers lead into words, which must not change
    // before the call.
    arguments.push_back(nullptr);
    if (posix_spawnp(&server, "Xvfb", nullptr, nullptr, arguments.data(), environ) != 0) throw Error("Xvfb is missing");
    // With this copy of the write end shut, a server that dies early ends the read below instead
    // of leaving it waiting for ever.
    close(ends[1]);
    std::string name = ":";
    // Xvfb writes its display number and a newline once it is ready, so this also waits for the
    // server: "7\n" gives ":7".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  ~VirtualDisplay() {
    kill(server, SIGTERM);
    // The server must be gone before folder, which holds its pixels, is destroyed after this body.
    waitpid(server, nullptr, 0);
  }

  /// From the top left. The file ends in the rows of pixels, each blue first.
  Color Pixel(int x, int y) const {
    const std::string file = Files::Read(folder.Path("Xvfb_screen0"));
    // Counted back from the end, so the header's size does not matter: pixel (0, 0) lies 80000
    // bytes before it, (199, 99) only 4.
    const char* pixel = &file[file.size() - 4 * (200 * (100 - y) - x)];
    return Color32(pixel[2], pixel[1], pixel[0]);
  }

 private:
  TempFolder folder;
  pid_t server = 0;
};

void PushWindowEvent(SDL_WindowEventID kind) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
  SDL_PushEvent(&event);
}

TEST_F(WindowTest, TheScreenHasASizeWithoutAWindow) {
  Screen::SetResolution(300, 200, true);
  EXPECT_EQ(Screen::CurrentResolution().width, 300);
  EXPECT_TRUE(Screen::FullScreen());
  EXPECT_EQ(Window::ToScreen({10, 20}), Vector2(10, 180));
  EXPECT_THROW(Screen::SetResolution(0, 200, false), Error);
  EXPECT_EQ(Screen::Width(), 300);
}

TEST(WindowDeathTest, WithoutOpenGlTheErrorSaysWhatToInstall) {
  const auto start = [] {
    // EXPECT_EXIT runs this in a child process, so the broken driver paths do not reach the other
    // tests.
    setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so", 1);
    setenv("SDL_VIDEO_GL_DRIVER", "/nowhere/libGLES.so", 1);
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere/vendor.json", 1);
    try {
      Window::RequireContext();
    } catch (const Error& error) {
      std::fputs(error.what(), stderr);
      _exit(1);
    }
  };
  EXPECT_EXIT(start(), testing::ExitedWithCode(1), "OpenGL ES 3 is not available.*libgl1-mesa-dri");
}

TEST_F(WindowTest, AWindowShowsThePictureFollowsItsSizeAndReportsFocusAndClosing) {
  static const VirtualDisplay display;  // It has to last as long as the context: to the end of the process.
  Window::Open({"Test", 200, 100});
  const Ref<Texture2D> picture = QuartersTexture();
  const Subscription draw = Engine::Phase(FramePhase::Cameras).Add([&] { Graphics::Blit(picture, nullptr); });
  const auto shows = [&](int x, int y, Color color) { return StepUntil([&] { return display.Pixel(x, y) == color; }); };
  EXPECT_TRUE(shows(10, 10, Color::Blue));
  EXPECT_TRUE(shows(190, 90, Color::Green));

  // A picture of other proportions is centred, and the pointer is mapped onto it.
  Screen::SetPictureSize(50, 50);
  EXPECT_TRUE(shows(10, 10, Color::Black));
  EXPECT_TRUE(shows(60, 10, Color::Blue));
  // The 50 x 50 picture covers 100 x 100 pixels from x = 50, so x is (60 - 50) / 2 = 5 and y,
  // counted from the bottom, is 50 - 10 / 2 = 45.
  EXPECT_EQ(Window::ToScreen({60, 10}), Vector2(5, 45));

  SDL_SetWindowSize(Window::Native(), 120, 80);
  Step();
  EXPECT_EQ(Screen::Width(), 120);

  int events = 0;
  const Subscription count = Window::EventReceived().Add([&](const SDL_Event&) { ++events; });
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Step();
  EXPECT_FALSE(Application::HasFocus());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  Step();
  EXPECT_TRUE(Application::HasFocus());
  EXPECT_TRUE(Application::IsQuitRequested());
  // At least three, as the window may report events of its own beside the pushed ones.
  EXPECT_GE(events, 3);
}

}  // namespace
}  // namespace Testing
