#include "qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "ansi_text.h"
#include "display_message.h"
#include "display_path.h"
#include "display_text.h"

namespace orvelle::platform {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Message texts separate their lines with a carriage return.
QString DisplayText(const std::string& text) {
  QString shown = MessageForDisplay(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return ShortenedForDisplay(shown);
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = FromAnsi(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    // Qt reads the patterns from the brackets, so the description carries the real ones.
    description.remove(QRegularExpression(R"(\s*\([^)]*\)\s*$)"));
    filters << description + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  }
  return filters;
}

Answer QtDialogs::ShowMessage(const MessageBoxSpec& request) {
  const QString title = request.title.empty() ? QApplication::applicationName() : MessageForDisplay(request.title);
  QMessageBox box(QtIcon(request.icon), title, DisplayText(request.text), QMessageBox::NoButton, owner_);
  if (request.buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(request.defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int result = box.exec();
  if (result == QMessageBox::Yes) return Answer::Yes;
  if (result == QMessageBox::No) return Answer::No;
  return Answer::Ok;
}

std::string QtDialogs::OpenFile(const OpenFileSpec& request) {
  const QStringList filters = QtNameFilters(request.filter);
  QString selected = filters.value(request.filterIndex - 1);
  const QString chosen =
      QFileDialog::getOpenFileName(owner_, FromAnsi(request.title), PathForDisplay(request.startFolder),
                                   filters.join(";;"), &selected);
  return chosen.isEmpty() ? std::string() : PathFromDisplay(QDir::toNativeSeparators(chosen));
}

}  // namespace orvelle::platform
