#pragma once

#include <memory>
#include <optional>

#include "framework/desktop.h"
#include "framework/menu_bar.h"
#include "framework/status_line.h"
#include "platform/machine.h"

namespace ixen {

// The full-screen application: menu bar on the top row, desktop, status line on the last
// row, and the run loop that turns input into events.
class Application : public ViewOwner {
 public:
  // Takes over the screen: hides the cursor and chooses the colour set by the video mode.
  explicit Application(Machine& machine);
  // Clears the whole screen to light grey on black and shows the cursor again.
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Fetches and handles events until the quit command. Lets InputClosed through.
  void Run();

  // The inherited handling: menus, the quit command and the menu command.
  virtual void HandleEvent(Event& event);
  virtual void InitMenuBar() = 0;
  virtual void InitStatusLine() = 0;

  ScreenBuffer& Screen() override { return machine_.Screen(); }
  const ColourSet& Colours() const override { return colours_; }
  void RedrawDesktop(const Rect& r) override { desktop_->DrawArea(r); }
  void PutEvent(const Event& event) override { pending_ = event; }
  void CloseMenus() override;

 protected:
  // Virtual operations cannot be reached from a base constructor, so the derived
  // constructor finishes construction with this: desktop, InitStatusLine, InitMenuBar, and
  // each view drawn as it is inserted.
  void Open();
  // The whole screen, in 0-based coordinates with exclusive edges.
  Rect Extent() const;

  std::unique_ptr<MenuBar> menuBar_;
  std::unique_ptr<StatusLine> statusLine_;

 private:
  Event GetEvent();
  // The screen has a new size: the bar, the status line and the desktop follow it; the
  // desktop pattern goes only where there were no cells before, so that what the pages wrote
  // stays as it was.
  void FollowResize(int oldWidth, int oldHeight);

  Machine& machine_;
  const ColourSet& colours_;
  std::unique_ptr<Desktop> desktop_;
  std::optional<Event> pending_;
  bool quit_ = false;
};

}  // namespace ixen
