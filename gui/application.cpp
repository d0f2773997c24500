#include "gui/application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleOption>
#include <QTranslator>

#include "calc/version.h"

namespace zelvar {
namespace {

// A standard icon of `style` that is made when it is first drawn, not when it is asked for.
class LateStandardIcon : public QIconEngine {
 public:
  LateStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new LateStandardIcon(style_, which_); }

 private:
  const QIcon& Icon() {
    if (!made_) {
      icon_ = style_->standardIcon(which_);
      made_ = true;
    }
    return icon_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool made_ = false;
};

// The desktop's style, except that the menu bar's extension button (the arrow it shows when
// its menus do not fit) gets its icon when it is first drawn: the style makes it from three
// image files read through the image plugins, at every start, for a button the program's
// window is wide enough never to show.
class ProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
      return QIcon(new LateStandardIcon(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }

  // A menu item's shortcut («کنترل+T») is drawn in a column of its own beside the item's
  // text; the style gives the widest item no room between the two, so in a right-to-left menu
  // the shortcut's last letter touches the text. Every item with a shortcut gets that room.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize wanted = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
      const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
      if (item != nullptr && item->text.contains(QLatin1Char('\t'))) {
        wanted.rwidth() += ShortcutGap(item->fontMetrics);
      }
    }
    return wanted;
  }

  // The room between a menu item's text and its shortcut: three blanks of the menu's font.
  static int ShortcutGap(const QFontMetrics& metrics) {
    return 3 * metrics.horizontalAdvance(QLatin1Char(' '));
  }
};

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool SetUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("zelvar"));
  QApplication::setOrganizationName(QStringLiteral("zelvar"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setDesktopFileName(QStringLiteral("zelvar"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zelvar")));
  QApplication::setStyle(new ProgramStyle);

  // The program speaks Persian whatever the desktop's language, and so do Qt's own texts.
  // "qt_fa" gathers the translations of every Qt module that has one (qtbase_fa first).
  auto* translator = new QTranslator(&application);
  const bool loaded =
      translator->load(QLocale(QLocale::Persian, QLocale::Iran), QStringLiteral("qt"),
                       QStringLiteral("_"), QtTranslationsFolder());
  if (loaded) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  return loaded;
}

std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QStringLiteral("zelvar"), QStringLiteral("zelvar"));
}

}  // namespace zelvar
