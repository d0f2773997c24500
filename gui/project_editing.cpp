/*
 * Holds edit boxes to the project's text rules and decides which keys a box keeps for itself. Both
 * kinds of box put their text through CheckText as UTF-8: a one-line box has a validator that
 * answers Invalid before the edit stands, while a multi-line box is put back to its last good text
 * after the change. Faults that may pass while typing are left for TextRefusal, which the caller
 * asks when the text is taken. Two event filters, each a child of its box, deal with the undo keys
 * and Ctrl+Tab.
 */
#include "gui/project_editing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>

#include "gui/forms/utf8.h"

namespace zelvar {
namespace {

using forms::Utf8;

// Whether the edit itself must be undone: the empty mark and the taken one are told when the
// editing ends, since the user may be on the way to a good one.
bool RefusedWhileTyping(TextFault fault) {
  return fault != TextFault::kNone && fault != TextFault::kEmpty && fault != TextFault::kTaken;
}

// Qt offers a key to the focused widget as ShortcutOverride before it tries the shortcuts, and a
// widget that accepts the event gets the key itself. This filter steps in at that moment, when the
// box has nothing to undo or redo.
class UndoKeysFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (box == nullptr) return false;
    const bool undo = key->matches(QKeySequence::Undo);
    // The platform decides which keys QKeySequence::Redo stands for, so both combinations are also
    // tested by name.
    const bool redo = key->matches(QKeySequence::Redo) ||
                      key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
                      key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable())) {
      // Not taken by the box: the window's shortcut gets the key.
      event->ignore();
      // True keeps the event from the box, which would accept it and so hold the key back from the
      // window.
      return true;
    }
    return false;
  }
};

// Types a tab at Ctrl+Tab into a box whose Tab moves the focus on.
class CtrlTabTypesTab : public QObject {
 public:
  explicit CtrlTabTypesTab(QPlainTextEdit* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab &&
          (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        // insertPlainText changes even a read-only box, hence the test. The key is swallowed
        // either way.
        if (!box_->isReadOnly()) box_->insertPlainText(QStringLiteral("\t"));
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPlainTextEdit* box_;
};

}  // namespace

void PassUndoKeysWhenIdle(QLineEdit* box) { box->installEventFilter(new UndoKeysFilter(box)); }

void TabLeavesBox(QPlainTextEdit* box) {
  box->setTabChangesFocus(true);
  box->installEventFilter(new CtrlTabTypesTab(box));
}

QString TextRefusal(ProjectText which, const QString& text) {
  const std::string utf8 = text.toStdString();
  const TextCheck check = CheckText(which, utf8);
  return check.ok() ? QString() : Utf8(TextMessage(which, check, utf8));
}

ProjectTextValidator::ProjectTextValidator(ProjectText which, TellRefusal tell, QObject* parent)
    : QValidator(parent), which_(which), tell_(std::move(tell)) {}

QValidator::State ProjectTextValidator::validate(QString& text, int& /*position*/) const {
  const std::string utf8 = text.toStdString();
  const TextCheck check = CheckText(which_, utf8);
  // Acceptable and not Intermediate, because QLineEdit holds back editingFinished until its
  // validator accepts the text.
  if (!RefusedWhileTyping(check.fault)) return Acceptable;
  if (tell_) tell_(Utf8(TextMessage(which_, check, utf8)));
  return Invalid;
}

void RefuseInPlainText(QPlainTextEdit* box, ProjectText which, TellRefusal tell) {
  TabLeavesBox(box);
  // Shared by the connected lambdas, which outlive this call.
  auto last_good = std::make_shared<QString>(box->toPlainText());
  auto cursor_at = std::make_shared<int>(box->textCursor().position());
  QObject::connect(box, &QPlainTextEdit::cursorPositionChanged, box,
                   [box, cursor_at] { *cursor_at = box->textCursor().position(); });
  QObject::connect(box, &QPlainTextEdit::textChanged, box,
                   [box, which, tell, last_good, cursor_at] {
                     const QString text = box->toPlainText();
                     // textChanged can also come from a change of format, which needs no check.
                     if (text == *last_good) return;
                     const std::string utf8 = text.toStdString();
                     const TextCheck check = CheckText(which, utf8);
                     if (!RefusedWhileTyping(check.fault)) {
                       *last_good = text;
                       return;
                     }
                     // Put back the text before the edit; the cursor where it stood before it.
                     const int at = *cursor_at;
                     {
                       // With its signals on, setPlainText would call this handler again and
                       // overwrite the recorded cursor position.
                       const QSignalBlocker quiet(box);
                       box->setPlainText(*last_good);
                     }
                     QTextCursor cursor = box->textCursor();
                     // The restored text may be shorter than the recorded position: with 5
                     // characters and position 8 the cursor goes to 5, as setPosition does not
                     // take a place past the end.
                     cursor.setPosition(std::min(at, static_cast<int>(last_good->size())));
                     box->setTextCursor(cursor);
                     if (tell) tell(Utf8(TextMessage(which, check, utf8)));
                   });
}

}  // namespace zelvar
