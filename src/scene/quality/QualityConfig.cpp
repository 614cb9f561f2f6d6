/*
 * Keeps the current level, the loaded asset and the listeners in one shared state, so that a level
 * can be chosen and listened to before any asset is loaded. A change stores the level first, then
 * applies the asset's matching settings, then calls the listeners, which therefore find both up to
 * date. Loading an asset applies whatever level is current by then.
 */
#include "scene/quality/QualityConfig.h"

#include <algorithm>

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int levelAfterStop = 2;

struct QualityState : Singleton<QualityState> {
  Ref<QualityConfig> config;
  int level = 0;
  Event<> onQualityChanged;  ///< Told of each change of level, in the order of listening.
};

}  // namespace

QualityConfig* QualityConfig::Instance() { return QualityState::Instance().config.Get(); }

// The reference is emptied before the asset is destroyed, so `Instance` already gives null while
// that happens.
void QualityConfig::ClearInstance() { DestroyImmediate(std::exchange(QualityState::Instance().config, nullptr)); }

int QualityConfig::QualityLevel() { return QualityState::Instance().level; }

void QualityConfig::SetQualityLevel(int level) {
  // Stores the new level and compares the former one; setting the same level again neither
  // reapplies it nor calls anyone.
  if (std::exchange(QualityState::Instance().level, level) == level) return;
  ApplyCurrentLevel();
  // The try is inside the loop, so one listener that throws does not keep the later ones from
  // their call.
  QualityChanged().ForEach([](Action::Target& listener) {
    try {
      listener.Call();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): scripts leave listeners of closed views behind.
    }
  });
}

void QualityConfig::SetOverrideShadowQuality(int level, int shadowQuality) {
  const Level found = FindLevel(level);
  if (!found) return;
  found->SetOverrideShadows(shadowQuality);
  // Another level only remembers the override: with level 1 current, a change to level 2 shows
  // once level 2 becomes current.
  if (level == QualityLevel()) found->Active();
}

Event<>& QualityConfig::QualityChanged() { return QualityState::Instance().onQualityChanged; }

std::shared_ptr<QualityListener> QualityConfig::ListenQualityChanged(const Action& callback) {
  return std::make_shared<QualityListener>(QualityListener{QualityChanged().Add(callback)});
}

void QualityConfig::UnlistenQualtiy(QualityListener& entry) {
  // The flag is set by the same step that tests it, so a second call throws before it reaches the
  // listener.
  if (std::exchange(entry.removed, true)) throw Error("The quality listener was already removed");
  entry.listener.Remove();
}

void QualityConfig::OnGameStop() {
  QualityState::Instance().level = levelAfterStop;
  QualityChanged().Clear();
}

QualityConfig::Level QualityConfig::GetLevel(int index) const { return At(levels, index); }

QualityConfig::Level QualityConfig::GetLevel(const std::string& levelName) const {
  // Empty entries are skipped, and of several levels with the same name the first is taken.
  const auto found =
      std::ranges::find_if(levels, [&](const Level& level) { return level && level->Name() == levelName; });
  return found == levels.end() ? nullptr : *found;
}

void QualityConfig::OnEnable() {
  // An asset enabled later takes the place of an earlier one.
  QualityState::Instance().config = this;
  ApplyCurrentLevel();
}

QualityConfig::Level QualityConfig::FindLevel(int index) {
  const QualityConfig* config = Instance();
  // Out of range gives null here, where `GetLevel` throws, because the current level may be any
  // number; callers test the result.
  return config && index >= 0 && index < config->GetLevelCount() ? config->levels[index] : nullptr;
}

void QualityConfig::ApplyCurrentLevel() {
  if (const Level level = FindLevel(QualityLevel())) level->Active();
}

void QualityConfig::Describe(TypeBuilder<QualityConfig>& type) {
  type.Field("levels", &QualityConfig::levels)
      .StaticProperty("Instance", &QualityConfig::Instance)
      .StaticProperty("QualityLevel", &QualityConfig::QualityLevel, &QualityConfig::SetQualityLevel)
      .Static("ClearInstance", &QualityConfig::ClearInstance)
      .Static("GetMaxQualityLevel", &QualityConfig::GetMaxQualityLevel)
      .Static("SetOverrideShadowQuality", &QualityConfig::SetOverrideShadowQuality)
      .Static("ListenQualityChanged", &QualityConfig::ListenQualityChanged)
      .Static("UnlistenQualtiy", &QualityConfig::UnlistenQualtiy)
      .Static("OnGameStop", &QualityConfig::OnGameStop)
      .Method("GetLevelCount", &QualityConfig::GetLevelCount)
      .Method("GetLevel", [](const QualityConfig& self, int index) { return self.GetLevel(index); })
      .Method("GetLevel", [](const QualityConfig& self, const std::string& text) { return self.GetLevel(text); });
}

}  // namespace Halcyra
