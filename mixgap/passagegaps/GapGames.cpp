/*
 * Holds the rules of two gap exercises: WrittenGaps, where answers are typed and judged together,
 * and LongChoices, where a choice is clicked for a gap. In both, start places the stored gaps in
 * the passage through PlaceGaps and hands the placement to m_passage, so it has to come before
 * typing, checking or clicking. A solved gap is written into the passage by m_passage.fill, and
 * what that returns is passed on to the caller in the result. Gaps and choices are numbered from
 * 1, while the vectors behind them start at 0.
 */
#include "GapGames.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"
#include <cmath>

namespace qv::mixgap {

namespace {

// The punctuation of the passage-gap activities, by code point. The apostrophe stands
// twice, as the table has always had it.
constexpr char16_t kCentralEuropean[] = {
    0x0060, 0x00AC, 0x0021, 0x0024, 0x20AC, 0x0025, 0x005E, 0x0026, 0x002A, 0x0028, 0x0029, 0x005F, 0x002D,
    0x002B, 0x003D, 0x007B, 0x007D, 0x005B, 0x005D, 0x003A, 0x003B, 0x0040, 0x0027, 0x007E, 0x0023, 0x003C,
    0x002C, 0x003E, 0x002E, 0x003F, 0x002F, 0x007C, 0x005C, 0x00A1, 0x2026, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2014, 0x02DC, 0x00B4, 0x00AB, 0x00BB, 0x0027, 0x201E, 0x2013, 0x2039, 0x203A, 0x00BD};
constexpr char16_t kWestern[] = {
    0x0060, 0x00AC, 0x0021, 0x00A3, 0x0024, 0x20AC, 0x0025, 0x005E, 0x0026, 0x002A, 0x0028, 0x0029, 0x005F,
    0x002D, 0x002B, 0x003D, 0x007B, 0x007D, 0x005B, 0x005D, 0x003A, 0x003B, 0x0040, 0x0027, 0x007E, 0x0023,
    0x003C, 0x002C, 0x003E, 0x002E, 0x003F, 0x002F, 0x007C, 0x005C, 0x00BF, 0x00A1, 0x2026, 0x2018, 0x2019,
    0x201C, 0x201D, 0x2014, 0x02DC, 0x00B4, 0x00AB, 0x00BB, 0x0027, 0x201E, 0x2013, 0x2039, 0x203A};
// Guards against a code point lost or added by accident; a deliberate change to a table must
// change its number here too.
static_assert(std::size(kCentralEuropean) == 50 && std::size(kWestern) == 51);

template <size_t N>
QString TableText(const char16_t (&table)[N])
{
    // The tables have no closing zero, so the text is built element by element. The double quote
    // is added here and is not counted in the sizes checked above.
    QString s;
    for (char16_t c : table)
        s += QChar(c);
    return s + u'"';
}

QString TrimSpaces(const QString& s)
{
    // Only the plain space is cut, not tabs or line breaks. A text of nothing but spaces becomes
    // empty, as both ends meet.
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == u' ')
        ++from;
    while (to > from && s[to - 1] == u' ')
        --to;
    return s.mid(from, to - from);
}

bool IsEdge(const WordEdges& edges, QChar c) { return edges.edge(c); }

// The order matters: check leaves wrong set when a later try succeeds, so right has to be asked
// first. A revealed gap has had wrong cleared and so gets past the second test.
GapLook LookOfFlags(const WrittenGap& g)
{
    if (g.right) return GapLook::Right;
    if (g.wrong) return GapLook::Wrong;
    if (g.revealed) return GapLook::Revealed;
    return GapLook::Normal;
}

} // namespace

QString PassageGapPunctuation(int fontCharset)
{
    return fontCharset == 238 ? TableText(kCentralEuropean) : TableText(kWestern);
}

WordEdges PassageGapEdges(int fontCharset) { return WordEdges{PassageGapPunctuation(fontCharset)}; }

int RoundedPercent(int part, int whole)
{
    // No division by zero when nothing has been counted yet. Halves go up: 1 of 8 is 12.5 and
    // gives 13.
    if (whole <= 0)
        return 0;
    return static_cast<int>(std::floor(static_cast<double>(part) / whole * 100 + 0.5));
}

QString StripForComparison(QString text, const WordEdges& edges)
{
    // One character is left in any case, so an answer that is itself a punctuation mark can still
    // be compared. Edge characters inside the text stay.
    while (text.size() >= 2 && IsEdge(edges, text.back()))
        text.chop(1);
    while (text.size() >= 2 && IsEdge(edges, text.front()))
        text.remove(0, 1);
    return text;
}

bool WrittenGaps::start(const QString& passage, const std::vector<StoredGap>& section, const WordEdges& edges)
{
    m_edges = edges;
    m_gaps.clear();
    m_attempts = m_rightAttempts = m_firstTimeRight = 0;
    m_finished = false;
    std::vector<GapTarget> targets;
    for (const StoredGap& g : section)
        targets.push_back({g.answers.value(0), g.position});
    GapPlacement placed = PlaceGaps(passage, targets, edges);
    // The kept indexes point into section, and gap j is the j-th of them, not the j-th stored gap.
    // The placement is moved away only after this loop has read them.
    for (int index : placed.kept) {
        const StoredGap& g = section[static_cast<size_t>(index)];
        WrittenGap w;
        w.answers = g.answers;
        w.prompt = g.extra.isEmpty() ? QString() : u'(' + g.extra + u')';
        m_gaps.push_back(w);
    }
    m_passage.reset(std::move(placed));
    return count() > 0;
}

void WrittenGaps::type(int j, const QString& text)
{
    WrittenGap& g = m_gaps.at(static_cast<size_t>(j - 1));
    // Changed text makes the gap Normal again, and that is what lets the next check count a try.
    // Setting the same text again after a wrong answer costs nothing.
    if (text != g.typed && !done(j))
        g.state = GapLook::Normal;
    g.typed = text;
}

WrittenGaps::Check WrittenGaps::check()
{
    Check out;
    for (int i = 1; i <= count(); ++i) {
        WrittenGap& g = m_gaps[static_cast<size_t>(i - 1)];
        g.typed = TrimSpaces(g.typed);
        if (g.typed.isEmpty() || done(i))
            continue;
        out.judged = true;
        // A wrong answer left unchanged is judged again at the next check but is not counted,
        // since its state is still Wrong. Three checks of the same text therefore use up one try,
        // not three.
        const bool counts = g.state == GapLook::Normal;
        if (counts) {
            ++g.tries;
            ++m_attempts;
        }
        // Case and outer punctuation are ignored on both sides, so "paris." can match "Paris". On
        // a match the typed text is replaced by the stored spelling of the first answer that fits.
        const QString typed = LowerCaseText(StripForComparison(AsExerciseText(g.typed), m_edges));
        int match = 0;
        for (int v = 1; v <= g.answers.size() && match == 0; ++v)
            if (LowerCaseText(StripForComparison(g.answers[v - 1], m_edges)) == typed)
                match = v;
        if (match > 0) {
            g.typed = g.answers[match - 1];
            if (counts) {
                g.state = GapLook::Right;
                ++m_rightAttempts;
            }
            if (g.tries == 1)
                ++m_firstTimeRight;
            g.right = true;
            out.replaced.push_back(m_passage.fill(i, u'[' + GapNumber(i) + QStringLiteral("] "), g.typed));
            out.filled.push_back(i);
            continue;
        }
        // The first wrong gap with tries left is offered as the next one to go to. On the third
        // counted try the gap is filled with its first answer instead.
        if (out.candidate == 0 && g.tries < 3)
            out.candidate = i;
        g.wrong = true;
        g.state = GapLook::Wrong;
        if (g.tries >= 3) {
            g.revealed = true;
            g.wrong = false;
            g.typed = g.answers.value(0);
            out.replaced.push_back(m_passage.fill(i, u'[' + GapNumber(i) + QStringLiteral("] "), g.typed));
            out.filled.push_back(i);
        }
    }
    // With nothing to judge, the looks stay as they are.
    if (!out.judged)
        return out;
    // Every gap shows what the judging found: right, wrong, revealed, or normal.
    for (WrittenGap& g : m_gaps)
        g.state = LookOfFlags(g);
    // The flag makes the end be reported by one check only.
    if (!m_finished && m_passage.allDone()) {
        m_finished = true;
        out.finished = true;
    }
    return out;
}

int WrittenGaps::nextGap(int candidate, int currentRowGap, int firstInView) const
{
    if (candidate > 0)
        return candidate;
    // Looks for an empty gap from the current row on, then from the first in view, then from the
    // start. With only gap 2 of 5 empty, a current gap of 4 and 3 first in view, the third pass
    // finds it. 0 means no gap is empty.
    for (int from : {currentRowGap, firstInView, 1})
        for (int j = std::max(1, from); j <= count(); ++j)
            if (gap(j).typed.isEmpty())
                return j;
    return 0;
}

QString WrittenGaps::mark(int j) const
{
    if (!done(j))
        return QString();
    if (gap(j).revealed)
        return QStringLiteral("0/3 ");
    // Right at the second counted try gives "1/2 ".
    return QStringLiteral("1/") + QString::number(gap(j).tries) + u' ';
}

int WrittenGaps::gapsTried() const
{
    int n = 0;
    for (const WrittenGap& g : m_gaps)
        n += g.tries > 0 ? 1 : 0;
    return n;
}

QString ChoiceLetter(int c)
{
    if (c <= 26)
        return QString(QChar(64 + c));
    // After Z come pairs: 27 is AA, 28 is AB, 53 is BA. Letters last up to 702, which is ZZ.
    const int past = c - 27;
    return QString(QChar(u'A' + past / 26)) + QChar(u'A' + past % 26);
}

bool LongChoices::start(const QString& passage, const std::vector<StoredGap>& section, const WordEdges& edges)
{
    m_answers.clear();
    m_choices.clear();
    m_clicks = m_rightClicks = m_firstTimeRight = 0;
    m_finished = false;
    std::vector<GapTarget> targets;
    for (const StoredGap& g : section)
        targets.push_back({TrimSpaces(g.answers.value(0)), g.position});
    GapPlacement placed = PlaceGaps(passage, targets, edges);
    for (int index : placed.kept)
        m_answers.push_back(targets[static_cast<size_t>(index)].answer);
    m_passage.reset(std::move(placed));
    // The choices in a fresh random order.
    Randomize();
    const int n = count();
    std::vector<bool> taken(static_cast<size_t>(n), false);
    for (int c = 1; c <= n; ++c) {
        int r = 0;
        do {
            // Draws again until an unused answer comes up, so each answer becomes exactly one
            // choice and an answer shared by two gaps appears twice.
            r = static_cast<int>(std::floor(Rnd() * n)) + 1;
        } while (taken[static_cast<size_t>(r - 1)]);
        taken[static_cast<size_t>(r - 1)] = true;
        m_choices.push_back(LongChoice{m_answers[static_cast<size_t>(r - 1)]});
    }
    return n > 0;
}

LongChoices::Result LongChoices::click(int c, int j)
{
    Result out;
    LongChoice& ch = m_choices.at(static_cast<size_t>(c - 1));
    // The range of j is tested before the gap is read. A click on a solved gap or a used choice
    // counts for nothing.
    if (j < 1 || j > count() || m_passage.gap(j).done || ch.right)
        return out;
    ++m_clicks;
    ++ch.tries;
    ch.gapLabel = GapNumber(j);
    // Texts are compared, not positions, so either of two equal choices fits either gap.
    if (LowerCaseText(answer(j)) == LowerCaseText(TrimSpaces(ch.text))) {
        ++m_rightClicks;
        if (ch.tries == 1)
            ++m_firstTimeRight;
        ch.right = true;
        out.click = Click::Right;
        out.replaced = m_passage.fill(j, u'[' + GapNumber(j) + u'=' + ChoiceLetter(c) + QStringLiteral("] "), answer(j));
    } else {
        ch.wrong = true;
        out.click = Click::Wrong;
    }
    // Wrong is not cleared by a later success, so right is asked first.
    ch.state = ch.right ? GapLook::Right : ch.wrong ? GapLook::Wrong : GapLook::Normal;
    // A choice can be right only once and there are as many choices as gaps, so equal numbers mean
    // that all are placed.
    if (!m_finished && m_rightClicks == count()) {
        m_finished = true;
        out.finished = true;
    }
    return out;
}

int LongChoices::choicesTried() const
{
    int n = 0;
    // Counts choices clicked at least once, however many tries each took.
    for (const LongChoice& c : m_choices)
        n += c.tries > 0 ? 1 : 0;
    return n;
}

} // namespace qv::mixgap
