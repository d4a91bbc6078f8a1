#include "bench/listener_sync.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTimer>

namespace orvelle::bench {

namespace {

constexpr char kMarker[] = "orvelle-bench-sync ";

}  // namespace

ListenerSync::ListenerSync(const QString& acknowledgements) {
  if (acknowledgements.isEmpty()) return;
  file_.open(acknowledgements.toStdString());
  marker_.setObjectName("listener sync");
}

bool ListenerSync::Wait(ListenerHeard& heard, int timeoutMs) {
  const QString expected = kMarker + QString::number(++sent_);
  marker_.setAccessibleName(expected);
  QDeadlineTimer deadline(timeoutMs);
  // Waits as the program's event loop does, woken at once by the listener's questions; the
  // timer only wakes it to look at the file.
  QTimer look;
  look.start(2);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::string chunk;
    file_.clear();
    while (std::getline(file_, chunk)) {
      if (file_.eof()) {  // no line end yet: the rest comes with a later read
        pending_ += chunk;
        break;
      }
      const QStringList fields = QString::fromStdString(pending_ + chunk).split('\t');
      pending_.clear();
      if (fields.size() < 4 || fields[0] != expected) continue;
      heard = {fields[1].toLongLong(), fields[2].toLongLong(), fields[3]};
      return true;
    }
  }
  return false;
}

}  // namespace orvelle::bench
