// Page 0 in the real window on the fake platform: choosing the folder and the file,
// the two lists, ticking, adding, editing and the refusals.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "aircraft_loader/aircraft_loader_tab.h"
#include "widgets/control_style.h"
#include "shell/platform/display_text.h"
#include "tests/support/fake_install.h"
#include "shell/platform/fake/fake_platform.h"
#include "widgets/folder_list_box.h"
#include "tests/support/list_view_rows.h"
#include "app/main_window.h"
#include "tests/support/temp_folder.h"
#include "shell/core/text_file.h"

using namespace orvelle;
using orvelle::platform::Answer;
using orvelle::platform::MessageIcon;
using orvelle::testing::RowCheckState;
using orvelle::testing::Rows;
using orvelle::testing::RowTexts;
using orvelle::testing::TempFolder;

namespace {

std::string Cfg(const std::vector<std::string>& titles, const std::string& speed) {
  std::string text;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    text += "[fltsim." + std::to_string(i) + "]\r\ntitle=" + titles[i] + "\r\nsim=x\r\n\r\n";
  }
  return text + "[Reference Speeds]\r\ncruise_speed=" + speed + "\r\n";
}

// A simulator tree with five variations and a text file holding two of them.
struct Page0 {
  orvelle::testing::FakeInstall install;
  TempFolder& dir = install.dir;
  platform::fake::FakePlatform& fake = install.fake;
  std::unique_ptr<frmOrvelleEditor> window;
  std::string aircraft;
  std::string textFile;

  Page0() {
    dir.Write("FS9/Aircraft/alpha/aircraft.cfg", Cfg({"Alpha", "Alpha Two", "Alpha Three"}, "250"));
    dir.Write("FS9/Aircraft/beta/Aircraft.CFG", Cfg({"Beta", "Beta Two"}, "90"));
    aircraft = dir.File("FS9/Aircraft");
    textFile = dir.Write("TTools/aircraft_mine.txt",
                         ";my traffic\r\nAC#1,250,\"Alpha\"\r\nAC#2,90,\"Beta\"\r\nAC#3,300,\"Gamma\"\r\n");
    window = std::make_unique<frmOrvelleEditor>(fake.platform());
    window->Load();
  }
  AircraftLoaderTab& page() { return window->page0(); }

  // The user's way: the folder in the folder dialog, then the file in the file dialog.
  void Choose(const std::string& file) {
    page().cmdBrowseFSPath->click();
    page().Dir1->setPath(aircraft);
    fake.dialogs.fileAnswers.push_back(file);
    page().cmdBrowseText->click();
  }
  QStringList Available() { return RowTexts(page().Tab0List2); }
  void Tick(int row) { orvelle::testing::SetRowCheckState(page().Tab0List2, row, Qt::Checked); }
};

}  // namespace

// Counts the paints a widget gets and, at the first, takes note of the page as it stood.
struct PaintWatch : QObject {
  std::function<void()> atFirstPaint;
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && paints++ == 0) atFirstPaint();
    return false;
  }
};

class AircraftLoaderTabTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsTheWorkingDisplayBeforeTheWorkStarts() {
    // Nothing else would paint it in time: the work keeps the event loop away, and the display is hidden after it.
    Page0 p;
    p.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    int existingRows = -1;
    PaintWatch load;
    load.atFirstPaint = [&] { existingRows = Rows(p.page().Tab0List3); };
    p.page().Tab0Label9->installEventFilter(&load);
    p.Choose(p.textFile);
    QCOMPARE(load.paints, 1);
    QCOMPARE(existingRows, 0);  // before the text file was read
    QVERIFY(!p.page().Tab0Label9->isVisible());
    p.page().Tab0Label9->removeEventFilter(&load);

    Qt::CheckState firstRow = Qt::Checked;
    PaintWatch selectAll;
    selectAll.atFirstPaint = [&] { firstRow = RowCheckState(p.page().Tab0List2, 0); };
    p.page().Tab0Label9->installEventFilter(&selectAll);
    p.page().optAll->click();
    QCOMPARE(selectAll.paints, 1);
    QCOMPARE(firstRow, Qt::Unchecked);  // before any entry was ticked
  }

  void loadsBothListsWithTheirCounts() {
    Page0 p;
    p.Choose(p.textFile);
    QVERIFY(p.fake.dialogs.shown.empty());
    QCOMPARE(p.Available(), QStringList({"Alpha Three 250", "Alpha Two 250", "Beta Two 90"}));
    QCOMPARE(p.page().Tab0Label1->text(), QString("Available Aircraft:  3"));
    QCOMPARE(p.page().Tab0Label2->text(), QString("Existing AI Aircraft in aircraft_mine.txt: 3"));
    QCOMPARE(Rows(p.page().Tab0List3), 3);
    QVERIFY(p.page().cmdEdit->isEnabled());
    QVERIFY(!p.page().cmdAddAI->isEnabled());
    QVERIFY(p.page().optAll->isEnabled());
    QVERIFY(p.page().Tab0List2->isVisible());
    QVERIFY(!p.page().Tab0Label9->isVisible());
    // However few steps it painted on the way, the bar was left at the last of the two folders.
    QCOMPARE(p.page().ProgressBar1->maximum(), 2);
    QCOMPARE(p.page().ProgressBar1->value(), 1);
    QCOMPARE(p.page().Tab0List2->toolTip(), QString(" Check the Aircraft you with to add to the Aircraft text file "));
    QVERIFY(!p.page().cmdTtools->isEnabled());  // no TTools.exe beside the file
    QCOMPARE(p.window->page0().lblFSPath->text(), QString::fromStdString(p.aircraft));
  }

  void addAircraftAppendsTheHeaderAndNumberedLines() {
    Page0 p;
    p.Choose(p.textFile);
    p.Tick(0);
    p.Tick(2);
    QVERIFY(p.page().cmdAddAI->isEnabled());
    p.page().cmdAddAI->click();
    QCOMPARE(TempFolder::Read(p.textFile),
             std::string(";my traffic\r\nAC#1,250,\"Alpha\"\r\nAC#2,90,\"Beta\"\r\nAC#3,300,\"Gamma\"\r\n"
                         "//AI Aircraft Added Thursday, December 17, 2026 14:03:22\r\n"
                         "AC#4,250,\"Alpha Three\"\r\nAC#5,90,\"Beta Two\"\r\n"));
    QCOMPARE(p.fake.dialogs.shown.back().text, std::string("All Done!  AI Aircraft Added"));
    QCOMPARE(p.fake.dialogs.shown.back().title, std::string("Add AI"));
    QCOMPARE(p.fake.dialogs.shown.back().icon, MessageIcon::Information);
    QCOMPARE(p.Available(), QStringList({"Alpha Two 250"}));
    QCOMPARE(Rows(p.page().Tab0List3), 5);
    QVERIFY(p.window->state().AircraftFileCreated);
    QVERIFY(std::filesystem::exists(p.textFile + ".Backup1"));
  }

  void aBackupThatFailsIsReportedAndNothingIsAppended() {
    Page0 p;
    const std::string before = TempFolder::Read(p.textFile);
    p.dir.Write("TTools/aircraft_mine.txt.Backup1", "AC#1,250,\"Alpha\"\r\n");
    p.dir.MakeFolder("TTools/aircraft_mine.txt.Backup2");  // B1 cannot move there
    p.Choose(p.textFile);
    p.Tick(0);
    p.page().cmdAddAI->click();
    QCOMPARE(p.fake.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(p.fake.dialogs.shown.back().text, "Error  75 Path/File access error\rOpen " + p.textFile + ".Backup1");
    QCOMPARE(p.fake.dialogs.shown.back().title, std::string("Backup Error"));
    QCOMPARE(p.fake.dialogs.shown.back().icon, MessageIcon::Exclamation);
    QCOMPARE(TempFolder::Read(p.textFile), before);
    QCOMPARE(TempFolder::Read(p.textFile + ".Backup1"), std::string("AC#1,250,\"Alpha\"\r\n"));
    QVERIFY(p.fake.system.exits.empty());
    QVERIFY(!p.window->state().AircraftFileCreated);
    QCOMPARE(p.Available(), QStringList({"Alpha Three 250", "Alpha Two 250", "Beta Two 90"}));
  }

  void selectAllAndClearAllDriveTheAddButton() {
    Page0 p;
    p.Choose(p.textFile);
    // The list hears of every tick at once, not of each entry.
    QSignalSpy changes(p.page().Tab0List2->model(), &QAbstractItemModel::dataChanged);
    p.page().optAll->click();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex().row(), 0);
    QCOMPARE(changes[0][1].toModelIndex().row(), Rows(p.page().Tab0List2) - 1);
    for (int i = 0; i < Rows(p.page().Tab0List2); ++i) {
      QCOMPARE(RowCheckState(p.page().Tab0List2, i), Qt::Checked);
    }
    QVERIFY(p.page().cmdAddAI->isEnabled());
    p.page().optClear->click();
    QCOMPARE(RowCheckState(p.page().Tab0List2, 0), Qt::Unchecked);
    QVERIFY(!p.page().cmdAddAI->isEnabled());
  }

  // The user's ways to tick: a click on an entry's box, the space bar on the current entry.
  void anEntryIsTickedByAClickOnItsBoxOrTheSpaceBar() {
    Page0 p;
    p.Choose(p.textFile);
    QListView* list = p.page().Tab0List2;
    orvelle::testing::ClickRowCheckBox(list, 1);
    QCOMPARE(RowCheckState(list, 1), Qt::Checked);
    QVERIFY(p.page().cmdAddAI->isEnabled());
    QCOMPARE(p.page().TickedEntries(), std::vector<std::string>{"Alpha Two 250"});
    orvelle::testing::ClickRowCheckBox(list, 1);
    QCOMPARE(RowCheckState(list, 1), Qt::Unchecked);
    QVERIFY(!p.page().cmdAddAI->isEnabled());

    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(RowCheckState(list, 2), Qt::Checked);
    QVERIFY(p.page().cmdAddAI->isEnabled());
    QCOMPARE(p.page().TickedEntries(), std::vector<std::string>{"Beta Two 90"});
  }

  // Down, Space, Space ticks and unticks: the focus stays in the list, so the second Space
  // never presses "Add Aircraft". A click on a box still moves the focus on to it.
  void aTickFromTheKeyboardKeepsTheFocusInTheList() {
    Page0 p;
    p.Choose(p.textFile);
    p.window->show();
    QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
    p.window->SelectPage(0);
    QListView* list = p.page().Tab0List2;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(p.page().TickedEntries(), std::vector<std::string>{"Alpha Two 250"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(p.page().TickedEntries().empty());
    QCOMPARE(Rows(p.page().Tab0List3), 3);

    // "Select All" from the keyboard hands the focus on, so the next Space adds.
    QTest::keyClick(list, Qt::Key_Down);
    p.page().optAll->setFocus();
    QTest::keyClick(p.page().optAll, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), p.page().cmdAddAI);
    p.page().optClear->click();

    orvelle::testing::ClickRowCheckBox(list, 2);
    QCOMPARE(QApplication::focusWidget(), p.page().cmdAddAI);
  }

  // The file first: it is listed and the folder dialog asks for the folder, whose choice loads both.
  void aTextFileChosenBeforeTheFolderIsListedAndLoadedWithIt() {
    Page0 p;
    QVERIFY(p.page().lblFSPath->text().isEmpty());
    p.fake.dialogs.fileAnswers.push_back(p.textFile);
    p.page().cmdBrowseText->click();
    QVERIFY(p.fake.dialogs.shown.empty());
    QCOMPARE(Rows(p.page().Tab0List3), 3);
    QCOMPARE(p.page().Tab0Label2->text(), QString("Existing AI Aircraft in aircraft_mine.txt: 3"));
    QVERIFY(p.page().frmDriveDialog->isVisibleTo(&p.page()));
    QVERIFY(!p.page().Tab0List2->isVisibleTo(&p.page()));

    p.page().Dir1->setPath(p.aircraft);
    QVERIFY(p.fake.dialogs.shown.empty());
    QCOMPARE(p.Available(), QStringList({"Alpha Three 250", "Alpha Two 250", "Beta Two 90"}));
    QCOMPARE(Rows(p.page().Tab0List3), 3);
    QCOMPARE(p.window->state().AircraftTextDir, p.textFile);
    QVERIFY(!p.page().frmDriveDialog->isVisibleTo(&p.page()));

    // Once loaded, a new folder asks for the file again, as before.
    p.dir.Write("FS9b/Aircraft/gamma/aircraft.cfg", Cfg({"Gamma"}, "300"));
    p.page().Dir1->setPath(p.dir.File("FS9b/Aircraft"));
    QCOMPARE(p.page().lblAircraftTextFile->text(), QString("Please select an Aircraft Text File"));
    QCOMPARE(Rows(p.page().Tab0List2), 0);
  }

  void aDoubleClickOnTheExistingListEditsTheFile() {
    Page0 p;
    p.Choose(p.textFile);
    p.fake.dialogs.answers = {Answer::No};
    QListView* list = p.page().Tab0List3;
    // As the system sends a double-click to a widget: a click, then the second press as a double-click.
    const QPoint row = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(p.fake.processes.started.size(), std::size_t{1});
    QCOMPARE(p.fake.processes.started.back().programAndArguments,
             (std::vector<std::string>{"NOTEPAD.EXE", p.textFile}));
    QCOMPARE(p.fake.dialogs.shown.back().title, std::string("Edit Aircraft Text File"));
  }

  void theUsedUpEntryNeverEnablesAdding() {
    Page0 p;
    const std::string full =
        p.dir.Write("TTools/aircraft_full.txt",
                    "AC#1,250,\"Alpha\"\r\nAC#2,250,\"Alpha Two\"\r\nAC#3,250,\"Alpha Three\"\r\nAC#4,90,\"Beta\"\r\n"
                    "AC#5,90,\"Beta Two\"\r\n");
    p.Choose(full);
    QCOMPARE(p.Available(), QStringList({"All Available Aircraft have been used"}));
    QCOMPARE(p.page().Tab0Label1->text(), QString("Available Aircraft:  1"));
    p.page().optAll->click();
    QVERIFY(!p.page().cmdAddAI->isEnabled());
  }

  void editThenNoKeepsTheListsAndYesReloads() {
    Page0 p;
    p.Choose(p.textFile);
    p.fake.processes.whileRunning = [&](const std::vector<std::string>&) {
      p.dir.Write("TTools/aircraft_mine.txt", "AC#1,250,\"Alpha\"\r\n");
    };
    p.fake.dialogs.answers = {Answer::No};
    p.page().cmdEdit->click();
    QCOMPARE(p.fake.processes.started.back().programAndArguments,
             (std::vector<std::string>{"NOTEPAD.EXE", p.textFile}));
    const auto& question = p.fake.dialogs.shown.back();
    QCOMPARE(question.text, "Have you made changes to the " + p.textFile + " file? ");
    QCOMPARE(question.title, std::string("Edit Aircraft Text File"));
    QCOMPARE(question.defaultButton, Answer::No);
    QCOMPARE(Rows(p.page().Tab0List3), 3);

    p.fake.dialogs.answers = {Answer::Yes};
    p.page().cmdEdit->click();
    QCOMPARE(Rows(p.page().Tab0List3), 1);
    QVERIFY(p.Available().contains("Beta 90"));
  }

  void aMissingTextFileIsError53AndAsksForAnother() {
    Page0 p;
    p.Choose(p.dir.File("TTools/aircraft_gone.txt"));
    const auto& shown = p.fake.dialogs.shown.back();
    QCOMPARE(shown.title, std::string("LoadList Error"));
    QCOMPARE(shown.text, "Error  53 File not found\rOpen " + p.dir.File("TTools/aircraft_gone.txt"));
    QCOMPARE(p.page().lblAircraftTextFile->text(), QString("Please select an Aircraft Text File"));
    QVERIFY(IsHighlighted(p.page().lblAircraftTextFile));
    QCOMPARE(p.window->state().AircraftTextDir, std::string());
    QVERIFY(p.page().Tab0List2->isVisible());
    QVERIFY(!p.page().SearchActive);
  }

  // Whether the file was never there or went while it was being edited, nothing is left to start.
  void afterError53NeitherEditNorTToolsStarts() {
    const struct {
      const char* name;
      bool goneWhileEdited;
    } cases[] = {{"chosen but missing", false}, {"deleted in Notepad", true}};
    for (const auto& c : cases) {
      Page0 p;
      p.dir.Write("TTools/TTools.exe", "MZ");
      const std::string gone = p.dir.File("TTools/aircraft_gone.txt");
      if (c.goneWhileEdited) {
        p.Choose(p.textFile);
        QVERIFY2(p.page().cmdTtools->isEnabled() && p.page().cmdEdit->isEnabled(), c.name);
        p.fake.processes.whileRunning = [&](const std::vector<std::string>&) { std::filesystem::remove(p.textFile); };
        p.fake.dialogs.answers = {Answer::Yes};
        p.page().cmdEdit->click();
        p.fake.processes.whileRunning = nullptr;
      } else {
        p.Choose(gone);
      }
      QCOMPARE(p.fake.dialogs.shown.back().title, std::string("LoadList Error"));
      QVERIFY2(!p.page().cmdEdit->isEnabled(), c.name);
      QVERIFY2(!p.page().cmdTtools->isEnabled(), c.name);
      QCOMPARE(p.page().lblAircraftTextFile->text(), QString("Please select an Aircraft Text File"));
      const std::size_t started = p.fake.processes.started.size();
      p.page().cmdEdit->click();
      p.page().cmdTtools->click();
      QCOMPARE(p.fake.processes.started.size(), started);
    }
  }

  // The numbering base is the file's own: one without entries starts at AC#1.
  void aFileWithoutEntriesStartsAtOneWhateverWasLoadedBefore() {
    Page0 p;
    p.Choose(p.textFile);  // its last entry is AC#3
    const std::string fresh = p.dir.Write("TTools/aircraft_new.txt", ";a new set\r\n");
    p.fake.dialogs.fileAnswers.push_back(fresh);
    p.page().cmdBrowseText->click();
    p.Tick(0);
    p.page().cmdAddAI->click();
    QCOMPARE(TempFolder::Read(fresh),
             std::string(";a new set\r\n//AI Aircraft Added Thursday, December 17, 2026 14:03:22\r\n"
                         "AC#1,250,\"Alpha\"\r\n"));
  }

  void addAircraftWithNothingTickedDoesNothing() {
    Page0 p;
    p.Choose(p.textFile);
    p.Tick(0);
    // Edit, then Yes: the lists are rebuilt without ticks and the button stays on.
    p.fake.dialogs.answers = {Answer::Yes};
    p.page().cmdEdit->click();
    QVERIFY(p.page().cmdAddAI->isEnabled());
    QVERIFY(p.page().TickedEntries().empty());
    const std::string before = TempFolder::Read(p.textFile);
    const std::size_t shown = p.fake.dialogs.shown.size();
    p.page().cmdAddAI->click();
    QCOMPARE(TempFolder::Read(p.textFile), before);
    QVERIFY(!std::filesystem::exists(p.textFile + ".Backup1"));
    QCOMPARE(p.fake.dialogs.shown.size(), shown);
    QVERIFY(!p.window->state().AircraftFileCreated);
  }

  void aLineThatIsNoEntryEndsTheLoadButNotThePage() {
    Page0 p;
    const std::string bad = p.dir.Write("TTools/aircraft_bad.txt", "AC#1,250,\"Alpha\"\r\nHello, world!\r\n");
    p.Choose(bad);
    QCOMPARE(p.fake.dialogs.shown.back().title, std::string("LoadList Error"));
    QVERIFY(p.fake.dialogs.shown.back().text.rfind("Error  13 Type mismatch\r", 0) == 0);
    QVERIFY(p.page().Tab0List3->isVisible());
    QVERIFY(!p.page().Tab0Label9->isVisible());
    QVERIFY(!p.page().SearchActive);
  }

  void aBrokenAircraftCfgIsReportedAndTheScanGoesOn() {
    Page0 p;
    p.dir.Write("FS9/Aircraft/broken/aircraft.cfg", "[fltsim.0]");
    p.Choose(p.textFile);

    QCOMPARE(p.fake.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(p.fake.dialogs.shown[0].title, std::string("Cfg File Error"));
    QCOMPARE(p.fake.dialogs.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(p.Available().size(), 3);
  }

  void theFolderDialogsRefusals() {
    Page0 p;
    p.page().cmdBrowseFSPath->click();
    QVERIFY(p.page().frmDriveDialog->isVisible());
    p.page().Dir1->setPath(p.dir.File("FS9"));
    QVERIFY(p.page().frmDriveDialog->isVisible());  // not an aircraft folder: stays open
    p.page().Command1->click();
    QCOMPARE(p.fake.dialogs.shown.back().text, std::string("Please select the Flight Simulator Directory!"));
    QCOMPARE(p.fake.dialogs.shown.back().title, std::string("FlightSim Directory Error"));
    QCOMPARE(p.page().lblFSPath->text(), QString());
    QVERIFY(!p.page().frmDriveDialog->isVisible());

    p.page().Dir1->setPath(p.aircraft);  // an aircraft folder closes the dialog by itself
    QVERIFY(!p.page().frmDriveDialog->isVisible());
    QCOMPARE(p.page().lblAircraftTextFile->text(), QString("Please select an Aircraft Text File"));
    QCOMPARE(p.window->state().AirCraftDir, p.aircraft);

    p.page().cmdBrowseText->click();  // cancelled
    QCOMPARE(p.fake.dialogs.shown.back().text, std::string("Please select an Aircraft Text file to edit!"));
    QCOMPARE(p.fake.dialogs.fileDialogs.back().filter,
             std::string("Aircraft Text Files (aircraft*.txt)|aircraft*.txt|"));
    QVERIFY(IsHighlighted(p.page().lblAircraftTextFile));
  }

  void folderKindsSetTheSimulatorFlags() {
    Page0 p;
    for (const auto& [name, fsx, fsxR] :
         {std::tuple{"SimObjects/Airplanes", true, false}, std::tuple{"SimObjects/Rotorcraft", false, true},
          std::tuple{"FS9/Aircraft", false, false}}) {
      std::filesystem::create_directories(p.dir.File(name));
      p.page().Dir1->setPath(p.dir.File(name));
      QCOMPARE(p.window->state().FSX, fsx);
      QCOMPARE(p.window->state().FSX_R, fsxR);
    }
  }

  void aVeryLongFolderFromTheSettingsShowsItsStartAndEnd() {
    Page0 p;
    const std::string level(200, 'f');
    const std::string folder = p.dir.MakeFolder(level + "/" + level + "/" + level + "/Aircraft");
    p.page().ShowAircraftFolder(folder);
    const QString shown = p.page().lblFSPath->text();
    QCOMPARE(shown.size(), platform::kLongestShownLine);
    QVERIFY(shown.startsWith(QString::fromStdString(p.dir.path())));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.endsWith(QString::fromStdString(std::string("fff") + PathSeparator() + "Aircraft")));
  }

  void aLongTextFilePathShowsItsLastFiftyCharacters() {
    Page0 p;
    std::string name = "aircraft_" + std::string(60, 'x') + ".txt";
    const std::string file = p.dir.Write("TTools/" + name, "");
    p.Choose(file);
    QCOMPARE(p.page().lblAircraftTextFile->text(), QString::fromStdString("..." + file.substr(file.size() - 50)));
  }

  void runTToolsStartsTheTToolsBesideTheFile() {
    Page0 p;
    p.dir.Write("TTools/TTools.exe", "MZ");
    p.Choose(p.textFile);
    QVERIFY(p.page().cmdTtools->isEnabled());
    p.page().cmdTtools->click();
    QCOMPARE(p.fake.processes.started.back().programAndArguments,
             std::vector<std::string>{p.dir.File("TTools/TTools.exe")});
    // In its own folder, where it finds its files, not in the program's.
    QCOMPARE(p.fake.processes.started.back().workingFolder, p.dir.File("TTools") + PathSeparator());
  }

  void runTToolsThatFailsSaysSoWithItsFirstErrorLine() {
    Page0 p;
    p.dir.Write("TTools/TTools.exe", "MZ");
    p.Choose(p.textFile);
    p.fake.dialogs.shown.clear();
    p.fake.processes.exitCode = 1;
    p.fake.processes.output = {"wine: Bad EXE format for Z:\\TTools\\TTools.exe."};
    p.page().cmdTtools->click();
    QCOMPARE(p.fake.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(p.fake.dialogs.shown[0].text, std::string("TTools did not run to its end: it stopped with exit code 1.\r"
                                                       "wine: Bad EXE format for Z:\\TTools\\TTools.exe."));
    QCOMPARE(p.fake.dialogs.shown[0].title, std::string("Run TTools"));

    p.fake.processes.unstartable = {p.dir.File("TTools/TTools.exe")};
    p.fake.processes.startFailure = "Wine is not installed.";
    p.page().cmdTtools->click();
    QCOMPARE(p.fake.dialogs.shown.size(), std::size_t{2});
    QCOMPARE(p.fake.dialogs.shown[1].text,
             p.dir.File("TTools/TTools.exe") + " could not be started.\rWine is not installed.");
  }

  // Rows are measured once for thousands of entries; a long entry still gets all the room it
  // needs, so the list scrolls sideways to its end instead of cutting it.
  void aLongEntryIsDrawnWholeInBothLists() {
    Page0 p;
    // Neither is the last entry of its list, the one a list view would measure by itself.
    const std::string longTitle = "Aldercrest K-310 in the colours of " + std::string(150, 'W') + " Airways";
    p.dir.Write("FS9/Aircraft/gamma/aircraft.cfg", Cfg({"G", longTitle}, "310"));
    p.dir.Write("TTools/aircraft_mine.txt", "AC#1,310,\"" + longTitle + " Cargo\"\r\nAC#2,250,\"Alpha\"\r\n");
    p.Choose(p.textFile);
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(p.page().Tab0List2), static_cast<QAbstractItemView*>(p.page().Tab0List3)}) {
      int longest = 0;
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data().toString().size() >
            list->model()->index(longest, 0).data().toString().size()) {
          longest = row;
        }
      }
      const QModelIndex index = list->model()->index(longest, 0);
      QVERIFY(index.data().toString().contains(QString::fromStdString(longTitle)));
      const int needed = list->fontMetrics().horizontalAdvance(index.data().toString());
      QVERIFY2(list->visualRect(index).width() >= needed, qPrintable(list->objectName()));
      QCOMPARE(list->visualRect(index).height(), list->visualRect(list->model()->index(0, 0)).height());
    }
  }

  void anEditorThatCannotOpenTheFileAsksNothingAboutChanges() {
    Page0 p;
    p.Choose(p.textFile);
    p.fake.processes.unstartable = {"NOTEPAD.EXE"};
    p.fake.shell.opens = false;
    p.fake.dialogs.shown.clear();
    p.page().cmdEdit->click();
    QCOMPARE(p.fake.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(p.fake.dialogs.shown[0].title, std::string("ShellandWait Error"));

    // The desktop's program takes it: the user closes it, then says whether it changed.
    p.fake.shell.opens = true;
    p.fake.dialogs.answers = {Answer::Ok, Answer::No};
    p.page().cmdEdit->click();
    QCOMPARE(p.fake.shell.opened.back().target, p.textFile);
    QCOMPARE(p.fake.dialogs.shown[1].text, std::string("Close the editor, then press OK"));
    QCOMPARE(p.fake.dialogs.shown[2].text, "Have you made changes to the " + p.textFile + " file? ");
  }

  // Whatever bytes a title has in its aircraft.cfg, the file gets them back and the entry is used up.
  void aTitleIsWrittenWithTheBytesItWasReadWith_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("the code page's letters") << QByteArray("Soci\xE9t\xE9 \x80 \x9F");
    QTest::newRow("bytes the code page leaves undefined") << QByteArray("Odd \x81\x8D\x8F\x90\x9D End");
    QTest::newRow("Polish in UTF-8") << QByteArray(
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA");
    QTest::newRow("Cyrillic in UTF-8") << QByteArray("\xD0\xA2\xD1\x83-154");
    QTest::newRow("kana in UTF-8") << QByteArray("\xE3\x83\x9C\xE3\x83\xBC\xE3\x82\xA4\xE3\x83\xB3\xE3\x82\xB0");
  }
  void aTitleIsWrittenWithTheBytesItWasReadWith() {
    QFETCH(QByteArray, title);
    Page0 p;
    p.dir.Write("FS9/Aircraft/odd/aircraft.cfg", Cfg({title.toStdString()}, "480"));
    const std::string used =
        "AC#1,250,\"Alpha\"\r\nAC#2,250,\"Alpha Two\"\r\nAC#3,250,\"Alpha Three\"\r\nAC#4,90,\"Beta\"\r\n"
        "AC#5,90,\"Beta Two\"\r\n";
    const std::string file = p.dir.Write("TTools/aircraft_odd.txt", used);
    p.Choose(file);
    QCOMPARE(p.Available().size(), 1);
    p.Tick(0);
    p.page().cmdAddAI->click();
    QCOMPARE(TempFolder::Read(file), used +
                                         "//AI Aircraft Added Thursday, December 17, 2026 14:03:22\r\n"
                                         "AC#6,480,\"" +
                                         title.toStdString() + "\"\r\n");
    QCOMPARE(p.Available(), QStringList({"All Available Aircraft have been used"}));
  }
};

QTEST_MAIN(AircraftLoaderTabTest)
#include "aircraft_loader_tab_test.moc"
