/*
 * Draws the window that sends GM commands to the game and, on one special input, unpacks cached
 * Lua bundles to loose files. Buttons either fill the shared field `gmContent` or hand commands to
 * `Execute`, which passes them to the game root. The buttons come from a Lua module when it can be
 * read and the toggle is on, otherwise from the built-in table. Unpacking reads a digest list,
 * checks each listed bundle against it and writes the bundle's text assets below the persistent
 * "Lua" folder.
 */
#include "devtools/windows/RuntimeGmView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "core/startup/GameRoot.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/TextAsset.h"
#include "engine/gui/GuiLayout.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float RowHeight = 40;
constexpr int ButtonsPerRow = 4;
// Together with `ButtonsPerRow` this caps the list from the Lua module at 400 buttons; entries
// beyond that are not drawn.
constexpr int MostRows = 100;

/// What a built-in button does with its commands.
enum class Action {
  Field,     ///< Puts the first command into the field.
  Run,       ///< Runs every command in order.
  RunClose,  ///< Runs every command, then closes the window.
};

// `commands` must not be empty, because a `Field` button takes its front element unchecked.
struct Preset {
  std::string_view label;
  std::vector<std::string_view> commands;
  Action action;
};

const std::array<std::vector<Preset>, 5>& Presets() {
  // Built at the first call and kept, so the window does not rebuild the table in each pass. The
  // views point at string literals, which live as long as the program.
  static const std::array<std::vector<Preset>, 5> rows = {
      std::vector<Preset>{{"Gmlist", {"/cmd gmlist 4"}, Action::Field},
                          {"GmAdditem", {"/gm additem:101 1 0"}, Action::Field},
                          {"GmActiveNextState", {"/gm activitynextstate:5"}, Action::Field},
                          {"GM获得", {"/cmd quickitem"}, Action::RunClose}},
      std::vector<Preset>{{"GM 面板", {"/cmd gmview"}, Action::RunClose},
                          {"清空货币", {"/gm decmoney:999999999999"}, Action::Run},
                          {"设置VIP", {"/gm setvip:12"}, Action::Field},
                          {"充值", {"/gm addchongzhi:9999999999"}, Action::Field},
                          {"清空背包", {"/gm clearbag:"}, Action::RunClose},
                          {"增加攻击力", {"/gm changegongji:9999999999"}, Action::Field}},
      std::vector<Preset>{{"召怪", {"/gm addmonster:2 1"}, Action::Field},
                          {"干掉怪物(全图)", {"/gm killallfbmonster:"}, Action::Run},
                          {"杀附近的1只怪", {"/gm killnearmonsters:1"}, Action::RunClose},
                          {"恢复血量", {"/gm recover:"}, Action::RunClose},
                          {"转职", {"/gm zhuanzhi:"}, Action::Field}},
      std::vector<Preset>{{"加等级", {"/gm setrolelevel:300"}, Action::Field},
                          {"resetdaycount", {"/gm resetdaycount:"}, Action::RunClose},
                          {"addday", {"/gm addday:"}, Action::RunClose},
                          {"服务器热更新", {"/gm hotupdate:"}, Action::Field}},
      std::vector<Preset>{
          {"一键获取本职业15阶装备", {"/cmd fifteenthqeuip"}, Action::Field},
          {"跳任务", {"/gm jumptotrunk:1880"}, Action::Field},
          {"添加6件神兽装备",
           {"/gm additem:22544 1 0", "/gm additem:22550 1 0", "/gm additem:22556 1 0", "/gm additem:22562 1 0",
            "/gm additem:22568 1 0", "/gm additem:23626 1 0"},
           Action::Run},
          {"重置天神CD", {"/gm setValue:7 1 1"}, Action::RunClose},
          {"一键快速跑新手", {"/gm changespeed:2500", "/gm changegongji:9999999999"}, Action::RunClose}},
  };
  return rows;
}

/// A list line's name and digest, or why the line is refused. A trailing carriage return is dropped first.
struct ListLine {
  std::string name;
  std::string digest;
  std::string refusal;  ///< Empty when the line is sound.
};

// Accepts both letter cases. The cast is needed because `isxdigit` is undefined for negative
// values, which a plain `char` can hold.
bool IsDigest(std::string_view text) {
  return text.size() == 32 &&
         std::ranges::all_of(text, [](char each) { return std::isxdigit(static_cast<unsigned char>(each)); });
}

// Tells two kinds of unusable line apart: one that is not a "lua/" name and a digest gives nothing
// and is passed over silently, while one of that form with a bad name or digest comes back with a
// refusal for the log.
std::optional<ListLine> ParseListLine(std::string_view line) {
  // The list is split at line feeds alone, so a line ending in CR LF still carries its carriage
  // return; left there, it would make the digest 33 characters long and get the line refused.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string> parts = Strings::Split(line, ' ');
  if (parts.size() != 2 || !parts[0].starts_with("lua/")) return std::nullopt;
  ListLine parsed{parts[0], parts[1], {}};
  if (!Files::IsSafeRelativePath(parsed.name)) {
    parsed.refusal = "its name leaves the cache folder";
  } else if (!IsDigest(parsed.digest)) {
    parsed.refusal = "its digest is not 32 hexadecimal digits";
  }
  return parsed;
}

/// The path below the target folder that an asset unpacks to, or nothing when its name would leave that folder.
std::optional<std::filesystem::path> UnpackedPath(const std::filesystem::path& target, const std::string& assetName) {
  const std::string relative = Strings::Replace(Strings::Replace(assetName, ".bytes", ""), "assets/game/luabundle", "");
  // "assets/game/luabundle/ui/main.lua.bytes" has become "/ui/main.lua" here. `relative_path`
  // takes off the leading slash, since joining an absolute path to `target` would replace the
  // folder instead of extending it.
  const std::filesystem::path normal = std::filesystem::path(relative).relative_path().lexically_normal();
  // Normalizing cancels inner ".." parts and moves those left over to the front, so looking at the
  // first part is enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is
  // refused. An empty path or "." would name the target folder itself.
  if (normal.empty() || normal == "." || *normal.begin() == "..") return std::nullopt;
  return target / normal;
}

/// Unpacks one bundle of the list; logs and skips what is refused.
void UnpackBundle(const std::string& cacheFolder, const std::filesystem::path& target, const ListLine& line) {
  // The file name carries the digest as the list spells it: name "lua/main" and digest D give
  // "lua/main-D" in the cache folder. The path is built before the refusal test only for the log;
  // a refused line is never read.
  const std::string path = fmt::format("{}/{}-{}", cacheFolder, line.name, line.digest);
  if (!line.refusal.empty()) return Log::Error("跳过 {}: {}", path, line.refusal);
  const std::optional<std::string> bytes = Files::TryRead(path);
  if (!bytes) return Log::Error("跳过 {}: the file is missing", path);
  // The list may write its digest in capitals, so it is lowered for the comparison. The check
  // comes before loading, so bytes that differ from the list are not parsed as a bundle.
  if (Md5::Of(*bytes).ToString() != Strings::ToLower(line.digest)) {
    return Log::Error("跳过 {}: its MD5 is not {}", path, line.digest);
  }
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(*bytes);
  if (!bundle) return Log::Error("跳过 {}: it is no bundle", path);
  for (const std::string& assetName : bundle->AssetNames()) {
    const std::optional<std::filesystem::path> file = UnpackedPath(target, assetName);
    if (!file) {
      Log::Error("跳过 {} of {}: it leaves {}", assetName, path, target.string());
      continue;
    }
    const Ref<TextAsset> script = bundle->LoadAsset<TextAsset>(assetName);
    if (!script) {
      Log::Error("跳过 {} of {}: it is no text", assetName, path);
      continue;
    }
    Guarded([&] { Files::Write(*file, script->Bytes()); });
  }
  // Comes after the loop, when each script's bytes have been written and the loop's references are
  // gone.
  bundle->Unload(true);
}

}  // namespace

// Without a game root the command is dropped silently.
void RuntimeGmView::Execute(const std::string& command) {
  if (const GameRoot* root = GameRoot::Instance()) Guarded([&] { root->ExecuteGm(command); });
}

void RuntimeGmView::ExecuteAndClose(const std::string& command) {
  Execute(command);
  Close();
}

void RuntimeGmView::OnReapintWindow(int /*windowid*/) {
  GuiLayout::Horizontal([this] {
    const GuiSize quick{.height = RowHeight};
    if (GuiLayout::Button("重新登陆", quick)) ExecuteAndClose("/cmd restart");
    if (GuiLayout::Button("切换角色", quick)) ExecuteAndClose("/cmd back_role");
    if (GuiLayout::Button("返回登陆", quick)) ExecuteAndClose("/cmd back_login");
    GuiLayout::Space(10);
    // The field is drawn before its button, so a click sends the text as it stands in this pass.
    gmContent = GuiLayout::TextField(gmContent, {.height = RowHeight, .minWidth = 1});
    if (GuiLayout::Button("发送命令", {.width = 100, .height = RowHeight})) {
      // This exact text is not sent to the game; it starts the unpacking instead.
      if (gmContent == luaDebugCommand) {
        ReadLuaAssetBundle();
      } else {
        Execute(gmContent);
      }
    }
  });
  GuiLayout::Horizontal([this] { isUseFileGM = GuiLayout::Toggle(isUseFileGM, "是否使用外部命令"); });
  GuiLayout::Space(10);
  // Just one of the two lists shows in a pass: the method returns true only when it has drawn its
  // own.
  if (!TryReadGmCommandFile()) OldVersionGm();
  GuiLayout::Space(10);
  GuiLayout::Horizontal([] {
    if (GuiLayout::Button("跑新手资源")) RuntimeGUIMgr::Instance().ShowResourceRecorderWindow();
  });
}

// Loads the command list once and draws it. Loading does not depend on the toggle, and as long as
// it fails each pass tries again while the built-in buttons show.
bool RuntimeGmView::TryReadGmCommandFile() {
  if (!isGMCommandFileInit) {
    const GameRoot* root = GameRoot::Instance();
    Qelua::LuaState* state = root ? root->GetLuaState() : nullptr;
    // The module is optional: without it the built-in list shows, and the loader is not asked to log its absence.
    if (!state || !GameRoot::IsLuaFileExist("config/gm_command_list")) return false;
    try {
      state->DoString("gm_command_list = require(\"config/gm_command_list\")", "LuaState");
      // The first name is the global set by the line above, the second a field of the table that
      // the module returned.
      const Qelua::LuaTable list = state->GetTable("gm_command_list.gm_command_list");
      if (!list) return false;
      // Filled apart and moved into `gmItemDir` only when complete, so a script error halfway
      // leaves no partial list behind.
      std::map<int, GMItem> items;
      for (int index = 1; index <= list.Length(); ++index) {
        const Qelua::LuaTable entry = list.GetTable(int64_t{index});
        GMItem item;
        if (entry) {
          item.btnName = entry.GetText("btn_name");
          item.autoExecute = entry.Get("auto_execute") == Value("true");
          const Qelua::LuaTable commands = entry.GetTable("gm");
          for (int each = 1; commands && each <= commands.Length(); ++each) {
            const Qelua::LuaTable command = commands.GetTable(int64_t{each});
            item.gmList.push_back(command ? command.GetText("command") : std::string());
          }
        }
        // Lua counts from 1 and the map from 0, so entry 6 gets key 5 and is drawn in row 1,
        // column 1. A missing entry still gets a blank item, which keeps the keys free of gaps for
        // `at` below.
        items.emplace(index - 1, std::move(item));
      }
      gmItemDir = std::move(items);
      isGMCommandFileInit = true;
    } catch (const Qelua::ScriptError&) {
      return false;  // tried again in the next pass
    }
  }
  if (!isUseFileGM) return false;
  // `gmItemDir` holds a value from here on, because the init flag is set only after it has been
  // filled.
  const int count = std::min(static_cast<int>(gmItemDir->size()), MostRows * ButtonsPerRow);
  GuiLayout::ScrollView(gmCommandListScoll,
                        [&] {
                          // With 10 entries the rows start at 0, 4 and 8, and the last one stops
                          // after two buttons.
                          for (int row = 0; row * ButtonsPerRow < count; ++row) {
                            GuiLayout::Horizontal([&] {
                              for (int column = 0; column < ButtonsPerRow; ++column) {
                                const int index = row * ButtonsPerRow + column;
                                if (index >= count) break;
                                const GMItem& item = gmItemDir->at(index);
                                if (!GuiLayout::Button(item.btnName, {.width = 160, .height = 30})) continue;
                                curGmIndex = index;
                                // The first command goes into the field even when the item runs by
                                // itself, so it can be changed and sent again.
                                if (!item.gmList.empty()) gmContent = item.gmList.front();
                                if (item.autoExecute) {
                                  for (const std::string& command : item.gmList) Execute(command);
                                }
                              }
                            });
                          }
                        },
                        {.width = 680, .height = 180});
  return true;
}

void RuntimeGmView::OldVersionGm() {
  for (const std::vector<Preset>& row : Presets()) {
    GuiLayout::Horizontal([&] {
      for (const Preset& preset : row) {
        if (!GuiLayout::Button(std::string(preset.label))) continue;
        if (preset.action == Action::Field) {
          gmContent = preset.commands.front();
          continue;
        }
        for (std::string_view command : preset.commands) Execute(std::string(command));
        // Comes after the whole command loop, so a preset with two commands, such as "一键快速跑新手",
        // runs both before the window closes. The remaining buttons of this pass are still drawn.
        if (preset.action == Action::RunClose) Close();
      }
    });
  }
}

// Writes to the folder that scripts load from when the login window's Lua debugging switch is on.
// The folder is not emptied first, so files from an earlier run that no bundle replaces stay
// there.
void RuntimeGmView::ReadLuaAssetBundle() {
  const std::string persistent = Application::PersistentDataPath();
  const std::string cacheFolder = persistent + "/BundleCache/LuaAssetBundle";
  const std::filesystem::path target = std::filesystem::path(persistent + "/Lua").lexically_normal();
  const std::string listPath = cacheFolder + "/lua_md5_list.txt";
  const std::optional<std::string> list = Files::TryRead(listPath);
  if (!list) return Log::Error("找不到Md5文件 {}", listPath);
  for (const std::string& text : Strings::Split(*list, '\n')) {
    if (const std::optional<ListLine> line = ParseListLine(text)) UnpackBundle(cacheFolder, target, *line);
  }
  // Logged even when bundles were skipped; the error lines before it name those.
  Log::Info("解析完成{}", target.string());
}

}  // namespace Halcyra
