#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Vell {
class Transform;
template <class T>
class TypeBuilder;
namespace UI {
class Canvas;
}
}  // namespace Vell

namespace Halcyra {

class IOverrideOrder;

/// A UI effect's name and the instance id of its nearest canvas: effects that share both share their orders.
struct String_Int_Key {
  std::string strValue;
  int intValue = 0;
};

/// Equal when both parts are; the hash is the string's hash XOR the number's.
struct String_Int_Comparer {
  static const String_Int_Comparer& Default();
  size_t operator()(const String_Int_Key& key) const;
  bool operator()(const String_Int_Key& a, const String_Int_Key& b) const;
};

/// The members below one root canvas, and whether they must be numbered again.
struct OverrideOrderGroupItem {
  Vell::Ref<Vell::UI::Canvas> groupCanvas;
  int groupOverrideOrder = 0;  ///< The canvas's sorting order when last watched.
  Vell::OrderedSet<Vell::Ref<Vell::Component>> orderSet;
  bool isDirtry = false;

  bool IsInvalid() const { return !groupCanvas; }
};

/// Gives the effects, models and nested canvases under each root canvas sorting orders that follow the hierarchy:
/// one group per canvas that carries a canvas scaler, numbered from its own order + 1 upwards within
/// `GroupCanvasOrderInterval` orders. A group is numbered again, once, in the frame's step after anything changed it.
class OverrideOrderGroupMgr : public Vell::Singleton<OverrideOrderGroupMgr> {
 public:
  static void Describe(Vell::TypeBuilder<OverrideOrderGroupMgr>& type);

  /// Starts the frame step; a second call adds no second one.
  void OnGameStartup();
  /// Forgets every group and stops the frame step.
  void OnGameStop();

  /// Puts a member, a component that is an `IOverrideOrder`, into the group of the canvas on the object of its
  /// nearest canvas scaler, and returns that canvas; null when there is none.
  Vell::UI::Canvas* AddToGroup(Vell::Component* overrideOrder);
  /// Takes a member out of the group of that canvas, which is numbered again and goes once it is empty; nothing for a
  /// member it does not hold.
  void RemoveFromGroup(Vell::UI::Canvas* groupCanvas, Vell::Component* overrideOrder);
  /// The group is numbered again in the next frame step.
  void SetGroupCanvasDirty(Vell::UI::Canvas* groupCanvas);
  /// Values of 0 and below are ignored.
  void SetGroupCanvasOrderInterval(int value);
  int GroupCanvasOrderInterval() const { return groupCanvasOrderInterval; }

  /// The frame step: notes changed canvas orders, then numbers the dirty groups. A destroyed group canvas ends it.
  void Update();

  /// How many groups exist, and how many nodes the numbering has visited so far.
  int GroupCount() const { return static_cast<int>(overrideOrderDic.size()); }
  int VisitedNodeCount() const { return visitedNodeCount; }

 private:
  OverrideOrderGroupItem* FindGroup(const Vell::UI::Canvas* groupCanvas);
  void Renumber(OverrideOrderGroupItem& group);
  void CollectMembers(const Vell::Transform& node, std::vector<Vell::Component*>& members);

  Vell::OrderedMap<Vell::Ref<Vell::UI::Canvas>, OverrideOrderGroupItem> overrideOrderDic;
  int groupCanvasOrderInterval = 60;
  std::unordered_map<String_Int_Key, int, String_Int_Comparer, String_Int_Comparer> uiEffectDic;
  Vell::Subscription updateHandler;
  std::unordered_map<const Vell::Transform*, Vell::Component*> filterDic;  ///< Scratch of one numbering.
  int visitedNodeCount = 0;
};

/// The nearest canvas scaler on the component's object or above it, inactive ones included, or null.
Vell::Transform* NearestCanvasScalerNode(const Vell::Component& component);

}  // namespace Halcyra
