#pragma once
// What the word-game model tests share (no windows): runs of hidden letters as the
// masked text shows them, and the keys of the Western European letter pad.
#include "wordgames/kit/PadKeys.h"
#include "wordgames/kit/WordGameText.h"
#include <QString>
#include <vector>

namespace wordgametest {

// n hidden letters, as the masked text shows them.
inline QString Masks(int n) { return QString(n, QChar(qv::wordgames::kMask)); }

// The pad's keys for Western European text.
inline const std::vector<qv::wordgames::KeyPlace>& WesternPad()
{
    static const std::vector<qv::wordgames::KeyPlace> layout = qv::wordgames::PadLayout(0);
    return layout;
}
// The pad's key of a small letter 'a' to 'z', and of a digit.
inline const qv::wordgames::KeyPlace& Letter(char c)
{
    return *qv::wordgames::FindKey(WesternPad(), {qv::wordgames::KeyGroup::Letter, c - 'a'});
}
inline const qv::wordgames::KeyPlace& Digit(int d)
{
    return *qv::wordgames::FindKey(WesternPad(), {qv::wordgames::KeyGroup::Digit, d});
}

} // namespace wordgametest
