#include "frmOneWord.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmOneWord)

frmOneWord::frmOneWord() : ClickFillForm(FormName, wordgames::ClickFillPlaces{}) {}

wordgames::GameText frmOneWord::BuildText(const QString& hidden) const
{
    const ProgramState& s = state();
    return wordgames::PassageText([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, hidden);
}

bool frmOneWord::HasSound() const { return !state().MagSoundFile.isEmpty(); }
QString frmOneWord::SoundPath() const { return state().MagSoundPath; }

void frmOneWord::FitText(bool atLoad)
{
    // The passage keeps the size fitted at load, scaled with the window.
    if (atLoad) FitPassageText(state().MagWordCount);
}

} // namespace qv
