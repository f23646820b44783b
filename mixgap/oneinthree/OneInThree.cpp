#include "OneInThree.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <cmath>
#include <set>

namespace qv::mixgap {

namespace {

const QString kMark = QStringLiteral("|vbCrLf|");
constexpr int kFirstLimit = 10000;   // twips
constexpr int kRoom = 2000;          // what a part leaves free of the limit
// Draws of a distractor before the first one left is taken instead (a draw that is
// free and acceptable comes up long before this).
constexpr int kMostDraws = 100000;

} // namespace

int PassageParts::distinctCount() const
{
    return static_cast<int>(std::set<QString>(shown.begin(), shown.end()).size());
}

QString DisplayWord(const QString& word)
{
    QString w = word;
    w.replace(kMark + kMark, kMark);
    w.replace(kMark, QStringLiteral("///"));
    return w;
}

PassageParts CutPassage(const std::function<QString(int)>& word, int n, const TextWidth& width)
{
    for (int limit = kFirstLimit;; limit -= limit > 5000 ? 1000 : 200) {
        PassageParts parts;
        parts.shown.emplace_back();
        parts.source.emplace_back();
        for (int w = 1; w <= n;) {
            QString& part = parts.shown.back();
            const QString shown = DisplayWord(word(w));
            if (part.isEmpty() || width(part + u' ' + shown) + kRoom < limit) {
                part += shown + u' ';
                parts.source.back() += word(w) + u' ';
                ++w;
            } else {
                parts.shown.emplace_back();
                parts.source.emplace_back();
            }
        }
        // At a limit of 2000 every part holds one word: lowering it further changes
        // nothing, so a passage of fewer than ten words ends there.
        if (parts.count() >= 10 || limit <= kRoom)
            return parts;
    }
}

void OneInThreeGame::start(PassageParts parts)
{
    m_parts = std::move(parts);
    m_current = 1;
    m_clicks = 0;
    m_right = 0;
    m_rebuilt.clear();
    m_open = {true, true, true};
    Randomize();
    draw();
}

void OneInThreeGame::draw()
{
    const int p = partCount();
    const auto text = [this](int part) -> const QString& { return m_parts.shown[static_cast<size_t>(part - 1)]; };
    m_choices.assign(static_cast<size_t>(p), {});
    for (int v = 1; v <= p; ++v) {
        std::array<QString, 3>& candidates = m_choices[static_cast<size_t>(v - 1)];
        std::vector<bool> taken(static_cast<size_t>(p + 1), false);
        const int right = static_cast<int>(IntPart(Rnd() * 3));
        // A distractor: another part, of another text than the right one and than the
        // choices placed so far.
        const auto acceptable = [&](int r) {
            if (r == v || text(r) == text(v))
                return false;
            for (const QString& placed : candidates)
                if (placed == text(r))
                    return false;
            return true;
        };
        for (int k = 0; k < 3; ++k) {
            if (k == right) {
                candidates[static_cast<size_t>(k)] = text(v);
                continue;
            }
            int chosen = 0;
            for (int tries = 0; tries < kMostDraws && chosen == 0; ++tries) {
                const int r = static_cast<int>(IntPart(Rnd() * p)) + 1;
                if (taken[static_cast<size_t>(r)])
                    continue;
                if (acceptable(r))
                    chosen = r;
                else
                    taken[static_cast<size_t>(r)] = true;
            }
            for (int r = 1; r <= p && chosen == 0; ++r)
                if (!taken[static_cast<size_t>(r)] && acceptable(r))
                    chosen = r;
            if (chosen == 0)
                continue;   // only when the parts are not playable
            taken[static_cast<size_t>(chosen)] = true;
            candidates[static_cast<size_t>(k)] = text(chosen);
        }
    }
}

OneInThreeGame::Pick OneInThreeGame::pick(int k)
{
    if (k < 0 || k > 2 || !choiceOpen(k))
        return Pick::Ignored;
    ++m_clicks;
    if (choices(m_current)[static_cast<size_t>(k)] != m_parts.shown[static_cast<size_t>(m_current - 1)]) {
        m_open[static_cast<size_t>(k)] = false;
        return Pick::Wrong;
    }
    m_rebuilt = LTrimBlanks(m_rebuilt + m_parts.source[static_cast<size_t>(m_current - 1)]);
    m_rebuilt.replace(kMark + u' ', QStringLiteral("\r\n"));
    m_rebuilt.replace(kMark, QStringLiteral("\r\n"));
    ++m_current;
    ++m_right;
    m_open = {true, true, true};
    return finished() ? Pick::Finished : Pick::Right;
}

int OneInThreeGame::score() const
{
    if (m_clicks == 0)
        return 0;
    return static_cast<int>(IntPart(double(m_right) / m_clicks * 100));
}

} // namespace qv::mixgap
