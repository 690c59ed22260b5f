/*
 * Moves the menus between three states: inactive, active with no box, and active with an open box.
 * Keys go to a different handler in each state, while a mouse press on a title or in the box
 * starts tracking, which takes all mouse events until the release. current_ is the title in use
 * and box_ the open box, which OpenBox replaces and CloseBox removes, restoring the desktop
 * beneath. A choice closes everything first and then posts its command to the owner.
 */
#include "framework/menu_bar.h"

#include <cctype>
#include <string>
#include <vector>

namespace ixen {
namespace {

// Lower case, to match what FindHotLetter expects; a key that is no letter or digit gives 0, which
// finds nothing.
char LetterOf(KeyCode key) {
  const auto c = KeyChar(key);
  return std::isalnum(c) ? static_cast<char>(std::tolower(c)) : 0;
}

}  // namespace

// Titles start on the second column.
MenuBar::MenuBar(const Rect& bounds, Menu menu)
    : View(bounds),
      menu_(std::move(menu)),
      titles_(bounds.ax + 1, bounds.bx, ItemRow::TextsOf(menu_.items)) {}

void MenuBar::Draw() {
  const Rect& b = Bounds();
  for (int x = b.ax; x < b.bx; ++x)
    Screen().Put(x, b.ay, {' ', Colours().normal});
  for (std::size_t i = 0; i < menu_.items.size(); ++i) {
    titles_.DrawItem(Screen(), b.ay, i, active_ && i == current_, Colours());
  }
}

void MenuBar::ChangeBounds(const Rect& bounds) {
  View::ChangeBounds(bounds);
  // The spans hold columns and shown flags for the old bounds, so they are rebuilt before an open
  // box is placed by them.
  titles_ = ItemRow(bounds.ax + 1, bounds.bx, ItemRow::TextsOf(menu_.items));
  if (box_) OpenBox(current_);
}

// An entry's key is shown in its box but never looked up here: the application gives an
// entry only the key of a status item with the same command, and the status line sees every
// key press first (Application::GetEvent), so such a key never reaches the bar.
bool MenuBar::HandleKey(KeyCode key) {
  // An inactive bar takes only Alt with the letter of a shown title; other keys are left to the
  // caller.
  if (!active_) {
    const auto title = TitleWithLetter(AltKeyLetter(key));
    if (title) Activate(*title, true);
    return title.has_value();
  }
  return box_ ? HandleKeyInBox(key) : HandleKeyOnBar(key);
}

// Without a box, a title's letter works with or without Alt. Unknown keys are taken too, so an
// active bar lets no key through.
bool MenuBar::HandleKeyOnBar(KeyCode key) {
  if (key == kKeyLeft || key == kKeyRight) {
    MoveTitle(key == kKeyLeft ? -1 : 1);
  } else if (key == kKeyDown || key == kKeyEnter) {
    OpenBox(current_);
  } else if (const auto title =
                 TitleWithLetter(LetterOf(key) ? LetterOf(key) : AltKeyLetter(key))) {
    OpenBox(*title);
  }
  return true;
}

bool MenuBar::HandleKeyInBox(KeyCode key) {
  Menu& menu = box_->GetMenu();
  const std::size_t count = menu.items.size();
  if (key == kKeyUp) {
    // Adding count before subtracting keeps the unsigned value from wrapping below zero: entry 0
    // of 3 gives (0 + 3 - 1) % 3 = 2. The menu must have at least one entry.
    Highlight((menu.highlighted + count - 1) % count);
  } else if (key == kKeyDown) {
    Highlight((menu.highlighted + 1) % count);
  } else if (key == kKeyHome || key == kKeyEnd) {
    Highlight(key == kKeyHome ? 0 : count - 1);
  } else if (key == kKeyEnter) {
    Choose(menu.highlighted);
  } else if (key == kKeyLeft || key == kKeyRight) {
    MoveTitle(key == kKeyLeft ? -1 : 1);
    OpenBox(current_);
  } else if (const auto title = TitleWithLetter(AltKeyLetter(key))) {
    // Alt with the current title's own letter leaves its box as it is.
    if (*title != current_) OpenBox(*title);
  } else if (const auto entry = FindHotLetter(menu, LetterOf(key))) {
    Choose(*entry);
  }
  return true;
}

bool MenuBar::HandleMouse(const Event& event) {
  if (tracking_) {
    TrackMouse(event);
    return true;
  }
  if (event.what != evMouseDown) return false;
  if (const auto title = TitleAt(event.x, event.y)) {
    Activate(*title, true);
  } else if (box_ && box_->Bounds().Contains(event.x, event.y)) {
    if (const auto entry = box_->EntryAt(event.x, event.y)) Highlight(*entry);
  } else if (active_) {
    // A press outside is used up by closing the menus, and no tracking starts.
    CloseAll();
    return true;
  } else {
    return false;
  }
  tracking_ = true;
  return true;
}

void MenuBar::TrackMouse(const Event& event) {
  if (event.what == evMouseUp) tracking_ = false;
  if (const auto title = TitleAt(event.x, event.y)) {
    // Reopens only for another title or when no box is open, so moving along one title does not
    // redraw its box each time. A release on a title leaves its box open.
    if (event.what != evMouseUp && (*title != current_ || !box_)) OpenBox(*title);
  } else if (box_) {
    if (const auto entry = box_->EntryAt(event.x, event.y)) {
      event.what == evMouseUp ? Choose(*entry) : Highlight(*entry);
    }
  }
}

std::optional<std::size_t> MenuBar::TitleAt(int x, int y) const {
  return y == Bounds().ay ? titles_.ItemAt(x) : std::nullopt;
}

std::optional<std::size_t> MenuBar::TitleWithLetter(char letter) const {
  const auto title = FindHotLetter(menu_, letter);
  if (title && titles_.At(*title).shown) return title;
  return std::nullopt;
}

void MenuBar::MenuCommand() {
  if (box_) {
    CloseBox();
  } else if (!active_) {
    Activate(current_, false);
  }
}

void MenuBar::Activate(std::size_t title, bool openBox) {
  active_ = true;
  current_ = title;
  Draw();
  if (openBox) OpenBox(title);
}

// Every title must have a submenu, since the pointer is dereferenced unchecked. The box refers to
// that Menu, so the highlighted entry outlives the box.
void MenuBar::OpenBox(std::size_t title) {
  CloseBox();
  current_ = title;
  Draw();
  Menu& menu = *menu_.items[title].submenu;
  box_.emplace(menu, titles_.At(title).x, Bounds().by, Screen().Width());
  box_->Draw(Screen(), Colours());
}

void MenuBar::CloseBox() {
  if (!box_) return;
  // Both areas come from the box, so they are taken before it is destroyed.
  const Rect area = box_->Bounds();
  const Rect shadow = box_->ShadowArea(Screen().Height());
  box_.reset();
  Owner().RedrawDesktop(area);
  Owner().RedrawDesktop(shadow);
}

void MenuBar::CloseAll() {
  CloseBox();
  active_ = false;
  tracking_ = false;
  Draw();
}

void MenuBar::MoveTitle(int step) {
  const auto count = static_cast<int>(menu_.items.size());
  // Adding count keeps the left operand of % from going negative: from title 0 of 3, step -1 gives
  // (0 - 1 + 3) % 3 = 2.
  current_ = static_cast<std::size_t>((static_cast<int>(current_) + step + count) % count);
  Draw();
}

void MenuBar::Highlight(std::size_t entry) {
  box_->GetMenu().highlighted = entry;
  box_->Draw(Screen(), Colours());
}

void MenuBar::Choose(std::size_t entry) {
  // Read before CloseAll, which destroys the box.
  const Command command = box_->GetMenu().items[entry].command;
  box_->GetMenu().highlighted = entry;
  CloseAll();
  Owner().PutEvent(Event::ForCommand(command));
}

}  // namespace ixen
