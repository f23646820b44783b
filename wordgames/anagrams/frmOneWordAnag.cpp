#include "frmOneWordAnag.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmOneWordAnag)

namespace {

// Blue: form RGB(43, 165, 200), bars RGB(193, 232, 242), text RGB(33, 126, 154),
// strip RGB(0, 85, 111).
const wordgames::AnagramsLook kLook{.form = 0xC8A52B, .bars = 0xF2E8C1, .text = 0x9A7E21, .strip = 0x6F5500};

} // namespace

frmOneWordAnag::frmOneWordAnag() : AnagramsForm(FormName, kLook) {}

wordgames::GameWords frmOneWordAnag::BuildWords(const QString& alphabet) const
{
    const ProgramState& s = state();
    return wordgames::GameWords::FromPassage([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, alphabet);
}

QString frmOneWordAnag::SoundPath() const { return state().MagSoundFile.isEmpty() ? QString() : state().MagSoundPath; }

void frmOneWordAnag::FitText(bool atLoad)
{
    // The passage keeps the size fitted at load, scaled with the window.
    if (atLoad) FitPassageText(state().MagWordCount);
}

} // namespace qv
