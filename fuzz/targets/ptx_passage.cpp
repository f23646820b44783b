// What the Mix and Gap page and its windows read from a loaded passage: the page's
// counts, activity list, offered tiles and preview; the parts of 1 in 3 and a game
// played through them; the sixteen parts of Ravid Odida and its font; the phrase and
// context lines of Word Snake and its board; the worksheets' tiles, 1 in 3 segments and
// Gap Fill passage; the gap sheets' placement, blocks and page plan.
#include "fuzz/FuzzTarget.h"
#include "core/runtime/Random.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/state/ProgramState.h"
#include "games/kit/PhrasePicker.h"
#include "games/snake/SnakeGame.h"
#include "games/tower/TowerPassage.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/oneinthree/OneInThree.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PassageFlow.h"
#include "worksheets/gaps/GapSheet.h"
#include "worksheets/passage/PassageSheetText.h"

namespace {

// A printer for the gap sheets' search: widths and heights by length and size.
class SizedByLength : public qv::sheets::FittingPrinter {
public:
    void setFontSize(double points) override { size = points; }
    double FontSize() const override { return size; }
    void setFontBold(bool) override {}
    double TextWidth(const QString& text) const override { return size * 10 * double(text.size()); }
    double TextHeight(const QString&) const override { return size * 20; }
    double size = 12;
};

} // namespace

QV_FUZZ_TARGET(ptx_passage)
{
    using namespace qv::mixgap;
    if (qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::MixGap, qvfuzz::TextFile) != 0) return;
    qv::ProgramState& s = qv::state();

    // The page: it keeps at most 500 words and opens nothing below two.
    s.MagWordCount = ClampedWordCount(s.MagWordCount);
    if (s.MagWordCount < 2) return;
    const int n = s.MagWordCount;
    const auto word = [&s](int i) { return s.MagWords[i]; };
    const PassageData data = PassageDataOf(s);
    s.ActivityList = CompletePassageList(s.ActivityList, s.SingleGameCode);
    int offered = 0;
    for (const PassageTileRow& row : PassageTiles())
        if (TileOffered(row, data, s.ActivityList)) ++offered;
    ExtraPreviewHeight(offered);
    PreviewText(word, n);

    // 1 in 3, with widths by length; every part picked right.
    qv::SetRandomSeed(input.size);
    PassageParts parts = CutPassage(word, n, [](const QString& text) { return 200.0 * double(text.size()); });
    if (OneInThreeGame::playable(parts)) {
        OneInThreeGame game;
        game.start(std::move(parts));
        for (int guard = 0; !game.finished() && guard < 100000; ++guard) {
            const auto& choices = game.choices(game.currentPart());
            int k = 0;
            while (k < 2 && choices[size_t(k)] != game.parts().shown[size_t(game.currentPart() - 1)]) ++k;
            if (game.pick(k) == OneInThreeGame::Pick::Ignored) break;
        }
    }

    // Ravid Odida over the passage.
    std::vector<QString> words;
    for (int i = 1; i <= n; ++i) words.push_back(s.MagWords[i]);
    const qv::tower::PassageParts tower = qv::tower::PassageParts::FromWords(words);
    if (int(tower.texts.size()) != qv::tower::kParts) qvfuzz::Finding(QStringLiteral("the tower's parts are not sixteen"));
    tower.textLength();
    qv::tower::PassageFontBase(n);

    // Word Snake over the passage: a phrase within 50 characters, its context lines
    // shortened to a narrow window, and its board.
    const std::vector<QString> passage = qv::games::PassageGameWords(s.MagWords, n);
    const QString letters = qv::games::GameLetters(qv::games::LetterSet::Wide, qv::ExerciseCharset());
    const qv::games::PassagePhrase phrase = qv::games::DrawPhrase(passage, letters);
    if (phrase.text.size() > 50) qvfuzz::Finding(QStringLiteral("a phrase over 50 characters"));
    const auto width = [](const QString& t) { return 150.0 * double(t.size()); };
    const QString before = qv::games::FitContextBefore(phrase.before, width, 3000, 600);
    const QString after = qv::games::FitContextAfter(phrase.after, width, 0, 2400);
    if (width(before) > 2400 + 450 || width(after) > 2400 + 450) qvfuzz::Finding(QStringLiteral("a context line too wide"));
    if (qv::games::PhraseHasLetter(phrase, letters)) {
        const qv::snake::SnakeBoard b = qv::snake::LayBoard(phrase.text, letters, qv::snake::PassageVariant(), qv::ExerciseCharset());
        if (b.path.empty() || b.path.size() > 15) qvfuzz::Finding(QStringLiteral("a phrase's snake of a wrong length"));
    }

    // The worksheets over the passage: the tiles of each size, the 1 in 3 cut with widths
    // by length, the Gap Fill passage from the loaded records.
    const QStringList sheetWords = qv::sheets::PassageWords();
    for (int type : {0, 1, 2}) {
        const int tiles = qv::sheets::TileSheetSizeOf(type).tiles;
        const std::vector<QString> cut = qv::sheets::TileSegments(sheetWords, tiles);
        if (n >= tiles && int(cut.size()) != tiles) qvfuzz::Finding(QStringLiteral("a tile sheet lost its tiles"));
    }
    const qv::sheets::OneInThreeCut segments = qv::sheets::CutForOneInThree(
        sheetWords, {12, 4, 9000, 5000, 1000, 200}, [](const QString& text, double size) { return 10.0 * size * double(text.size()); });
    if (n >= 10 && (segments.segments.size() < 10 || segments.segments.size() > 16))
        qvfuzz::Finding(QStringLiteral("the 1 in 3 sheet did not cut 10 to 16 segments"));
    const std::vector<GapRecord> records = qv::sheets::SharedGapRecords();
    const qv::sheets::GapFillPassage gaps = qv::sheets::PrepareGapSheet(sheetWords, records, qv::ExerciseCharset());
    if (gaps.tokens.size() != gaps.words.size() || gaps.answers.size() != qsizetype(gaps.numbers.size()))
        qvfuzz::Finding(QStringLiteral("the Gap Fill sheet's passage does not add up"));

    // The gap sheets over the loaded sections: the gaps placed and numbered in order,
    // each member's blocks and a page plan on an A4 area that every line reaches.
    // A text file carries no gap sections: the Gap Fill records stand in for the Write
    // and Long Gaps gaps then.
    using qv::sheets::GapSheetKind;
    if (s.WriteGapCount == 0 && s.LongGapCount == 0) {
        const int n = std::clamp(s.GapCount, 0, 60);
        for (int g = 1; g <= n; ++g) {
            s.WriteGapAnswers(1, g) = s.LongGapTexts[g] = s.GapTexts[g];
            s.WriteGapPositions[g] = s.LongGapPositions[g] = s.GapPositions[g];
        }
        s.WriteGapCount = s.LongGapCount = n;
    }
    for (GapSheetKind kind : {GapSheetKind::Multi, GapSheetKind::Write, GapSheetKind::Prompt, GapSheetKind::Long,
                              GapSheetKind::Comprehension}) {
        const std::optional<qv::sheets::GapSheetContent> sheet = qv::sheets::MakeGapSheet(kind, qv::ExerciseCharset());
        if (!sheet) continue;
        if (kind != GapSheetKind::Comprehension) {
            int previous = 0;
            for (const qv::sheets::GapEntry& e : sheet->entries) {
                if (e.position <= previous) qvfuzz::Finding(QStringLiteral("the gap sheet's gaps are out of order"));
                previous = e.position;
            }
        }
        SizedByLength fitting;
        const qv::sheets::GapSheetLayout layout = qv::sheets::SearchGapSheetLayout(fitting, *sheet, {10000, 14000, 1});
        size_t lines = 0;
        for (const qv::sheets::GapBlock& page : layout.pages) {
            if (page.empty()) qvfuzz::Finding(QStringLiteral("a gap sheet's page without a line"));
            lines += page.size();
        }
        if (layout.pages.empty() || lines < sheet->entries.size() / 2)
            qvfuzz::Finding(QStringLiteral("the gap sheet's plan lost its lines"));
    }
}
