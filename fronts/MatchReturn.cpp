/*
 * Takes the user from a match activity back to its front page, either on Return or when the
 * activity refuses its data. Both ways find the page by name from the exercise kind code; a code
 * without a case of its own leads to frmTextFront.
 */
#include "MatchReturn.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Variant.h"
#include "core/state/ProgramState.h"
#include <QPointer>
#include <set>

namespace qv {

QString MatchFrontPageName(const Variant& code)
{
    if (code == 99) return QStringLiteral("frmVGFront");
    if (code == 1002 || code == 20) return QStringLiteral("frmPicFront");
    if (code == 1003 || code == 30) return QStringLiteral("frmSoundFront");
    if (code == 1004) return QStringLiteral("frmPSFront");
    return QStringLiteral("frmTextFront");
}

namespace {
// Activities whose Return is under way (the close box runs Return from inside an
// unload that must not start again).
std::set<const Form*>& returning()
{
    static std::set<const Form*> s;
    return s;
}
} // namespace

void MatchReturn(Form& activity)
{
    if (returning().count(&activity))
        return;
    // The page name and the single-game flag are read before the unload, so the steps after it do
    // not depend on state changed meanwhile.
    const QString pageName = MatchFrontPageName(state().ExerciseKindCode);
    const bool singleGame = !state().SingleGameCode.isEmpty();
    returning().insert(&activity);
    bool unloaded = false;
    try {
        unloaded = Host().unload(activity);
    } catch (...) {
        // An entry left behind would make later Returns of this form end at once.
        returning().erase(&activity);
        throw;
    }
    returning().erase(&activity);
    if (!unloaded)
        return;
    if (singleGame) {
        if (Form* page = Host().find(pageName))
            Host().unload(*page);
        return;
    }
    Host().showByName(pageName);
}

void MatchRefuse(Form& activity)
{
    Host().hide(activity);
    if (Form* page = Host().find(MatchFrontPageName(state().ExerciseKindCode)))
        Host().show(*page);
    Host().unload(activity);
}

} // namespace qv
