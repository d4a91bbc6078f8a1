#pragma once
// A label used as a link: small blue text that reports clicks.
#include <QLabel>

namespace orvelle {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& caption, const QString& toolTip, QWidget* parent = nullptr);

 signals:
  void clicked();
  // The mouse moved over the label.
  void hovered();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
};

}  // namespace orvelle
