/*
 * Maps an exercise's language or a font charset to one of two Windows code pages, with the
 * edition's own page where the language does not decide.
 */
#include "ExerciseCodePage.h"
#include "core/state/ProgramState.h"

namespace qv {

CodePage ExerciseCodePage(int activityLangBase, CodePage edition)
{
    switch (activityLangBase) {
    case 600: case 1500: return CodePage::Windows1250;
    case 900: case 1200: return CodePage::Windows1252;
    default: return edition;
    }
}

CodePage EditionCodePage() { return CharsetCodePage(state().FontCharset); }

CodePage CharsetCodePage(int charset) { return charset == 238 ? CodePage::Windows1250 : CodePage::Windows1252; }

int ExerciseCharset()
{
    const CodePage cp = ExerciseCodePage(state().ActivityLangBase.toInt(), EditionCodePage());
    return cp == CodePage::Windows1250 ? 238 : 0;
}

QString AsExerciseText(const QString& typed, int charset)
{
    const CodePage cp = CharsetCodePage(charset);
    // Composing must come first: "e" with a separate combining acute is two characters, and the
    // accent alone has no place in either code page.
    return DecodeSingleByte(EncodeSingleByte(typed.normalized(QString::NormalizationForm_C), cp), cp);
}

} // namespace qv
