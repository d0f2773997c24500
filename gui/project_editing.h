#pragma once

// The editors of a project refuse, as the user types or pastes, what the project may not hold
// (project_rules.h): a control or direction character, a text too long. The refused edit does
// not happen and `tell` gets the rule's message, to show beside the editor, so that nothing
// the editors take can make a save fail or a saved file not open.

#include <QString>
#include <QValidator>
#include <functional>

#include "project/project_rules.h"

class QLineEdit;
class QPlainTextEdit;

namespace zelvar {

using TellRefusal = std::function<void(const QString& message)>;

// For a QLineEdit (or a table cell's editor) of text `which`: an edit whose text has a
// refused character or is too long is Invalid, so the box keeps its text, and `tell` says
// why. Anything else is Acceptable, an empty or taken mark too: the editor says so when the
// text is taken (editingFinished), where the user can still type on.
class ProjectTextValidator : public QValidator {
  Q_OBJECT

 public:
  ProjectTextValidator(ProjectText which, TellRefusal tell, QObject* parent);
  State validate(QString& text, int& position) const override;

 private:
  ProjectText which_;
  TellRefusal tell_;
};

// The same for a multi-line box, which has no validator: an edit that breaks the rules is
// undone at once (the text and the cursor as they were) and `tell` says why. The box also
// lets the keyboard go on past it (TabLeavesBox).
void RefuseInPlainText(QPlainTextEdit* box, ProjectText which, TellRefusal tell);

// A box with nothing of its own to undo (or redo) lets Ctrl+Z (Ctrl+Y, Ctrl+Shift+Z) through
// to the window, whose Edit commands undo the project's last step; a box with typing of its
// own to undo keeps the keys for it, as every box does.
void PassUndoKeysWhenIdle(QLineEdit* box);

// Tab and Shift+Tab in `box` move the focus on and back, as in every other box of a form;
// Ctrl+Tab types a tab into it.
void TabLeavesBox(QPlainTextEdit* box);

// The rule's message for `text`, or an empty text when `which` may hold it as it is.
QString TextRefusal(ProjectText which, const QString& text);

}  // namespace zelvar
