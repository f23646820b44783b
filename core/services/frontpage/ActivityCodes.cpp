/*
 * Reads pairs through callbacks that take a slot number, and builds activity lists and tile
 * picture paths as plain strings.
 */
#include "ActivityCodes.h"
#include "core/runtime/Conversions.h"

namespace qv::frontpage {

int FindPairCount(const std::function<QString(int)>& prompt, const std::function<QString(int)>& answer)
{
    // The first gap ends the count: with slots 1, 2 and 4 filled, the result is 2.
    for (int i = 1; i <= kFindSlots; ++i)
        if (TrimBlanks(prompt(i)).isEmpty() || TrimBlanks(answer(i)).isEmpty())
            return i - 1;
    return kFindSlots;
}

QString CompleteActivityList(QString list, const QString& singleGameCode, const QStringList& pageCodes)
{
    // The codes are appended without a separator, and ones already listed are not filtered out.
    if (!singleGameCode.isEmpty() || list.isEmpty())
        list += pageCodes.join(QString());
    return list;
}

QString TilePicture(const QString& code)
{
    QString name = code;
    name.remove(u'_');
    return QStringLiteral(":/pictures/tiles/") + name + QStringLiteral(".svg");
}

} // namespace qv::frontpage
