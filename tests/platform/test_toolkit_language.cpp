// Every edition starts the toolkit's own dialogs in its language: the start values of an
// edition install the toolkit's translations for it, the edition's own words stand in for
// standard buttons a translation lacks (the Slovak one has none), and English takes them
// back.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "core/services/startup/Startup.h"
#include <QCoreApplication>

namespace toolkitlanguage {

using namespace qv;

namespace {

class ToolkitLanguage : public qvtest::QvTest {};

// A text of the toolkit as its dialogs show it, without the mark of its access key.
QString Toolkit(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).remove(u'&');
}

TEST_F(ToolkitLanguage, EachEditionsStartGivesTheFileDialogsItsLanguage)
{
    // German shows the toolkit's "Abbrechen", not its own "Abbruch": the toolkit's
    // translation comes first.
    struct Case { int langBase; const char* lookIn; const char* cancel; const char* yes; };
    const Case cases[] = {
        {12000, "Suchen in:", "Abbrechen", "Ja"},
        {14000, "Ver en:", "Cancelar", "Sí"},
        {20000, "Szukaj w:", "Anuluj", "Tak"},
        {22000, "Hľadať v:", "Zrušiť", "Áno"},
        {10000, "Look in:", "Cancel", "Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langBase);
        SetStartValues(c.langBase);
        qvtest::LoadUITexts(c.langBase);
        EXPECT_EQ(Toolkit("QFileDialog", "Look in:").toStdString(), c.lookIn);
        EXPECT_EQ(Toolkit("QPlatformTheme", "Cancel").toStdString(), c.cancel);
        EXPECT_EQ(Toolkit("QPlatformTheme", "&Yes").toStdString(), c.yes);
    }
}

} // namespace

} // namespace toolkitlanguage
