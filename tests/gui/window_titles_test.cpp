// The captions as the X11 window system shows them: exactly the windows' own captions, an
// empty caption as an empty title. Runs on a virtual X server (Xvfb) of its own, reading the
// titles back with xprop; skipped where either is missing.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <string>

#include "gui/application.h"
#include "gui/project_window.h"
#include "gui/tie_window.h"

namespace zelvar {
namespace {

pid_t server = 0;

// Starts Xvfb on a free display and points DISPLAY at it; false when it cannot be started.
bool StartServer() {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) return false;
  int number_pipe[2];
  if (pipe(number_pipe) != 0) return false;
  const std::string program = xvfb.toStdString();
  server = fork();
  if (server == 0) {
    // The server goes with the test, however the test ends, and keeps its words to itself.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    close(number_pipe[0]);
    const std::string fd = std::to_string(number_pipe[1]);
    execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen",
          "0", "1280x1024x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(number_pipe[1]);
  std::string display;
  char c = 0;
  while (read(number_pipe[0], &c, 1) == 1 && c != '\n') display += c;
  close(number_pipe[0]);
  if (display.empty()) return false;
  setenv("DISPLAY", (":" + display).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return true;
}

void StopServer() {
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
}

// The title the window system holds for `window`, as xprop prints it: "\" Zelvar…\"".
QString TitleOnScreen(QWidget* window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
  if (!xprop.waitForFinished(10000)) return "(xprop did not answer)";
  const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  const qsizetype equals = line.indexOf(" = ");
  return equals < 0 ? line : line.mid(equals + 3);
}

}  // namespace

class WindowTitlesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("xprop").isEmpty()) QSKIP("xprop (x11-utils) is missing");
    SetUpApplication(*qApp);
  }

  void mainWindowShowsItsCaption() {
    ProjectWindow window(NumberFormat{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(TitleOnScreen(&window),
                 QString::fromUtf8("\" Zelvar-1392-CODE543 (II) — بي نام\""));
  }

  // The tie window's caption is empty, and so is its title.
  void tieWindowHasAnEmptyTitle() {
    ProjectWindow owner(NumberFormat{});
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    std::unique_ptr<QDialog> tie(CreateTieWindow(owner.mainWindow()));
    tie->show();
    QVERIFY(QTest::qWaitForWindowExposed(tie.get()));
    // X11 would put the program's name in place of an empty title: one blank stands there.
    QTRY_COMPARE(TitleOnScreen(tie.get()), QString("\" \""));
    QCOMPARE(tie->windowTitle(), QString());
  }
};

}  // namespace zelvar

// Under AddressSanitizer: libxkbcommon-x11, which Qt's X11 plug-in calls at start, copies the
// X server's unterminated atom names with strndup, which the sanitizer's strndup check reads
// past; the program's own code is checked as everywhere else.
extern "C" const char* __asan_default_options() { return "intercept_strndup=0"; }
// Under LeakSanitizer: the D-Bus library that the X11 plug-in opens keeps a buffer for the
// life of the process. Only this test reaches it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  if (!zelvar::StartServer()) {
    std::puts("SKIP   : no virtual X server (Xvfb) could be started");
    return 0;
  }
  int status = 0;
  {
    QApplication application(argc, argv);
    zelvar::WindowTitlesTest test;
    status = QTest::qExec(&test, argc, argv);
  }
  zelvar::StopServer();
  return status;
}

#include "window_titles_test.moc"
