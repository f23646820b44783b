#pragma once
// The toolkit's own texts in the edition's language: the labels and buttons of the open,
// save and print dialogs and the buttons of the system's message box. They are the
// toolkit's translations installed beside it (Debian: qt6-translations-l10n), not the
// program's text tables.
#include <QString>

namespace qv::platform {

// Shows the toolkit's texts in a language ("de", "es", "pl", "sk"); English ("en" or "")
// takes back any language given before. False when the toolkit has no translation for
// the language here (its texts then stay English) or when no application runs yet.
bool useToolkitLanguage(const QString& language);

} // namespace qv::platform
