#pragma once
// The toolkit's own texts in the edition's language: the labels and buttons of the open,
// save and print dialogs and the buttons of the system's message box. They are the
// toolkit's translations installed beside it (Debian: qt6-translations-l10n), not the
// program's text tables; where a translation lacks the standard buttons' captions (OK,
// Cancel, Yes, No: the Slovak one has none), the edition's own words stand in.
#include <QString>
#include <functional>

namespace qv::platform {

// The edition's word for a standard button, asked with its English caption ("OK",
// "Cancel", "Yes", "No"); "" when it has none. Asked when a dialog shows its buttons.
using ButtonWords = std::function<QString(const QString& english)>;

// Shows the toolkit's texts in a language ("de", "es", "pl", "sk"); English ("en" or "")
// takes back any language given before. False when the toolkit has no translation for
// the language here (its texts then stay English, but for ownWords' buttons) or when no
// application runs yet.
bool useToolkitLanguage(const QString& language, ButtonWords ownWords = {});

} // namespace qv::platform
