/*
 * Works out who still needs a bundle by walking the links between records, and unloads it some
 * time after nobody does. `LinkTo` writes both ends of a link and `Destroy` removes both, so walks
 * towards dependencies and towards holders agree. `Retain` and `Release` change only the item's
 * own count, and `Settle` corrects that count after holders have gone.
 */
#include "assets/bundles/AssetBundleItem.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "engine/application/Time.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Item = std::shared_ptr<AssetBundleItem>;

/// The live items of the links, without `self`.
std::vector<Item> Live(const std::vector<AssetBundleItem::Link>& links, const AssetBundleItem* self) {
  std::vector<Item> items;
  for (const auto& link : links) {
    if (Item item = link.lock(); item && item.get() != self) items.push_back(std::move(item));
  }
  return items;
}

/// Visits what the links reach, breadth first, once each and without `self`, until the visitor answers true.
void Walk(const AssetBundleItem& self, std::vector<AssetBundleItem::Link> AssetBundleItem::*links,
          FunctionRef<bool(const Item&)> visit) {
  // Starting with `self` in the set keeps it out of the visit and lets a cycle of links end. When
  // two dependencies share a third, that one is still visited once.
  std::unordered_set<const AssetBundleItem*> seen{&self};
  std::deque<Item> next;
  const auto enqueue = [&](const AssetBundleItem& from) {
    for (const auto& link : from.*links) {
      Item item = link.lock();
      if (item && seen.insert(item.get()).second) next.push_back(std::move(item));
    }
  };
  enqueue(self);
  while (!next.empty()) {
    const Item item = std::move(next.front());
    next.pop_front();
    if (visit(item)) return;
    enqueue(*item);
  }
}

void Unlink(std::vector<AssetBundleItem::Link>& links, const AssetBundleItem* gone) {
  std::erase_if(links, [gone](const AssetBundleItem::Link& link) {
    const Item item = link.lock();
    return !item || item.get() == gone;
  });
}

}  // namespace

bool AssetBundleItem::CheckLoading() {
  if (!wait) return true;
  if (wait->KeepWaiting()) return false;
  error = wait->Error();
  bundle = wait->Bundle();
  // Cleared last, since the error and the bundle are read through it.
  wait = nullptr;
  return true;
}

void AssetBundleItem::LinkTo(const std::shared_ptr<AssetBundleItem>& dependency) {
  if (dependency.get() == this ||
      std::ranges::any_of(dependencies, [&](const Link& link) { return link.lock() == dependency; }))
    return;
  dependencies.emplace_back(dependency);
  dependency->dependents.emplace_back(weak_from_this());
}

void AssetBundleItem::Visit(FunctionRef<bool(const AssetBundleItem&)> visit) const {
  Walk(*this, &AssetBundleItem::dependencies, [&](const Item& item) { return visit(*item); });
}

int AssetBundleItem::HolderCount() const {
  int holders = 0;
  Walk(*this, &AssetBundleItem::dependents, [&](const Item&) {
    ++holders;
    return false;
  });
  return holders;
}

bool AssetBundleItem::IsReferenced() const {
  if (refcount > 0) return true;
  // One live direct dependent already proves a holder, so no walk is needed here. Below 0 the
  // exact number matters: -1 with two holders leaves 1, still referenced, but with one holder
  // leaves 0.
  if (refcount == 0) return std::ranges::any_of(dependents, [](const Link& link) { return !link.expired(); });
  return refcount + HolderCount() > 0;
}

void AssetBundleItem::Retain() {
  // At 0 or below the total rests on the holders, so it is noted for `Settle` to compare with.
  // Above 0 the walk is spared.
  if (++refcount <= 0) settledCount = RefCount();
}

void AssetBundleItem::Release() {
  if (!IsReferenced()) return;
  --refcount;
  if (!IsReferenced()) lastFreeTime = Time::PreciseGameTime();
  if (refcount < 0) settledCount = RefCount();
}

bool AssetBundleItem::Settle() {
  const int holders = HolderCount();
  int count = refcount + holders;
  if (count < 0) {
    // A holder went while the count was already 0: it stays 0.
    refcount = -holders;
    count = 0;
  }
  // Only the fall from above 0 is dated. Dating each call at 0 would keep pushing the release off.
  if (settledCount > 0 && count == 0) lastFreeTime = Time::PreciseGameTime();
  settledCount = count;
  return refcount < 0;
}

void AssetBundleItem::Destroy(bool unloadAllLoadedObjects) {
  // A load that has ended but was not collected hands over its bundle here, so that it is unloaded
  // too.
  CheckLoading();
  queued = false;
  if (bundle) bundle->Unload(unloadAllLoadedObjects);
  const std::vector<Item> held = Live(std::exchange(dependencies, {}), this);
  const std::vector<Item> holders = Live(std::exchange(dependents, {}), this);
  for (const Item& dependency : held) Unlink(dependency->dependents, this);
  // What still holds this bundle goes on holding what the bundle held.
  for (const Item& holder : holders) {
    // If A links to B and B to C, destroying B links A to C. C then goes from two holders to one
    // instead of losing both.
    Unlink(holder->dependencies, this);
    for (const Item& dependency : held) holder->LinkTo(dependency);
  }
  for (const Item& dependency : held) {
    // A count above 0 still holds the dependency, and one below 0 is left to `Settle`.
    if (dependency->refcount == 0 && !dependency->IsReferenced()) dependency->lastFreeTime = Time::PreciseGameTime();
  }
}

void AssetBundleItem::Abandon() {
  // Each raised count stands in for the holder that `Destroy` is about to remove, so the totals
  // stay the same. It has to come first, because `Destroy` empties the links this walk follows.
  Walk(*this, &AssetBundleItem::dependencies, [](const Item& dependency) {
    ++dependency->refcount;
    return false;
  });
  Destroy(false);
}

bool AssetBundleItem::Sweep() {
  if (!IsUnused() || Time::PreciseGameTime() < lastFreeTime + ReleaseDelayTime) return false;
  Destroy(true);
  return true;
}

}  // namespace Halcyra
