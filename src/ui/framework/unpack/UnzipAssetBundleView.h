#pragma once

#include "engine/object/GameObject.h"

namespace Vell::UI {
class Text;
}

namespace Halcyra {

/// The full-screen picture with a progress line that the first-run unpack shows under the object "UILayer".
/// The packaged "AgentAssets/loading_bg.png" is its background, and the font "UnpackFont" of the packaged bundle
/// "AgentAssets/zipttf" writes its line; either may be missing.
class UnzipAssetBundleView {
 public:
  /// Makes the view, unless it is there already or there is no "UILayer".
  void Open();
  /// Shows how far the unpack is, in whole percent with halves rounded to even.
  void SetProgress(int curNum, int maxNum);
  void Close();

  Vell::GameObject* View() const { return view ? view.Get() : nullptr; }
  Vell::UI::Text* ProgressText() const;

 private:
  void AddBackground(Vell::GameObject& parent) const;
  void AddProgressText(Vell::GameObject& parent);

  Vell::Ref<Vell::GameObject> view;
  Vell::Ref<Vell::UI::Text> progressTxt;
};

}  // namespace Halcyra
