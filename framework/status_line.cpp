/*
 * Draws the key items on one row and turns a matching key press or mouse release into a command by
 * overwriting the event in place, so the caller's event carries the command on. ItemRow is built
 * from def_.items in order, so an index it returns also picks the item here. A press on the row
 * starts tracking, and from then until the release mouse events are consumed here, with SetPressed
 * repainting as the pointer moves between items.
 */
#include "framework/status_line.h"

namespace ixen {
namespace {

std::vector<std::string> TextsOf(const std::vector<StatusItem>& items) {
  std::vector<std::string> texts;
  for (const StatusItem& item : items)
    texts.push_back(StatusText(item));
  return texts;
}

}  // namespace

std::string StatusText(const StatusItem& item) {
  return "~" + std::string(KeyName(item.key)) + "~ " + item.label;
}

// row_ is built from def_, as def has been moved from by then; this relies on def_ being declared
// before row_.
StatusLine::StatusLine(const Rect& bounds, StatusDef def)
    : View(bounds), def_(std::move(def)), row_(bounds.ax, bounds.bx, TextsOf(def_.items)) {}

void StatusLine::Draw() {
  const Rect& b = Bounds();
  for (int x = b.ax; x < b.bx; ++x)
    Screen().Put(x, b.ay, {' ', Colours().normal});
  for (std::size_t i = 0; i < def_.items.size(); ++i) {
    row_.DrawItem(Screen(), b.ay, i, pressed_ == i, Colours());
  }
}

void StatusLine::ChangeBounds(const Rect& bounds) {
  View::ChangeBounds(bounds);
  row_ = ItemRow(bounds.ax, bounds.bx, TextsOf(def_.items));
}

void StatusLine::Preview(Event& event) {
  if (event.what == evKeyDown) {
    for (const StatusItem& item : def_.items) {
      if (item.key == event.keyCode) {
        event = Event::ForCommand(item.command);
        return;
      }
    }
  } else if (event.what & evMouse) {
    // While tracking, the position no longer matters, so a release off the row still ends the
    // press.
    if (tracking_ || (event.what == evMouseDown && Bounds().Contains(event.x, event.y))) {
      TrackMouse(event);
    }
  }
}

void StatusLine::TrackMouse(Event& event) {
  const auto item = ItemAt(event.x, event.y);
  if (event.what == evMouseUp) {
    tracking_ = false;
    SetPressed(std::nullopt);
    if (item) {
      event = Event::ForCommand(def_.items[*item].command);
      return;
    }
    // The press began outside the menus and chose nothing.
    Owner().CloseMenus();
  } else {
    tracking_ = true;
    SetPressed(item);
  }
  event.Clear();
}

std::optional<std::size_t> StatusLine::ItemAt(int x, int y) const {
  return y == Bounds().ay ? row_.ItemAt(x) : std::nullopt;
}

void StatusLine::SetPressed(std::optional<std::size_t> item) {
  // Moving within one item changes nothing and so repaints nothing.
  if (item == pressed_) return;
  pressed_ = item;
  Draw();
}

}  // namespace ixen
