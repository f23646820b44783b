#include "MultiGaps.h"

namespace qv::mixgap {

namespace {

// By code point; the apostrophe stands twice, as the table has always had it.
constexpr char16_t kPunctuation[] = {
    0x0060, 0x00AC, 0x0021, 0x00A3, 0x0024, 0x20AC, 0x0025, 0x005E, 0x0026, 0x002A, 0x0028, 0x0029, 0x005F,
    0x002D, 0x002B, 0x003D, 0x007B, 0x007D, 0x005B, 0x005D, 0x003A, 0x003B, 0x0040, 0x0027, 0x007E, 0x003C,
    0x002C, 0x003E, 0x002E, 0x003F, 0x002F, 0x007C, 0x005C, 0x00BF, 0x00A1, 0x2026, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2014, 0x02DC, 0x00B4, 0x00AB, 0x00BB, 0x0027, 0x201E, 0x2013, 0x2039, 0x203A};
static_assert(std::size(kPunctuation) == 50);

} // namespace

QString MultiGapPunctuation(int fontCharset)
{
    QString table;
    for (char16_t c : kPunctuation) {
        if (fontCharset == 238 && (c == 0x00A3 || c == 0x00BF))
            continue;
        table += QChar(c);
    }
    if (fontCharset == 238)
        table += QChar(0x00BD);
    return table + u'"';
}

WordEdges MultiGapEdges(int fontCharset)
{
    WordEdges edges{MultiGapPunctuation(fontCharset)};
    edges.lineFeedFrom = 2;
    return edges;
}

bool MultiGaps::start(const QString& passage, const std::vector<StoredChoiceGap>& section, const WordEdges& edges)
{
    std::vector<QuizItem> kept;
    std::vector<GapTarget> targets;
    for (const StoredChoiceGap& g : section) {
        if (std::optional<QuizItem> item = TakeOptions(g.options, g.flags)) {
            targets.push_back({item->options[0], g.position});
            kept.push_back(std::move(*item));
        }
    }
    GapPlacement placed = PlaceGaps(passage, targets, edges);
    std::vector<QuizItem> items;
    for (int index : placed.kept)
        items.push_back(kept[static_cast<size_t>(index)]);
    m_passage.reset(std::move(placed));
    m_quiz.reset(std::move(items));
    return count() > 0;
}

MultiGaps::Result MultiGaps::click(int j, int s)
{
    Result out;
    out.judgement = m_quiz.click(j, s);
    if (const int k = out.judgement.written) {
        const QString& option = m_quiz.item(j).options[static_cast<size_t>(k - 1)];
        out.replaced = m_passage.fill(j, u'[' + GapNumber(j) + QStringLiteral("] "), option);
    }
    return out;
}

} // namespace qv::mixgap
