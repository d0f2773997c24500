// The windows' fonts: the chain of families, one shared font for each size and weight, the
// application's font before and after the first window, and a label's or a button's font
// made to fit.

#include "gui/forms/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "gui/forms/form_parts.h"
#include "gui/forms/form_spec.h"

namespace zelvar::forms {

QFont MakeFont(const FontSpec& spec) {
  // The chain of families, looked up once: a family that is not installed would otherwise be
  // searched for again for every size, weight and script the windows ask for. The Persian
  // families come first; Noto Sans (shipped with the Windows build, the sans family of
  // Debian's desktop) draws the Latin letters the Persian ones lack, so that they are sans
  // everywhere rather than the system's default face, a serif one on Windows.
  static const QStringList families = [] {
    const QStringList families_here = QFontDatabase::families();
    QStringList installed;
    for (const QString& family :
         {QStringLiteral("Arial Unicode MS"), QStringLiteral("Noto Sans Arabic"),
          QStringLiteral("Vazirmatn"), QStringLiteral("Noto Sans")}) {
      if (families_here.contains(family, Qt::CaseInsensitive)) installed.append(family);
    }
    installed.append(QFont().defaultFamily());
    return installed;
  }();
  // One QFont for each size and weight, so that every control of that size shares its font
  // engines instead of loading them again. Each thread keeps its own: the printed pages are
  // also laid out off the windows' thread, and a font caches its engines as it is used.
  struct Made {
    FontSpec spec;
    QFont font;
  };
  thread_local std::vector<Made> made;
  for (const Made& m : made) {
    if (m.spec.points == spec.points && m.spec.bold == spec.bold) return m.font;
  }
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  made.push_back({spec, font});
  return font;
}

namespace {

// The application's font once the first window is up: the desktop's size and weight in the
// windows' families.
QFont& DesktopSizeFont() {
  static QFont font;
  return font;
}

// Gives the application its desktop-size font once `window` has been painted for the first
// time, then goes.
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      // Queued: the paint ends and reaches the screen first.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QApplication::setFont(DesktopSizeFont()); },
          Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void UseWindowFamilies() {
  QFont font = QApplication::font();
  font.setFamilies(MakeFont({}).families());
  DesktopSizeFont() = font;
  // Until the first window shows, the application's font is the windows' own: every line
  // edit lays its text out once in it before it takes its own font, and a font the windows
  // draw anyway costs nothing to load.
  QApplication::setFont(MakeFont({}));
}

void UseDesktopSizeAfterFirstPaint(QWidget* window) { new AfterFirstPaint(window); }

// The Persian fonts that stand in for Arial Unicode MS reserve about twice their size for
// stacked marks; lines that far apart would push the second line of a rule into the label
// below it.
double WrappedLinePitch(const QFont& font) {
  return std::min(QFontMetricsF(font).height(), 1.5 * QFontInfo(font).pixelSize());
}

// The font of `spec`, stepped down by 0.75 point at a time (to no less than 6 points) until
// `text` fits in `width` pixels. A text that fits keeps the size its window asks for. Every
// step is one of the shared fonts, so a size another control already uses costs no new font.
QFont parts::FitFont(FontSpec spec, const QString& text, int width) {
  QFont font = MakeFont(spec);
  while (spec.points > 6.0 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    spec.points -= 0.75;
    font = MakeFont(spec);
  }
  return font;
}

}  // namespace zelvar::forms
