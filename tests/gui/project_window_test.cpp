// The project window on the offscreen platform: the menu bar above an unchanged main window,
// projects opened, edited in the main window's boxes and saved, hostile files refused with
// the open project unchanged, unsaved changes asked about, and saves that never lose the
// earlier file.

#include "gui/project_window.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <string>
#include <vector>

#include "calc/joist_fields.h"
#include "file_contents.h"
#include "gui/schedule_window.h"
#include "project/project_file.h"
#include "require_control.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};
const QString kSample = QStringLiteral(ZELVAR_SAMPLE_PROJECT);

// A window whose messages are kept, not shown, and whose dialogs answer as told.
struct Window {
  explicit Window(const NumberFormat& format) : window(format) {
    window.SetReporter([this](QWidget*, const std::string& message) {
      messages.push_back(QString::fromStdString(message));
    });
    window.SetAsker([this](QWidget*, const QString&) {
      ++questions;
      return answer;
    });
    window.SetFileChooser([this](QWidget*, ProjectWindow::FileKind) { return chosen; });
  }
  MainWindow* main() const { return window.mainWindow(); }

  ProjectWindow window;
  std::vector<QString> messages;
  int questions = 0;
  ProjectWindow::UnsavedChoice answer = ProjectWindow::UnsavedChoice::kCancel;
  QString chosen;
};

// Types `text` into box `name` of the main window as a user does.
void Type(MainWindow* main, std::string_view name, const QString& text) {
  auto* box = testing::Require<QLineEdit>(main, name);
  box->selectAll();
  QTest::keyClicks(box, text);
}

// Every input box's figure and both lists, for comparing across decimal separators.
struct Shown {
  std::vector<float> figures;
  Whole list1 = -1;
  Whole list2 = -1;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const MainWindow* main, const NumberFormat& format) {
  const JoistFields fields = main->Fields();
  Shown shown;
  for (const BoxEntry<JoistFields>& entry : JoistInputBoxes()) {
    const ParsedSingle figure = ParseSingle(fields.*entry.text, format);
    shown.figures.push_back(figure.ok() ? figure.value : -12345.0f);
  }
  shown.list1 = fields.List1;
  shown.list2 = fields.List2;
  return shown;
}

// The texts of the output boxes with every "/" as "." (the fixed shear message's "1/5" too,
// on both sides of a comparison).
QStringList OutputTexts(MainWindow* main) {
  QStringList texts;
  for (const BoxEntry<JoistFields>& entry : JoistOutputBoxes()) {
    texts << testing::Require<QLineEdit>(main, entry.name)->text().replace('/', '.');
  }
  return texts;
}

// A disk with no room left: a small tmpfs filled up (mounting needs root), or else a file
// size limit on this process that the kernel enforces, below the size of any new file.
class FullDisk {
 public:
  explicit FullDisk(const QString& folder) : folder_(folder) {
    mounted_ =
        ::mount("zelvar-test", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
  }
  ~FullDisk() {
    Release();
    if (mounted_) ::umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
  }
  // Called once the earlier file is in place.
  void Fill() {
    if (mounted_) {
      QFile filler(folder_ + "/filler");
      if (filler.open(QIODevice::WriteOnly)) {
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
      }
      return;
    }
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    rlimit small = old_limit_;
    small.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &small);
    limited_ = true;
  }
  void Release() {
    if (!limited_) return;
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
    limited_ = false;
  }

 private:
  QString folder_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit old_limit_{};
  void (*old_handler_)(int) = nullptr;
};

class ProjectWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // The menu bar sits above the main window, which keeps its size, its caption and every
  // control's place.
  void MenuBarAboveAnUnchangedClientArea() {
    Window w(kPoint);
    MainWindow alone(kPoint);
    QCOMPARE(w.main()->size(), alone.size());
    QCOMPARE(alone.windowTitle(), QStringLiteral(" Zelvar-1392-CODE543 (II)"));
    QVERIFY(w.window.windowTitle().startsWith(alone.windowTitle()));
    QVERIFY(w.main()->geometry().top() >= w.window.menuBar()->geometry().bottom());
    int compared = 0;
    for (const QWidget* control : alone.findChildren<QWidget*>()) {
      if (control->objectName().isEmpty()) continue;
      const auto* same = w.main()->findChild<QWidget*>(control->objectName());
      QVERIFY2(same != nullptr, qPrintable(control->objectName()));
      QCOMPARE(same->geometry(), control->geometry());
      ++compared;
    }
    QVERIFY(compared > 40);
  }

  void MenuCommandsAndShortcuts_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("new") << "ActionNew" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("open") << "ActionOpen" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << "ActionSave" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("save as") << "ActionSaveAs" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("print") << "ActionPrint" << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("report PDF") << "ActionReportPdf" << QKeySequence();
#if ZELVAR_DXF
    QTest::newRow("DXF") << "ActionDxf" << QKeySequence();
#endif
    QTest::newRow("quit") << "ActionQuit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
  }
  void MenuCommandsAndShortcuts() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    Window w(kPoint);
    const auto* found = w.window.findChild<QAction*>(action);
    QVERIFY(found != nullptr);
    QCOMPARE(found->shortcut(), keys);
    QVERIFY(!found->text().isEmpty());
    QVERIFY(found->text().front().script() == QChar::Script_Arabic);
  }

  // At start: the main window's own start-up state, an untitled project with one type.
  // The title: the main window's caption, the project's name (its file's while it has none),
  // and "*" while there are unsaved changes, gone once saved.
  void TheTitleNamesTheProjectAndItsUnsavedMark() {
    QTemporaryDir dir;
    Window w(kPoint);
    const QString caption = QStringLiteral(" Zelvar-1392-CODE543 (II) — ");
    QCOMPARE(w.window.windowTitle(), caption + QStringLiteral("بي نام[*]"));
    QVERIFY(!w.window.isWindowModified());
    Type(w.main(), "Text5", QStringLiteral("4.5"));
    QVERIFY(w.window.isWindowModified());
    QVERIFY(w.window.SaveTo(dir.filePath("tower.zelvar")));
    QCOMPARE(w.window.windowTitle(), caption + QStringLiteral("tower[*]"));
    QVERIFY(!w.window.isWindowModified());
    QVERIFY(w.window.OpenFile(kSample));
    QCOMPARE(w.window.windowTitle(),
             caption + QString::fromStdString(w.window.project().details.name) + "[*]");
    QVERIFY(!w.window.isWindowModified());
  }

  void StartsAsTheMainWindowDoes() {
    Window w(kPoint);
    MainWindow alone(kPoint);
    QCOMPARE(w.main()->Fields(), alone.Fields());
    QVERIFY(!w.window.isModified());
    QVERIFY(w.window.StatusLineText().contains(QStringLiteral("بي نام")));
  }

  // A span of 0 or below or a negative load typed into the main window is never the type's:
  // the project keeps the figure before, as for a text that does not read.
  void MeaninglessFiguresAreNotTheTypes() {
    Window w(kPoint);
    const JoistType before = w.window.project().joists.front();
    const struct {
      const char* box;
      const char* text;
    } rows[] = {{"Text5", "0"}, {"Text5", "-3"}, {"Text1", "-200"}, {"Text2", "-1"}};
    for (const auto& row : rows) {
      Type(w.main(), row.box, QString::fromUtf8(row.text));
      QVERIFY2(w.window.project().joists.front() == before, row.box);
    }
    QVERIFY(!w.window.isModified());
    // A figure at the edge of the rule is the type's.
    Type(w.main(), "Text2", QStringLiteral("0"));
    QCOMPARE(w.window.project().joists.front().overrides[1], std::optional<float>(0.0f));
  }

  // A "lightest passing" type for which no pair passes (7.5 m) shows the pair the schedule
  // computed its As with, T6 / T6, so the window's As is the schedule's and the print's:
  // 7.789 cm2, not that of whatever bars the lists held before.
  void NoPairPassesShowsTheBarsOfItsArea() {
    Window w(kPoint);
    Project project = NewProject();
    project.joists = {{"J1", 4.2f, 1, {}, {false, 10, 8}, "", {}},
                      {"J2", 7.5f, 1, {}, {true, -1, -1}, "", {}}};
    w.window.ReplaceProject(project, false);
    w.window.SelectType(1);
    const JoistFields shown = w.main()->Fields();
    QCOMPARE(shown.List1, Whole{0});
    QCOMPARE(shown.List2, Whole{0});
    w.main()->RunDesign();
    const ScheduleRow row = ScheduleRowFor(project, project.joists[1], kPoint);
    QCOMPARE(w.main()->Fields().Text9, row.design.fields.Text9);
    QVERIFY(QString::fromStdString(w.main()->Fields().Text9).startsWith(QStringLiteral("7.789")));
    // Showing the pair is not a choice of the user's: the type stays "lightest passing".
    QVERIFY(w.window.project().joists[1].bars.lightest_passing);
  }

  // Three joist types saved under "/" open under "." with the same figure in every box, the
  // same bars in the lists and the same design; the file saved again is the same bytes.
  void RoundTripUnderTheOtherSeparator() {
    QTemporaryDir dir;
    const QString path = dir.filePath("floor.zelvar");
    std::vector<Shown> before;
    std::vector<QStringList> outputs;  // every output box after a design, "/" read as "."
    {
      Window w(kSlash);
      QVERIFY(w.window.OpenFile(kSample));
      QCOMPARE(w.window.project().joists.size(), std::size_t{3});
      w.window.SelectType(1);
      Type(w.main(), "Text1", QStringLiteral("700/5"));
      Type(w.main(), "Text5", QStringLiteral("4/35"));
      w.window.SelectType(2);
      testing::Require<QListWidget>(w.main(), "List1")->setCurrentRow(3);  // T12
      QVERIFY(w.window.isModified());
      QVERIFY(w.window.SaveTo(path));
      QVERIFY(!w.window.isModified());
      for (std::size_t i = 0; i < 3; ++i) {
        w.window.SelectType(i);
        before.push_back(ShownBy(w.main(), kSlash));
        w.main()->RunDesign();
        outputs.push_back(OutputTexts(w.main()));
      }
      QCOMPARE(before[1].figures[0], 700.5f);
      QCOMPARE(before[1].figures[4], 4.35f);
      QCOMPARE(before[2].list1, Whole{3});
    }
    Window w(kPoint);
    QVERIFY(w.window.OpenFile(path));
    for (std::size_t i = 0; i < 3; ++i) {
      w.window.SelectType(i);
      QCOMPARE(ShownBy(w.main(), kPoint), before[i]);
      w.main()->RunDesign();
      QCOMPARE(OutputTexts(w.main()), outputs[i]);
    }
    const QString again = dir.filePath("again.zelvar");
    QVERIFY(w.window.SaveTo(again));
    QCOMPARE(Contents(again), Contents(path));
  }

  // A damaged or hostile file is refused with a message that names the file and what is
  // wrong where, and the open project, its file, its unsaved changes and the boxes stay.
  void HostileFilesLeaveTheProjectUnchanged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");
    const QByteArray valid = Contents(kSample);
    const auto edited = [&valid](const char* from, const QByteArray& to) {
      QByteArray copy = valid;
      return copy.replace(from, to);
    };
    QTest::newRow("not JSON") << QByteArray("mark,span,count\nJ1,4,2\n") << "سطر 1";
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << "ناتمام";
    QTest::newRow("wrong type") << edited("\"span\": 4.2", "\"span\": \"4.2\"") << "/joists/1/span";
    QTest::newRow("1e400") << edited("\"span\": 4.2", "\"span\": 1e400") << "1e400";
    QTest::newRow("NaN") << edited("\"span\": 4.2", "\"span\": NaN") << "سطر";
    QTest::newRow("invalid UTF-8") << edited("پارکينگ", "\xFF\xFE") << "UTF-8";
    QTest::newRow("deep nesting") << edited("\"note\": \"\"", "\"note\": " + QByteArray(5000, '[') +
                                                                  QByteArray(5000, ']'))
                                  << "لايه";
    QTest::newRow("100 MB") << QByteArray(100 * 1024 * 1024, ' ') << "مگابايت";
    QByteArray many = R"({"format":"zelvar-project","version":1,"floor":{},"joists":[{})";
    for (int i = 1; i < 100000; ++i) many += ",{}";
    QTest::newRow("100,000 joist types") << many + "]}"
                                         << "100000";
    QTest::newRow("unknown version") << edited("\"version\": 1", "\"version\": 3") << "قالب نسخه 3";
  }
  void HostileFilesLeaveTheProjectUnchanged() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    QTemporaryDir dir;
    const QString hostile = dir.filePath("hostile.zelvar");
    Put(hostile, bytes);
    Window w(kPoint);
    QVERIFY(w.window.OpenFile(kSample));
    w.window.SelectType(1);
    Type(w.main(), "Text2", QStringLiteral("250"));
    const Project project = w.window.project();
    const JoistFields fields = w.main()->Fields();
    const QString path = w.window.path();
    QVERIFY(w.window.isModified());

    w.answer = ProjectWindow::UnsavedChoice::kDiscard;
    w.chosen = hostile;
    QVERIFY(!w.window.Open());
    QCOMPARE(w.messages.size(), std::size_t{1});
    QVERIFY2(w.messages[0].contains(where), qPrintable(w.messages[0]));
    QVERIFY2(w.messages[0].contains(QStringLiteral("hostile.zelvar")), qPrintable(w.messages[0]));
    QVERIFY(w.window.project() == project);
    QCOMPARE(w.main()->Fields(), fields);
    QCOMPARE(w.window.path(), path);
    QVERIFY(w.window.isModified());
  }

  // A named pipe is neither opened as a project, imported as a CSV, nor saved over: each is
  // refused at once with a message naming it, and the pipe stays a pipe.
  void NamedPipesAreRefusedAtOnce() {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("floor.zelvar");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Window w(kPoint);
    QVERIFY(w.window.OpenFile(kSample));
    const Project project = w.window.project();
    w.answer = ProjectWindow::UnsavedChoice::kDiscard;
    w.chosen = pipe;
    QVERIFY(!w.window.Open());
    QVERIFY(!w.window.SaveAs());
    ScheduleWindow schedule(project, kPoint, nullptr);
    schedule.SetReporter([&w](QWidget*, const std::string& message) {
      w.messages.push_back(QString::fromStdString(message));
    });
    QVERIFY(!schedule.ImportCsv(pipe));
    QCOMPARE(w.messages.size(), std::size_t{3});
    for (const QString& message : w.messages) {
      QVERIFY2(message.contains(pipe), qPrintable(message));
      QVERIFY2(message.contains(QStringLiteral("پرونده معمولي نيست")), qPrintable(message));
    }
    QVERIFY(w.window.project() == project);
    QCOMPARE(w.window.path(), QFileInfo(kSample).absoluteFilePath());
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    QVERIFY(schedule.project() == project);
  }

  // A doubled type's boxes show one joist's halved loads; a load typed there is one joist's,
  // so the type keeps twice it and its next design halves it back: 250 typed is LL 500.
  void ALoadTypedForADoubledTypeIsOneJoists() {
    Window w(kPoint);
    Project project = NewProject();
    project.joists[0].doubled = true;
    w.window.ReplaceProject(project, false);
    auto* ll = testing::Require<QLineEdit>(w.main(), "Text2");
    QCOMPARE(ll->text(), QStringLiteral("100"));  // the floor's LL 200, halved
    Type(w.main(), "Text2", QStringLiteral("250"));
    QCOMPARE(w.window.project().joists[0].overrides[1], std::optional<float>(500.0f));
    Type(w.main(), "Text1", QStringLiteral("300"));
    QCOMPARE(w.window.project().joists[0].overrides[0], std::optional<float>(600.0f));
    // The same type single keeps what is typed.
    project.joists[0].doubled = false;
    w.window.ReplaceProject(project, false);
    Type(w.main(), "Text2", QStringLiteral("250"));
    QCOMPARE(w.window.project().joists[0].overrides[1], std::optional<float>(250.0f));
  }

  // New, Open and closing ask before unsaved changes are lost; Cancel keeps everything.
  void UnsavedChangesAskFirst() {
    QTemporaryDir dir;
    Window w(kPoint);
    w.window.show();
    QVERIFY(!w.window.NewProject() == false);  // nothing to lose: no question
    QCOMPARE(w.questions, 0);
    Type(w.main(), "Text1", QStringLiteral("700"));
    QVERIFY(w.window.isModified());
    QVERIFY(w.window.StatusLineText().contains(QStringLiteral("تغييرات ذخيره نشده")));

    w.answer = ProjectWindow::UnsavedChoice::kCancel;
    QVERIFY(!w.window.NewProject());
    QVERIFY(!w.window.close());
    w.chosen = kSample;
    QVERIFY(!w.window.Open());
    QCOMPARE(w.questions, 3);
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.window.project().joists[0].overrides[0], std::optional<float>(700.0f));

    // Save: asks for a name, adds the extension, then goes on.
    w.answer = ProjectWindow::UnsavedChoice::kSave;
    w.chosen = dir.filePath("first floor");
    QVERIFY(w.window.NewProject());
    QVERIFY(QFile::exists(dir.filePath("first floor.zelvar")));
    QVERIFY(!w.window.isModified());
    QVERIFY(w.window.project() == zelvar::NewProject());

    Type(w.main(), "Text1", QStringLiteral("710"));
    w.answer = ProjectWindow::UnsavedChoice::kDiscard;
    QVERIFY(w.window.close());
  }

  void NamesWithoutExtensionGetOne() {
    QTemporaryDir dir;
    Window w(kPoint);
    QVERIFY(w.window.OpenFile(kSample));
    w.chosen = dir.filePath("floor");
    QVERIFY(w.window.SaveAs());
    QVERIFY(QFile::exists(dir.filePath("floor.zelvar")));
    QCOMPARE(w.window.path(), dir.filePath("floor.zelvar"));
    w.chosen = dir.filePath("report");
    QVERIFY(w.window.SaveReportPdf());
    QVERIFY(Contents(dir.filePath("report.pdf")).startsWith("%PDF"));
    // The status line says the file was written.
    QVERIFY2(w.window.StatusLineText().contains(QStringLiteral("report.pdf")) &&
                 w.window.StatusLineText().contains(QStringLiteral("ذخيره شد")),
             qPrintable(w.window.StatusLineText()));
#if ZELVAR_DXF
    // «خروجي DXF»: the floor's details, every type under its mark.
    w.chosen = dir.filePath("floor");
    QVERIFY(w.window.SaveDxf());
    const QByteArray drawing = Contents(dir.filePath("floor.dxf"));
    QVERIFY(w.window.StatusLineText().contains(QStringLiteral("floor.dxf")));
    QVERIFY(drawing.startsWith("  0\nSECTION\n  2\nHEADER\n") && drawing.endsWith("  0\nEOF\n"));
    for (const char* mark : {"\nJ1\n", "\nJ2\n", "\nJ3\n", "\n2T12 + 1T8\n"}) {
      QVERIFY2(drawing.contains(mark), mark);
    }
    // The project's Persian name is a text of codes; with «نوشته هاي فارسي DXF به صورت خطوط»
    // checked, the outlines of its letters in a group whose description holds the codes.
    QAction* outlines = w.window.findChild<QAction*>(QStringLiteral("ActionDxfOutlines"));
    QVERIFY(outlines != nullptr && outlines->isCheckable());
    outlines->setChecked(false);
    QVERIFY(!drawing.contains("\nHATCH\n") && !drawing.contains("TEXT_OUTLINE_"));
    const QByteArray name_codes = "\n\\U+0633\\U+0627";  // "سا", the name's first letters
    QVERIFY(drawing.contains("\n  1" + name_codes));
    outlines->setChecked(true);
    QVERIFY(w.window.SaveDxf());
    const QByteArray outlined = Contents(dir.filePath("floor.dxf"));
    QVERIFY(outlined.contains("\nHATCH\n") && outlined.contains("\nTEXT_OUTLINE_1\n"));
    QVERIFY(outlined.contains("\n300" + name_codes));
    QVERIFY(!outlined.contains("\n  1" + name_codes));
    outlines->setChecked(false);
#endif
  }

  // Saving onto a full disk: the failure is told with the path, and the earlier file is
  // byte for byte as it was, for the project, the floor report's PDF and the schedule's CSV.
  void FullDiskKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("project") << "floor.zelvar";
    QTest::newRow("report PDF") << "report.pdf";
    QTest::newRow("schedule CSV") << "schedule.csv";
#if ZELVAR_DXF
    QTest::newRow("floor DXF") << "floor.dxf";
#endif
  }
  void FullDiskKeepsTheEarlierFile() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString disk = dir.filePath("disk");
    QVERIFY(QDir(dir.path()).mkdir("disk"));
    FullDisk full(disk);
    const QString path = disk + "/" + name;
    const QByteArray earlier = "the earlier file, as the engineer saved it\n";
    Put(path, earlier);
    Window w(kPoint);
    QVERIFY(w.window.OpenFile(kSample));
    ScheduleWindow schedule(w.window.project(), kPoint, &w.window);
    schedule.SetReporter([&w](QWidget*, const std::string& message) {
      w.messages.push_back(QString::fromStdString(message));
    });
    full.Fill();
    bool saved = true;
    if (name.endsWith(".zelvar")) saved = w.window.SaveTo(path);
    if (name.endsWith(".pdf")) saved = w.window.SaveReportPdfTo(path);
    if (name.endsWith(".csv")) saved = schedule.SaveCsvTo(path);
#if ZELVAR_DXF
    if (name.endsWith(".dxf")) saved = w.window.SaveDxfTo(path);
#endif
    full.Release();
    QVERIFY(!saved);
    QCOMPARE(w.messages.size(), std::size_t{1});
    QVERIFY2(w.messages[0].contains(QStringLiteral("\u2066\u200E") + path +
                                    QStringLiteral("\u200E\u2069")),
             qPrintable(w.messages[0]));
    QCOMPARE(Contents(path), earlier);
  }

  void RecentProjectsAreRemembered() {
    QTemporaryDir dir;
    Window w(kPoint);
    QVERIFY(w.window.OpenFile(kSample));
    QVERIFY(w.window.SaveTo(dir.filePath("b.zelvar")));
    auto* recent = w.window.findChild<QMenu*>(QStringLiteral("MenuRecent"));
    QVERIFY(recent != nullptr);
    QMetaObject::invokeMethod(recent, "aboutToShow");
    const QList<QAction*> actions = recent->actions();
    QVERIFY(actions.size() >= 2);
    QVERIFY(actions[0]->text().contains(dir.filePath("b.zelvar")));
    QVERIFY(actions[1]->text().contains(QFileInfo(kSample).absoluteFilePath()));
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::ProjectWindowTest)
#include "project_window_test.moc"
