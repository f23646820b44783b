/*
 * Maps kind codes to page names in two ways: one falls back to the text page, the other accepts
 * only the five match kinds.
 */
#include "MatchFrontPages.h"
#include "core/runtime/Variant.h"

namespace qv {

QString MatchFrontPageName(const Variant& code)
{
    if (code == 99) return QStringLiteral("frmVGFront");
    if (code == 1002 || code == 20) return QStringLiteral("frmPicFront");
    if (code == 1003 || code == 30) return QStringLiteral("frmSoundFront");
    if (code == 1004) return QStringLiteral("frmPSFront");
    return QStringLiteral("frmTextFront");
}

QString MatchKindPageName(const Variant& code)
{
    // Codes 20 and 30 are not in this list, so they give "" here although MatchFrontPageName knows
    // them.
    for (int kind : {99, 1001, 1002, 1003, 1004})
        if (code == kind) return MatchFrontPageName(Variant(kind));
    return QString();
}

} // namespace qv
