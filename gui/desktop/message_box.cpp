/*
 * Shows the user a modal warning, which returns only once the box is closed, or hands the message
 * to a reporter given in its place.
 */
#include "gui/desktop/message_box.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "gui/forms/form.h"

namespace zelvar::desktop {

void ShowMessageBox(QWidget* parent, const std::string& message) {
  // Without a parent there is no title to borrow, so it stays empty.
  QMessageBox box(QMessageBox::Warning, parent != nullptr ? parent->windowTitle() : QString(),
                  QString::fromStdString(message), QMessageBox::Ok, parent);
  box.setLayoutDirection(Qt::RightToLeft);
  // In the main window's input boxes' font, bold 11.25.
  box.setFont(forms::MakeFont({11.25}));
  box.exec();
}

void Tell(const Reporter& reporter, QWidget* parent, const std::string& message) {
  if (reporter) {
    reporter(parent, message);
  } else {
    ShowMessageBox(parent, message);
  }
}

}  // namespace zelvar::desktop
