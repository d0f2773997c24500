#include "windows/toolkit/file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace zelvar::toolkit {

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suffix, const QString& suggested) {
  QFileDialog dialog(parent, title, suggested, filter);
  dialog.setObjectName(QStringLiteral("SaveFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog puts the suffix on before it asks whether to replace an existing file.
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

}  // namespace zelvar::toolkit
