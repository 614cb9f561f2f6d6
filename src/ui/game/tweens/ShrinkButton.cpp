/*
 * Folds and unfolds a row of entries when the toggle on the same object changes, tweening each
 * entry's width and the offset of its sliding part side by side. The toggle's listener first
 * clears the tweens of the last change, then starts new ones from wherever the entries stand.
 * Alpha has no tween of its own: it is worked out from the slide's offset, so it stays in step
 * when a change is cut short. Without a toggle, nothing is set up at start.
 */
#include "ui/game/tweens/ShrinkButton.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void ShrinkButton::OnStart() {
  auto* toggle = GetComponent<Toggle>();
  if (!toggle) return;
  Shrink(toggle->IsOn());
  toggleListener = toggle->OnValueChanged().Add([this](bool on) {
    // A fold still running would hide the sliding part at its end, after the unfold has switched
    // it on, so the old tweens go first.
    ClearTween();
    Shrink(on);
    // The summary is refreshed on unfolding; folding leaves it as it was.
    if (on) CheckRedPoint();
  });
}

// With normalWidth 200 and spaceing 10, unfolding goes to width 200 and offset -100, where alpha
// is 100 / 100 = 1; folding goes to width -10 and offset 0, where alpha is 0.
void ShrinkButton::Shrink(bool unfold) {
  const float width = static_cast<float>(unfold ? normalWidth : -spaceing);
  const float slideTo = unfold ? static_cast<float>(-(normalWidth / 2)) : 0;
  // This is the same whole-number half as in slideTo: 201 gives 100 in both, so an unfolded entry
  // still ends at alpha 1.
  const int alphaDivisor = normalWidth / 2;
  for (const ShrinkTransList& entry : transList) {
    if (!entry.gameObj || !entry.move) continue;
    RectTransform* slide = RectTransform::From(&entry.move->GetTransform());
    RectTransform* sized = RectTransform::From(&entry.gameObj->GetTransform());
    if (!slide || !sized) continue;
    const Ref<RectTransform> sizedRef = sized;
    const Ref<RectTransform> slideRef = slide;
    const Ref<CanvasGroup> group = entry.gameObj->GetComponent<CanvasGroup>();
    TweenHandle size = Tweens::To<Vector2>([sizedRef] { return sizedRef->SizeDelta(); },
                                           [sizedRef](const Vector2& value) { sizedRef->SetSizeDelta(value); },
                                           Vector2(width, sized->SizeDelta().y), changeTime);
    size->SetEase(Ease::InOutQuad)->SetUnscaled()->SetTarget(sizedRef);
    // A width below 2 has no half to divide by: the alpha stays as it is.
    if (group && alphaDivisor != 0) {
      size->OnUpdate([group, slideRef, alphaDivisor] {
        if (group && slideRef)
          group->SetAlpha(std::abs(slideRef->AnchoredPosition().x) / static_cast<float>(alphaDivisor));
      });
    }
    TweenHandle move = Tweens::To<float>([slideRef] { return slideRef->AnchoredPosition().x; },
                                         [slideRef](const float& x) {
                                           // Only x belongs to this tween; y is read anew at each
                                           // step, so a vertical move made meanwhile is kept.
                                           slideRef->SetAnchoredPosition({x, slideRef->AnchoredPosition().y});
                                         },
                                         slideTo, changeTime);
    move->SetUnscaled()->SetTarget(slideRef);
    // The part must be active from the first step to be seen sliding out, but may be hidden only
    // once it has slid back.
    if (unfold) {
      entry.move->SetActive(true);
    } else {
      const Ref<GameObject> hidden = entry.move;
      move->OnComplete([hidden] {
        if (hidden) hidden->SetActive(false);
      });
    }
    tweenList.push_back(std::move(size));
    tweenList.push_back(std::move(move));
  }
}

// Finished tweens also stay in the list until this empties it.
void ShrinkButton::ClearTween() {
  for (const TweenHandle& tween : tweenList) tween->Kill();
  tweenList.clear();
}

bool ShrinkButton::GetRedPoint() const {
  for (const ShrinkTransList& entry : transList) {
    // A red point counts by its own switch, even under an inactive parent, while the entry's
    // object must really be showing.
    if (entry.redPoint && entry.redPoint->ActiveSelf() && entry.gameObj && entry.gameObj->ActiveInHierarchy())
      return true;
  }
  return false;
}

void ShrinkButton::CheckRedPoint() const {
  if (redPoint) redPoint->SetActive(GetRedPoint());
}

void ShrinkTransList::Describe(TypeBuilder<ShrinkTransList>& type) {
  type.Field("gameObj", &ShrinkTransList::gameObj)
      .Field("move", &ShrinkTransList::move)
      .Field("redPoint", &ShrinkTransList::redPoint)
      .Method("GetGameObj", &ShrinkTransList::GetGameObj)
      .Method("GetMoveObj", &ShrinkTransList::GetMoveObj)
      .Method("GetRedPointObj", &ShrinkTransList::GetRedPointObj);
}

// Shrink has no name here, so a fold cannot be started by name, only the tweens cleared and the
// red points asked.
void ShrinkButton::Describe(TypeBuilder<ShrinkButton>& type) {
  type.Field("normalWidth", &ShrinkButton::normalWidth)
      .Field("spaceing", &ShrinkButton::spaceing)
      .Field("changeTime", &ShrinkButton::changeTime)
      .Field("redPoint", &ShrinkButton::redPoint)
      .Field("transList", &ShrinkButton::transList)
      .Method("ClearTween", &ShrinkButton::ClearTween)
      .Method("CheckRedPoint", &ShrinkButton::CheckRedPoint)
      .Method("GetRedPoint", &ShrinkButton::GetRedPoint);
}

}  // namespace Halcyra
