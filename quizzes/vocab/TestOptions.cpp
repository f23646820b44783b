/*
 * Steps the item count of a test, packs the chosen options into a short string and unpacks that
 * string into the program state. The digit positions written by TestTypeReply and read by
 * ApplyTestTypeReply must stay the same.
 */
#include "TestOptions.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::vocab {

int CountAfter(CountButton button, int count, int pairs)
{
    int next = count;
    switch (button) {
    case CountButton::Less:
        if (count >= 3) next = std::max(2, count - 1);
        break;
    case CountButton::More:
        if (count + 1 <= pairs) next = count + 1;
        break;
    case CountButton::MuchLess:
        // Below 13 the step of ten would pass the minimum of 2: 12 gives 2, 13 gives 3.
        next = count < 13 ? 2 : count - 10;
        break;
    case CountButton::MuchMore:
        next = count + 10 <= pairs ? count + 10 : pairs;
        break;
    }
    // The upper bound is kept at 1 or more, since std::clamp needs ordered bounds even with no
    // pairs.
    return std::clamp(next, 1, std::max(1, pairs));
}

QString TestTypeReply(int option, bool caseSensitive, int count)
{
    QString r;
    for (int k = 0; k < 3; ++k) r += option == k ? u'1' : u'0';
    r += caseSensitive ? u'1' : u'0';
    return r + QString::number(count);
}

bool ApplyTestTypeReply(const QString& reply)
{
    if (reply.isEmpty()) return false;
    ProgramState& s = state();
    const QChar none(u' ');
    // A reply that is too short reads as blanks, which leave the flags off.
    auto at = [&](int k) { return k < reply.size() ? reply[k] : none; };
    for (int i = 0; i <= 10000; ++i) {
        s.CaseSensitive(i) = 0;
        s.WholeWordsOnly(1, i) = 0;
        s.WholeAnswerOnly(1, i) = 0;
        // The first option wins over the other two and leaves both flags clear.
        if (at(0) != u'1') {
            if (at(1) == u'1') s.WholeWordsOnly(1, i) = 1;
            else if (at(2) == u'1') s.WholeAnswerOnly(1, i) = 1;
        }
        if (at(3) == u'1') s.CaseSensitive(i) = 1;
    }
    s.VocabTestItemCount = CInt(Val(reply.mid(4)));
    return true;
}

} // namespace qv::vocab
