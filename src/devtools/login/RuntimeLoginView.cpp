#include "devtools/login/RuntimeLoginView.h"

#include "engine/gui/GuiLayout.h"

namespace Halcyra {

using namespace Vell;

RuntimeLoginView::RuntimeLoginView() : RuntimeBaseView(RuntimeViewName::LOGIN) { isHadCloseBtn = false; }

Rect RuntimeLoginView::GetWindowRect() { return RuntimeBaseView::GetWindowRect(); }

void RuntimeLoginView::OpenCallback() {}

void RuntimeLoginView::Update() {}

void RuntimeLoginView::OnReapintWindow(int /*windowid*/) {
  if (GuiLayout::Button("正常登陆")) {
    Close();
    if (playGameCallBack) playGameCallBack();
  }
}

}  // namespace Halcyra
