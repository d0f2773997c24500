#include "gui/forms/form.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <QRect>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <QWindow>
#include <algorithm>

#include "gui/forms/form_parts.h"
#include "gui/forms/utf8.h"

namespace zelvar::forms {

namespace {

using parts::FitFont;
using parts::FixDirection;
using parts::MakeBox;
using parts::MakeButton;
using parts::MakeSketchCanvas;
using parts::PlaceControl;
using parts::SetColours;
using parts::TakeFont;

// The text a label draws: a right-aligned text drops its trailing blanks, so that the words
// and not the blanks after them meet the right edge. The label's text() keeps every blank.
QString DrawnText(const QString& text, Align align) {
  if (align != Align::kRight) return text;
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

// The widest text that has to fit: blanks at the ends a line may lose are left out. A
// left-aligned text's trailing blanks run out past the right edge unseen, as a right-aligned
// text's leading blanks run out past the left one.
QString InkOf(const QString& text, Align align) {
  switch (align) {
    case Align::kRight:
      return DrawnText(text, align).trimmed();
    case Align::kLeft: {
      qsizetype end = text.size();
      while (end > 0 && text.at(end - 1).isSpace()) --end;
      return text.left(end);
    }
    case Align::kCentre:
      break;
  }
  return text;
}

// Draws `text` broken into lines of `box`'s width, WrappedLinePitch apart, from the top of
// `box`. Each line's own box is centred on its place in the pitch.
void DrawWrapped(QPainter& painter, const QRectF& box, const QString& text,
                 const QTextOption& option) {
  QTextLayout layout(text, painter.font());
  layout.setTextOption(option);
  const double pitch = WrappedLinePitch(painter.font());
  const double lift = (QFontMetricsF(painter.font()).height() - pitch) / 2;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width());
    line.setPosition(QPointF(0, line.lineNumber() * pitch - lift));
  }
  layout.endLayout();
  layout.draw(&painter, box.topLeft());
}

// Pixels kept free at the left and right ends of a label, so that a right-aligned caption
// does not touch the box beside it.
constexpr int kLabelInset = 2;

// A label whose text always runs as a left-to-right paragraph: Persian words keep their
// right-to-left order inside it, while leading blanks stay on the left and a Latin tail stays
// on the right, as the fixed texts were written to be read.
class FixedLabel : public QLabel {
 public:
  FixedLabel(const LabelSpec& spec, QWidget* parent)
      : QLabel(Utf8(spec.text), parent), align_(spec.align), wrap_(spec.wrap) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (autoFillBackground()) painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setClipRect(rect());
    // A label's text starts at its top, as a fixed label's does; a tall label keeps its
    // lines at the top instead of spreading into the label below.
    const auto alignment = static_cast<Qt::Alignment>(ToQtAlignment(align_));
    QTextOption option((alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    const QRectF box = QRectF(rect()).adjusted(kLabelInset, 0, -kLabelInset, 0);
    if (wrap_) {
      DrawWrapped(painter, box, text(), option);
      return;
    }
    // A line taller than its label (a large size in a low label) is centred on the label
    // instead, so that the letters, which sit in the middle of the line, stay whole.
    if (QFontMetricsF(font()).height() > box.height()) {
      option.setAlignment((alignment & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter);
    }
    painter.drawText(box, DrawnText(text(), align_), option);
  }

 private:
  Align align_;
  bool wrap_;
};

// A filled rectangle with a border, plain or rounded, below every other control.
class Panel : public QWidget {
 public:
  Panel(const PanelSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, spec_.shape == PanelShape::kRounded);
    const int half = spec_.border_width / 2;
    const QRectF inside = QRectF(rect()).adjusted(half + 0.5, half + 0.5, -half - 0.5, -half - 0.5);
    painter.setPen(QPen(ToColor(spec_.border), spec_.border_width));
    painter.setBrush(ToColor(spec_.fill));
    if (spec_.shape == PanelShape::kRounded) {
      // The corner radius of a rounded panel: a tenth of its shorter side.
      const double radius = std::min(inside.width(), inside.height()) / 10.0;
      painter.drawRoundedRect(inside, radius, radius);
    } else {
      painter.drawRect(inside);
    }
  }

 private:
  PanelSpec spec_;
};

void MakeLabel(const LabelSpec& spec, QWidget* form) {
  auto* label = new FixedLabel(spec, form);
  PlaceControl(label, spec.name, spec.place);
  TakeFont(label, spec.wrap ? MakeFont(spec.font)
                            : FitFont(spec.font, InkOf(label->text(), spec.align),
                                      label->width() - 2 * kLabelInset));
  label->setAlignment(static_cast<Qt::Alignment>(ToQtAlignment(spec.align)));
  label->setWordWrap(spec.wrap);
  SetColours(label, QPalette::WindowText, QPalette::Window, spec.fore, spec.back);
  label->setAutoFillBackground(!spec.transparent);
}

// A 2 px frame of the list's text colour just inside a list's edge while the list has the
// focus, as a flat button shows its focus: the style's own focus mark on a list is a dotted
// line around the current row, which is hard to see on the window's colours. It lies over
// the list without taking a click, so the list looks and works as before.
class ListFocusFrame : public QWidget {
 public:
  explicit ListFocusFrame(QListWidget* list) : QWidget(list), list_(list) {
    setObjectName(list->objectName() + QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(list->rect());
    list->installEventFilter(this);
    setVisible(false);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_) {
      switch (event->type()) {
        case QEvent::FocusIn:
          setGeometry(list_->rect());
          raise();
          show();
          break;
        case QEvent::FocusOut:
          hide();
          break;
        case QEvent::Resize:
          setGeometry(list_->rect());
          break;
        default:
          break;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(list_->palette().color(QPalette::Text));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }

 private:
  QListWidget* list_;
};

void MakeList(const ListSpec& spec, QWidget* form) {
  auto* list = new QListWidget(form);
  PlaceControl(list, spec.name, spec.place);
  TakeFont(list, MakeFont(spec.font));
  SetColours(list, QPalette::Text, QPalette::Base, spec.fore, spec.back);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setUniformItemSizes(true);
  // Rows as high as the font's size asks, not as its tallest Persian letters would: a list
  // of 690 twips shows two bars and part of a third.
  const int row_height = static_cast<int>(spec.font.points * 96.0 / 72.0 * 1.25 + 0.5);
  for (std::string_view item : spec.items) {
    auto* row = new QListWidgetItem(Utf8(item), list);
    row->setTextAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    row->setSizeHint(QSize(list->width() - 4, row_height));
  }
  if (!spec.hint.empty()) list->setToolTip(Utf8(spec.hint));
  list->setCurrentRow(-1);
  list->clearSelection();
  new ListFocusFrame(list);
}

void MakePanel(const PanelSpec& spec, QWidget* form) {
  auto* panel = new Panel(spec, form);
  panel->setGeometry(PixelRect(spec.place));
  FixDirection(panel);
  if (!spec.name.empty()) panel->setObjectName(Utf8(spec.name));
}

}  // namespace

void CentreForm(QWidget* form, QWidget* owner) {
  QRect area;
  if (owner != nullptr) {
    area = owner->frameGeometry();
  } else if (QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (!area.isValid()) return;
  const QSize size = form->size();
  QPoint corner(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
  // Keep the caption on the screen when the owner sits near an edge.
  if (QScreen* screen = owner != nullptr ? owner->screen() : nullptr) {
    const QRect screen_area = screen->availableGeometry();
    corner.setX(
        std::max(screen_area.left(), std::min(corner.x(), screen_area.right() - size.width())));
    corner.setY(
        std::max(screen_area.top(), std::min(corner.y(), screen_area.bottom() - size.height())));
  }
  form->move(corner);
}

// An owned window is opened and closed again and again. Its widgets resolve palettes of
// their own at every opening, and the style caches the pixmaps it paints (buttons, table
// headers, scroll bars) under the palette's identity, so each opening would add pixmaps and
// cache keys that no later window can use: about 50 KB for a window with a table, until the
// 10 MB cache is full, and then the keys alone, which Qt 6.4 never frees. While such a
// window lives the cache is emptied and takes nothing; when the last one closes the cache
// works again for the main window.
void PaintWithoutPixmapCache(QWidget* form) {
  static int open_windows = 0;
  static int usual_limit = 0;
  if (open_windows++ == 0) {
    usual_limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(0);
  }
  QObject::connect(form, &QObject::destroyed, [] {
    if (--open_windows == 0) QPixmapCache::setCacheLimit(usual_limit);
  });
}

namespace {

// Qt's X11 window system gives a window without a title the application's name as its title;
// a window whose caption is empty (the tie window's) is given one blank there instead, which
// shows as the empty title it is. The widget's own windowTitle() stays empty.
class EmptyTitleKeeper : public QObject {
 public:
  explicit EmptyTitleKeeper(QWidget* form) : QObject(form), form_(form) {
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_ && event->type() == QEvent::Show && form_->windowTitle().isEmpty()) {
      if (QWindow* window = form_->windowHandle()) window->setTitle(QStringLiteral(" "));
    }
    return false;
  }

 private:
  QWidget* form_;
};

}  // namespace

void BuildForm(QWidget* form, const FormSpec& spec, QWidget* owner) {
  const WindowSpec& window = spec.window;
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  flags |= window.border == Border::kFixedDialog ? Qt::Dialog : Qt::Window;
  if (!window.taskbar_entry) {
    // An owned dialog: the window manager keeps it over its owner and off the taskbar.
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    form->setParent(owner, flags);
    PaintWithoutPixmapCache(form);
  } else {
    form->setWindowFlags(flags);
  }
  form->setWindowTitle(Utf8(window.caption));
  if (window.caption.empty()) new EmptyTitleKeeper(form);
  form->setLayoutDirection(Qt::LeftToRight);
  form->setFixedSize(Px(window.client_width), Px(window.client_height));
  form->setFont(MakeFont(window.font));
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, ToColor(window.background));
  form->setPalette(palette);
  form->setAutoFillBackground(true);

  for (const PanelSpec& panel : spec.panels) MakePanel(panel, form);
  if (!spec.sketches.empty()) MakeSketchCanvas(spec.sketches, form);
  for (const LabelSpec& label : spec.labels) MakeLabel(label, form);
  for (const BoxSpec& box : spec.boxes) MakeBox(box, form);
  for (const ListSpec& list : spec.lists) MakeList(list, form);
  for (const ButtonSpec& button : spec.buttons) MakeButton(button, form);

  CentreForm(form, window.start == StartPosition::kOwnerCentre ? owner : nullptr);
}

QWidget* FindControl(const QWidget* form, std::string_view name) {
  if (form == nullptr) return nullptr;
  const QString wanted = Utf8(name);
  if (auto* control = form->findChild<QWidget*>(wanted, Qt::FindDirectChildrenOnly)) {
    return control;
  }
  return form->findChild<QWidget*>(wanted);
}

int SelectedIndex(const QListWidget* list) {
  if (list == nullptr) return -1;
  const QList<QListWidgetItem*> chosen = list->selectedItems();
  return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

}  // namespace zelvar::forms
