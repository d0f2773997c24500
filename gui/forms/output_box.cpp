// The boxes of a window: an input box, or a box the runs write, which keeps its place
// whatever its text, and dims when it is out of date.

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStringList>

#include "gui/forms/fonts.h"
#include "gui/forms/form_parts.h"
#include "gui/forms/form_spec.h"
#include "gui/forms/utf8.h"

namespace zelvar::forms {
namespace {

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

}  // namespace

void parts::MakeBox(const BoxSpec& spec, QWidget* form) {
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

}  // namespace zelvar::forms
