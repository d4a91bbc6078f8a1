#include "control_style.h"

#include <QPalette>

namespace orvelle {

namespace {
const char* const kHighlightedProperty = "orvelleHighlighted";
}

void SetHighlighted(QWidget* control, bool highlighted) {
  QFont font = control->font();
  font.setBold(highlighted);
  control->setFont(font);
  QPalette palette = control->palette();
  const QColor colour = highlighted ? QColor(255, 0, 0) : QPalette().color(QPalette::ButtonText);
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  control->setPalette(palette);
  control->setProperty(kHighlightedProperty, highlighted);
}

bool IsHighlighted(const QWidget* control) { return control->property(kHighlightedProperty).toBool(); }

}  // namespace orvelle
