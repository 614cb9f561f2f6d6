/*
 * Builds the unpack screen in code and keeps its percentage line current. Open hangs a root under
 * "UILayer", adds picture and text to it, and stores handles to the root and the text. SetProgress
 * writes through the text handle; Close destroys the root and clears both. When the layer is not
 * found no handle is set, so the later calls do nothing and the unpack can run without a screen.
 */
#include "ui/framework/unpack/UnzipAssetBundleView.h"

#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/images/LoadRawImageURL.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* Progress = "首次解压资源，请稍等【{}%】（不消耗流量）";

GameObject& NewChild(std::string name, Transform& parent) {
  GameObject& child = *Create<GameObject>(std::move(name));
  UI::RectTransform::Of(child);
  child.GetTransform().SetParent(&parent, false);
  return child;
}

// Anchors in the parent's opposite corners with zero offsets make the rectangle follow the
// parent's size.
void Fill(GameObject& object) {
  UI::RectTransform& rect = UI::RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({0, 0}, {0, 0});
}

std::string Packaged(std::string_view path) { return fmt::format("{}/{}", Application::DataPath(), path); }

}  // namespace

void UnzipAssetBundleView::Open() {
  if (view) return;
  GameObject* layer = GameObject::Find("UILayer");
  if (!layer) return;
  GameObject& root = NewChild("UnzaipAssetView", layer->GetTransform());
  view = &root;
  Fill(root);
  AddBackground(root);
  AddProgressText(root);
}

void UnzipAssetBundleView::AddBackground(GameObject& parent) const {
  GameObject& background = NewChild("background", parent.GetTransform());
  Fill(background);
  background.AddComponent<UI::RawImage>();
  const std::string path = Packaged("AgentAssets/loading_bg.png");
  // A failure here is only logged, so Open still goes on to add the progress line.
  try {
    background.AddComponent<LoadRawImageURL>().SetURL(path);
  } catch (const std::exception&) {
    Log::Error("unzip bg not found:" + path);
  }
}

void UnzipAssetBundleView::AddProgressText(GameObject& parent) {
  GameObject& line = NewChild("ProgressTxt", parent.GetTransform());
  UI::RectTransform& rect = UI::RectTransform::Of(line);
  // Both anchors share one point, so the size below is fixed rather than stretched. On a parent
  // 1000 high the point lies 50 above the lower edge.
  rect.SetAnchors({0.5F, 0.05F}, {0.5F, 0.05F});
  rect.SetSizeDelta({700, 100});
  UI::Text& text = line.AddComponent<UI::Text>();
  text.SetFontSize(24);
  text.SetAlignment(TextAnchor::MiddleCenter);
  // Stored before the font is looked for, so progress is written even when the font is missing.
  progressTxt = &text;

  const std::string path = Packaged("AgentAssets/zipttf");
  Ref<Font> font;
  if (Files::Exists(path)) {
    try {
      const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
      if (bundle) font = bundle->LoadAsset<Font>("UnpackFont");
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): logged below, as a missing font is.
    }
  }
  if (font) {
    text.SetFont(font);
  } else {
    Log::Error("unzip font not found :" + path);
  }
}

UI::Text* UnzipAssetBundleView::ProgressText() const { return progressTxt ? progressTxt.Get() : nullptr; }

void UnzipAssetBundleView::SetProgress(int curNum, int maxNum) {
  if (!progressTxt) return;
  // Divided as floats, since integers would give 0 until the last archive. 3 of 8 is 37.5 and
  // shows 38; 1 of 8 is 12.5 and shows 12.
  const float share = static_cast<float>(curNum) / static_cast<float>(maxNum) * 100;
  progressTxt->SetText(fmt::format(Progress, Math::RoundToInt(share)));
}

void UnzipAssetBundleView::Close() {
  if (view) Destroy(view);
  // With the handle cleared, a later Open builds a new view.
  view = nullptr;
  progressTxt = nullptr;
}

}  // namespace Halcyra
