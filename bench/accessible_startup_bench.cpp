// The real window's start-up as it is with a screen reader running. Qt's accessibility is active
// only where the platform has a bridge to assistive technology: not on the offscreen platform,
// but on xcb with an accessibility bus (see bench/README.md). Three ways to hear its events:
// - a listener on the bus (bench/screen_reader_listener.py, started by with-accessibility-bus
//   --listening) that registers for what a screen reader follows and asks back for each event; Qt's
//   own bridge sends the events, and each start lasts until the listener has heard and asked about
//   all of them (bench/listener_sync.h);
// - an update handler standing in for the bridge: it takes the event's interface, asks it for its
//   object and role and, for a list's model change, for its child count, and counts the event;
// - Qt's own bridge with nobody listening (ORVELLE_A11Y_BRIDGE=platform).
// The same program run without the bus measures the starts without accessibility. Starts at each
// install size (bench/started_window.h; 2,000, 10,000, 20,000 and 100,000 folders unless
// ORVELLE_STARTUP_FOLDERS names others, each size ten times another told as a multiple of its start)
// and, for contrast, a widget list of 20,000 items filled item by item and a list view over a model
// of the same texts filled in one reset; then one start of each size is heard once more and what was
// heard is told.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bench/against_raw_read.h"
#include "bench/generated_install.h"
#include "bench/listener_sync.h"
#include "widgets/list_entry_model.h"
#include "app/main_window.h"
#include "bench/started_window.h"

namespace fs = std::filesystem;
using namespace orvelle;
using bench::Program;

namespace {

constexpr int kContrastItems = 20000;

// What the stand-in bridge heard from one object (a list and its rows are one object).
struct HeardFrom {
  long long events = 0;
  long long resets = 0;
  long long rowChanges = 0;  // rows inserted, removed or changed, each event a range of rows
  long long rows = 0;        // in those ranges
};

struct Heard {
  long long events = 0;
  long long modelChanges = 0;
  std::map<QString, HeardFrom> byObject;
};

Heard heard;

QString ObjectName(const QObject* object) {
  if (!object) return "(no object)";
  const QString name = object->objectName();
  return QString::fromLatin1(object->metaObject()->className()) + (name.isEmpty() ? QString() : " " + name);
}

void HearAsABridge(QAccessibleEvent* event) {
  ++heard.events;
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!iface || !iface->isValid()) return;
  HeardFrom& from = heard.byObject[ObjectName(iface->object())];
  ++from.events;
  benchmark::DoNotOptimize(iface->role());
  if (event->type() != QAccessible::TableModelChanged) return;
  ++heard.modelChanges;
  benchmark::DoNotOptimize(iface->childCount());
  const auto* change = static_cast<const QAccessibleTableModelChangeEvent*>(event);
  if (change->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) {
    ++from.resets;
  } else if (change->firstRow() >= 0) {
    ++from.rowChanges;
    from.rows += change->lastRow() - change->firstRow() + 1;
  }
}

// The contrast: one shown list of texts, its rows as uniform as the window's long lists are,
// filled either as widget items one by one or as a model in one reset, then painted.
std::vector<QString> ContrastTexts() {
  std::vector<QString> texts;
  texts.reserve(kContrastItems);
  for (int i = 0; i < kContrastItems; ++i) {
    texts.push_back(
        QString::fromStdString(bench::Title(i / bench::kVariationsPerFolder, i % bench::kVariationsPerFolder)));
  }
  return texts;
}

void Paint(QWidget& list) {
  QCoreApplication::processEvents();
  const QImage image = list.grab().toImage();
  benchmark::DoNotOptimize(image.constBits());
}

void FillItemByItem(const std::vector<QString>& texts) {
  QListWidget list;
  list.setUniformItemSizes(true);
  list.show();
  for (const QString& text : texts) list.addItem(text);
  Paint(list);
}

void FillInOneReset(const std::vector<QString>& texts) {
  ListEntryModel model;
  QListView list;
  list.setUniformItemSizes(true);
  list.setModel(&model);
  list.show();
  std::vector<ListEntry> entries;
  entries.reserve(texts.size());
  for (const QString& text : texts) entries.push_back({text.toStdString(), text});
  model.setEntries(std::move(entries));
  Paint(list);
}

// Runs work once and prints what the stand-in bridge heard: the events, and each object that was
// told about its rows range by range more than once (one event per row when each range is a row).
void PrintHeard(const char* what, const std::function<void()>& work) {
  heard = Heard();
  work();
  std::printf("%s: %lld events heard, %lld of them list model changes\n", what, heard.events, heard.modelChanges);
  for (const auto& [name, from] : heard.byObject) {
    if (from.rowChanges < 2) continue;
    std::printf("  %s: %lld events, %lld resets, %lld row changes of %lld rows%s\n", qPrintable(name), from.events,
                from.resets, from.rowChanges, from.rows, from.rowChanges == from.rows ? " (one event per row)" : "");
  }
}

// The bridge connects to the accessibility bus once the event loop runs.
bool AccessibilityComesUp() {
  QDeadlineTimer deadline(3000);
  while (!QAccessible::isActive() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return QAccessible::isActive();
}

// How the events are heard: not at all, by the stand-in, by the platform's own bridge with nobody
// listening, or by the platform's bridge with a screen reader's listener on the bus.
enum class Hearing { kNone, kStandIn, kPlatformBridge, kListener };

// By Hearing: what the benchmarks' names end with, and what the first line tells.
struct HearingNames {
  const char* suffix;
  const char* told;
};
constexpr HearingNames kHearingNames[] = {
    {"", "not active"},
    {"_StandInBridge", "active (the stand-in bridge hears every event)"},
    {"_PlatformBridge", "active (the platform's bridge hears every event, nobody listens on the bus)"},
    {"_ScreenReader", "active (the platform's bridge sends every event to the screen reader's listener)"}};

const HearingNames& NamesOf(Hearing hearing) {
  return kHearingNames[static_cast<int>(hearing)];
}

std::string Named(const std::string& name, Hearing hearing) {
  return name + NamesOf(hearing).suffix;
}

// The listener, when one runs; a start with it lasts until it has heard everything.
bench::ListenerSync* listener = nullptr;
constexpr int kListenerTimeoutMs = 5 * 60 * 1000;

bool ListenerSettles() {
  bench::ListenerHeard ignored;
  return !listener || listener->Wait(ignored, kListenerTimeoutMs);
}

void PrintListenerHeard(const char* what) {
  bench::ListenerHeard told;
  if (!listener->Wait(told, kListenerTimeoutMs)) {
    std::printf("%s: the listener did not answer\n", what);
    return;
  }
  std::printf("%s: the listener heard %lld events and asked %lld questions back (%s)\n", what, told.events,
              told.questions, qPrintable(told.kinds));
}

// The medians of a run without accessibility, kept with --benchmark_out (JSON), by benchmark name.
std::map<std::string, double> MediansOfRun(const QString& file) {
  QFile json(file);
  if (!json.open(QIODevice::ReadOnly)) return {};
  std::map<std::string, double> medians;
  for (const QJsonValue run : QJsonDocument::fromJson(json.readAll())["benchmarks"].toArray()) {
    if (run["aggregate_name"].toString() != "median" || run["time_unit"].toString() != "ms") continue;
    medians[run["run_name"].toString().section('/', 0, 0).toStdString()] = run["real_time"].toDouble();
  }
  return medians;
}

std::string StartName(int folders) {
  return "BM_Start_" + std::to_string(folders);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(bench::QuietOffscreenWarnings);
  // With a listener on the bus (ORVELLE_A11Y_LISTENER_ACK) or ORVELLE_A11Y_BRIDGE=platform the
  // events go to the platform's own bridge; otherwise the stand-in takes them.
  const QString acknowledgements = qEnvironmentVariable("ORVELLE_A11Y_LISTENER_ACK");
  const bool standIn = acknowledgements.isEmpty() && qgetenv("ORVELLE_A11Y_BRIDGE") != "platform";
  if (standIn) QAccessible::installUpdateHandler(&HearAsABridge);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Hearing hearing = Hearing::kNone;
  if (AccessibilityComesUp()) {
    hearing = standIn ? Hearing::kStandIn : acknowledgements.isEmpty() ? Hearing::kPlatformBridge : Hearing::kListener;
  }
  std::printf("Platform %s, accessibility %s\n", qPrintable(QGuiApplication::platformName()), NamesOf(hearing).told);
  bench::ListenerSync sync(hearing == Hearing::kListener ? acknowledgements : QString());
  if (sync.listening()) {
    listener = &sync;
    PrintListenerHeard("Before the first start");
  }

  // Sizes ten times apart beside the usual ones, so growth shows whether a start stays linear.
  if (qEnvironmentVariableIsEmpty("ORVELLE_STARTUP_FOLDERS"))
    qputenv("ORVELLE_STARTUP_FOLDERS", "2000,10000,20000,100000");
  const fs::path root = fs::temp_directory_path() / "orvelle_accessible_startup_bench";
  fs::remove_all(root);
  bench::StartupInstalls installs;
  bench::MakeStartupInstalls(installs, root);
  const std::vector<QString> texts = ContrastTexts();

  std::vector<std::string> measured;
  const auto measure = [&](const std::string& name, bench::BenchmarkWork work) {
    measured.push_back(name);
    bench::RegisterRepeated(Named(name, hearing), std::move(work));
  };
  const std::function<bool()> settle = listener ? std::function<bool()>(&ListenerSettles) : nullptr;
  measure("BM_EmptyStart",
          [&installs, &settle](benchmark::State& state) { bench::TimeStarts(state, installs.empty, settle); });
  for (std::size_t i = 0; i < installs.sizes.size(); ++i) {
    Program* program = installs.installed[i].get();
    measure(StartName(installs.sizes[i]),
            [program, &settle](benchmark::State& state) { bench::TimeStarts(state, *program, settle); });
  }
  const std::vector<std::pair<std::string, std::function<void()>>> contrasts{
      {"BM_ListWidgetItemByItem_" + std::to_string(kContrastItems), [&texts] { FillItemByItem(texts); }},
      {"BM_ListViewOneReset_" + std::to_string(kContrastItems), [&texts] { FillInOneReset(texts); }}};
  for (const auto& [name, fill] : contrasts) {
    // With the listener, the list's closing is heard within the time too.
    measure(name, [&fill](benchmark::State& state) {
      for (auto _ : state) {
        fill();
        if (!ListenerSettles()) state.SkipWithError("the listener did not answer");
      }
    });
  }
  const std::map<std::string, double> medians = bench::RunKeepingMedians();
  // ORVELLE_WITHOUT_ACCESSIBILITY names the JSON output of the same benchmarks run without it.
  const std::map<std::string, double> without = MediansOfRun(qEnvironmentVariable("ORVELLE_WITHOUT_ACCESSIBILITY"));
  for (const std::string& name : measured) {
    const auto plain = without.find(name);
    const auto heard = medians.find(Named(name, hearing));
    if (hearing == Hearing::kNone || plain == without.end() || heard == medians.end() || plain->second <= 0) continue;
    std::printf("%s: %.1f ms without accessibility, %.1f ms with it (medians): %.2f times\n", name.c_str(),
                plain->second, heard->second, heard->second / plain->second);
  }
  for (std::size_t i = 0; i < installs.sizes.size(); ++i) {
    for (std::size_t j = i + 1; j < installs.sizes.size(); ++j) {
      if (installs.sizes[j] != 10 * installs.sizes[i]) continue;
      const auto small = medians.find(Named(StartName(installs.sizes[i]), hearing));
      const auto large = medians.find(Named(StartName(installs.sizes[j]), hearing));
      if (small == medians.end() || large == medians.end() || small->second <= 0) continue;
      std::printf("%s against %s: %.2f times for ten times the folders (linear: 10)\n", large->first.c_str(),
                  small->first.c_str(), large->second / small->second);
    }
  }
  if (hearing == Hearing::kStandIn) {
    PrintHeard("BM_EmptyStart", [&installs] { bench::StartAndPaintBothPages(installs.empty); });
    for (std::size_t i = 0; i < installs.sizes.size(); ++i) {
      Program& program = *installs.installed[i];
      PrintHeard(StartName(installs.sizes[i]).c_str(), [&program] {
        if (!bench::ListsFilled(*bench::StartAndPaintBothPages(program), program)) std::printf("lists not filled\n");
      });
    }
    for (const auto& [name, fill] : contrasts) PrintHeard(name.c_str(), fill);
  }
  if (listener) {
    const auto hear = [](const std::string& name, Program& program) {
      auto window = bench::StartAndPaintBothPages(program);
      PrintListenerHeard((name + ", the start").c_str());
      window.reset();
      PrintListenerHeard((name + ", the close").c_str());
    };
    hear("BM_EmptyStart", installs.empty);
    for (std::size_t i = 0; i < installs.sizes.size(); ++i) hear(StartName(installs.sizes[i]), *installs.installed[i]);
    for (const auto& [name, fill] : contrasts) {
      fill();
      PrintListenerHeard(name.c_str());
    }
  }
  installs.installed.clear();
  fs::remove_all(root);
  return 0;
}
