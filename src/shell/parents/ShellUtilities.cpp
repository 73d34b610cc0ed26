/*
 * Matches error texts against a list of known beginnings, and opens the settings or the
 * no-connection alert. ErrorTerm compares one text, PopupsController walks its list in order, and
 * the alert asks the current instance for its title. The settings open after a delay, behind the
 * parent gate when that is asked for.
 */
#include "shell/parents/ShellUtilities.h"

#include "core/extensions/NDebug.h"
#include "engine/localization/Localization.h"
#include "shell/books/popups/GameWindow.h"

namespace {

std::string Words(std::string text) {
  // std::tolower takes an unsigned char's value; a negative char would be undefined behaviour.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c == '_' ? ' ' : static_cast<char>(std::tolower(c));
  });
  return std::string(Trim(text));
}

}  // namespace

std::string ErrorTerm::GetTerm(const std::string& text) const {
  // An empty _findText would begin every text, so it is made to match nothing.
  if (text.empty() || _findText.empty()) return "";
  // With "No user" as _findText, the text "NO_USER_FOUND" becomes "no user found" and matches.
  return Words(text).starts_with(Words(_findText)) ? _term.term : "";
}

std::string PopupsController::TranslateErrorKey(const std::string& text) const {
  NDebug::Log("translate error key! " + text);
  for (const ErrorTerm& each : errorTerms) {
    if (std::string term = each.GetTerm(text); !term.empty()) return term;
  }
  return text;
}

std::string PopupsController::TranslateError(const std::string& text) const {
  NDebug::Log("translate error! " + text);
  // The first match wins, so a longer _findText has to stand before a shorter one that begins it.
  for (const ErrorTerm& each : errorTerms) {
    if (std::string term = each.GetTerm(text); !term.empty()) return Localization::Translate(term);
  }
  return text;
}

void PopupsController::ShowSettings() {
  if (settingsView) settingsView->Show();
}

void PopupsController::ShowSettings(bool useParentGate) {
  if (!useParentGate) {
    Tweens::DelayedCall(SettingsDelay, this, [this] { ShowSettings(); });
    return;
  }
  using Vezododod::ZoltGame::Legacy::GameWindow;
  if (!GameWindow::instance || !GameWindow::instance->ParentGate()) return;
  Callback<> passed{this, [this] {
                      Tweens::DelayedCall(SettingsAfterGateDelay, this, [this] { ShowSettings(); });
                    }};
  GameWindow::instance->ParentGate()->Show(passed, Callback<>{});
}

void PopupsController::ShowConnectionErrorWithFindText(Callback<> actionOK, Callback<> actionCancel,
                                                       const std::string& findError,
                                                       const std::string& okTerm) {
  using Vezododod::ZoltGame::Legacy::GameWindow;
  std::string title = Localization::Translate("error_no_internet_connection_popup_text");
  if (instance) {
    // An unmatched text comes back as it is and replaces the general title too; an empty one
    // leaves it.
    if (std::string found = instance->TranslateError(findError); !found.empty()) title = found;
  }
  // Without the window or its alert, neither callback runs.
  if (!GameWindow::instance || !GameWindow::instance->NoConnection()) return;
  GameWindow::instance->NoConnection()->Show(
      Localization::Translate(okTerm), "", title, actionOK, actionCancel,
      {GameWindow::instance.Get(), [actionCancel](bool closedWithOk) {
         if (!closedWithOk) actionCancel();
       }});
}
