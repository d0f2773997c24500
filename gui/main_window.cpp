#include "gui/main_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "calc/joist_design.h"
#include "gui/author_window.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/main_window_form.h"
#include "gui/notes_window.h"
#include "gui/sheet_window.h"
#include "gui/span_table_window.h"
#include "gui/suggestions_window.h"
#include "gui/tie_window.h"

namespace zelvar {
namespace {

// Tab order: the inputs top to bottom, the two lists, then the buttons.
constexpr std::string_view kTabOrder[] = {
    "Text1",          "Text2",    "Text3",        "Text4",
    "Text5",          "Text10",   "Text11",       "Text12",
    "List1",          "List2",    "Command1",     "Command4",
    "Command3",       "Command2", "CommandSheet", "CommandSpanTable",
    "CommandSuggest",
};

using forms::Utf8;

// Shows a secondary window modal; the main window takes no input until it closes, and the
// window is discarded with its texts.
void ShowModal(QDialog* window) {
  std::unique_ptr<QDialog> owned(window);
  if (owned) owned->exec();
}

}  // namespace

MainWindow::MainWindow(const NumberFormat& format, QWidget* parent)
    : QWidget(parent), format_(format) {
  forms::BuildForm(this, MainWindowForm());

  // Load: the eight defaults.
  JoistFields fields = Fields();
  ResetDefaults(fields, format_);
  WriteFields(fields);

  for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
    if (auto* box = forms::Find<QLineEdit>(this, input.name)) {
      connect(box, &QLineEdit::returnPressed, this, [this] { RunDesign(); });
      connect(box, &QLineEdit::textEdited, this, [this] { InputsEdited(); });
    }
  }
  for (const char* name : {"List1", "List2"}) {
    if (auto* list = forms::Find<QListWidget>(this, name)) {
      connect(list, &QListWidget::itemSelectionChanged, this, [this] { InputsEdited(); });
    }
  }
  connect(forms::Find<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
          [this] { RunDesign(); });
  connect(forms::Find<QPushButton>(this, "Command4"), &QPushButton::clicked, this,
          [this] { OpenTieWindow(); });
  connect(forms::Find<QPushButton>(this, "Command3"), &QPushButton::clicked, this,
          [this] { OpenNotesWindow(); });
  connect(forms::Find<QPushButton>(this, "Command2"), &QPushButton::clicked, this,
          [this] { OpenAuthorWindow(); });
  connect(forms::Find<QPushButton>(this, "CommandSheet"), &QPushButton::clicked, this,
          [this] { OpenSheetWindow(); });
  connect(forms::Find<QPushButton>(this, "CommandSpanTable"), &QPushButton::clicked, this,
          [this] { OpenSpanTableWindow(); });
  connect(forms::Find<QPushButton>(this, "CommandSuggest"), &QPushButton::clicked, this,
          [this] { OpenSuggestionsWindow(); });

  QWidget* previous = nullptr;
  for (std::string_view name : kTabOrder) {
    QWidget* control = forms::FindControl(this, name);
    if (previous != nullptr && control != nullptr) setTabOrder(previous, control);
    if (control != nullptr) previous = control;
  }
  if (auto* first = forms::Find<QLineEdit>(this, "Text1")) first->setFocus();
}

void MainWindow::SetNumberFormat(const NumberFormat& format) {
  const QString old_separator = Utf8(format_.decimal_separator);
  const QString new_separator = Utf8(format.decimal_separator);
  // The same figures in another separator are the inputs the results were made from still.
  const bool results_current = results_inputs_.has_value() && !ResultsOutOfDate();
  for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
    auto* box = forms::Find<QLineEdit>(this, input.name);
    if (box == nullptr || !box->text().contains(old_separator)) continue;
    if (!ParseSingle(box->text().toStdString(), format_).ok()) continue;
    box->setText(box->text().replace(old_separator, new_separator));
    box->setCursorPosition(0);
  }
  format_ = format;
  if (!results_current) return;
  const JoistFields shown = Fields();
  bool inputs_read = true;
  for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
    (*results_inputs_).*input.text = shown.*input.text;
    inputs_read = inputs_read && ParseSingle(shown.*input.text, format_).ok();
  }
  if (!last_run_.has_value()) return;
  if (inputs_read) {
    // The results in the new separator: the same run on the same figures writes them, as
    // it writes every result, without telling again what it told.
    DesignAndShow();
    return;
  }
  // An input a failed check emptied: the run cannot be made again as it was; its results
  // keep their old separator, dimmed, until the next run.
  static const QString kWhy =
      Utf8("از طراحي پيشين، با مميز اعشار پيشين: براي نتيجه با مميز تازه دوباره طراحي کنيد.");
  for (const BoxEntry<JoistFields>& entry : JoistOutputBoxes()) {
    if (auto* box = forms::Find<QLineEdit>(this, entry.name)) forms::SetOutOfDate(box, kWhy);
  }
}

void MainWindow::SetReporter(desktop::Reporter reporter) { reporter_ = std::move(reporter); }

void MainWindow::SetSheetHeadingSource(HeadingSource source) {
  heading_source_ = std::move(source);
}

JoistFields MainWindow::Fields() const {
  JoistFields fields;
  for (const BoxEntry<JoistFields>& entry : JoistBoxes()) {
    if (const auto* box = forms::Find<QLineEdit>(this, entry.name)) {
      fields.*entry.text = box->text().toStdString();
    }
  }
  fields.List1 = static_cast<Whole>(forms::SelectedIndex(forms::Find<QListWidget>(this, "List1")));
  fields.List2 = static_cast<Whole>(forms::SelectedIndex(forms::Find<QListWidget>(this, "List2")));
  return fields;
}

void MainWindow::WriteFields(const JoistFields& fields) { WriteJoistBoxes(this, fields); }

void MainWindow::ShowFields(const JoistFields& fields) {
  WriteFields(fields);
  for (const auto& [name, index] : {std::pair{"List1", fields.List1}, {"List2", fields.List2}}) {
    auto* list = forms::Find<QListWidget>(this, name);
    list->setCurrentRow(index);
    if (index < 0) list->clearSelection();
  }
  // Boxes shown afresh are nobody's stale results, until an input changes.
  results_inputs_ = Fields();
  results_outcome_ = RunOutcome{};
  MarkOutOfDate(results_outcome_);
  last_run_.reset();
}

RunOutcome MainWindow::RunDesign() {
  const RunOutcome outcome = DesignAndShow();
  ShowOutcome(outcome);
  return outcome;
}

RunOutcome MainWindow::DesignAndShow() {
  JoistFields fields = Fields();
  DesignRecord record;
  const RunOutcome outcome = DesignRun(fields, format_, &record);
  WriteFields(fields);
  results_inputs_ = fields;
  results_outcome_ = outcome;
  MarkOutOfDate(outcome);
  last_run_ = DesignSnapshot{fields, outcome, std::move(record)};
  return outcome;
}

// A run that ended early left the boxes of the steps it did not reach as an earlier run
// wrote them, beside the new inputs: they keep their texts, dimmed, until a run writes them.
void MainWindow::MarkOutOfDate(const RunOutcome& outcome) {
  static const QString kWhy =
      Utf8("از طراحي پيشين: آخرين طراحي پيش از رسيدن به اين خانه متوقف شد و آن را ننوشت.");
  for (const BoxEntry<JoistFields>& entry : JoistOutputBoxes()) {
    if (auto* box = forms::Find<QLineEdit>(this, entry.name)) {
      forms::SetOutOfDate(box, RunWroteBox(outcome, entry.name) ? QString() : kWhy);
    }
  }
}

namespace {

// The inputs and the lists of two field sets are the same texts and the same bars.
bool SameInputs(const JoistFields& a, const JoistFields& b) {
  for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
    if (a.*input.text != b.*input.text) return false;
  }
  return a.List1 == b.List1 && a.List2 == b.List2;
}

}  // namespace

bool MainWindow::ResultsOutOfDate() const {
  return results_inputs_.has_value() && !SameInputs(Fields(), *results_inputs_);
}

// Every result on show was made from other inputs than the boxes now hold: each keeps its
// text, dimmed, until a run writes it again.
void MainWindow::InputsEdited() {
  static const QString kWhy = Utf8(
      "از طراحي پيشين: ورودي ها پس از آخرين طراحي تغيير کرده اند. براي نتيجه تازه دوباره "
      "طراحي کنيد.");
  if (!results_inputs_.has_value()) return;
  if (!ResultsOutOfDate()) {
    MarkOutOfDate(results_outcome_);
    return;
  }
  for (const BoxEntry<JoistFields>& entry : JoistOutputBoxes()) {
    if (auto* box = forms::Find<QLineEdit>(this, entry.name)) forms::SetOutOfDate(box, kWhy);
  }
}

void MainWindow::ShowOutcome(const RunOutcome& outcome) {
  if (outcome.completed()) return;
  desktop::Tell(reporter_, this, OutcomeMessage(outcome, format_));
  // Put the user where the fix goes: the box that could not be read, with its text selected,
  // or the list that has no bar chosen.
  if (outcome.status == RunStatus::kInputError) {
    if (auto* box = forms::Find<QLineEdit>(this, outcome.field)) {
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
    }
  } else if (outcome.status == RunStatus::kMissingDiameter) {
    if (auto* list = forms::Find<QListWidget>(this, outcome.field)) {
      list->setFocus(Qt::OtherFocusReason);
    }
  }
}

// The tie window reads and writes numbers in the same format as this window, and tells its
// messages the same way.
void MainWindow::OpenTieWindow() { ShowModal(CreateTieWindow(this, format_, reporter_)); }
void MainWindow::OpenNotesWindow() { ShowModal(CreateNotesWindow(this)); }
void MainWindow::OpenAuthorWindow() { ShowModal(CreateAuthorWindow(this)); }

// The sheet of the last run, with the joist drawn to scale from that run's figures. Inputs
// changed since are designed first: a sheet never shows results the boxes no longer hold.
void MainWindow::OpenSheetWindow() {
  if (last_run_.has_value() && !SameInputs(Fields(), last_run_->fields)) RunDesign();
  std::optional<SheetHeading> heading;
  if (heading_source_) heading = heading_source_();
  std::optional<DesignSnapshot> run = last_run_;
  if (run.has_value() && heading.has_value()) {
    if (heading->detailing.has_value()) run->detailing = *heading->detailing;
    if (heading->rule.has_value()) run->rule = *heading->rule;
    run->doubled = heading->doubled;
  }
  ShowModal(CreateSheetWindow(this, run, format_, heading));
}

void MainWindow::OpenSpanTableWindow() {
  ShowModal(CreateSpanTableWindow(this, Fields(), format_));
}

// A pair taken from the suggestions is chosen in the two lists and designed at once.
void MainWindow::OpenSuggestionsWindow() {
  std::unique_ptr<QDialog> window(CreateSuggestionsWindow(this, Fields(), format_));
  if (!window) return;
  window->exec();
  const std::optional<ChosenBars> chosen = ChosenBarsOf(window.get());
  window.reset();
  if (!chosen.has_value()) return;
  forms::Find<QListWidget>(this, "List1")->setCurrentRow(chosen->List1);
  forms::Find<QListWidget>(this, "List2")->setCurrentRow(chosen->List2);
  RunDesign();
}

}  // namespace zelvar
