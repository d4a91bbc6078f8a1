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
  // A disabled control keeps the system's grey, so a disabled frame still looks disabled.
  QPalette palette = control->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor colour = highlighted ? QColor(255, 0, 0) : QPalette().color(group, QPalette::ButtonText);
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::ButtonText, colour);
  }
  control->setPalette(palette);
  control->setProperty(kHighlightedProperty, highlighted);
}

bool IsHighlighted(const QWidget* control) { return control->property(kHighlightedProperty).toBool(); }

}  // namespace orvelle
