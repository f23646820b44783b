#include "WritingSheetText.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/SizeSearch.h"
#include "worksheets/frame/SheetLetters.h"
#include <map>
#include <algorithm>
#include <cmath>

namespace qv::sheets {

QStringList SpaceLetters(const QString& text, const QString& letters)
{
    QStringList out;
    for (QChar c : SheetText(text)) {
        if (!IsWordLetter(letters, c)) continue;
        // A mark that did not compose with its letter stays on it.
        if (c.isMark() && !out.isEmpty()) out.last().insert(out.last().size() - 1, c);
        else out << QString(c) + u' ';
    }
    return out;
}

QString JumbleWord(const QString& word)
{
    const qsizetype len = word.size();
    std::vector<bool> taken(static_cast<size_t>(len), false);
    QString out;
    for (qsizetype i = 0; i < len; ++i) {
        qsizetype r = 0;
        do {
            r = static_cast<qsizetype>(std::floor(Rnd() * static_cast<double>(len)));
        } while (taken[static_cast<size_t>(r)]);
        taken[static_cast<size_t>(r)] = true;
        out += word[r];
        out += u' ';
    }
    return out;
}

std::optional<QStringList> AnagramTokens(const QString& line)
{
    const QStringList tokens = TrimBlanks(line).split(u' ', Qt::SkipEmptyParts);
    if (tokens.size() > kMaxAnagramTokens) return std::nullopt;
    return tokens;
}

QStringList FindItQuestions(const QStringList& prompts, bool keepOrder)
{
    if (keepOrder) return prompts;
    const int c = static_cast<int>(prompts.size());
    QStringList out;
    for (int r : activity::DrawDistinct(c, c)) out << prompts[r];
    return out;
}

QuestionLines CutQuestion(const QString& question, double limit, const TextWidthOf& width)
{
    // Character by character, a line takes the next character while it measures less than
    // the limit with it. A line only grows wider as it takes characters, so the run it
    // takes is found by halving (a few measures a line, not one a character): the longest
    // run after which the line still measures less than the limit.
    QuestionLines out;
    QString line;
    const qsizetype n = question.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype fits = 0, fails = n - i + 1;   // run lengths known to fit, and not to
        if (width(line + question.mid(i)) < limit) fits = n - i;
        while (fails - fits > 1) {
            const qsizetype mid = fits + (fails - fits) / 2;
            if (width(line + question.mid(i, mid)) < limit) fits = mid;
            else fails = mid;
        }
        line += question.mid(i, fits);
        i += fits;
        if (i == n) break;
        const QChar c = question[i++];
        ++out.ends;
        if (c == u' ') {
            out.lines << line + c;
            line.clear();
        } else if (const qsizetype k = line.lastIndexOf(u' '); k >= 0) {
            out.lines << line.left(k + 1);
            line = line.mid(k + 1) + c;
        } else {
            out.lines << line;
            line = QString(c);
        }
    }
    if (!line.isEmpty()) out.lines << line;
    return out;
}

namespace {

// The running slots of a text: a word joins the last slot while the slot measures less
// than the limit with it, else it opens the next slot; a word too wide for a slot of its
// own is cut between characters, each part in a slot of its own, the last one going on.
// Each word is measured once and a slot's width is the sum of its words.
class SlotFlow {
public:
    SlotFlow(double limit, const TextWidthOf& width) : limit(limit), widthOf(width) {}

    void add(const QString& word)
    {
        TextSlot& row = rows.back();
        const double w = widthOf(word);
        if (SummedWithin(running + w, limit, [&] { return widthOf.exact()(row.text + word); })) {
            row.text += word;
            running += w;
        } else if (w < limit) {
            rows.push_back({QString(), word});
            running = w;
        } else {
            for (const QString& part : CutBetweenCharacters(word, limit, widthOf.exact())) rows.push_back({QString(), part});
            running = widthOf.exact()(rows.back().text);
        }
    }
    void next()
    {
        rows.emplace_back();
        running = 0;
    }

    std::vector<TextSlot> rows{1};

private:
    double limit;
    MeasuredOnce widthOf;
    double running = 0;
};

} // namespace

std::vector<TextSlot> PassageSlots(const QStringList& stored, double limit, const TextWidthOf& width)
{
    SlotFlow flow(limit, width);
    for (const QString& w : stored) {
        flow.add(SheetWord(w, BreakMarks::Removed) + u' ');
        for (int b = LinesEnded(w); b > 0; --b) flow.next();
    }
    flow.next();
    return flow.rows;
}

std::vector<TextSlot> DialogueSlots(const std::vector<dialogue::Turn>& turns, const SpeakerLabels& labels, double limit,
                                    const TextWidthOf& width)
{
    SlotFlow flow(limit, width);
    for (int k = 0; k < static_cast<int>(turns.size()); ++k) {
        flow.rows.back().label = Label(labels, k);
        for (const QString& w : turns[static_cast<size_t>(k)].text.split(u' ', Qt::SkipEmptyParts)) flow.add(w + u' ');
        flow.next();
    }
    return flow.rows;
}

FindItPlan PlanFindItPages(int textSlots, const std::vector<int>& questionSlots, int P, int n)
{
    FindItPlan plan;
    const int c = static_cast<int>(questionSlots.size());
    int q = 0;
    for (int p = 0; p < P; ++p) {
        FindItPage page{p == 0 ? textSlots : 0, q, 0};
        while (q < c && questionSlots[static_cast<size_t>(q)] <= n - page.used) {
            page.used += questionSlots[static_cast<size_t>(q)];
            ++page.count;
            ++q;
        }
        plan.pages.push_back(page);
    }
    plan.placed = q;
    return plan;
}

namespace {

int Total(const FindItCount& c)
{
    int t = c.text;
    for (int q : c.questions) t += q;
    return t;
}

int SlotsAPage(const FindItCount& c, int P) { return std::max(1, (Total(c) + P - 1) / P); }

// The pages at the smallest size when a question is taller than any page: the text on
// page 1, the questions in order as they fit, each too tall one alone on a page.
std::vector<FindItPage> PagesWithTallQuestions(const FindItCount& c, int most)
{
    std::vector<FindItPage> pages{{c.text, 0, 0}};
    for (int q = 0; q < static_cast<int>(c.questions.size()); ++q) {
        const int rows = c.questions[static_cast<size_t>(q)];
        const bool alone = rows > most;
        if (pages.back().used > 0 && (alone || pages.back().used + rows > most)) pages.push_back({0, q, 0});
        pages.back().used += rows;
        ++pages.back().count;
        if (alone) pages.push_back({0, q + 1, 0});
    }
    while (pages.size() > 1 && pages.back().used == 0) pages.pop_back();
    return pages;
}

} // namespace

FindItLayout SearchFindItLayout(const FindItSearch& search)
{
    // The slots and TH at each size tried, kept for the searches with more pages.
    struct AtSize {
        FindItCount count;
        double th = 0;
    };
    std::map<double, AtSize> tried;
    const auto at = [&](double size) -> const AtSize& {
        auto it = tried.find(size);
        if (it == tried.end()) it = tried.emplace(size, AtSize{search.count(size), search.textHeight(size)}).first;
        return it->second;
    };
    // From the start size down one point at a time to the smallest.
    const std::vector<double> sizes =
        SizesDown(search.startSize, 1, [&](double z) { return z > search.smallestSize && z - 1 > 0; });
    const int questions = static_cast<int>(at(search.startSize).count.questions.size());

    FindItLayout layout;
    for (int P = 1;; ++P) {
        // A size fits when, from an even share of the slots a page on, a page of n slots
        // (1.25 x TH each) stands within the room and the plan finds every question a place.
        const auto fitsAt = [&](int i) {
            const double size = sizes[static_cast<size_t>(i)];
            const AtSize& a = at(size);
            for (int n = SlotsAPage(a.count, P); !(1.25 * a.th > search.room / n); ++n) {
                FindItPlan plan = PlanFindItPages(a.count.text, a.count.questions, P, n);
                if (plan.placed < questions) continue;
                while (plan.pages.size() > 1 && plan.pages.back().used == 0) plan.pages.pop_back();
                layout.size = size;
                layout.n = n;
                layout.pages = std::move(plan.pages);
                return true;
            }
            return false;
        };
        if (FirstFitting(static_cast<int>(sizes.size()), fitsAt) >= 0) return layout;
        // A question that no page holds at the smallest size would add pages for ever.
        const double size = sizes.back();
        const AtSize& a = at(size);
        const int most = std::max(1, static_cast<int>(std::floor(search.room / (1.25 * a.th))));
        const std::vector<int>& qs = a.count.questions;
        if (P > questions || std::any_of(qs.begin(), qs.end(), [&](int q) { return q > most; })) {
            layout.size = size;
            layout.n = most;
            layout.pages = PagesWithTallQuestions(a.count, most);
            layout.questionAlone = true;
            return layout;
        }
    }
}

} // namespace qv::sheets
