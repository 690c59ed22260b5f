#pragma once

#include <optional>

#include "framework/item_row.h"
#include "framework/menu.h"
#include "framework/menu_box.h"
#include "framework/view.h"

namespace ixen {

// The top row: the titles of the submenus, and the box of the one that is open.
class MenuBar : public View {
 public:
  MenuBar(const Rect& bounds, Menu menu);

  void Draw() override;
  // The titles are laid out again for the new width; an open box opens again where it
  // belongs at that width.
  void ChangeBounds(const Rect& bounds) override;

  bool Active() const { return active_; }

  // Each returns whether it took the event; a chosen entry's command is queued on the owner.
  bool HandleKey(KeyCode key);
  bool HandleMouse(const Event& event);
  // The menu command (F10): activates the bar, or closes an open box and keeps the bar.
  void MenuCommand();
  void CloseAll();

 private:
  bool HandleKeyOnBar(KeyCode key);
  bool HandleKeyInBox(KeyCode key);
  void TrackMouse(const Event& event);
  std::optional<std::size_t> TitleAt(int x, int y) const;
  std::optional<std::size_t> TitleWithLetter(char letter) const;
  void Activate(std::size_t title, bool openBox);
  void OpenBox(std::size_t title);
  void CloseBox();
  void MoveTitle(int step);
  void Highlight(std::size_t entry);
  void Choose(std::size_t entry);

  Menu menu_;
  ItemRow titles_;
  std::optional<MenuBox> box_;
  std::size_t current_ = 0;
  bool active_ = false;
  bool tracking_ = false;
};

}  // namespace ixen
