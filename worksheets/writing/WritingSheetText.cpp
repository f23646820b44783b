#include "WritingSheetText.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "worksheets/frame/SheetLetters.h"
#include <algorithm>
#include <cmath>

namespace qv::sheets {

QStringList SpaceLetters(const QString& text, const QString& letters)
{
    QStringList out;
    for (QChar c : SheetText(text))
        if (IsSheetLetter(letters, c)) out << QString(c) + u' ';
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
    QuestionLines out;
    QString line;
    for (QChar c : question) {
        if (width(line + c) < limit) {
            line += c;
            continue;
        }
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

std::vector<TextSlot> PassageSlots(const QStringList& stored, double limit, const TextWidthOf& width)
{
    std::vector<TextSlot> rows(1);
    for (const QString& w : stored) {
        const QString word = SheetWord(w, BreakMarks::Removed) + u' ';
        if (width(rows.back().text + word) < limit) rows.back().text += word;
        else rows.push_back({QString(), word});
        for (int b = LinesEnded(w); b > 0; --b) rows.emplace_back();
    }
    rows.emplace_back();
    return rows;
}

std::vector<TextSlot> DialogueSlots(const std::vector<dialogue::Turn>& turns, const SpeakerLabels& labels, double limit,
                                    const TextWidthOf& width)
{
    std::vector<TextSlot> rows(1);
    for (int k = 0; k < static_cast<int>(turns.size()); ++k) {
        rows.back().label = Label(labels, k);
        for (const QString& w : turns[static_cast<size_t>(k)].text.split(u' ', Qt::SkipEmptyParts)) {
            const QString word = w + u' ';
            if (width(rows.back().text + word) < limit) rows.back().text += word;
            else rows.push_back({QString(), word});
        }
        rows.emplace_back();
    }
    return rows;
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
    FindItLayout layout;
    int P = 1;
    double size = search.startSize;
    FindItCount c = search.count(size);
    int n = SlotsAPage(c, P);
    const int questions = static_cast<int>(c.questions.size());
    while (true) {
        const double th = search.textHeight(size);
        if (1.25 * th > search.room / n) {
            if (size > search.smallestSize && size - 1 > 0) {
                size -= 1;
                c = search.count(size);
                n = SlotsAPage(c, P);
                continue;
            }
            // A question that no page holds at the smallest size would add pages for ever.
            const int most = std::max(1, static_cast<int>(std::floor(search.room / (1.25 * th))));
            if (P > questions || std::any_of(c.questions.begin(), c.questions.end(), [&](int q) { return q > most; })) {
                layout.size = size;
                layout.n = most;
                layout.pages = PagesWithTallQuestions(c, most);
                layout.questionAlone = true;
                return layout;
            }
            ++P;
            size = search.startSize;
            c = search.count(size);
            n = SlotsAPage(c, P);
            continue;
        }
        FindItPlan plan = PlanFindItPages(c.text, c.questions, P, n);
        if (plan.placed < questions) {
            ++n;
            continue;
        }
        while (plan.pages.size() > 1 && plan.pages.back().used == 0) plan.pages.pop_back();
        layout.size = size;
        layout.n = n;
        layout.pages = std::move(plan.pages);
        return layout;
    }
}

} // namespace qv::sheets
