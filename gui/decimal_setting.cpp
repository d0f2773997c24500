/*
 * Stores the user's choice of decimal separator and turns it into the number format of the
 * windows. Saving, loading, formatting and the menu all walk the kChoices table, so a choice's
 * stored text, caption and action name are set in one place. Picking a menu item saves the choice
 * first, then builds the format from the settings and hands it to the callback.
 */
#include "gui/decimal_setting.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <memory>
#include <string_view>

#include "gui/application.h"
#include "gui/forms/utf8.h"

namespace zelvar {
namespace {

constexpr char kKey[] = "numbers/decimal-separator";

struct Choice {
  DecimalChoice choice;
  // Also passed to WithDecimalSeparator, so changing it alters the format and makes values already
  // saved under the old text unknown.
  std::string_view kept;  // the value in the settings, the separator itself but "system"
  const char* action;
  std::string_view caption;  // the menu item
};

constexpr Choice kChoices[] = {
    {DecimalChoice::kSystem, "system", "ActionDecimalSystem", "مطابق تنظيمات منطقه اي سيستم"},
    {DecimalChoice::kPoint, ".", "ActionDecimalPoint", "نقطه  .  (5.8)"},
    {DecimalChoice::kSlash, "/", "ActionDecimalSlash", "خط مورب  /  (5/8)"},
    {DecimalChoice::kMomayyez, "\u066B", "ActionDecimalMomayyez", "مميز عربي  \u066B  (5\u066B8)"},
};

using forms::Utf8;

}  // namespace

NumberFormat FormatFor(DecimalChoice choice, const NumberFormat& system) {
  for (const Choice& entry : kChoices) {
    // kSystem is left out because its stored text is the word "system", not a separator; it falls
    // through to the unchanged format.
    if (entry.choice == choice && choice != DecimalChoice::kSystem) {
      return WithDecimalSeparator(system, entry.kept);
    }
  }
  return system;
}

DecimalChoice SavedDecimalChoice() {
  const QString kept = ProgramSettings()->value(QString::fromLatin1(kKey)).toString();
  for (const Choice& entry : kChoices) {
    if (kept == Utf8(entry.kept)) return entry.choice;
  }
  return DecimalChoice::kSystem;
}

void SaveDecimalChoice(DecimalChoice choice) {
  for (const Choice& entry : kChoices) {
    if (entry.choice == choice)
      ProgramSettings()->setValue(QString::fromLatin1(kKey), Utf8(entry.kept));
  }
}

NumberFormat WindowNumberFormat() { return FormatFor(SavedDecimalChoice(), SystemNumberFormat()); }

QMenu* DecimalSeparatorMenu(QWidget* parent,
                            std::function<void(const NumberFormat& format)> changed) {
  auto* menu = new QMenu(QStringLiteral("مميز اعشار"), parent);
  menu->setObjectName(QStringLiteral("MenuDecimal"));
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  const DecimalChoice saved = SavedDecimalChoice();
  const NumberFormat system = SystemNumberFormat();
  for (const Choice& entry : kChoices) {
    QString caption = Utf8(entry.caption);
    // The regional separator named as it is now, so the user sees what "system" means here.
    if (entry.choice == DecimalChoice::kSystem) {
      caption += QStringLiteral("  «") + Utf8(system.decimal_separator) + QStringLiteral("»");
    }
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(entry.action));
    action->setCheckable(true);
    action->setChecked(entry.choice == saved);
    group->addAction(action);
    const DecimalChoice choice = entry.choice;
    // Both captures are copies, since the lambda outlives this call. triggered, unlike toggled,
    // does not fire when an item is checked or unchecked by code, so the item losing its mark
    // saves nothing.
    QObject::connect(action, &QAction::triggered, menu, [choice, changed] {
      SaveDecimalChoice(choice);
      if (changed) changed(WindowNumberFormat());
    });
  }
  return menu;
}

}  // namespace zelvar
