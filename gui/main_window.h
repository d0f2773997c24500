#pragma once

// The joist design window, where an engineer types the floor's loads, materials, span and
// dimensions, chooses the main and reinforcing bars and presses "طراحي تيرچه ": the steel
// area, the bar arrangement and the run's messages come back in the boxes, the bars' figures
// on the two joist sketches. Beside them, the buttons that open the tie, notes and author
// windows, and three tools: the calculation sheet of the last run, the span table and the
// bar suggestions (the form Form_tir).

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/run_outcome.h"
#include "gui/desktop/message_box.h"
#include "gui/documents/sheet_pages.h"

namespace zelvar {

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs its Load (the eight defaults, written with `format`). The
  // format is the windows' one (WindowNumberFormat()); the window keeps it for every design
  // run and passes it to every window it opens.
  explicit MainWindow(const NumberFormat& format, QWidget* parent = nullptr);

  // The user chose another decimal separator: the next runs and windows use `format`, and the
  // inputs that read as numbers are rewritten with the new separator in place of the old
  // ("5.8" -> "5/8"); every other text stays as typed. The results of the last run, where
  // they are current, are written again in the new separator by the same run; where an input
  // a failed check emptied keeps the run from being made again, they are dimmed.
  void SetNumberFormat(const NumberFormat& format);
  const NumberFormat& numberFormat() const { return format_; }

  // Replaces the message box; an empty function restores it.
  void SetReporter(desktop::Reporter reporter);

  // Where the calculation sheet takes its heading from: the project window gives the open
  // project's name and engineer and the mark of the joist type shown. Without one (an empty
  // function, as a main window starts) the sheet starts with the heading typed last.
  using HeadingSource = std::function<SheetHeading()>;
  void SetSheetHeadingSource(HeadingSource source);

  // True when an input or a list has changed since the results on show were made, by a run
  // or by ShowFields: the results are then dimmed, with a hint, until the next run. Typing an
  // input back to what the run read makes them current again.
  bool ResultsOutOfDate() const;

  // The joist design button: copies the boxes and lists into a JoistFields, runs DesignRun,
  // copies every box back and shows the outcome. Returns the outcome. The run, with every
  // quantity it computed, is kept for the calculation sheet.
  RunOutcome RunDesign();

  // The current texts of the boxes and the list selections, as a field set.
  JoistFields Fields() const;

  // Shows `fields` in the boxes and lists, as a project's joist type fills them; the last run
  // is forgotten, so the calculation sheet waits for the next design.
  void ShowFields(const JoistFields& fields);

 private:
  // The design run on the boxes, its results written into them and kept as the last run, its
  // outcome not yet told.
  RunOutcome DesignAndShow();
  void WriteFields(const JoistFields& fields);
  void ShowOutcome(const RunOutcome& outcome);
  void MarkOutOfDate(const RunOutcome& outcome);
  // An input or a list changed: the results dim, or come back when the inputs are again the
  // ones they were made from.
  void InputsEdited();
  void OpenTieWindow();
  void OpenNotesWindow();
  void OpenAuthorWindow();
  void OpenSheetWindow();
  void OpenSpanTableWindow();
  void OpenSuggestionsWindow();

  NumberFormat format_;
  desktop::Reporter reporter_;
  HeadingSource heading_source_;
  std::optional<DesignSnapshot> last_run_;  // nullopt before the first run
  // The inputs and lists the results on show were made from, and how that run ended (a
  // completed outcome for boxes shown afresh); nullopt while no result is on show.
  std::optional<JoistFields> results_inputs_;
  RunOutcome results_outcome_;
};

}  // namespace zelvar
