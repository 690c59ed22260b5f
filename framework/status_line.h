#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/item_row.h"
#include "framework/view.h"

namespace ixen {

// A key item: shown as its key's name, in the hot colour, then its label ("F1 Exit").
struct StatusItem {
  KeyCode key = 0;
  std::string label;
  Command command = 0;
};

// The item as a tilde text, its key's name marked: "~F1~ Exit".
std::string StatusText(const StatusItem& item);

// The items shown, the same for every help context.
struct StatusDef {
  std::vector<StatusItem> items;
};

// The bottom row: key items that turn key presses and clicks into commands.
class StatusLine : public View {
 public:
  StatusLine(const Rect& bounds, StatusDef def);

  void Draw() override;
  // The items are laid out again for the new width.
  void ChangeBounds(const Rect& bounds) override;
  // Sees every event before anything else: a key of an item, or a click released over an item,
  // becomes that item's command; other mouse events while the button is held here are taken.
  void Preview(Event& event);

 private:
  std::optional<std::size_t> ItemAt(int x, int y) const;
  void TrackMouse(Event& event);
  void SetPressed(std::optional<std::size_t> item);

  StatusDef def_;
  ItemRow row_;
  std::optional<std::size_t> pressed_;
  bool tracking_ = false;
};

}  // namespace ixen
