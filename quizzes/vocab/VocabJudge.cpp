/*
 * Judges a typed answer and explains what is right and wrong in it. JudgeAnswer supplies the
 * interface texts to JudgeAnswerWith, which prepares comparable texts, refuses empty ones and
 * accepts equal ones, also when just the separators between words differ. Anything else goes to
 * AnalysePartialAnswer, which credits whole words first, then scores the remainder by fragments,
 * positions and letters, weighs in the word order and applies the test options last. The same pass
 * collects the feedback paragraphs, so the order of its steps is also the order of the text shown.
 */
#include "VocabJudge.h"
#include "VocabLetters.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/state/ProgramState.h"
#include <QHash>
#include <algorithm>
#include <cmath>

namespace qv::vocab {

namespace {

constexpr int kMaxWords = 1000;
const QChar kHiddenChar(VocabSession::kHiddenLetter);
const QString kParagraphEnd = QStringLiteral("\r\r");

QString Fold(const QString& s, bool caseSensitive) { return caseSensitive ? s : LowerCaseText(s); }

// Every character that is no letter becomes one space.
QString LettersAndSpaces(const QString& s, const QString& letters)
{
    QString out = s;
    for (QChar& c : out)
        if (!letters.contains(c)) c = QLatin1Char(' ');
    return out;
}

QString WithoutSeparators(const QString& s, const QString& letters)
{
    QString out;
    for (QChar c : s)
        if (letters.contains(c)) out += c;
    return out;
}

// Where needle first stands in hay from `from` on, letter case ignored; -1 when nowhere.
qsizetype FindIgnoringCase(const QString& hay, const QString& needle, qsizetype from = 0)
{
    const QString h = LowerCaseText(hay), n = LowerCaseText(needle);
    // Positions found in the folded texts hold for the originals only while folding keeps the
    // lengths; otherwise the originals are searched directly.
    if (h.size() == hay.size() && n.size() == needle.size()) return h.indexOf(n, from);
    return hay.indexOf(needle, from, Qt::CaseInsensitive);
}

void RemoveFirstIgnoringCase(QString& s, const QString& w)
{
    const qsizetype at = FindIgnoringCase(s, w);
    if (at >= 0 && !w.isEmpty()) s.remove(at, w.size());
}

// The characters two texts have in common, each counted as often as both hold it.
int CommonCharacters(const QString& a, const QString& b)
{
    // For "letter" and "tell" this gives 3: t, e and one l, as the second l finds no partner.
    QHash<QChar, int> count;
    for (QChar c : a) ++count[c];
    int common = 0;
    for (QChar c : b) {
        auto it = count.find(c);
        if (it != count.end() && it.value() > 0) {
            --it.value();
            ++common;
        }
    }
    return common;
}

// The longest run of equal characters from T at x and A at y (0-based).
int RunLength(const QString& t, qsizetype x, const QString& a, qsizetype y)
{
    int n = 0;
    while (x + n < t.size() && y + n < a.size() && t[x + n] == a[y + n]) ++n;
    return n;
}

// A run is kept with its spaces, since callers trim it when they measure it.
struct Part {
    QString text;
    qsizetype nextX = 0, nextY = 0;   // where a following search starts
    bool found = false;
};

// The first run from typed position x0 and answer position y0 on whose text, spaces
// trimmed, holds at least two characters.
Part SearchCommonPart(const QString& t, const QString& a, qsizetype x0, qsizetype y0)
{
    Part p;
    for (qsizetype x = x0; x < t.size(); ++x) {
        for (qsizetype y = y0; y < a.size(); ++y) {
            if (a[y] != t[x]) continue;
            const int len = RunLength(t, x, a, y);
            const QString run = t.mid(x, len);
            // Takes the first run that is long enough, not the longest. "the big cat" against "a
            // big dog" gives " big ", and the next search starts at typed position 8 and answer
            // position 6.
            if (TrimBlanks(run).size() < 2) continue;
            p.text = run;
            p.found = true;
            const bool stoppedAtDifference = x + len < t.size() && y + len < a.size();
            // When the run reached the end of either text, the next search goes back to the start
            // of the typed text but stays behind the run in the answer.
            p.nextX = stoppedAtDifference ? x + len : 0;
            p.nextY = y + len;
            return p;
        }
    }
    return p;
}

double Rounded(double x) { return RoundHalfEven(x); }

} // namespace

// A text without letters becomes empty, which the judge then refuses.
QString TrimToLetters(const QString& text, int fontCharset)
{
    const QString& letters = TrainerLetters(fontCharset);
    QString s = text;
    while (!s.isEmpty() && !letters.contains(s.back())) s.chop(1);
    while (!s.isEmpty() && !letters.contains(s.front())) s.remove(0, 1);
    return s;
}

std::vector<QString> SplitAnswerWords(const QString& text, int fontCharset)
{
    const QString& letters = TrainerLetters(fontCharset);
    std::vector<QString> words;
    QString word;
    auto take = [&] {
        if (word.isEmpty()) return;
        // Once the list is full, each further word replaces the last entry, so the list never
        // exceeds kMaxWords.
        if (static_cast<int>(words.size()) < kMaxWords) words.push_back(word);
        else words.back() = word;
        word.clear();
    };
    for (QChar c : text) {
        if (letters.contains(c)) word += c;
        else take();
    }
    take();
    return words;
}

// R keeps the answer whole for the pattern, A is trimmed but keeps its case and separators, and N
// and T are folded with separators as spaces. N and A are later indexed side by side, so a step
// that changes the length of one must change the other too.
CheckTexts BuildCheckTexts(const QString& typedTrimmed, const QString& answer, const QString& answerTrimmed,
                           bool caseSensitive, int fontCharset)
{
    const QString& letters = TrainerLetters(fontCharset);
    CheckTexts x;
    x.R = answer;
    x.A = TrimToLetters(answerTrimmed, fontCharset);
    x.N = LettersAndSpaces(TrimToLetters(Fold(answerTrimmed, caseSensitive), fontCharset), letters);
    x.T = LettersAndSpaces(TrimToLetters(Fold(TrimBlanks(typedTrimmed), caseSensitive), fontCharset), letters);
    return x;
}

// T and A must not be empty: their lengths are divisors and their first characters are read.
// JudgeAnswerWith returns before this call when T or N is empty.
Analysis AnalysePartialAnswer(const CheckTexts& x, const ItemOptions& o, bool hintShown, bool inTest,
                              int fontCharset, const TextById& text)
{
    const QString& letters = TrainerLetters(fontCharset);
    const bool cs = o.caseSensitive;
    const QString &T = x.T, &N = x.N, &A = x.A, &R = x.R;
    const double lenT = T.size(), lenA = A.size();
    const std::vector<QString> answerWords = SplitAnswerWords(A, fontCharset);
    std::vector<QString> typed = SplitAnswerWords(T, fontCharset);
    const int i = static_cast<int>(answerWords.size()), j = static_cast<int>(typed.size());

    Analysis out;
    Feedback& fb = out.feedback;
    // The text member gets every paragraph in order, while the plus, minus and pattern members get
    // their own share for the panel.
    auto add = [](QString& to, const QString& line) { to += line + kParagraphEnd; };
    auto addPlus = [&](const QString& line) { add(fb.text, line); add(fb.plus, line); };
    auto addMinus = [&](const QString& line) { add(fb.text, line); add(fb.minus, line); };
    const QString plus = QStringLiteral("+ "), minus = QStringLiteral("- ");

    // Word count.
    if (j < i) addMinus(minus + text(602));
    else if (i < j) addMinus(minus + text(603));
    else addPlus(plus + text(887));

    // The same letters, whatever the separators.
    const bool lettersAlike = Fold(WithoutSeparators(T, letters), cs) == Fold(WithoutSeparators(A, letters), cs);

    // Whole words: each answer word takes the first free typed word equal to it.
    std::vector<int> mapTo(static_cast<size_t>(j), 0);   // answer word number, 0 for none
    std::vector<bool> matched(static_cast<size_t>(j), false);
    for (int a = 0; a < i; ++a) {
        for (int t = 0; t < j; ++t) {
            if (matched[t] || Fold(typed[t], cs) != Fold(answerWords[a], cs)) continue;
            matched[t] = true;
            mapTo[t] = a + 1;
            // From here a matched word has the answer's spelling, which the feedback shows and the
            // exact comparisons below rely on.
            typed[t] = answerWords[a];
            break;
        }
    }
    const bool anyMatched = std::find(matched.begin(), matched.end(), true) != matched.end();

    // What is left of each text without the matched words.
    QString remA = A, remT = T;
    // For "the cat" typed against "the big cat", remA becomes "big" and remT empty.
    for (int t = 0; t < j; ++t) {
        if (!matched[t]) continue;
        RemoveFirstIgnoringCase(remA, typed[t]);
        RemoveFirstIgnoringCase(remT, typed[t]);
    }
    remA = TrimToLetters(remA, fontCharset);
    remT = TrimToLetters(remT, fontCharset);
    const double lenRemA = remA.size(), lenRemT = remT.size();

    // Word credit and the cap of the partial points.
    double score = 0;
    // Partial points may reach at most the share of the answer that the shorter remainder covers,
    // on a scale of 90.
    double cap = IntPart(std::min(lenRemA, lenRemT) / lenA * 90);
    if (anyMatched) {
        // Measured on the longer text, so missing and surplus words both cost. "the cat" for "the
        // big cat" gives (11 - 3) / 11 of 90, cut to 65.
        const double share = lenT < lenA ? (lenA - lenRemA) / lenA : (lenT - lenRemT) / lenT;
        score = IntPart(share * 90);
        if (remA.isEmpty()) cap = 90;
        QString line = plus + text(888) + QStringLiteral("  ");
        for (int t = 0; t < j; ++t)
            if (matched[t]) line += typed[t] + QStringLiteral("  ");
        addPlus(line);
    }

    // The pattern: every letter hidden, then the matched words written where they stand.
    QString pattern = R;
    // An underscore stays visible even if it counts as a letter.
    for (QChar& c : pattern)
        if (letters.contains(c) && c != QLatin1Char('_')) c = kHiddenChar;
    for (int t = 0; t < j; ++t) {
        if (!matched[t]) continue;
        const QString& w = typed[t];
        // A place already written is no longer hidden, so a repeated word moves on to its next
        // occurrence.
        qsizetype p = FindIgnoringCase(R, w);
        while (p >= 0 && pattern[p] != kHiddenChar) p = FindIgnoringCase(R, w, p + 1);
        if (p < 0) continue;
        const qsizetype after = p + w.size();
        // A hidden letter right behind means a longer word begins here, so nothing is written.
        if (after >= R.size() || pattern[after] != kHiddenChar) pattern.replace(p, w.size(), w);
    }
    out.pattern = pattern;
    add(fb.text, text(889) + QStringLiteral(" ") + pattern);
    add(fb.pattern, text(889) + QStringLiteral(" ") + pattern);

    // How far the answer starts right.
    QString prefix;
    qsizetype start = 0;
    // T is compared with N because both are folded alike; the shown prefix is cut from A to keep
    // the answer's own case.
    if (!T.isEmpty() && !N.isEmpty() && T[0] == N[0]) {
        qsizetype l = 0;
        while (l < T.size() && l < N.size() && T[l] == N[l]) ++l;
        prefix = A.left(l);
        addPlus(plus + text(890) + QStringLiteral(" ") + prefix + QStringLiteral("..."));
        start = l;
    }

    // Common parts, compared with the answer in its own case.
    Part one, two;
    // A part needs two characters, so at least two typed ones must be left.
    if (start + 1 < lenT) {
        one = SearchCommonPart(T, A, start, start);
        if (one.found) {
            addPlus(plus + text(891) + QStringLiteral(" ...") + one.text + QStringLiteral("..."));
            if (one.nextX + 1 < lenT) {
                two = SearchCommonPart(T, A, one.nextX, one.nextY);
                if (two.found)
                    addPlus(plus + text(892) + QStringLiteral(" ...") + two.text + QStringLiteral("..."));
            }
        }
    }

    // Fragment length, the matched words taken out.
    if (anyMatched) {
        // Matched words have earned their credit already and would count twice if they stayed in
        // the fragments.
        for (int t = 0; t < j; ++t) {
            if (!matched[t]) continue;
            RemoveFirstIgnoringCase(prefix, typed[t]);
            RemoveFirstIgnoringCase(one.text, typed[t]);
            RemoveFirstIgnoringCase(two.text, typed[t]);
        }
    }
    double fragmentLength = TrimBlanks(prefix).size() + TrimBlanks(one.text).size() + TrimBlanks(two.text).size();

    // Letters in the right places (case never counts here).
    double positionsRight = 0;
    QString positions;
    for (qsizetype v = 0; v < std::min(T.size(), A.size()); ++v) {
        if (LowerCaseText(QString(T[v])) == LowerCaseText(QString(A[v]))) {
            ++positionsRight;
            positions += A[v];
        } else {
            // A separator of the answer shows as itself where a space was typed. "cot" for "cat"
            // gives c, a hidden letter and t, with two positions right.
            positions += (!letters.contains(A[v]) && T[v] == QLatin1Char(' ')) ? A[v] : kHiddenChar;
        }
    }
    // Only with equal lengths does the positions string cover the whole answer.
    if (T.size() == A.size()) {
        if (positionsRight > 0) {
            const QString head = plus + text(893) + QStringLiteral("  ");
            // The plus paragraph puts back the characters that trimming took off both ends of the
            // answer; if A is not found in R, the start is used.
            const qsizetype at = std::max<qsizetype>(0, R.indexOf(A));
            add(fb.text, head + positions);
            add(fb.plus, head + R.left(at) + positions + R.mid(at + A.size()));
        } else {
            addMinus(minus + text(894));
        }
    }
    // Counted again on the remainders, so that matched words add nothing to the partial points.
    if (anyMatched) {
        positionsRight = 0;
        for (qsizetype v = 0; v < std::min(remT.size(), remA.size()); ++v)
            if (remA[v] == remT[v]) ++positionsRight;
    }

    // A cap of 0 arises when one remainder is empty or tiny. Single words always get the full 90.
    if ((i == 1 && j == 1) || cap == 0) cap = 90;

    // Too long or too short.
    const qsizetype d = std::abs(T.size() - A.size());
    const QString dText = QString::number(d);
    if (T.size() > A.size()) {
        bool contains = false;
        // With 5 typed characters and an answer of 3, d is 2 and the offsets 0, 1 and 2 are tried.
        for (qsizetype v = 0; v <= d; ++v) {
            if (T.mid(v, A.size()) != A) continue;
            contains = true;
            addMinus(text(895) + dText + text(896));
        }
        if (!contains) addMinus(text(895) + dText + text(897));
    } else if (T.size() < A.size()) {
        addMinus(text(895) + dText + text(898));
    }

    double commonLetters = CommonCharacters(Fold(remA, cs), Fold(remT, cs));

    // One word each: a bonus for the right start and end.
    double bonus = 0;
    if (i == 1 && j == 1) {
        const bool firstSame = T.front() == N.front(), lastSame = T.back() == N.back();
        // The bonus needs the right first letter and about two thirds of the answer's letters.
        // "cot" for "cat" has 2 of 3, the same length and the same end, so it gets 20.
        if (commonLetters / lenA >= 0.66 && firstSame) {
            if (d == 0) bonus = lastSame ? 20 : 10;
            else bonus = lastSame ? 15 : 5;
        }
        // With both ends wrong, the three measures count half.
        if (!firstSame && !lastSame) {
            fragmentLength = Rounded(fragmentLength / 2);
            positionsRight = Rounded(positionsRight / 2);
            commonLetters = Rounded(commonLetters / 2);
        }
    }

    // Word pairs: how near each typed word comes to each answer word.
    std::vector<bool> asideA(static_cast<size_t>(i), false), asideT(static_cast<size_t>(j), false);
    // Equal words are left out of the pairing below, even a repeated typed word that found no free
    // partner.
    for (int a = 0; a < i; ++a)
        for (int t = 0; t < j; ++t)
            if (answerWords[a] == typed[t]) asideA[a] = asideT[t] = true;
    auto pairScore = [&](const QString& a, const QString& t) {
        const double la = a.size(), lt = t.size();
        const double ratio = la / lt;
        // Words of too different length are not compared: 4 against 6 letters passes, 3 against 5
        // does not.
        if (!(ratio > 0.6 && ratio < 1.66)) return 0.0;
        double c = CommonCharacters(a, t);
        const bool beginSame = a.front() == t.front(), endSame = a.back() == t.back();
        double weight;
        if (i == 1 && j == 1) weight = 1;
        else if (beginSame) weight = c == la ? (endSame ? 1 : 0.85) : (endSame ? 0.85 : 0.7);
        else weight = endSame ? 0.7 : 0.5;
        if (!t.contains(a.front())) weight -= 0.2;
        double b = 0;
        // Counts neighbouring letter pairs of the typed word that the answer word also has, so
        // letters in the right sequence score above a jumble.
        for (qsizetype p = 0; p + 1 < t.size(); ++p)
            if (a.contains(t.mid(p, 2))) ++b;
        if (c < lt / 3 || c < la / 3) c = 0;
        // For "cat" and "cot" as single words c is 2, b is 0 and the weight 1, giving 6 * 1.5 / 5
        // = 1.8. Identical words would score slightly above their length.
        const double s = weight * 2 * lt * ((c + b + 1) / 2) / (2 * lt - 1);
        if (s < la / 4 || s < lt / 4) return 0.0;
        return s;
    };
    double wordLetterScore = 0;
    for (int t = 0; t < j; ++t) {
        double best = 0;
        int bestWord = 0;
        for (int a = 0; a < i; ++a) {
            if (asideA[a] || asideT[t]) continue;
            const double s = pairScore(answerWords[a], typed[t]);
            // On a tie the earlier answer word stays. Two typed words may choose the same answer
            // word.
            if (s > best) {
                best = s;
                bestWord = a + 1;
            }
        }
        wordLetterScore += best;
        // The nearest word also serves as the typed word's place in the order check; 0 means
        // nothing came near, and such words are passed over there.
        if (!matched[t]) mapTo[t] = bestWord;
    }

    // The order of the words.
    double inOrder = 1, displacement = 1, adjacency = 1;
    if (j != 1) {
        int k = 0;
        for (int t = 0; t < j; ++t) {
            bool later = false;
            // A typed word is out of order when a later one belongs further forward in the answer.
            // "cat the" for "the cat" maps to 2, 1, so one of two is out and inOrder is 0.5.
            for (int u = t; u < j && !later; ++u) later = mapTo[u] != 0 && mapTo[u] < mapTo[t];
            k += later;
        }
        inOrder = static_cast<double>(j - k) / j;
        int next = 0;
        for (int t = 0; t + 1 < j; ++t)
            if (mapTo[t] != 0 && mapTo[t + 1] == mapTo[t] + 1) ++next;
        adjacency = static_cast<double>(next) / (j - 1);
    }
    if (!(i == 1 && j == 1)) {
        double dsum = 0;
        for (int t = 0; t < j; ++t)
            if (mapTo[t] != 0) dsum += std::abs(mapTo[t] - (t + 1));
        // Compares the number of typed words with the sum of their shifts; for "cat the" that is 2
        // / 2, so no loss here.
        displacement = dsum == 0 ? 1 : std::min(1.0, j / dsum);
    }
    const double orderFactor = (displacement + inOrder + adjacency) / 3;

    // Partial points.
    double points = 0;
    if (!remA.isEmpty() || !remT.isEmpty()) {
        // Fragments and positions measure much the same letters, so the better one counts instead
        // of their sum.
        const double m = std::max(fragmentLength, positionsRight);
        const double lenE = lenRemA >= lenRemT ? lenRemA : lenRemT;
        // "cot" for "cat": 20 + 70 * ((1.8 + 2 + 2) / 3) / 3 rounds to 65.
        if (i == 1 && j == 1) points = bonus + 70 * ((wordLetterScore + m + commonLetters) / 3) / lenE;
        else points = cap * ((wordLetterScore + m) / 2) / lenE;
        points = Rounded(points);
    }
    if (points > cap) points = cap;
    // Tiny credit is dropped: with a cap of 90, anything below 11.25 becomes 0.
    if (points < cap / 8) points = 0;

    // The score.
    score += points;
    // Takes the partial points out again and stretches the word credit from 90 to 100.
    if (inTest && o.wholeWordsOnly) score = (score - points) * 100 / 90;
    if (!o.wholeWordsOnly) {
        // Order decides up to two thirds of the score. "cat the" has 90 for its words and an order
        // factor of 0.5, which leaves 60.
        score = score * (1 + 2 * orderFactor) / 3;
        if (score < 25) score = 0;
        if (lettersAlike) {
            // Only word breaks differ here, each costing 30: "icecream" for "ice cream" keeps at
            // least 70.
            const double floor = 100 - 30 * std::abs(i - j);
            if (score < floor) score = floor;
            if (score < 30) score = 0;
        }
    }
    // Halved after the limits above, so a score may end below 25. The note is set even if the next
    // step takes the score to 0.
    if (hintShown && inTest) {
        score /= 2;
        out.hintNote = true;
    }
    if (inTest && o.wholeAnswerOnly) score = 0;
    // An answer that is not right never scores as much as a right one.
    out.uncapped = static_cast<int>(IntPart(score));
    out.score = std::min(99, out.uncapped);
    return out;
}

Verdict JudgeAnswerWith(const JudgeInput& in, const TextById& text)
{
    Verdict v;
    // The typed text as the exercise's file would hold it; the feedback shows it as typed.
    const CheckTexts x = BuildCheckTexts(AsExerciseText(in.typed, in.fontCharset), in.answer, in.answerTrimmed,
                                         in.options.caseSensitive, in.fontCharset);
    // Set before the early returns, so refused and right verdicts carry it too.
    v.answerTrimmed = x.A;
    if (x.T.isEmpty() || x.N.isEmpty()) {
        v.kind = Verdict::Kind::Refused;
        return v;
    }
    if (x.T == x.N) {
        v.kind = Verdict::Kind::Right;
        return v;
    }
    const auto answerWords = SplitAnswerWords(x.A, in.fontCharset);
    const auto typedWords = SplitAnswerWords(x.T, in.fontCharset);
    bool same = answerWords.size() == typedWords.size();
    // Catches answers whose words agree but whose separators do not, such as two spaces typed for
    // one.
    for (size_t w = 0; same && w < typedWords.size(); ++w)
        same = Fold(typedWords[w], in.options.caseSensitive) == Fold(answerWords[w], in.options.caseSensitive);
    if (same) {
        v.kind = Verdict::Kind::Right;
        return v;
    }
    const Analysis a = AnalysePartialAnswer(x, in.options, in.hintShown, in.inTest, in.fontCharset, text);
    v.kind = Verdict::Kind::NotRight;
    v.score = a.score;
    v.answerText = TrimBlanks(in.typed);
    // The hint word is appended only when the analysis halved the score for it.
    if (a.hintNote) v.answerText += QStringLiteral(" (+ ") + in.hintWord + QStringLiteral(")");
    v.pattern = a.pattern;
    v.feedback = a.feedback;
    return v;
}

Verdict JudgeAnswer(const JudgeInput& in)
{
    return JudgeAnswerWith(in, [](int id) { return UI(id); });
}

} // namespace qv::vocab
