#include "gui/forms/form.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmapCache>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "gui/forms/utf8.h"

namespace zelvar::forms {
namespace {

// Every control keeps the window's left-to-right direction explicitly, so that no widget
// turns itself around because its text is Persian.
void FixDirection(QWidget* widget) { widget->setLayoutDirection(Qt::LeftToRight); }

// A control takes its own font only where it differs from the one it has from its form: an
// equal font set again would still make a line edit lay its text out once more.
void TakeFont(QWidget* control, const QFont& font) {
  if (font != control->font()) control->setFont(font);
}

void SetColours(QWidget* widget, QPalette::ColorRole fore_role, QPalette::ColorRole back_role,
                Rgb fore, Rgb back) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, fore_role, ToColor(fore));
    palette.setColor(group, back_role, ToColor(back));
  }
  widget->setPalette(palette);
}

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

// The font of `spec`, stepped down by 0.75 point at a time (to no less than 6 points) until
// `text` fits in `width` pixels. A text that fits keeps the size its window asks for. Every
// step is one of the shared fonts, so a size another control already uses costs no new font.
QFont FitFont(FontSpec spec, const QString& text, int width) {
  QFont font = MakeFont(spec);
  while (spec.points > 6.0 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    spec.points -= 0.75;
    font = MakeFont(spec);
  }
  return font;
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

Qt::PenStyle ToPenStyle(Dash dash) {
  switch (dash) {
    case Dash::kSolid:
      return Qt::SolidLine;
    case Dash::kDash:
      return Qt::DashLine;
    case Dash::kDot:
      return Qt::DotLine;
    case Dash::kDashDot:
      return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

QPointF PixelPoint(int x, int y) {
  return QPointF(static_cast<double>(x) / kTwipsPerPixel, static_cast<double>(y) / kTwipsPerPixel);
}

// The drawings of a window, painted in one paintEvent over the panels and under the
// controls. It takes no input: clicks reach the controls and the window below.
class SketchCanvas : public QWidget {
 public:
  SketchCanvas(std::span<const Sketch> sketches, QWidget* parent)
      : QWidget(parent), sketches_(sketches.begin(), sketches.end()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("SketchCanvas");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(Qt::LeftToRight);
    for (const Sketch& sketch : sketches_) {
      for (const SketchRect& r : sketch.rects) {
        painter.save();
        painter.setPen(QPen(ToColor(r.border), r.width));
        painter.setBrush(r.filled ? QBrush(ToColor(r.fill)) : QBrush(Qt::NoBrush));
        painter.drawRect(
            QRectF(PixelPoint(r.place.left, r.place.top),
                   PixelPoint(r.place.left + r.place.width, r.place.top + r.place.height)));
        painter.restore();
      }
      for (const SketchLine& l : sketch.lines) {
        painter.save();
        QPen pen(ToColor(l.colour), l.width, ToPenStyle(l.dash), Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(PixelPoint(l.x1, l.y1), PixelPoint(l.x2, l.y2));
        painter.restore();
      }
      for (const SketchCircle& c : sketch.circles) {
        painter.save();
        painter.setPen(QPen(ToColor(c.border), c.width));
        painter.setBrush(c.filled ? QBrush(ToColor(c.fill)) : QBrush(Qt::NoBrush));
        const double radius = static_cast<double>(c.radius) / kTwipsPerPixel;
        painter.drawEllipse(PixelPoint(c.cx, c.cy), radius, radius);
        painter.restore();
      }
      for (const SketchLetter& t : sketch.letters) {
        painter.save();
        painter.setPen(ToColor(t.colour));
        painter.setFont(MakeFont(t.font));
        const QString text = Utf8(t.text);
        const QFontMetricsF metrics(painter.font());
        const QRectF box(PixelPoint(t.x, t.y),
                         QSizeF(metrics.horizontalAdvance(text) + 1, metrics.height()));
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(box, text, option);
        painter.restore();
      }
    }
  }

 private:
  std::vector<Sketch> sketches_;
};

void PlaceControl(QWidget* widget, std::string_view name, const Place& place) {
  widget->setObjectName(Utf8(name));
  widget->setGeometry(PixelRect(place));
  FixDirection(widget);
}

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

// A box the runs write. It keeps its place whatever its text: a text that does not fit is
// drawn cut in the middle with an ellipsis and given whole in the hint. An out-of-date box
// dims its text and says why in the hint.
class OutputBox : public QLineEdit {
 public:
  OutputBox(const BoxSpec& spec, QWidget* parent)
      : QLineEdit(parent),
        fore_(ToColor(spec.fore)),
        back_(ToColor(spec.back)),
        hint_(Utf8(spec.hint)) {
    connect(this, &QLineEdit::textChanged, this, [this] { UpdateHint(); });
  }

  void SetOutOfDate(const QString& why) {
    why_ = why;
    const QColor shown = why_.isEmpty() ? fore_
                                        : QColor((fore_.red() + back_.red()) / 2,
                                                 (fore_.green() + back_.green()) / 2,
                                                 (fore_.blue() + back_.blue()) / 2);
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Text, shown);
    }
    setPalette(palette);
    UpdateHint();
  }
  bool out_of_date() const { return !why_.isEmpty(); }

  // Blanks at the end of a text lie past its last letter and may run out of the box unseen.
  bool Cut() const {
    QString ink = text();
    while (!ink.isEmpty() && ink.back().isSpace()) ink.chop(1);
    return fontMetrics().horizontalAdvance(ink) > TextRect().width();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (hasFocus() || !Cut()) {
      QLineEdit::paintEvent(event);
      return;
    }
    QPainter painter(this);
    // The box's paragraph runs left to right, as MakeBox set it, whatever the application's.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.fillRect(rect(), palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    QFont drawn_font;
    const QString shown = Shown(&drawn_font);
    painter.setFont(drawn_font);
    painter.drawText(TextRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
  }

 public:
  // The text as the box draws it when it does not fit, and the font it is drawn in. A result
  // is read whole wherever it can be: the blanks between its words are first squeezed to one
  // ("2T10  + " is drawn "2T10 +", its «+» kept), then the font is made smaller, by 0.75 point
  // down to 8.25 points, and narrower, down to 80% of its width, until the text fits. Below
  // that a figure can no longer be read, so a text that fits in none of these is cut: a
  // number's exponent ("E-06") is kept whole and its digits are cut before it, "1.36…E-06",
  // in a smaller font where even "1…E-06" would not fit; any other text is cut at its end in
  // the smallest of those fonts, "4.54160…", the whole text in the box's hint.
  QString Shown(QFont* drawn_font = nullptr) const {
    if (drawn_font != nullptr) *drawn_font = font();
    if (!Cut()) return text();
    const int width = TextRect().width();
    QString ink = text();
    while (!ink.isEmpty() && ink.back().isSpace()) ink.chop(1);
    const QString squeezed = text().simplified();
    QFont fitted = font();
    for (double size = font().pointSizeF(); size >= 8.25; size -= 0.75) {
      fitted.setPointSizeF(size);
      for (const int stretch : {100, 90, 80}) {
        fitted.setStretch(stretch);
        const QFontMetrics metrics(fitted);
        for (const QString& shown : {ink, squeezed}) {
          if (metrics.horizontalAdvance(shown) <= width) {
            if (drawn_font != nullptr) *drawn_font = fitted;
            return shown;
          }
        }
      }
    }
    static const QRegularExpression kExponent(QStringLiteral("E[+-]\\d+$"));
    const QRegularExpressionMatch exponent = kExponent.match(text());
    if (exponent.hasMatch()) {
      const QString tail = exponent.captured();
      const QString digits = text().left(exponent.capturedStart());
      const qsizetype first_digit = digits.startsWith(QLatin1Char('-')) ? 2 : 1;
      QFont smaller = font();
      for (; smaller.pointSizeF() >= 6.0; smaller.setPointSizeF(smaller.pointSizeF() - 0.75)) {
        const QFontMetrics metrics(smaller);
        // The ellipsis Qt itself draws in this font: "…", or "..." where the font lacks it.
        const QString ellipsis =
            metrics.inFont(QChar(0x2026)) ? QString(QChar(0x2026)) : QStringLiteral("...");
        // The most digits that fit before the ellipsis, at least the first one, so the
        // ellipsis stands for digits and never for a whole number.
        for (qsizetype kept = digits.size() - 1; kept >= first_digit; --kept) {
          const QString shown = digits.left(kept) + ellipsis + tail;
          if (metrics.horizontalAdvance(shown) <= width) {
            if (drawn_font != nullptr) *drawn_font = smaller;
            return shown;
          }
        }
      }
    }
    if (drawn_font != nullptr) *drawn_font = fitted;
    return QFontMetrics(fitted).elidedText(squeezed, Qt::ElideRight, width);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLineEdit::resizeEvent(event);
    UpdateHint();
  }

 private:
  // Where a line edit without a frame draws its text: inside its margins, 2 px from each
  // side.
  QRect TextRect() const {
    constexpr int kLineEditInset = 2;
    return contentsRect()
        .marginsRemoved(textMargins())
        .adjusted(kLineEditInset, 0, -kLineEditInset, 0);
  }

  void UpdateHint() {
    QStringList parts;
    if (!hint_.isEmpty()) parts << hint_;
    if (!why_.isEmpty()) parts << why_;
    if (Cut()) parts << text();
    setToolTip(parts.join(QLatin1Char('\n')));
    update();
  }

  QColor fore_;
  QColor back_;
  QString hint_;
  QString why_;
};

void MakeBox(const BoxSpec& spec, QWidget* form) {
  QLineEdit* box = spec.border ? new QLineEdit(form) : new OutputBox(spec, form);
  PlaceControl(box, spec.name, spec.place);
  // A line edit lays out a Persian text as a right-to-left paragraph unless its paragraph
  // direction is set, which only the direction key does (the key a user presses for it).
  QKeyEvent left_to_right(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &left_to_right);
  TakeFont(box, MakeFont(spec.font));
  box->setAlignment(static_cast<Qt::Alignment>(ToQtAlignment(spec.align)));
  SetColours(box, QPalette::Text, QPalette::Base, spec.fore, spec.back);
  box->setFrame(spec.border);
  if (!spec.border) {
    box->setTextMargins(0, 0, 0, 0);
    box->setContentsMargins(0, 0, 0, 0);
  }
  if (spec.border && !spec.hint.empty()) box->setToolTip(Utf8(spec.hint));
  box->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  box->setText(Utf8(spec.text));
  box->setCursorPosition(0);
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

// A flat button in its window's colours: its face, a 1 px edge a darker shade of the face,
// the caption's colour for the edge under the mouse and 2 px of it with the focus, and a
// darker face while pressed. It paints itself, so no window needs a style sheet (whose
// style the toolkit would build at the start for a handful of buttons).
class FlatButton : public QPushButton {
 public:
  FlatButton(const ButtonSpec& spec, QWidget* parent)
      : QPushButton(Utf8(spec.caption), parent),
        face_(ToColor(spec.back)),
        caption_(ToColor(spec.fore)) {
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, isDown() ? face_.darker(125) : face_);
    const int edge = hasFocus() ? 2 : 1;
    const QColor edge_colour = hasFocus() || underMouse() ? caption_ : face_.darker(160);
    painter.fillRect(QRect(face.left(), face.top(), face.width(), edge), edge_colour);
    painter.fillRect(QRect(face.left(), face.bottom() - edge + 1, face.width(), edge), edge_colour);
    painter.fillRect(QRect(face.left(), face.top(), edge, face.height()), edge_colour);
    painter.fillRect(QRect(face.right() - edge + 1, face.top(), edge, face.height()), edge_colour);
    painter.setPen(caption_);
    painter.setFont(font());
    painter.drawText(face.adjusted(edge, edge, -edge, -edge),
                     Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }

 private:
  QColor face_;
  QColor caption_;
};

void MakeButton(const ButtonSpec& spec, QWidget* form) {
  auto* button = new FlatButton(spec, form);
  PlaceControl(button, spec.name, spec.place);
  // The caption must fit inside the button's edges.
  TakeFont(button, FitFont(spec.font, button->text().trimmed(), button->width() - 8));
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  if (!spec.hint.empty()) button->setToolTip(Utf8(spec.hint));
}

void MakePanel(const PanelSpec& spec, QWidget* form) {
  auto* panel = new Panel(spec, form);
  panel->setGeometry(PixelRect(spec.place));
  FixDirection(panel);
  if (!spec.name.empty()) panel->setObjectName(Utf8(spec.name));
}

}  // namespace

QRect PixelRect(const Place& place) {
  const int left = Px(place.left);
  const int top = Px(place.top);
  return QRect(left, top, Px(place.left + place.width) - left, Px(place.top + place.height) - top);
}

QColor ToColor(Rgb rgb) {
  if (rgb == kSystemHighlight) return QGuiApplication::palette().color(QPalette::Highlight);
  if (rgb == kSystemHighlightText) {
    return QGuiApplication::palette().color(QPalette::HighlightedText);
  }
  return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu) | 0xFF000000u);
}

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
  // engines instead of loading them again.
  struct Made {
    FontSpec spec;
    QFont font;
  };
  static std::vector<Made> made;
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

int ToQtAlignment(Align align) {
  switch (align) {
    case Align::kLeft:
      return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    case Align::kCentre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::kRight:
      return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
  }
  return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
}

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
  if (!spec.sketches.empty()) {
    auto* canvas = new SketchCanvas(spec.sketches, form);
    canvas->setGeometry(form->rect());
  }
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

void SetOutOfDate(QLineEdit* box, const QString& why) {
  if (auto* output = dynamic_cast<OutputBox*>(box)) output->SetOutOfDate(why);
}

bool IsOutOfDate(const QLineEdit* box) {
  const auto* output = dynamic_cast<const OutputBox*>(box);
  return output != nullptr && output->out_of_date();
}

QString ShownText(const QLineEdit* box) {
  if (const auto* output = dynamic_cast<const OutputBox*>(box)) return output->Shown();
  return box != nullptr ? box->text() : QString();
}

bool IsCut(const QLineEdit* box) {
  const auto* output = dynamic_cast<const OutputBox*>(box);
  return output != nullptr && output->Cut();
}

int SelectedIndex(const QListWidget* list) {
  if (list == nullptr) return -1;
  const QList<QListWidgetItem*> chosen = list->selectedItems();
  return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

}  // namespace zelvar::forms
