#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/WebViewSystem.h"

namespace Testing {

/// A web view that records what each page is told, and completes a navigation only when the test says so.
class RecordingWebViewSystem final : public Halcyra::WebViewSystem {
 public:
  class Page final : public Halcyra::WebPage {
   public:
    void Navigate(const std::string& url) override { navigations.push_back(url); }
    void SetLayout(const Halcyra::WebViewLayout& layout) override { layouts.push_back(layout); }
    void EvaluateScript(const std::string& script) override { scripts.push_back(script); }
    /// Reports a completed navigation, as the web view does.
    void Complete(const std::string& url) { navigationCompleted.Invoke(url); }

    std::vector<std::string> navigations;
    std::vector<Halcyra::WebViewLayout> layouts;
    std::vector<std::string> scripts;
  };

  /// Installs a fresh one as the current web view and returns it; it ends with the engine.
  static RecordingWebViewSystem& Install();

  std::shared_ptr<Halcyra::WebPage> Open() override;
  void Exit() override { ++exits; }

  /// Every page opened, oldest first; a page is closed once only this holds it.
  std::vector<std::shared_ptr<Page>> pages;
  int exits = 0;

  bool IsOpen(const Page& page) const;
};

}  // namespace Testing
