#pragma once
// A list box of the airport page that drags its own items: a drag starts only
// once the pointer has moved with a button held, so a double-click still opens
// the next level; a drop reports the list it came from.
#include <QListWidget>
#include <functional>

namespace orvelle {

class DragList : public QListWidget {
  Q_OBJECT

 public:
  // icon: what the pointer carries while an item of this list is dragged.
  explicit DragList(const QIcon& icon);

  // The page's mouse-down rule: true lets the drag start.
  std::function<bool()> mayStartDrag;

 signals:
  // A double-click anywhere on the list, or Enter.
  void opened();
  void dropped(QWidget* source);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QIcon icon_;
  QPoint pressedAt_;
  bool pressed_ = false;
};

}  // namespace orvelle
