// The real window's start-up as it is with a screen reader running. Qt's accessibility is active
// only where the platform has a bridge to assistive technology: not on the offscreen platform,
// but on xcb with an accessibility bus (see bench/README.md). There, an update handler stands in
// for what the bridge does with each event: it takes the event's interface, asks it for its
// object and role and, for a list's model change, for its child count (the least a bridge does
// before it passes an event on), and counts the event. The same program run without the bus
// measures the starts without accessibility. Starts at each install size (bench/started_window.h)
// and, for contrast, a widget list of 20,000 items filled item by item and a list view over a
// model of the same texts filled in one reset; then one start of each size is heard once more and
// every object that was told about its rows range by range is named.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "against_raw_read.h"
#include "generated_install.h"
#include "list_entry_model.h"
#include "main_window.h"
#include "started_window.h"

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

std::string WithReader(const std::string& name, bool reader) {
  return reader ? name + "_ScreenReader" : name;
}
std::string StartName(int folders) {
  return "BM_Start_" + std::to_string(folders);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(bench::QuietOffscreenWarnings);
  QAccessible::installUpdateHandler(&HearAsABridge);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const bool reader = AccessibilityComesUp();
  std::printf("Platform %s, accessibility %s\n", qPrintable(QGuiApplication::platformName()),
              reader ? "active (the stand-in bridge hears every event)" : "not active");

  const fs::path root = fs::temp_directory_path() / "orvelle_accessible_startup_bench";
  fs::remove_all(root);
  bench::StartupInstalls installs;
  bench::MakeStartupInstalls(installs, root);
  const std::vector<QString> texts = ContrastTexts();

  bench::RegisterRepeated(WithReader("BM_EmptyStart", reader),
                          [&installs](benchmark::State& state) { bench::TimeStarts(state, installs.empty); });
  for (std::size_t i = 0; i < installs.sizes.size(); ++i) {
    Program* program = installs.installed[i].get();
    bench::RegisterRepeated(WithReader(StartName(installs.sizes[i]), reader),
                            [program](benchmark::State& state) { bench::TimeStarts(state, *program); });
  }
  const std::vector<std::pair<std::string, std::function<void()>>> contrasts{
      {"BM_ListWidgetItemByItem_" + std::to_string(kContrastItems), [&texts] { FillItemByItem(texts); }},
      {"BM_ListViewOneReset_" + std::to_string(kContrastItems), [&texts] { FillInOneReset(texts); }}};
  for (const auto& [name, fill] : contrasts) {
    bench::RegisterRepeated(WithReader(name, reader), [&fill](benchmark::State& state) {
      for (auto _ : state) fill();
    });
  }
  bench::RunKeepingMedians();
  if (reader) {
    PrintHeard("BM_EmptyStart", [&installs] { bench::StartAndPaintBothPages(installs.empty); });
    for (std::size_t i = 0; i < installs.sizes.size(); ++i) {
      Program& program = *installs.installed[i];
      PrintHeard(StartName(installs.sizes[i]).c_str(), [&program] {
        if (!bench::ListsFilled(*bench::StartAndPaintBothPages(program), program)) std::printf("lists not filled\n");
      });
    }
    for (const auto& [name, fill] : contrasts) PrintHeard(name.c_str(), fill);
  }
  installs.installed.clear();
  fs::remove_all(root);
  return 0;
}
