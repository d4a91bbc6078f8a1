#include <QProcess>
#include <QStandardPaths>

#include "os_services.h"

namespace orvelle::platform {

namespace {

QStringList ToQt(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << QString::fromLocal8Bit(item.c_str());
  return list;
}

// Editors that stay until their window is closed, so the caller's wait means something.
QStringList EditorCommand() {
  const QByteArray chosen = qgetenv("ORVELLE_EDITOR");
  if (!chosen.isEmpty()) return QProcess::splitCommand(QString::fromLocal8Bit(chosen));
  const QStringList known[] = {{"gedit", "--wait"},      {"kate", "--block"}, {"xed", "--wait"},
                               {"mousepad", "--disable-server"}, {"pluma"},    {"featherpad"},
                               {"leafpad"},              {"xterm", "-e", "nano"}};
  for (const QStringList& editor : known) {
    if (!QStandardPaths::findExecutable(editor.front()).isEmpty()) return editor;
  }
  return {};
}

class QtRunningProcess : public RunningProcess {
 public:
  explicit QtRunningProcess(std::unique_ptr<QProcess> process) : process_(std::move(process)) {}
  ~QtRunningProcess() override {
    // A program still running when the caller stops waiting goes on by itself;
    // its QProcess goes away once it ends.
    if (process_->state() == QProcess::NotRunning) return;
    QProcess* running = process_.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
  }
  bool StillActive() override { return process_->state() != QProcess::NotRunning; }
  int ExitCode() override { return StillActive() ? 259 : process_->exitCode(); }
  bool WaitFor(int milliseconds) override { return process_->waitForFinished(milliseconds) || !StillActive(); }

 private:
  std::unique_ptr<QProcess> process_;
};

}  // namespace

std::vector<std::string> LinuxCommandFor(const std::vector<std::string>& programAndArguments) {
  if (programAndArguments.empty()) return {};
  const QString program = QString::fromLocal8Bit(programAndArguments.front().c_str());
  std::vector<std::string> command;
  if (program.compare("NOTEPAD.EXE", Qt::CaseInsensitive) == 0) {
    for (const QString& part : EditorCommand()) command.push_back(part.toLocal8Bit().toStdString());
    if (command.empty()) return {};
  } else if (program.endsWith(".exe", Qt::CaseInsensitive)) {
    if (QStandardPaths::findExecutable("wine").isEmpty()) return {};
    command = {"wine", programAndArguments.front()};
  } else {
    command = {programAndArguments.front()};
  }
  command.insert(command.end(), programAndArguments.begin() + 1, programAndArguments.end());
  return command;
}

std::unique_ptr<RunningProcess> LinuxProcesses::Start(const std::vector<std::string>& programAndArguments,
                                                      WindowStyle) {
  const QStringList command = ToQt(LinuxCommandFor(programAndArguments));
  if (command.isEmpty()) return nullptr;
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(command.front(), command.mid(1));
  if (!process->waitForStarted()) return nullptr;
  return std::make_unique<QtRunningProcess>(std::move(process));
}

bool LinuxProcesses::StartDetached(const std::vector<std::string>& programAndArguments, WindowStyle) {
  const QStringList command = ToQt(LinuxCommandFor(programAndArguments));
  if (command.isEmpty()) return false;
  return QProcess::startDetached(command.front(), command.mid(1));
}

}  // namespace orvelle::platform
