// Provisional bodies; the measured fitting replaces them.
#include "Fonts.h"
#include "core/forms/Form.h"

namespace qv {
void SetFormFonts(Form&) {}
int FitFontSize(const QString&, double, double, double startSize, int) { return static_cast<int>(startSize); }
int FitFontSizeLong(const QString&, double, double, double startSize, int) { return static_cast<int>(startSize); }
QString LowerCaseText(const QString& text) { return text.toLower(); }
} // namespace qv
