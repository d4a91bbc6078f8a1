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

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace orvelle
