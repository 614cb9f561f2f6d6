/*
 * Imitates a browser's timing without one: a navigation records its address at once and reports
 * completion through the scheduler later. Callers own their pages, while the system keeps weak
 * references for listing and closing them.
 */
#include "platform/host/DesktopWebViewSystem.h"

#include <algorithm>

#include "core/scheduler/Scheduler.h"

namespace Halcyra {

void DesktopWebViewSystem::Page::Navigate(const std::string& value) {
  if (closed) return;
  url = value;
  // Only the latest navigation completes, as in a browser that a new address interrupts.
  Scheduler::Delay([page = std::weak_ptr(std::static_pointer_cast<Page>(shared_from_this())), value] {
    const std::shared_ptr<Page> open = page.lock();
    // After A and then B in quick succession, A's callback finds B as the address and stays
    // silent.
    if (open && !open->closed && open->url == value) open->navigationCompleted.Invoke(value);
  });
}

std::shared_ptr<WebPage> DesktopWebViewSystem::Open() {
  auto page = std::make_shared<Page>();
  // Dropping expired entries keeps the list from growing with each page opened.
  std::erase_if(pages, [](const std::weak_ptr<Page>& open) { return open.expired(); });
  pages.push_back(page);
  return page;
}

std::vector<std::shared_ptr<DesktopWebViewSystem::Page>> DesktopWebViewSystem::Pages() const {
  std::vector<std::shared_ptr<Page>> open;
  for (const std::weak_ptr<Page>& page : pages) {
    if (std::shared_ptr<Page> alive = page.lock()) open.push_back(std::move(alive));
  }
  return open;
}

void DesktopWebViewSystem::Exit() {
  // Marking the pages also silences completions already scheduled.
  for (const std::shared_ptr<Page>& page : Pages()) page->closed = true;
  pages.clear();
}

}  // namespace Halcyra
