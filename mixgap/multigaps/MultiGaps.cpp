/*
 * Joins two halves that share one numbering: a passage with marks and a quiz over the same gaps.
 * start() filters the stored gaps, places them and resets both halves from the survivors. click()
 * has the quiz judge first, and changes the passage only when an item is completed.
 */
#include "MultiGaps.h"
#include "mixgap/passagegaps/GapGames.h"

namespace qv::mixgap {

QString MultiGapPunctuation(int fontCharset)
{
    // The passage-gap activities' table without "#".
    return PassageGapPunctuation(fontCharset).remove(u'#');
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
    // Indices refer to kept, not section: if section's second gap lacked options, index 1 is its
    // third.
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
        // written counts in stored order, so it indexes options, never the shuffled shown.
        const QString& option = m_quiz.item(j).options[static_cast<size_t>(k - 1)];
        out.replaced = m_passage.fill(j, u'[' + GapNumber(j) + QStringLiteral("] "), option);
    }
    return out;
}

} // namespace qv::mixgap
