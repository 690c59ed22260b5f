/*
 * Turns machine input into events and passes them to the views. Open must have built the views
 * before Run is called; Run then takes one event per turn, from pending_ if one was posted and
 * otherwise from the machine, handles it and flushes the screen. A menu choice comes back through
 * PutEvent, so its command is handled on the next turn.
 */
#include "framework/application.h"

namespace ixen {
namespace {

Event Translate(const InputEvent& input) {
  if (input.kind == InputEvent::Kind::Key) return {.what = evKeyDown, .keyCode = input.key};
  // Indexed by the action's numeric value, so the order here must match that of
  // MouseEvent::Action.
  static constexpr std::uint16_t kKinds[] = {evMouseDown, evMouseUp, evMouseMove};
  return {
      .what = kKinds[static_cast<int>(input.mouse.action)], .x = input.mouse.x, .y = input.mouse.y};
}

}  // namespace

Application::Application(Machine& machine)
    : machine_(machine), colours_(ColourSetFor(machine.Mode())) {
  machine_.SetCursorVisible(false);
}

Application::~Application() {
  // The handler captures this and uses the views, so it has to go before they do.
  machine_.SetResizeHandler(nullptr);
  desktop_.reset();
  menuBar_.reset();
  statusLine_.reset();
  ScreenBuffer& screen = machine_.Screen();
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x)
      screen.Put(x, y, Cell{});
  }
  screen.PlaceCursor(0, 0);
  machine_.Flush();
  machine_.SetCursorVisible(true);
}

Rect Application::Extent() const {
  return {0, 0, machine_.Screen().Width(), machine_.Screen().Height()};
}

void Application::Open() {
  const Rect extent = Extent();
  desktop_ = std::make_unique<Desktop>(Rect{0, 1, extent.bx, extent.by - 1});
  InitStatusLine();
  InitMenuBar();
  desktop_->Insert(*this);
  statusLine_->Insert(*this);
  menuBar_->Insert(*this);
  // Installed last because FollowResize dereferences all three views.
  machine_.SetResizeHandler(
      [this](int oldWidth, int oldHeight) { FollowResize(oldWidth, oldHeight); });
  machine_.Flush();
}

void Application::FollowResize(int oldWidth, int oldHeight) {
  const Rect extent = Extent();
  desktop_->ChangeBounds({0, 1, extent.bx, extent.by - 1});
  // Growing from 80x25 to 100x30 fills columns 80-99, then rows 24-28; row 24 held the old status
  // line. DrawArea clips both strips to the desktop.
  desktop_->DrawArea({oldWidth, 0, extent.bx, extent.by});
  desktop_->DrawArea({0, oldHeight - 1, extent.bx, extent.by});
  statusLine_->ChangeBounds({0, extent.by - 1, extent.bx, extent.by});
  statusLine_->Draw();
  menuBar_->ChangeBounds({0, 0, extent.bx, 1});
  menuBar_->Draw();
}

void Application::CloseMenus() {
  if (menuBar_->Active()) menuBar_->CloseAll();
}

void Application::Run() {
  quit_ = false;
  while (!quit_) {
    Event event = GetEvent();
    if (event.what != evNothing) HandleEvent(event);
    machine_.Flush();
  }
}

Event Application::GetEvent() {
  // There is a single slot: a second PutEvent before this point replaces the first.
  if (pending_) {
    const Event event = *pending_;
    pending_.reset();
    return event;
  }
  Event event = Translate(machine_.NextEvent());
  statusLine_->Preview(event);
  return event;
}

void Application::HandleEvent(Event& event) {
  if (event.what == evCommand) {
    // cmMenu is exempt because MenuCommand acts on whether a box is open. Commands not cleared
    // here are left for the derived class.
    if (event.command != cmMenu) CloseMenus();
    if (event.command == cmQuit) {
      quit_ = true;
      event.Clear();
    } else if (event.command == cmMenu) {
      menuBar_->MenuCommand();
      event.Clear();
    }
  } else if (event.what == evKeyDown) {
    if (menuBar_->HandleKey(event.keyCode)) event.Clear();
  } else if (event.what & evMouse) {
    if (menuBar_->HandleMouse(event)) event.Clear();
  }
}

}  // namespace ixen
