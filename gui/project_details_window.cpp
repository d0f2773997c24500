/*
 * Runs the modal form for a project's details. One table pairs each single-line text with its box,
 * its caption and its rule, and three passes over it fill the boxes, check them on OK and read
 * them back, so `boxes[i]` must stay the box of `lines[i]`. The notes have their own box, handled
 * beside each pass. One label shows the refusals made while typing and on OK. The caller's details
 * are not changed: the result is a copy, made only after the dialog is accepted.
 */
#include "gui/project_details_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <iterator>
#include <string>
#include <vector>

#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/project_editing.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

// The font of the project window's menus.
const forms::FontSpec kFont = {9.75};

}  // namespace

std::optional<ProjectDetails> AskProjectDetails(QWidget* parent, const ProjectDetails& details) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("DetailsWindow"));
  dialog.setWindowTitle(QStringLiteral("مشخصات پروژه"));
  dialog.setLayoutDirection(Qt::RightToLeft);
  dialog.setFont(forms::MakeFont(kFont));
  auto* form = new QFormLayout(&dialog);
  struct Line {
    const char* name;
    QString caption;
    // A pointer to member, so the same row reads the text from `details` and later writes it into
    // `typed`.
    std::string ProjectDetails::*text;
    ProjectText rule;
  };
  const Line lines[] = {
      {"DetailName", QStringLiteral("نام پروژه"), &ProjectDetails::name, ProjectText::kName},
      {"DetailClient", QStringLiteral("کارفرما"), &ProjectDetails::client, ProjectText::kClient},
      {"DetailSite", QStringLiteral("محل پروژه"), &ProjectDetails::site, ProjectText::kSite},
      {"DetailEngineer", QStringLiteral("مهندس طراح"), &ProjectDetails::engineer,
       ProjectText::kEngineer},
      {"DetailLicence", QStringLiteral("شماره پروانه"), &ProjectDetails::licence,
       ProjectText::kLicence},
      {"DetailDate", QStringLiteral("تاريخ"), &ProjectDetails::date, ProjectText::kDate},
      {"DetailRevision", QStringLiteral("شماره بازنگري"), &ProjectDetails::revision,
       ProjectText::kRevision},
  };
  // Why a typed or pasted text was refused, under the boxes.
  auto* refusal = new QLabel(&dialog);
  refusal->setObjectName(QStringLiteral("DetailsNote"));
  refusal->setWordWrap(true);
  // The validators and the notes box keep copies of this function, so it holds the label's pointer
  // by value.
  const TellRefusal tell = [refusal](const QString& message) { refusal->setText(message); };
  std::vector<QLineEdit*> boxes;
  for (const Line& line : lines) {
    auto* box = new QLineEdit(forms::Utf8(details.*line.text), &dialog);
    box->setObjectName(QString::fromLatin1(line.name));
    // The box is the validator's parent because setValidator takes no ownership. The first text is
    // already in the box and is not checked until OK.
    box->setValidator(new ProjectTextValidator(line.rule, tell, box));
    box->setMinimumWidth(360);
    box->setToolTip(forms::Utf8(TextHint(line.rule)));
    form->addRow(line.caption, box);
    boxes.push_back(box);
  }
  auto* notes = new QPlainTextEdit(forms::Utf8(details.notes), &dialog);
  notes->setObjectName(QStringLiteral("DetailNotes"));
  // Comes after the box has its text, since that text becomes the one a refused edit returns to.
  RefuseInPlainText(notes, ProjectText::kNotes, tell);
  notes->setToolTip(forms::Utf8(TextHint(ProjectText::kNotes)) +
                    QStringLiteral("؛ Tab: کادر بعدي، Ctrl+Tab: نويسه Tab"));
  form->addRow(QStringLiteral("يادداشت ها"), notes);
  form->addRow(refusal);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("تاييد"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("انصراف"));
  form->addRow(buttons);
  // The boxes refuse as the user types; a text set otherwise is held to the same rules here.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    // TextRefusal goes by the check's ok() alone, without the pass that kEmpty and kTaken get
    // while typing. The loop stops at the first refusal, so the label names one fault at a time.
    QString refused;
    for (std::size_t i = 0; i < std::size(lines) && refused.isEmpty(); ++i) {
      refused = TextRefusal(lines[i].rule, boxes[i]->text());
    }
    if (refused.isEmpty()) refused = TextRefusal(ProjectText::kNotes, notes->toPlainText());
    if (!refused.isEmpty()) {
      refusal->setText(refused);
      // Without accept() the dialog stays open with what was typed.
      return;
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Starting from a copy keeps the value of any detail that has no box here.
  ProjectDetails typed = details;
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    typed.*lines[i].text = boxes[i]->text().toStdString();
  }
  typed.notes = notes->toPlainText().toStdString();
  return typed;
}

}  // namespace zelvar
