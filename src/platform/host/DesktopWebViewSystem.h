#pragma once

#include <string>
#include <vector>

#include "platform/host/WebViewSystem.h"

namespace Halcyra {

/// The desktop's web view, which renders no page and draws nothing, so the game's own close button stays usable: each
/// page keeps its address, its frame in the window and the scripts it was given, and a navigation completes in the
/// next frame.
class DesktopWebViewSystem final : public WebViewSystem {
 public:
  /// What a desktop page was told.
  class Page final : public WebPage {
   public:
    void Navigate(const std::string& url) override;
    void SetLayout(const WebViewLayout& value) override { layout = value; }
    void EvaluateScript(const std::string& script) override { scripts.push_back(script); }

    const std::string& Url() const { return url; }
    const WebViewLayout& Layout() const { return layout; }
    const std::vector<std::string>& Scripts() const { return scripts; }
    /// Once the web view has exited, a page neither navigates nor reports.
    bool IsClosed() const { return closed; }

   private:
    friend class DesktopWebViewSystem;

    bool closed = false;
    std::string url;
    WebViewLayout layout;
    std::vector<std::string> scripts;
  };

  /// The pages still open, oldest first.
  std::vector<std::shared_ptr<Page>> Pages() const;

  std::shared_ptr<WebPage> Open() override;
  /// Closes every page still open; the pages made later work again.
  void Exit() override;

 private:
  std::vector<std::weak_ptr<Page>> pages;
};

}  // namespace Halcyra
