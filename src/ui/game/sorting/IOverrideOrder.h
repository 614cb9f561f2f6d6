#pragma once

namespace Vell {
class GameObject;
}

namespace Halcyra {

/// What a component does to take sorting orders from `OverrideOrderGroupMgr`. Only components fulfil it.
class IOverrideOrder {
 public:
  /// The object whose place in the hierarchy decides the orders; null once the component is destroyed.
  virtual Vell::GameObject* GetTarget() const = 0;
  /// Takes the orders from `order` on, none above `maxOrder`, and tells in `incOrder` how many it used beyond the
  /// first. `orderInterval` is the width of the group's range.
  virtual void SetOverrideOrder(int order, int orderInterval, int maxOrder, int& incOrder) = 0;

 protected:
  IOverrideOrder() = default;
  IOverrideOrder(const IOverrideOrder&) = default;
  IOverrideOrder& operator=(const IOverrideOrder&) = default;
  ~IOverrideOrder() = default;
};

/// `SetOverrideOrder` as scripts call it: the count of orders used beyond the first is the result.
template <class Component>
int SetOverrideOrderForScript(Component& self, int order, int orderInterval, int maxOrder) {
  int incOrder = 0;
  self.SetOverrideOrder(order, orderInterval, maxOrder, incOrder);
  return incOrder;
}

}  // namespace Halcyra
