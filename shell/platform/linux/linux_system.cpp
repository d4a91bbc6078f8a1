#include <QApplication>
#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ansi_text.h"
#include "os_services.h"

namespace orvelle::platform {

std::string LinuxSystem::SystemDirectory() {
  const QByteArray fromEnvironment = qgetenv("ORVELLE_SYSTEM_DIR");
  if (!fromEnvironment.isEmpty()) return fromEnvironment.toStdString();
  const QString appDir = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {appDir + "/data", appDir + "/../share/orvelle/data", appDir + "/../data"}) {
    if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate).toStdString();
  }
  return (appDir + "/data").toStdString();
}

std::vector<std::string> LinuxSystem::Drives() {
  std::vector<std::string> drives;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    QString text = volume.rootPath();
    if (!volume.name().isEmpty()) text += " [" + volume.name() + "]";
    drives.push_back(text.toLocal8Bit().toStdString());
  }
  return drives;
}

void LinuxSystem::PlaySoundFile(const std::string& path) {
  const QString file = QString::fromLocal8Bit(path.c_str());
  if (QFileInfo(file).isFile()) {
    for (const char* player : {"paplay", "aplay"}) {
      if (!QStandardPaths::findExecutable(player).isEmpty() && QProcess::startDetached(player, {file})) return;
    }
  }
  Beep();
}

void LinuxSystem::Beep() { QApplication::beep(); }

std::string LinuxSystem::UserProgramDataFolder() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvelle")
      .toStdString();
}

// The folder's own bytes: Qt's text could not hold a name that is no UTF-8.
std::string LinuxSystem::CurrentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

bool LinuxSystem::SetCurrentFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::current_path(path, error);
  return !error;
}

LocalTime LinuxSystem::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), date.dayOfWeek(), time.hour(), time.minute(), time.second()};
}

// The names and times go into the text files, which are in the ANSI code page.
std::string LinuxSystem::WeekdayName(int weekday) {
  return ToAnsi(QLocale::system().dayName(weekday, QLocale::LongFormat));
}

std::string LinuxSystem::MonthName(int month) {
  return ToAnsi(QLocale::system().monthName(month, QLocale::LongFormat));
}

std::string LinuxSystem::ShortDateTime(const LocalTime& time) {
  const QDateTime moment(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
  const QLocale locale = QLocale::system();
  return ToAnsi(locale.toString(moment.date(), QLocale::ShortFormat) + " " +
                locale.toString(moment.time(), QLocale::LongFormat));
}

int LinuxSystem::CompareListTexts(std::string_view a, std::string_view b) {
  static const QCollator collator = [] {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator made(locale);
    made.setCaseSensitivity(Qt::CaseInsensitive);
    return made;
  }();
  return collator.compare(FromAnsi(std::string(a)), FromAnsi(std::string(b)));
}

void LinuxSystem::ExitProcess(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace orvelle::platform
