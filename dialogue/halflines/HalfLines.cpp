/*
 * Cuts the lines of a dialogue in two, deals the second halves over the rows and judges the
 * matches, without drawing anything. start comes first: it splits all lines, draws a cut for each,
 * evens it out and joins the words again with single spaces. A piece is then known by the row it
 * was dealt to, and m_pieceLine leads from there to its line. drop changes only m_attached; check
 * turns an attachment into a join or undoes it, and a join lasts until the next start.
 */
#include "HalfLines.h"
#include "dialogue/linejumble/LineJumble.h"
#include "core/runtime/Conversions.h"
#include <algorithm>
#include <cmath>

namespace qv::dialogue {

namespace {

constexpr double kBandTop = 720 + 120;
constexpr double kBandSpan = 6615 - 240 + 60;
constexpr int kTallestBox = 1200;

int Draw(const std::function<double()>& rnd, int n) { return static_cast<int>(std::floor(rnd() * n)); }

QString Joined(const QStringList& words, int from, int to) { return words.mid(from, to - from).join(u' '); }

} // namespace

std::optional<QStringList> HalfLineWords(const QString& line)
{
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u' ' || c == u'\r') {
            if (!word.isEmpty()) words << word;
            word.clear();
            if (c == u'\r') ++i;
        } else {
            word += c;
        }
        if (words.size() > kMostHalfLineWords) return std::nullopt;
    }
    // No separator follows the last word, so the loop has not counted it; a line of 21 words
    // without a trailing space is refused only by the test below.
    if (!word.isEmpty()) words << word;
    if (words.size() > kMostHalfLineWords) return std::nullopt;
    return words;
}

int FirstCut(int n, const std::function<double()>& rnd)
{
    if (n < 3) return std::min(n, 1);
    if (n <= 7) return Draw(rnd, n - 1) + 1;
    return Draw(rnd, 4) + n / 2;
}

int MovedCut(const QStringList& words, int firstWords, const std::function<int(const QString&)>& fit)
{
    const int n = static_cast<int>(words.size());
    int f = firstWords;
    // A long word can swing to and fro: words of 2, 30 and 2 characters give halves of 2 and 33,
    // then 33 and 2, then 2 and 33 again, and only the move limit ends that. The two-word test
    // keeps either half from being emptied.
    for (int moves = 0; n >= 2; ++moves) {
        const QString first = Joined(words, 0, f), second = Joined(words, f, n);
        if ((fit(first) >= 10 && fit(second) >= 10) || moves >= kMostCutMoves) break;
        if (std::abs(first.size() - second.size()) < 11) break;
        const bool secondLonger = first.size() < second.size();
        if ((secondLonger ? n - f : f) < 2) break;
        f += secondLonger ? 1 : -1;
    }
    return f;
}

HalfRowGeometry HalfRows(int n)
{
    HalfRowGeometry g;
    if (n <= 0) return g;
    g.pitch = 15 * static_cast<int>(std::floor(kBandSpan / n / 15));
    // 14 rows get a pitch of 450 and fill 6300 of 6435, so they start 68 lower, at 908. 5 rows get
    // 1275, which would make boxes of 1215; an inset of 7.5 above and below brings them to 1200.
    if (g.pitch * n < kBandSpan)
        g.top0 += RoundHalfEven((kBandSpan - g.pitch * n) / 2);
    if (g.pitch - 60 > kTallestBox)
        g.inset = (g.pitch - 60 - kTallestBox) / 2.0;
    return g;
}

double HalfFontStart(int n) { return std::min(24, 29 - n); }

int HalfLineUnder(const HalfBox& piece, double homeLeft, double scale, int offsetX, const std::vector<HalfBox>& rows)
{
    if (!(piece.left < offsetX + 0.9 * scale * homeLeft)) return -1;
    for (size_t r = 0; r < rows.size(); ++r) {
        const double middle = rows[r].top + rows[r].height / 2;
        if (piece.top < middle && middle < piece.top + piece.height) return static_cast<int>(r);
    }
    return -1;
}

int HalfLinesGame::start(const std::vector<QString>& lines, const std::function<double()>& rnd,
                         const std::function<int(const QString&)>& fit)
{
    std::vector<QStringList> words;
    // Splitting comes before the reset below, so a refused dialogue leaves an earlier game
    // untouched.
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::optional<QStringList> w = HalfLineWords(lines[k]);
        if (!w) return static_cast<int>(k);
        words.push_back(*w);
    }
    const int n = static_cast<int>(lines.size());
    *this = HalfLinesGame();
    for (const QStringList& w : words) {
        const int count = static_cast<int>(w.size());
        const bool isGiven = count < 2;
        m_given.push_back(isGiven);
        m_givenCount += isGiven ? 1 : 0;
        int f = FirstCut(count, rnd);
        if (!isGiven) f = MovedCut(w, f, fit);
        m_first.push_back(Joined(w, 0, f));
        m_second.push_back(Joined(w, f, count));
    }
    m_pieceLine.assign(static_cast<size_t>(n), -1);
    // Draws again until a free row (-1) turns up; with as many rows as lines there is one for
    // each. Given lines take a row too, and their empty piece leaves its right end bare.
    for (int k = 0; k < n; ++k) {
        int r = 0;
        do {
            r = Draw(rnd, n);
        } while (r < 0 || r >= n || m_pieceLine[static_cast<size_t>(r)] >= 0);
        m_pieceLine[static_cast<size_t>(r)] = k;
    }
    m_joined.assign(static_cast<size_t>(n), false);
    m_used.assign(static_cast<size_t>(n), false);
    m_attached.assign(static_cast<size_t>(n), -1);
    return -1;
}

QString HalfLinesGame::pieceText(int r) const
{
    return m_used.at(static_cast<size_t>(r)) ? QString() : secondHalf(pieceLine(r));
}

int HalfLinesGame::drop(int r, int row)
{
    // The piece lets go of its old row first, even when the new row then refuses it; a call with
    // row -1 therefore simply sends it home.
    m_attached.at(static_cast<size_t>(r)) = -1;
    if (row < 0 || row >= lineCount() || whole(row) || !pieceWaiting(r)) return -1;
    for (int other = 0; other < lineCount(); ++other)
        if (other != r && pieceWaiting(other) && m_attached[static_cast<size_t>(other)] == row) return -1;
    m_attached[static_cast<size_t>(r)] = row;
    return row;
}

HalfCheck HalfLinesGame::check(const std::function<QString(int)>& activityText)
{
    HalfCheck c;
    for (int i = 0; i < lineCount(); ++i) {
        if (given(i)) continue;
        if (joined(i)) {
            ++c.joined;
            continue;
        }
        for (int p = 0; p < lineCount(); ++p) {
            if (!pieceWaiting(p) || m_attached[static_cast<size_t>(p)] != i) continue;
            // Texts are compared, not line numbers: when two lines end in the same words, either
            // piece is right for either row.
            if (firstHalf(i) + pieceText(p) != firstHalf(i) + secondHalf(i)) {
                m_attached[static_cast<size_t>(p)] = -1;
                c.sentHome.push_back(p);
                continue;
            }
            m_joined[static_cast<size_t>(i)] = true;
            m_used[static_cast<size_t>(p)] = true;
            m_attached[static_cast<size_t>(p)] = -1;
            c.joinedNow.emplace_back(i, p);
            ++c.joined;
            break;
        }
    }
    const ScoreBox box = DialogueScoreBox(c.joined, lineCount() - m_givenCount,
                                          {QStringLiteral("100%  "), QStringLiteral("%.")}, activityText);
    c.title = box.title;
    c.prompt = box.prompt;
    return c;
}

} // namespace qv::dialogue
