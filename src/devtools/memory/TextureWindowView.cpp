/*
 * Draws the memory inspector in immediate mode: `OnGUI` lays the whole window out anew in each
 * pass and acts on a button at the point where it is drawn. The live figures are shown folded or
 * not; unfolded, the tool buttons and the list of the chosen tab follow. State between passes
 * lives in the `Fields` from `Data()`, which the buttons change and the rows below them read in
 * the same pass. `Block` keeps a matching rectangle in the game's own UI, which `OnGUI` moves and
 * sizes along with the window.
 */
#include "assets/references/ReferenceDict.h"
#include "core/startup/GameRoot.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/memory/TextureWindow.h"
#include "devtools/memory/TextureWindowBlock.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/gui/GuiLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/window/Screen.h"
#include "lua/LuaState.h"
#include "ui/framework/passthrough/UIBlock.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Fields = TextureWindow::Fields;
using Tag = TextureWindow::Tag;

/// Above every canvas that the game sorts.
constexpr int TopSortingOrder = 32767;
/// The most rows that the list draws in one pass.
constexpr int ShownRows = 501;
// The fold button and the folded UI block share these sizes; changed apart, the block would no
// longer match the button.
constexpr float ButtonWidth = 100;
constexpr float ButtonHeight = 50;

struct Styles : Singleton<Styles> {
  Styles() {
    content = GuiSkin::Current().label;
    content.fontSize = 20;
    content.alignment = TextAnchor::UpperLeft;
    content.padding = {};
    // Six rows of figures share the folded window's 150 pixels.
    content.margin.top = content.margin.bottom = 0;
    content.fontStyle = FontStyle::Bold;
    button = GuiSkin::Current().button;
    button.fontSize = 25;
    button.alignment = TextAnchor::MiddleCenter;
    button.padding = {};
    button.fontStyle = FontStyle::Bold;
    // Copied after `content` is complete, so it takes over the size, weight and margins and
    // differs in alignment alone.
    log = content;
    log.alignment = TextAnchor::MiddleLeft;
    toggle = GuiSkin::Current().toggle;
  }

  GuiStyle content, button, log, toggle;
};

std::string Bytes(int64_t value) { return TextureWindow::FormatBytes(static_cast<double>(value)); }

/// Whole seconds, as the window shows times.
std::string Seconds(double value) { return Format("{0}", Math::ToInt(value)); }

void Row(std::initializer_list<std::string> labels) {
  GuiLayout::Horizontal([&] {
    for (const std::string& label : labels) GuiLayout::Label(label, {}, TextureWindow::WindowGUIStyle::ContentStyle());
  });
}

// Draws exactly six rows, which share the 150 pixels that `OnGUI` gives the folded window: 25
// pixels a row for a font of size 20. Another row needs a taller area there.
void LiveRows(const Fields& data) {
  Row({Format("运行时间:{0}", Seconds(Time::RealTime())), Format("总显存:{0}", Bytes(data.curTotalBytes)),
       Format("PSS:{0}", Bytes(data.curPssBytes))});
  Row({Format("实时Texture数量:{0}", data.curTexureTotalCount),
       Format("实时Texture显存:{0}", Bytes(data.curTotalTextureBytes))});
  Row({Format("实时Mesh数量:{0}", data.curMeshTotalCount), Format("实时Mesh显存:{0}", Bytes(data.curTotalMeshBytes))});
  Row({Format("实时Mat数量:{0}", data.curMatTotalCount), Format("实时Go数量:{0}", data.curGameobjTotalCount)});
  Row({Format("实时Shader数量:{0}", data.curShaderTotalCount),
       Format("实时Shader内存:{0}", Bytes(data.curTotalShaderBytes))});
  Row({Format("实时AB数量:{0}", data.curBundleTotalCount), Format("实时AB内存:{0}", Bytes(data.curTotalBundleBytes))});
}

// Reads the fields without the `cur` prefix, the ones from which `SaveList` takes its baseline,
// whereas `LiveRows` reads the `cur` ones.
void RecordedRows(const Fields& data) {
  Row({Format("时间戳:{0}", Seconds(data.frameTimeStamp)), Format("总显存:{0}", Bytes(data.totalBytes)),
       Format("PSS:{0}", Bytes(data.totalPssBytes)), Format("Texture显存:{0}", Bytes(data.totalTextureBytes)),
       Format("Mesh显存:{0}", Bytes(data.totalMeshBytes))});
  Row({Format("Shader内存:{0}", Bytes(data.totalShaderBytes)), Format("Texture数量:{0}", data.totalTextureCount),
       Format("Mesh数量:{0}", data.totalMeshCount), Format("Mat数量:{0}", data.totalMatCount)});
  Row({Format("Go数量:{0}", data.totalGameobjCount), Format("Shader数量:{0}", data.totalShaderCount),
       Format("AB数量:{0}", data.totalBundleCount), Format("AB内存:{0}", Bytes(data.totalBundleBytes))});
}

/// "清理": Lua's collector with the native releases, the assets' release lists, then the unused assets.
void Clean() {
  // Lua goes first: what its objects still hold would count as used when the unused assets are
  // unloaded. Without a root or a Lua state this step is skipped and the other two still run.
  if (GameRoot* root = GameRoot::Instance(); root && root->GetLuaState()) root->GetLuaState()->CollectGarbage();
  ReferenceDict::Update();
  UnloadUnusedAssets();
}

void Tools(Fields& data) {
  // The order must follow the values of `Tag`: the toolbar's index is cast straight to it and
  // back.
  static const std::string tabs[] = {"Texture", "Mesh", "Shader", "Bundle", "Material"};
  const GuiStyle& button = TextureWindow::WindowGUIStyle::ButtonTextStyle();
  data.curTag = static_cast<Tag>(GuiLayout::Toolbar(static_cast<int>(data.curTag), tabs, {}, button));
  GuiLayout::Horizontal([&] {
    if (GuiLayout::Button("清理", {}, button)) Clean();
    if (GuiLayout::Button("刷新", {}, button)) TextureWindow::CollectAll(true);
    // The comparison below needs this first: it returns at once while the saved texture list is
    // empty.
    if (GuiLayout::Button("记录", {}, button)) TextureWindow::SaveList();
    // A report that cannot be written is logged; the window goes on drawing, and the game's own GUI after it.
    if (GuiLayout::Button("对比", {}, button)) Guarded([] { TextureWindow::CompareList(); });
  });
}

// Returns a reference into `Fields`, whose contents change when the lists are refilled. The
// default case serves the texture tab and any value without a case of its own.
const TextureWindow::ItemList& ShownList(const Fields& data) {
  switch (data.curTag) {
    case Tag::Mesh:
      return data.meshList;
    case Tag::Shader:
      return data.shaderList;
    case Tag::Bundle:
      return data.bundleList;
    case Tag::Material:
      return data.materialList;
    default:
      return data.textureList;
  }
}

void Details(Fields& data) {
  // A copy: the buttons above may refill the lists within this pass.
  const TextureWindow::ItemList list = ShownList(data);
  // An empty list hides the recorded figures and the save button too, not just the rows.
  if (list.empty()) return;
  GuiLayout::Space(10);
  RecordedRows(data);
  if (GuiLayout::Button("保存", {}, TextureWindow::WindowGUIStyle::ButtonTextStyle())) {
    // The first file that cannot be written stops the rest, with an error; those written before it stay.
    Guarded([&] {
      // The same three lists are written whichever tab is shown, and they are read from `data`,
      // not from the copy above.
      TextureWindow::Save(data.textureList, "Texture");
      TextureWindow::Save(data.meshList, "Mesh");
      TextureWindow::Save(data.materialList, "Material");
      TextureWindow::SaveAssetBundleLeak();
    });
  }
  const char* const weight = data.curTag == Tag::Bundle ? "显存" : "内存";
  GuiLayout::ScrollView(data.scroller, [&] {
    // A list of 2000 items draws 501 rows, one of 40 draws 40. `std::min` needs both arguments in
    // one type, hence the `size_t`.
    const size_t rows = std::min(list.size(), size_t{ShownRows});
    for (size_t index = 0; index < rows; ++index) {
      const TextureWindow::MemoryItem& item = list[index];
      // A button serves as the row, and its result is ignored, so a click on it does nothing.
      GuiLayout::Button(Format("{0} {1}:{2} {3}", item.name, weight, item.size, item.log), {},
                        TextureWindow::WindowGUIStyle::ContentStyle());
    }
  });
}

}  // namespace

// These four hand out the shared styles themselves, not copies: a change made through one affects
// all later drawing with it.
GuiStyle& TextureWindow::WindowGUIStyle::ContentStyle() { return Styles::Instance().content; }
GuiStyle& TextureWindow::WindowGUIStyle::ButtonTextStyle() { return Styles::Instance().button; }
GuiStyle& TextureWindow::WindowGUIStyle::LogContentStyle() { return Styles::Instance().log; }
GuiStyle& TextureWindow::WindowGUIStyle::ToggleStyle() { return Styles::Instance().toggle; }

// Makes the block on first need and returns the stored one afterwards. Until "GameRoot/BaseView"
// exists the result is null; `OnGUI` then draws without a block and tries again in the next pass.
// The block sits in a copy of that view, so raising its sorting order leaves the game's own canvas
// as it was.
UI::RectTransform* TextureWindow::Block() {
  Fields& data = Data();
  if (data.block) return data.block.Get();
  GameObject* baseView = GameObject::Find("GameRoot/BaseView");
  if (!baseView) return nullptr;
  const Ref<GameObject> copy = Instantiate(Ref<GameObject>(*baseView));
  copy->DontDestroyOnLoad();
  if (auto* canvas = copy->GetComponent<UI::Canvas>()) canvas->SetSortingOrder(TopSortingOrder);
  Transform* root = copy->GetTransform().Find("Root");
  auto& blocker =
      Create<GameObject>("TextureWindowBlock", root ? root : &copy->GetTransform())->AddComponent<UI::RectTransform>();
  // Pivot and anchors all lie in the top left corner, so the position is that corner's offset and
  // the size delta is the plain size.
  blocker.SetPivot({0, 1});
  blocker.SetAnchorMin({0, 1});
  blocker.SetAnchorMax({0, 1});
  blocker.SetAnchoredPosition({0, 0});
  blocker.GetGameObject().AddComponent<UIBlock>();
  blocker.GetGameObject().AddComponent<TextureWindowBlock>();
  data.block = blocker;
  return &blocker;
}

// Allows one frame of delay, for callers that ask before this frame's GUI pass: drawn last in
// frame 99, it is true in frame 100 and false in 101.
bool TextureWindow::IsDrawn() { return Data().lastDrawnFrame >= Time::FrameCount() - 1; }

void TextureWindow::OnGUI() {
  Fields& data = Data();
  data.lastDrawnFrame = Time::FrameCount();
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // While the developer GUI is open its console's button starts at the top left corner too: the inspector goes below
  // it, so that neither covers the other.
  RuntimeGUIMgr& developer = RuntimeGUIMgr::Instance();
  const float top = developer.IsGUIOpening() ? developer.GetDebugGUI().StartingIconBottom() : 0;
  if (UI::RectTransform* block = Block()) {
    // The UI's y axis points up and the GUI's points down, hence the minus. With `top` at 60 on a
    // screen 1080 high, the unfolded block starts at -60 and is 1020 high.
    block->SetAnchoredPosition({0, -top});
    block->SetSizeDelta(data.showDetails ? Vector2(width, height - top) : Vector2(ButtonWidth, ButtonHeight));
  }
  if (Gui::Button({0, top, ButtonWidth, ButtonHeight}, "展开")) data.showDetails = !data.showDetails;
  if (Application::IsDevelopmentBuild() &&
      Gui::Button({ButtonWidth, top, ButtonWidth, ButtonHeight}, Format("useProfiler{0}", data.useProfiler))) {
    data.useProfiler = !data.useProfiler;
  }
  // Read after the button above may have flipped it and kept for the rest of the pass, so the area
  // and its contents agree. The block was sized before the flip and follows in the next pass.
  const bool details = data.showDetails;
  const float below = top + ButtonHeight;
  const Rect area = details ? Rect(0, below, 1000, height - below) : Rect(0, below, 450, 150);
  Gui::Box(area);
  GuiLayout::Area(area, [&] {
    GuiLayout::Vertical([&] {
      LiveRows(data);
      if (!details) return;
      Tools(data);
      Details(data);
    });
  });
}

}  // namespace Halcyra
