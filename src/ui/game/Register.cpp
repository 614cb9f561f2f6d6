/*
 * Makes the game's widgets known to the reflection system and their delegates callable from Lua,
 * in two separate steps. The first registers types and enumerations one by one; a widget's own
 * members are named in its static `Describe`, as in `LoadRawImage` and `MeshSprite`, so this list
 * only decides which types take part. The second hands the Lua state dotted paths, each a class
 * and one of its delegates. The two lists are tied by names alone, so a widget with a new delegate
 * may need an entry in both.
 */
#include "ui/game/Register.h"

#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"
#include "ui/game/adapters/LoadRawImage.h"
#include "ui/game/adapters/MeshSprite.h"
#include "ui/game/adapters/ResolutionAdapters.h"
#include "ui/game/adapters/SafeAreaAdpater.h"
#include "ui/game/adapters/UIReAdjustLocalPosToInt.h"
#include "ui/game/effects/UIClipModifier.h"
#include "ui/game/effects/UIEffect.h"
#include "ui/game/effects/UIGrey.h"
#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextGradient.h"
#include "ui/game/emoji/EmojiTextShadow.h"
#include "ui/game/emoji/EmojiTextUtil.h"
#include "ui/game/hud/GuideMask.h"
#include "ui/game/hud/UIAttachName.h"
#include "ui/game/hud/UIDistanceOrder.h"
#include "ui/game/hud/UIFollowDistance.h"
#include "ui/game/hud/UIJoystick.h"
#include "ui/game/hud/UIMouseClick.h"
#include "ui/game/interaction/ButtonClickScale.h"
#include "ui/game/interaction/DropdownEx.h"
#include "ui/game/interaction/PressActivator.h"
#include "ui/game/interaction/TextInputLimitChar.h"
#include "ui/game/interaction/UIDrag.h"
#include "ui/game/lists/ListViewCell.h"
#include "ui/game/lists/ListViewDelegate.h"
#include "ui/game/lists/ListViewPageScroll.h"
#include "ui/game/lists/ListViewSimpleDelegate.h"
#include "ui/game/lists/LoopScrollView.h"
#include "ui/game/lists/PageViewSimpleDelegate.h"
#include "ui/game/models/UI3DModel.h"
#include "ui/game/models/UI3DShadow.h"
#include "ui/game/passthrough/PassDragEvent.h"
#include "ui/game/passthrough/PenetratEvent.h"
#include "ui/game/prefabs/UIPrefabLoader.h"
#include "ui/game/richtext/RichTextGroup2.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"
#include "ui/game/sorting/UIOverrideOrder.h"
#include "ui/game/texts/FontTextureReBuild.h"
#include "ui/game/texts/PooledText.h"
#include "ui/game/texts/TextSpacing.h"
#include "ui/game/texts/UITextSpacing.h"
#include "ui/game/texts/VirticalText.h"
#include "ui/game/tweens/FloatTween.h"
#include "ui/game/tweens/ShrinkButton.h"
#include "ui/game/tweens/UITweener.h"
#include "ui/game/video/VideoMovie.h"

namespace Halcyra {

using namespace Vell;

// The calls run straight through without a condition, so one call of this function registers each
// type once. The types are template arguments: renaming a class breaks the build here, unlike the
// string paths further down.
void RegisterUIGame() {
  RegisterType<EmojiTextSpace::EmojiInfo>();
  RegisterType<EmojiTextSpace::EmojiTextSetting>();
  RegisterType<EmojiTextSpace::EmojiTextUtil::CharInfo>();
  RegisterType<EmojiTextSpace::EmojiTextUtil>();
  // Each enumerator is paired with its name by hand, so one added to `LineMode` has no name here
  // until it gets a pair. The enumerations in this function come before the widget they belong
  // with, as this one does before `EmojiText`.
  RegisterEnum<EmojiTextSpace::LineMode>({{"Top", EmojiTextSpace::LineMode::Top},
                                          {"Middle", EmojiTextSpace::LineMode::Middle},
                                          {"Under", EmojiTextSpace::LineMode::Under}});
  RegisterType<EmojiTextSpace::EmojiTextButtonBuilder>();
  RegisterType<EmojiTextSpace::EmojiText>();
  RegisterType<EmojiTextSpace::EmojiTextGradient>();
  RegisterType<EmojiTextSpace::EmojiTextShadow>();
  RegisterType<OverrideOrderGroupMgr>();
  RegisterType<UIOverrideOrder>();
  RegisterType<UIEffect>();
  RegisterType<UIGrey>();
  RegisterType<UIClipModifier>();
  RegisterType<UI3DModel>();
  RegisterType<UI3DShadow>();
  RegisterType<TextSpacing>();
  // A nested type needs a registration of its own besides its owner's; this one goes just ahead of
  // `UITextSpacing`, as `CharInfo` does ahead of `EmojiTextUtil`.
  RegisterType<UITextSpacing::BindNumSpacing>();
  RegisterType<UITextSpacing>();
  RegisterType<VirticalText>();
  RegisterType<PooledText>();

  RegisterType<FlowLayoutGroup2>();
  RegisterType<RichTextGroup2>();
  RegisterType<PenetratEvent>();
  RegisterType<PassDragEvent>();

  RegisterType<SafeAreaAdpater>();
  RegisterType<SafeAreaAdpaterFullView>();
  RegisterType<FontTextureReBuild>();
  RegisterType<LoadRawImage>();
  RegisterType<UIReAdjustLocalPosToInt>();

  RegisterType<UIDrag>();
  RegisterType<PressActivator>();
  RegisterType<ShrinkTransList>();
  RegisterType<ShrinkButton>();
  RegisterType<DropdownEx>();
  RegisterType<ButtonClickScale>();
  RegisterType<TextInputLimitChar>();
  // This one goes through `RegisterOpenEnum`, while `LineMode` and `JoystickMode` use
  // `RegisterEnum`; keep the difference when copying a block for a new enumeration.
  RegisterOpenEnum<UITweenerItem::MoveTypeEnum>({{"LeftToRight", UITweenerItem::MoveTypeEnum::LeftToRight},
                                                 {"RightToLeft", UITweenerItem::MoveTypeEnum::RightToLeft},
                                                 {"TopToDown", UITweenerItem::MoveTypeEnum::TopToDown},
                                                 {"DownToTop", UITweenerItem::MoveTypeEnum::DownToTop}});
  RegisterType<UITweenerItem>();
  RegisterType<UITweener>();
  RegisterType<DelaySetDisactive>();
  RegisterType<FloatTween>();

  RegisterType<ResolutionAdapter>();
  RegisterType<ResolutionImageAdapter>();
  RegisterType<ResolutionChangeSize>();
  RegisterType<MeshSprite>();
  // Of the eight types from here to `UIBundleDependChecker`, only this one has an include of its
  // own name. The includes are therefore no checklist of what to register: helper types have to be
  // listed one by one.
  RegisterType<UIPrefabLoader>();
  RegisterType<UIPrefabLoaderAsync>();
  RegisterType<UIPrefabLoaderSync>();
  RegisterType<UIPrefabPanel>();
  RegisterType<NodePrefabElement>();
  RegisterType<NodePrefabList>();
  RegisterType<UIDependItem>();
  RegisterType<UIBundleDependChecker>();

  RegisterEnum<JoystickMode>({{"Fixed", JoystickMode::Fixed},
                              {"Dynamic", JoystickMode::Dynamic},
                              {"LocalDynamic", JoystickMode::LocalDynamic}});
  // `JoystickMode` is not nested in `UIJoystick` in C++, so its dotted script name has to be given
  // explicitly. The line looks up the type's description, and so follows the registration that
  // fills it.
  Type::Of(typeid(JoystickMode)).Description().AddScriptName("UIJoystick.JoystickMode");
  RegisterType<UIJoystick>();
  RegisterType<UIFollowDistanceAnimationCurve>();
  RegisterType<UIFollowDistance>();
  RegisterType<UIAttachName>();
  RegisterType<UIDistanceOrder>();
  RegisterType<UIMouseClick>();
  RegisterType<GuideMask>();

  // Five types of this group, `ListViewCell`, the three delegate classes and `LoopScrollView`,
  // also have paths in `AddUIGameCallbackConstructors`, as does `UIDrag` above.
  RegisterType<ListViewCell>();
  RegisterType<ListViewDelegate>();
  RegisterType<ListViewSimpleDelegate>();
  RegisterType<PageViewSimpleDelegate>();
  RegisterType<ListViewPageScrollBase>();
  RegisterType<ListViewPageScroll>();
  RegisterType<ListViewPageScroll2>();
  RegisterType<LoopScrollView>();
  RegisterType<VideoMovie>();
}

// The paths are plain strings that the compiler cannot check against the classes, so a renamed
// delegate must be changed here by hand. Delegates that share a last name, such as the three
// `NumberOfCellsDelegate` entries, are told apart by the class before the dot. The literals live
// as long as the program, so the pointers passed on do not dangle.
void AddUIGameCallbackConstructors(Qelua::LuaState& state) {
  for (const char* path :
       {"ListViewCell.RefreshCell", "ListViewDelegate.NumberOfCellsDelegate", "ListViewDelegate.CellViewSizeDelegate",
        "ListViewDelegate.CellViewDelegate", "ListViewSimpleDelegate.NumberOfCellsDelegate",
        "ListViewSimpleDelegate.CellSizeDelegate", "ListViewSimpleDelegate.CellRefreshDelegate",
        "PageViewSimpleDelegate.NumberOfCellsDelegate", "PageViewSimpleDelegate.CellRefreshDelegate",
        "PageViewSimpleDelegate.CellRecycleDelegate", "LoopScrollView.FlushAction", "UIDrag.DropCallBackAction"}) {
    state.AddCallbackConstructor(path);
  }
}

}  // namespace Halcyra
