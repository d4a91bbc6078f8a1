#pragma once
// A progress bar fed by a loop that runs without the event loop. The bar repaints itself at once
// whenever its value moves a step that shows, so a loop of thousands of short steps would spend
// more time painting the bar than doing its work. It is given a value at most once a frame, which
// still moves it smoothly, and always the last step's.
#include <chrono>

class QProgressBar;

namespace orvelle {

class PacedProgress {
 public:
  explicit PacedProgress(QProgressBar* bar) : bar_(bar) {}

  // Step k of count, from 0: shown when a frame has passed since the last one shown, or when it is the last.
  void Show(int k, int count);
  // The next step is shown whenever it comes: the bar starts on something new.
  void Restart() { shown_ = {}; }

 private:
  QProgressBar* bar_;
  std::chrono::steady_clock::time_point shown_{};
};

}  // namespace orvelle
