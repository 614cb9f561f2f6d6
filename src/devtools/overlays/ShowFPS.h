#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace Vell::UI {
class Text;
}

namespace Halcyra {

/// A developer text that shows, once per measuring period, the frame rate, the engine's and the allocator's memory in
/// whole MiB, and the Lua memory. It shows while the developer gate is open, in a development build, or once the
/// scripts have called `SetSwich("true")`; otherwise it keeps its text empty.
class ShowFPS final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ShowFPS>& type);

  static constexpr std::string_view format =
      "fps:{0} AllReserved:{1} Allocated: {2} Heap:{3} HeapReserved:{4} lua:{5} dc:{6}";

  /// Writes the value to the log; only "true" switches the overlay on.
  static void SetSwich(const std::string& on);
  /// Whether the scripts have switched the overlay on with `SetSwich("true")`.
  static bool Swich();

  float FpsMeasuringDelta() const { return fpsMeasuringDelta; }
  void SetFpsMeasuringDelta(float value) { fpsMeasuringDelta = value; }
  const Vell::Ref<Vell::UI::Text>& GetText() const { return text; }
  void SetText(const Vell::Ref<Vell::UI::Text>& value) { text = value; }
  /// The last line shown.
  const std::string& Line() const { return s; }
  float Fps() const { return m_FPS; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Show(const std::string& line) const;

  float fpsMeasuringDelta = 1;     ///< Seconds of one measuring period.
  Vell::Ref<Vell::UI::Text> text;  ///< The UI text that shows the line; none shows nothing.
  float timePassed = 0;            ///< Scaled seconds of the running period.
  int m_FrameCount = 0;
  float m_FPS = 0;
  std::string s;
};

}  // namespace Halcyra
