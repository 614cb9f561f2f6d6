/*
 * Opens in-memory pages that stay in `pages` for a test to inspect, and tells a closed page by how
 * many owners still share it.
 */
#include "platform/host/RecordingWebViewSystem.h"

#include <algorithm>

namespace Testing {

RecordingWebViewSystem& RecordingWebViewSystem::Install() {
  auto system = std::make_unique<RecordingWebViewSystem>();
  RecordingWebViewSystem& installed = *system;
  Halcyra::WebViewSystem::Install(std::move(system));
  return installed;
}

std::shared_ptr<Halcyra::WebPage> RecordingWebViewSystem::Open() {
  auto page = std::make_shared<Page>();
  pages.push_back(page);
  return page;
}

bool RecordingWebViewSystem::IsOpen(const Page& page) const {
  // The list's own reference counts as one, so a count of 2 means someone outside still holds the
  // page.
  const auto found =
      std::ranges::find_if(pages, [&](const std::shared_ptr<Page>& held) { return held.get() == &page; });
  return found != pages.end() && found->use_count() > 1;
}

}  // namespace Testing
