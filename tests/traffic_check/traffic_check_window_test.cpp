// The "Check Traffic Set" window on the crafted sets, behind a fake door: the table, the counts,
// and each action asked first, with No changing nothing and Yes mending what a second check sees.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>

#include "traffic_check/core/check_report.h"
#include "tests/traffic_check/whole_reports.h"
#include "tests/support/fake_page_door.h"
#include "shell/platform/fake/fake_platform.h"
#include "shell/core/text_file.h"
#include "tests/support/temp_folder.h"
#include "traffic_files/text_file_backup.h"
#include "traffic_check/core/traffic_check.h"
#include "traffic_check/traffic_check_window.h"
#include "tests/traffic_check/traffic_data_copy.h"

using namespace orvelle;
using orvelle::platform::Answer;
using orvelle::platform::MessageBoxSpec;
using orvelle::platform::MessageButtons;
using orvelle::platform::MessageIcon;
using orvelle::testing::FakePageDoor;
using orvelle::testing::TempFolder;
using orvelle::testing::TrafficDataCopy;

namespace {

// Waits for the window's check to end and show its findings; a check runs on a thread of its own.
void CheckEnds(const TrafficCheckWindow& window) {
  QVERIFY(QTest::qWaitFor([&] { return !window.IsChecking(); }, 30'000));
}

// The crafted data in a folder of its own, the door pointing at its TTools folder, install and
// master list, and the window opened on the faulty set.
struct Opened {
  TrafficDataCopy data;
  platform::fake::FakePlatform fake;
  FakePageDoor door{fake};
  std::unique_ptr<TrafficCheckWindow> window;

  Opened() {
    door.state().strTToolsDir = data.TToolsFolder() + PathSeparator();
    door.state().AirCraftDir = data.Path("Aircraft");
    fake.system.systemDirectory = data.dir.path();
    window = std::make_unique<TrafficCheckWindow>(door, nullptr);
    window->lstSets->setCurrentRow(1);
    CheckEnds(*window);
  }
  std::string SetFile(const std::string& name) const { return data.Path("TTools/" + name); }
  // Shown and active, so its keys reach it.
  void Active() {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  // Clicks an action's button, answers its question and waits for the check that follows a mend.
  void Answered(QPushButton* button, Answer answer) {
    fake.dialogs.answers.push_back(answer);
    button->click();
    CheckEnds(*window);
  }

  // Every file of the TTools folder with its bytes.
  std::map<std::string, std::string> TToolsFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data.TToolsFolder())) {
      files[entry.path().filename().string()] = TempFolder::Read(entry.path().string());
    }
    return files;
  }
  // A check of the faulty set made afresh, apart from the window.
  std::vector<Finding> CheckAgain() const {
    const std::vector<TrafficSet> sets = FindTrafficSets(data.TToolsFolder());
    std::string errMsg;
    return CheckTrafficSet(*SetOfSuffix(sets, "Faulty"), {data.Path("Aircraft"), data.Path("HolliskML.OCX")}, {},
                           errMsg);
  }
  QStringList Column(int column) const {
    QStringList texts;
    for (int row = 0; row < window->tblFindings->rowCount(); ++row) {
      texts << window->tblFindings->item(row, column)->text();
    }
    return texts;
  }
  // The texts of a column in the rows the filters leave shown.
  QStringList Shown(int column) const {
    QStringList texts;
    for (int row = 0; row < window->tblFindings->rowCount(); ++row) {
      if (!window->tblFindings->isRowHidden(row)) texts << window->tblFindings->item(row, column)->text();
    }
    return texts;
  }
  // Makes the first shown row whose column holds text the current one.
  void ChooseRow(int column, const QString& text) {
    for (int row = 0; row < window->tblFindings->rowCount(); ++row) {
      if (!window->tblFindings->isRowHidden(row) && window->tblFindings->item(row, column)->text() == text) {
        window->tblFindings->setCurrentCell(row, 0);
        return;
      }
    }
    QFAIL(qPrintable("no row of " + text));
  }
};

void CompareMessage(const MessageBoxSpec& shown, const std::string& text, const std::string& title,
                    MessageButtons buttons) {
  QCOMPARE(shown.text, text);
  QCOMPARE(shown.title, title);
  QCOMPARE(shown.buttons, buttons);
  QCOMPARE(shown.defaultButton, buttons == MessageButtons::YesNo ? Answer::No : Answer::Ok);
}

// The question asked first, with No the default, and the message that ends the action.
void CompareAskedThenTold(const std::vector<MessageBoxSpec>& shown, const std::string& question,
                          const std::string& told, const std::string& title) {
  QCOMPARE(shown.size(), std::size_t{2});
  CompareMessage(shown[0], question, title, MessageButtons::YesNo);
  CompareMessage(shown[1], told, title, MessageButtons::Ok);
}

// Holds a check at one step on its own thread until the test lets it go.
struct CheckHold {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> reached = false;
  bool let = false;

  void Let() {
    if (!let) release.set_value();
    let = true;
  }
  // The check's last step but one: the install scanned, the findings not yet made.
  static CheckProgress At(const std::shared_ptr<CheckHold>& hold) {
    return [hold](int done, int total) {
      if (done != total - 1) return;
      hold->reached = true;
      hold->released.wait();
    };
  }
};

// Shows of a widget, as the user would see it appear.
struct ShowCount : QObject {
  int shows = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

// Pixels of the image within rect of about the colour given, give or take a style's shading.
int PixelsOfColour(const QImage& image, const QRect& rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int apart = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue());
      count += apart < 48 ? 1 : 0;
    }
  }
  return count;
}

const std::string kAddQuestion =
    "Add the 1 airport KCCC that the flight plans use and the master list holds to Airports_Faulty.txt?";
const std::string kRestoreQuestion =
    "Give every aircraft in Aircraft_Faulty.txt the cruise speed of its installed aircraft.cfg? The file is backed "
    "up first.";

}  // namespace

class TrafficCheckWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theSetsAreListedAndTheChosenOneIsShownWithItsCounts() {
    Opened run;
    QStringList sets;
    for (int row = 0; row < run.window->lstSets->count(); ++row) sets << run.window->lstSets->item(row)->text();
    QCOMPARE(sets, (QStringList{"FlightPlans_Clean", "FlightPlans_Faulty"}));
    QCOMPARE(run.window->windowTitle(), QString("Check Traffic Set"));
    QStringList headings;
    for (int column = 0; column < 5; ++column)
      headings << run.window->tblFindings->horizontalHeaderItem(column)->text();
    QCOMPARE(headings, (QStringList{"Kind", "File", "Line", "What", "Details"}));

    QCOMPARE(run.window->findings(), run.CheckAgain());
    QCOMPARE(run.window->tblFindings->rowCount(), 15);
    QCOMPARE(run.window->lblCounts->text(),
             QString("Missing aircraft: 1\nDuplicate title installed: 1\nCruise speed difference: 1\n"
                     "AC# not defined or not used: 2\nAirport missing or not used: 3\nDuplicate in file: 3\n"
                     "Malformed line: 3\nSchedule: 1\nSet file missing: 0"));
    QVERIFY(run.window->cmdSaveReport->isEnabled());
    QVERIFY(run.window->cmdAddAirports->isEnabled());
    QVERIFY(run.window->cmdRestoreSpeeds->isEnabled());

    run.window->lstSets->setCurrentRow(0);
    CheckEnds(*run.window);
    QCOMPARE(run.window->tblFindings->rowCount(), 0);
    QVERIFY(!run.window->cmdAddAirports->isEnabled());
    QVERIFY(!run.window->cmdRestoreSpeeds->isEnabled());
    QVERIFY(run.window->cmdSaveReport->isEnabled());
    QVERIFY(run.fake.dialogs.shown.empty());
  }

  void theTableSortsLinesAsNumbers() {
    Opened run;
    run.data.dir.Write("TTools/FlightPlans_Faulty.txt", TempFolder::Read(run.SetFile("FlightPlans_Faulty.txt")) +
                                                            std::string(4, '\n') +
                                                            "AC#1,N11X,100%,WEEK,IFR,0/06:00,0/07:00,250,F,101,K\r\n");
    run.window->CheckChosenSet();
    CheckEnds(*run.window);
    run.window->tblFindings->sortItems(2, Qt::AscendingOrder);
    const QStringList lines = run.Column(2);
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"7", "11"}));
    run.window->tblFindings->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(run.Column(0).first(), QString("AC# not defined or not used"));
  }

  void noLeavesEveryFileAsItWas() {
    const std::vector<std::pair<const char*, std::string>> actions = {
        {"cmdSaveReport", "Save the report of FlightPlans_Faulty as "},
        {"cmdAddAirports", kAddQuestion},
        {"cmdRestoreSpeeds", kRestoreQuestion}};
    for (const auto& [button, question] : actions) {
      Opened run;
      const auto before = run.TToolsFiles();
      run.Answered(run.window->findChild<QPushButton*>(button), Answer::No);
      QCOMPARE(run.fake.dialogs.shown.size(), std::size_t{1});
      QVERIFY2(run.fake.dialogs.shown[0].text.starts_with(question), button);
      QCOMPARE(run.fake.dialogs.shown[0].defaultButton, Answer::No);
      QCOMPARE(run.TToolsFiles(), before);
    }
  }

  void addMissingAirportsLeavesNoAddableAirportMissing() {
    Opened run;
    run.Answered(run.window->cmdAddAirports, Answer::Yes);

    CompareAskedThenTold(run.fake.dialogs.shown, kAddQuestion, "Airports_Faulty.txt: 1 airport added.",
                         "Add Missing Airports");
    for (const std::vector<Finding>& findings : {run.CheckAgain(), run.window->findings()}) {
      QVERIFY(std::none_of(findings.begin(), findings.end(), IsAddableAirport));
    }
    QVERIFY(run.Column(4).contains("KDDD"));  // not in the master list: still missing
    QVERIFY(!run.window->cmdAddAirports->isEnabled());
    QCOMPARE(run.door.traced.back(), std::string("Checking FlightPlans_Faulty"));
  }

  void restoreCruiseSpeedsLeavesNoDifferenceAndBothBackups() {
    Opened run;
    const std::string file = run.SetFile("Aircraft_Faulty.txt");
    const std::string original = TempFolder::Read(file);
    const std::string older = "//the generation before\r\n";
    run.data.dir.Write("TTools/Aircraft_Faulty.txt.Backup1", older);
    run.Answered(run.window->cmdRestoreSpeeds, Answer::Yes);

    CompareAskedThenTold(run.fake.dialogs.shown, kRestoreQuestion, "Aircraft_Faulty.txt: 1 line changed.",
                         "Restore Cruise Speeds");
    for (const std::vector<Finding>& findings : {run.CheckAgain(), run.window->findings()}) {
      QVERIFY(std::none_of(findings.begin(), findings.end(),
                           [](const Finding& finding) { return finding.kind == FindingKind::CruiseSpeed; }));
    }
    QCOMPARE(TempFolder::Read(BackupPath(file, 1)), original);
    QCOMPARE(TempFolder::Read(BackupPath(file, 2)), older);
    QVERIFY(!run.window->cmdRestoreSpeeds->isEnabled());
  }

  void aFailedBackupIsReportedAndTheFileStays() {
    Opened run;
    const std::string file = run.SetFile("Aircraft_Faulty.txt");
    const std::string original = TempFolder::Read(file);
    run.data.dir.MakeFolder("TTools/Aircraft_Faulty.txt.Backup1");
    run.Answered(run.window->cmdRestoreSpeeds, Answer::Yes);

    QCOMPARE(run.fake.dialogs.shown.size(), std::size_t{2});
    CompareMessage(run.fake.dialogs.shown[1], "Error  75 Path/File access error\rOpen " + BackupPath(file, 1),
                   "Restore Cruise Speeds Error", MessageButtons::Ok);
    QCOMPARE(TempFolder::Read(file), original);
  }

  void saveReportWritesTheTextReportBesideTheSet() {
    Opened run;
    run.Answered(run.window->cmdSaveReport, Answer::Yes);

    const std::string report = run.SetFile("TrafficCheck_Faulty.txt");
    std::string expected;
    for (const std::string& line : orvelle::testing::TextReport("FlightPlans_Faulty", run.CheckAgain()))
      expected += line + "\r\n";
    QCOMPARE(TempFolder::Read(report), expected);
    CompareAskedThenTold(run.fake.dialogs.shown, "Save the report of FlightPlans_Faulty as " + report + "?",
                         report + ": 25 lines written.", "Save Report");
    QCOMPARE(FindTrafficSets(run.data.TToolsFolder()).size(), std::size_t{2});
  }

  void withoutInstallOrMasterListOnlyTheFilesAreCompared() {
    Opened run;
    run.door.state().AirCraftDir.clear();
    run.fake.system.systemDirectory = run.data.Path("NoSystemFolder");
    run.window->CheckChosenSet();
    CheckEnds(*run.window);
    QCOMPARE(run.window->lblSources->text(), QString("Installed aircraft: not compared, no aircraft folder chosen\n"
                                                     "Master airport list: not found, no airport marked addable"));
    QVERIFY(!run.window->cmdAddAirports->isEnabled());
    QVERIFY(!run.window->cmdRestoreSpeeds->isEnabled());
    QVERIFY(run.fake.dialogs.shown.empty());
  }

  void theTableStartsInFileAndLineOrderOneLineARow() {
    Opened run;
    const QStringList files = run.Column(1);
    QStringList sorted = files;
    std::stable_sort(sorted.begin(), sorted.end());
    QCOMPARE(files, sorted);
    QStringList planLines;
    for (int row = 0; row < files.size(); ++row) {
      if (files[row] == "FlightPlans_Faulty.txt") planLines << run.window->tblFindings->item(row, 2)->text();
    }
    QCOMPARE(planLines, (QStringList{"3", "3", "4", "4", "5", "6"}));
    QVERIFY(!run.window->tblFindings->wordWrap());
    QVERIFY(!run.window->isModal());
    QVERIFY(run.window->isSizeGripEnabled());
  }

  void recheckShowsTheEditedFileAndF5RunsIt() {
    Opened run;
    run.Active();
    QCOMPARE(run.window->tblFindings->rowCount(), 15);
    run.data.dir.Write("TTools/FlightPlans_Faulty.txt",
                       TempFolder::Read(run.SetFile("FlightPlans_Faulty.txt")) +
                           "\r\nAC#1,N5XX,0%,24Hr,IFR,06:00,07:00,250,F,101,KBBB,08:00,09:00,250,F,102,KAAA\r\n");
    QCOMPARE(run.window->cmdRecheck->text(), QString("&Recheck"));
    run.window->tblFindings->setFocus();
    QTest::keyClick(run.window->tblFindings, Qt::Key_F5);
    CheckEnds(*run.window);
    QCOMPARE(run.window->tblFindings->rowCount(), 16);
    QVERIFY(run.Column(3).contains("Plan at 0%"));
    QCOMPARE(run.window->findings(), run.CheckAgain());
  }

  void recheckFindsTheSetsAgainAndKeepsTheChosenOne() {
    Opened run;
    const std::string aircraft = run.SetFile("Aircraft_Clean.txt");
    const std::string kept = TempFolder::Read(aircraft);
    std::filesystem::remove(aircraft);
    run.window->cmdRecheck->click();
    CheckEnds(*run.window);
    QCOMPARE(run.window->lstSets->currentItem()->text(), QString("FlightPlans_Faulty"));
    run.window->lstSets->setCurrentRow(0);  // the clean set, its aircraft file gone
    CheckEnds(*run.window);
    QCOMPARE(run.Column(3), QStringList{"File not found"});
    QCOMPARE(run.Column(1), QStringList{"Aircraft_Clean.txt"});
    run.data.dir.Write("TTools/Aircraft_Clean.txt", kept);
    run.window->cmdRecheck->click();
    CheckEnds(*run.window);
    QCOMPARE(run.window->lstSets->currentItem()->text(), QString("FlightPlans_Clean"));
    QCOMPARE(run.window->tblFindings->rowCount(), 0);
    QCOMPARE(run.window->lstSets->count(), 2);
  }

  void severityAndKindFilterTheRowsAndTheCountsAreButtons() {
    Opened run;
    run.window->cboSeverity->setCurrentIndex(2);  // errors
    QCOMPARE(run.Shown(5), QStringList(run.Shown(5).size(), "error"));
    QCOMPARE(run.Shown(5).size(), 8);
    run.window->cboSeverity->setCurrentIndex(1);  // warnings and errors
    QVERIFY(!run.Shown(5).contains("note"));
    QVERIFY(run.Shown(5).contains("warning"));
    run.window->cboSeverity->setCurrentIndex(0);
    QCOMPARE(run.Shown(0).size(), 15);

    QPushButton* malformed = run.window->cmdKinds[static_cast<std::size_t>(FindingKind::MalformedLine)];
    QCOMPARE(malformed->text(), QString("Malformed line: 3"));
    QVERIFY(
        !run.window->cmdKinds[static_cast<std::size_t>(FindingKind::MissingSetFile)]->isVisibleTo(run.window.get()));
    malformed->click();
    QCOMPARE(run.Shown(0), QStringList(3, "Malformed line"));
    QVERIFY(malformed->isChecked());
    malformed->click();  // again: every kind
    QCOMPARE(run.Shown(0).size(), 15);
    malformed->click();
    run.window->cmdAllKinds->click();
    QCOMPARE(run.Shown(0).size(), 15);
    QVERIFY(!malformed->isChecked());
  }

  void ctrlCCopiesTheSelectedRowsAsTheReportWritesThem() {
    Opened run;
    run.Active();
    run.window->cmdKinds[static_cast<std::size_t>(FindingKind::MalformedLine)]->click();
    run.window->tblFindings->selectAll();  // the rows shown only
    run.window->tblFindings->setFocus();
    QTest::keyClick(run.window->tblFindings, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QString("Aircraft_Faulty.txt(7): Malformed line: AC# is not a number: AC#x,1,\"Bad\" [error malformed-line]\n"
                "Airports_Faulty.txt(5): Malformed line: ICAO is not 3-4 letters or digits: K!AB,1,2,3 "
                "[error malformed-line]\n"
                "FlightPlans_Faulty.txt(6): Malformed line: Percent outside 0-100: 150% [error malformed-line]\n"));
  }

  // A table of more findings than it holds shows the first ones and says how many there are.
  void aTableOfTooManyFindingsShowsTheFirstAndSaysHowManyMore() {
    Opened run;
    const int all = run.window->tblFindings->rowCount();
    QVERIFY(all > 3);
    TrafficCheckWindow capped(run.door, nullptr, 3);
    capped.lstSets->setCurrentRow(1);
    CheckEnds(capped);
    QCOMPARE(capped.tblFindings->rowCount(), 3);
    QVERIFY2(capped.lblCounts->text().endsWith(QString("\nThe table shows the first 3 of %1 findings; \"Save Report\" "
                                                       "writes them all.")
                                                   .arg(all)),
             qPrintable(capped.lblCounts->text()));
    QVERIFY(!run.window->lblCounts->text().contains("The table shows"));
  }

  // The window keeps no more findings than its table shows, yet counts them all and still offers
  // the mends of findings past its table; Save Report writes every one, as a full check gives them.
  void aCappedWindowHoldsOnlyItsTableAndSavesEveryFinding() {
    Opened run;
    const std::vector<Finding> all = run.CheckAgain();
    TrafficCheckWindow capped(run.door, nullptr, 2);
    capped.lstSets->setCurrentRow(1);
    CheckEnds(capped);
    QCOMPARE(capped.findings(), std::vector<Finding>(all.begin(), all.begin() + 2));
    QCOMPARE(capped.findingsCounted(), all.size());
    QCOMPARE(capped.cmdKinds[static_cast<std::size_t>(FindingKind::MalformedLine)]->text(),
             QString("Malformed line: 3"));
    QVERIFY(capped.cmdAddAirports->isEnabled());
    QVERIFY(capped.cmdRestoreSpeeds->isEnabled());

    run.fake.dialogs.answers.push_back(Answer::Yes);
    capped.cmdSaveReport->click();
    const std::string report = run.SetFile("TrafficCheck_Faulty.txt");
    std::string expected;
    for (const std::string& line : orvelle::testing::TextReport("FlightPlans_Faulty", all)) expected += line + "\r\n";
    QCOMPARE(TempFolder::Read(report), expected);
    QCOMPARE(run.fake.dialogs.shown.back().text, report + ": 25 lines written.");

    CheckEnds(capped);  // the check that follows an action
    run.fake.dialogs.answers.push_back(Answer::No);
    capped.cmdAddAirports->click();
    QCOMPARE(run.fake.dialogs.shown.back().text, kAddQuestion);
  }

  // The size it was closed at is kept in the program's preferences: the next window and the
  // next run open at it.
  void aWindowOpensAtTheSizeTheLastOneWasClosedAt() {
    Opened run;
    orvelle::testing::TempFolder preferences;
    run.fake.system.userProgramDataFolder = preferences.path();
    {
      TrafficCheckWindow first(run.door, nullptr);
      first.show();
      first.resize(1011, 707);
      first.close();
    }
    QSettings kept(QString::fromStdString(preferences.File("preferences.ini")), QSettings::IniFormat);
    QCOMPARE(kept.value("CheckTrafficSet/size").toSize(), QSize(1011, 707));
    TrafficCheckWindow next(run.door, nullptr);
    QCOMPARE(next.size(), QSize(1011, 707));
  }

  void enterOpensTheFileInTheEditorAtTheLineAndThePaneShowsIt() {
    struct Case {
      std::string editor;
      std::vector<std::string> arguments;  // after the editor; empty: the file's default program
    };
    Opened run;
    run.Active();
    const std::string plans = run.SetFile("FlightPlans_Faulty.txt");
    const Case cases[] = {
        {"C:\\Program Files\\Notepad++\\notepad++.exe", {"-n6", plans}},
        {"/usr/bin/gedit", {"+6", plans}},
        {"kate", {"+6", plans}},
        {"/usr/bin/mousepad", {"+6", plans}},
        {"wordpad.exe", {plans}},
        {"", {}},
    };
    run.ChooseRow(3, "Percent outside 0-100");
    QCOMPARE(run.window->txtLine->toPlainText(), QString("AC#3,N3CC,150%,WEEK,IFR,06:00,07:00,250,F,301,KAAA"));
    for (const Case& c : cases) {
      run.fake.processes.started.clear();
      run.fake.shell.opened.clear();
      run.fake.processes.editor.chosen.program = c.editor;
      run.window->tblFindings->setFocus();
      QTest::keyClick(run.window->tblFindings, Qt::Key_Return);
      if (c.editor.empty()) {
        QCOMPARE(run.fake.shell.opened.size(), std::size_t{1});
        QCOMPARE(run.fake.shell.opened[0].target, plans);
        QVERIFY(run.fake.processes.started.empty());
        continue;
      }
      QCOMPARE(run.fake.processes.started.size(), std::size_t{1});
      std::vector<std::string> expected{c.editor};
      expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
      QCOMPARE(run.fake.processes.started[0].programAndArguments, expected);
    }
    // A double-click opens it as Enter does; an aircraft file's line shows in the pane.
    run.fake.processes.editor.chosen.program = "gedit";
    run.fake.processes.started.clear();
    run.ChooseRow(3, "Cruise speed differs");
    QCOMPARE(run.window->txtLine->toPlainText(), QString("AC#2,410,\"Beta Jet\""));
    const int row = run.window->tblFindings->currentRow();
    emit run.window->tblFindings->itemDoubleClicked(run.window->tblFindings->item(row, 0));
    QCOMPARE(run.fake.processes.started.size(), std::size_t{1});
    QCOMPARE(run.fake.processes.started[0].programAndArguments,
             (std::vector<std::string>{"gedit", "+3", run.SetFile("Aircraft_Faulty.txt")}));
  }

  // A check that lasts shows its bar, painted, while the window goes on taking the user's keys; a
  // quick one never shows it. When the check ends the bar goes and its findings come.
  void aLastingCheckShowsItsProgressWhileTheWindowAnswers() {
    Opened run;
    ShowCount quick;
    run.window->prgCheck->installEventFilter(&quick);
    run.window->ShowProgressAfter(std::chrono::hours(1));
    run.window->cmdRecheck->click();
    QVERIFY(run.window->IsChecking());
    CheckEnds(*run.window);
    QCOMPARE(quick.shows, 0);
    QVERIFY(!run.window->prgCheck->isVisible());

    // The first check of a new window, held on its thread once it has scanned the install.
    auto hold = std::make_shared<CheckHold>();
    const auto letGo = qScopeGuard([&] { hold->Let(); });
    TrafficCheckWindow window(run.door, nullptr);
    window.WatchCheckSteps(CheckHold::At(hold));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(hold->reached, 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(window.prgCheck->isVisible(), 30'000);
    QTRY_COMPARE_WITH_TIMEOUT(window.prgCheck->value(), 3, 30'000);  // of the three folders and the findings
    QCOMPARE(window.prgCheck->maximum(), 4);
    QVERIFY(window.IsChecking());
    QVERIFY(!window.cmdSaveReport->isEnabled());
    // Painted in the window's picture: the colour of the bar's first fifth, whatever the style's,
    // fills much of it and none of its last tenth.
    const QImage shot = window.grab().toImage();
    const QRect bar = window.prgCheck->geometry();
    const QColor fill = shot.pixelColor(bar.left() + bar.width() / 5, bar.center().y());
    const int filled = PixelsOfColour(shot, bar, fill);
    QVERIFY2(filled > bar.width() * bar.height() / 4, qPrintable(QString::number(filled)));
    QVERIFY2(PixelsOfColour(shot, bar.adjusted(bar.width() * 9 / 10, 0, 0, 0), fill) == 0,
             "the last tenth is not yet filled");

    // The user moves to the other set meanwhile: the key is taken, and that set is checked next.
    window.lstSets->setFocus();
    QTest::keyClick(window.lstSets, Qt::Key_Down);
    QCOMPARE(window.lstSets->currentRow(), 1);
    QVERIFY(window.IsChecking());

    hold->Let();
    CheckEnds(window);
    QVERIFY(!window.prgCheck->isVisible());
    QCOMPARE(window.findings(), run.CheckAgain());
    QCOMPARE(window.tblFindings->rowCount(), 15);
    QVERIFY(window.cmdSaveReport->isEnabled());
    QVERIFY(run.fake.dialogs.shown.empty());
  }

  void aMissingTToolsFolderIsReported() {
    TrafficDataCopy data;
    platform::fake::FakePlatform fake;
    FakePageDoor door(fake);
    door.state().strTToolsDir = data.Path("Gone") + PathSeparator();
    TrafficCheckWindow window(door, nullptr);
    QCOMPARE(window.lstSets->count(), 0);
    QCOMPARE(fake.dialogs.shown.size(), std::size_t{1});
    CompareMessage(fake.dialogs.shown[0], "Error  76 Path not found\rListing " + door.state().strTToolsDir,
                   "Check Traffic Set Error", MessageButtons::Ok);
    QVERIFY(!window.cmdSaveReport->isEnabled());
  }
};

QTEST_MAIN(TrafficCheckWindowTest)
#include "traffic_check_window_test.moc"
