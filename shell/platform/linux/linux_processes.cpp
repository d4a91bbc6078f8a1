#include <unistd.h>

#include <QProcess>
#include <memory>
#include <QStandardPaths>

#include "os_services.h"

namespace orvelle::platform {

namespace {

QStringList ToQt(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << QString::fromLocal8Bit(item.c_str());
  return list;
}

// QProcess takes its arguments as text, which turns bytes that are no UTF-8 into U+FFFD:
// the child starts the command from its exact bytes itself, and QProcess only watches
// it. Should that exec fail, QProcess's own fails the same way and reports it.
class ExactCommand {
 public:
  explicit ExactCommand(std::vector<std::string> command) : command_(std::move(command)) {
    for (std::string& part : command_) argv_.push_back(part.data());
    argv_.push_back(nullptr);
  }
  void ExecInChild() const { execvp(argv_.front(), argv_.data()); }

 private:
  std::vector<std::string> command_;
  std::vector<char*> argv_;
};

// A QProcess that will start command with its exact bytes.
std::unique_ptr<QProcess> ProcessFor(const std::vector<std::string>& command) {
  auto process = std::make_unique<QProcess>();
  const auto exact = std::make_shared<const ExactCommand>(command);
  process->setChildProcessModifier([exact] { exact->ExecInChild(); });
  const QStringList text = ToQt(command);
  process->setProgram(text.front());
  process->setArguments(text.mid(1));
  return process;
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
  const std::vector<std::string> command = LinuxCommandFor(programAndArguments);
  if (command.empty()) return nullptr;
  auto process = ProcessFor(command);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start();
  if (!process->waitForStarted()) return nullptr;
  return std::make_unique<QtRunningProcess>(std::move(process));
}

bool LinuxProcesses::StartDetached(const std::vector<std::string>& programAndArguments, WindowStyle style) {
  // QProcess's detached start takes no exact bytes: the program is started as for a wait and
  // let go at once, and goes on by itself (see ~QtRunningProcess).
  return Start(programAndArguments, style) != nullptr;
}

}  // namespace orvelle::platform
