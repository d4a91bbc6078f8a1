#pragma once
// The benchmark's side of bench/screen_reader_listener.py: a start is over for a screen reader's
// user only once the reader has heard every event the start sent and had its questions answered
// (the program answers them on its main thread, between its own work). An object of its own,
// renamed, sends one event more; the listener hears the events in the order sent and writes the
// new name back once it has asked about this one, so every event before it has been heard too.
#include <QString>
#include <QWidget>
#include <fstream>
#include <string>

namespace orvelle::bench {

// What the listener heard between two waits.
struct ListenerHeard {
  long long events = 0;
  long long questions = 0;
  QString kinds;  // "kind=count" by count, comma-separated
};

class ListenerSync {
 public:
  // acknowledgements: the file the listener writes (ORVELLE_A11Y_LISTENER_ACK); empty when none listens.
  explicit ListenerSync(const QString& acknowledgements);

  bool listening() const { return file_.is_open(); }
  // Handles the program's events until the listener has heard everything sent so far, at most
  // timeoutMs; what it heard since the last wait. False when it did not answer in time.
  bool Wait(ListenerHeard& heard, int timeoutMs);

 private:
  std::ifstream file_;
  std::string pending_;  // a line the listener has not finished writing
  QWidget marker_;
  int sent_ = 0;
};

}  // namespace orvelle::bench
