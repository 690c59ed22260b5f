#pragma once

#include "framework/colour_set.h"
#include "framework/event.h"
#include "framework/rect.h"
#include "platform/screen_buffer.h"

namespace ixen {

// What a view needs from the application that holds it.
class ViewOwner {
 public:
  virtual ScreenBuffer& Screen() = 0;
  virtual const ColourSet& Colours() const = 0;
  // Draws the desktop pattern again over the part of r that the desktop covers.
  virtual void RedrawDesktop(const Rect& r) = 0;
  // Queues an event to be fetched before any new input.
  virtual void PutEvent(const Event& event) = 0;
  // Closes the open menus, as a press outside them does.
  virtual void CloseMenus() = 0;

 protected:
  ~ViewOwner() = default;
};

// A rectangle of the screen that draws itself.
class View {
 public:
  explicit View(const Rect& bounds) : bounds_(bounds) {}
  virtual ~View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  const Rect& Bounds() const { return bounds_; }
  // Takes new bounds when the screen changes size; drawing is up to the caller.
  virtual void ChangeBounds(const Rect& bounds) { bounds_ = bounds; }
  // Inserting a view into its owner draws it.
  void Insert(ViewOwner& owner) {
    owner_ = &owner;
    Draw();
  }
  virtual void Draw() = 0;

 protected:
  ViewOwner& Owner() const { return *owner_; }
  ScreenBuffer& Screen() const { return owner_->Screen(); }
  const ColourSet& Colours() const { return owner_->Colours(); }

 private:
  Rect bounds_;
  ViewOwner* owner_ = nullptr;
};

}  // namespace ixen
