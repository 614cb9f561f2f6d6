/*
 * Counts frames and scaled time on each update, and once the measuring period is exceeded turns
 * them into one line of frame rate and memory figures. The gate is checked first, so a hidden
 * overlay measures nothing and has its text emptied. Between two periods the text is left alone,
 * so after reopening it stays empty until a period completes.
 */
#include "devtools/overlays/ShowFPS.h"

#include <cmath>

#include "core/startup/GameRoot.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "lua/ScriptError.h"

namespace Halcyra {

using namespace Vell;

namespace {

// One flag for the whole process, not one per component, so a script's call counts for overlays
// created later too.
struct FpsSwitch : Singleton<FpsSwitch> {
  bool swich = false;
};

constexpr int64_t BytesPerMebibyte = 1048576;
constexpr double KilobytesPerMebibyte = 1024;

// Integer division drops the fraction: 1572864 bytes give 1.
int64_t Mebibytes(int64_t bytes) { return bytes / BytesPerMebibyte; }

/// The scripts' Lua memory in whole MiB; 0 without a game root, as in test scenes and during a restart.
int64_t LuaMebibytes() {
  const GameRoot* root = GameRoot::Instance();
  if (!root) return 0;
  try {
    // Lua's "count" is in kilobytes with a fraction, so 2560.5 becomes 2.
    return Math::ToInt<int64_t>(std::trunc(root->Collectgarbage("count") / KilobytesPerMebibyte));
  } catch (const Qelua::ScriptError& error) {
    Log::Error(error.what());
    return 0;
  }
}

}  // namespace

void ShowFPS::SetSwich(const std::string& on) {
  Log::Info(on);
  FpsSwitch::Instance().swich = on == "true";
}

bool ShowFPS::Swich() { return FpsSwitch::Instance().swich; }

void ShowFPS::OnStart() { timePassed = 0; }

void ShowFPS::OnUpdate() {
  const RuntimeGUIMgr* manager = RuntimeGUIMgr::Existing();
  const bool gateOpen = manager && manager->IsGUIOpening();
  // Returning here keeps the count and time of the running period, which goes on when the overlay
  // shows again.
  if (!gateOpen && !Application::IsDevelopmentBuild() && !Swich()) {
    Show({});
    return;
  }
  ++m_FrameCount;
  timePassed += Time::DeltaTime();
  // The period must be exceeded, not just reached: with a delta of 1 and frames of 0.25 seconds,
  // the fifth frame ends it at 1.25, giving 5 / 1.25 = 4. For a delta of zero or more this also
  // keeps the divisor below above zero.
  if (timePassed <= fpsMeasuringDelta) return;
  m_FPS = std::floor(static_cast<float>(m_FrameCount) / timePassed);
  m_FrameCount = 0;
  timePassed = 0;
  s = Format(format, m_FPS, Mebibytes(Application::ResidentMemory()), Mebibytes(Application::AllocatedMemory()),
             Mebibytes(Application::AllocatedMemory()), Mebibytes(Application::ReservedMemory()), LuaMebibytes(),
             "无法获取");
  Show(s);
}

void ShowFPS::Show(const std::string& line) const {
  // The comparison spares the UI text a write when the line is unchanged, as on each update while
  // hidden.
  if (text && text->GetText() != line) text->SetText(line);
}

void ShowFPS::Describe(TypeBuilder<ShowFPS>& type) {
  type.Field("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta)
      .Field("text", &ShowFPS::text)
      .Static("SetSwich", &ShowFPS::SetSwich)
      .StaticProperty("swich", &ShowFPS::Swich)
      .Property("fpsMeasuringDelta", &ShowFPS::FpsMeasuringDelta, &ShowFPS::SetFpsMeasuringDelta)
      .Property("text", &ShowFPS::GetText, &ShowFPS::SetText);
}

}  // namespace Halcyra
