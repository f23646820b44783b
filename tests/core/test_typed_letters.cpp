// A teacher's own words typed on a real keyboard, in every window that takes typed
// text: each key sent as the keyboard sends it (ł as the key 0x141 with "ł" as its text,
// a capital with Shift), over Polish, Slovak, German and French words, and Welsh words
// whose ŵ the file's code page lacks. The box reads the whole word as typed and Check
// scores it right, as the learner sees it. The windows that take only the keys A to Z
// and the digits from the keyboard keep that rule: a Polish letter typed there changes
// nothing.
#include "dialogue/DialogueTestSupport.h"
#include "quizzes/VocabTestSupport.h"
#include "support/RealKeys.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Random.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/services/layout/ScalableForm.h"
#include "core/windows/frmMsgBox.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "games/grid/frmVerbGridOut.h"
#include "games/hangman/HangmanForm.h"
#include "games/hangman/frmHangman.h"
#include "games/hangman/frmOLDHangman.h"
#include "mixgap/front/frmExampPupStart.h"
#include "mixgap/gapfill/frmGapOutput.h"
#include "mixgap/passagegaps/PassageGapWindows.h"
#include "mixgap/textmix/frmTextMix.h"
#include "wordgames/clickfill/frmOneWord.h"
#include "wordgames/wordguess/frmDialGuess.h"
#include "wordgames/wordguess/frmOneWordGuess.h"
#include <QLineEdit>

namespace typedletters {

using namespace qv;

namespace {

// A teacher's words in one language, in one edition.
struct Lesson {
    const char* name;
    int fontCharset;   // the edition's
    int language;      // the exercise's language field (ActivityLangBase)
    CodePage codePage; // its file's
    QStringList words; // as typed: between them every letter of the language beyond A to Z

    // The words as the exercise's file holds them: a letter its code page lacks was
    // written as '?' (ŵ of a Welsh word in code page 1252).
    QStringList held() const
    {
        QStringList out;
        for (const QString& w : words) out << DecodeSingleByte(EncodeSingleByte(w, codePage), codePage);
        return out;
    }
    // What the learner types for a word as the file holds it.
    QString typedFor(const QString& heldWord) const { return words.value(held().indexOf(heldWord), heldWord); }
};

const std::vector<Lesson>& Lessons()
{
    static const std::vector<Lesson> lessons = {
        {"Polish exercise, English edition", 0, 600, CodePage::Windows1250,
         {QStringLiteral(u"Łódź"), QStringLiteral(u"żółć"), QStringLiteral(u"gęś"), QStringLiteral(u"mąka"),
          QStringLiteral(u"koń")}},
        {"Polish exercise, Polish edition", 238, 600, CodePage::Windows1250,
         {QStringLiteral(u"źdźbło"), QStringLiteral(u"Żółw"), QStringLiteral(u"pięść"), QStringLiteral(u"łąka"),
          QStringLiteral(u"słoń")}},
        {"Slovak exercise, English edition", 0, 1500, CodePage::Windows1250,
         {QStringLiteral(u"Ďateľ"), QStringLiteral(u"šťava"), QStringLiteral(u"žaba"), QStringLiteral(u"kôň"),
          QStringLiteral(u"čaj")}},
        {"German exercise, English edition", 0, 900, CodePage::Windows1252,
         {QStringLiteral(u"Füße"), QStringLiteral(u"schön"), QStringLiteral(u"Äpfel"), QStringLiteral(u"Bär")}},
        {"French words, English edition", 0, 0, CodePage::Windows1252,
         {QStringLiteral(u"Cœur"), QStringLiteral(u"sœur"), QStringLiteral(u"œuvre")}},
    };
    return lessons;
}

// Welsh words whose ŵ and ŷ code page 1252 (and 1250) lacks: the authoring program wrote
// them as "d?r", "s?n", "Ll?n"; ô it holds.
const std::vector<Lesson>& WelshLessons()
{
    static const QStringList words = {QStringLiteral(u"dŵr"), QStringLiteral(u"sŵn"), QStringLiteral(u"môr"),
                                      QStringLiteral(u"Llŷn")};
    static const std::vector<Lesson> lessons = {
        {"Welsh exercise, English edition", 0, 300, CodePage::Windows1252, words},
        {"Welsh exercise, Polish edition", 238, 300, CodePage::Windows1250, words},
    };
    return lessons;
}

constexpr int kGapFillTile = 4, kTextMixTile = 6, kWriteGapsTile = 19, kPromptGapsTile = 20;
constexpr int kPassageGuessTile = 12, kDialogueGuessTile = 7, kClickFillTile = 14;

class TypedLetters : public quiztest::VocabTrainerTest {
protected:
    void SetUp() override
    {
        VocabTrainerTest::SetUp();
        SetRandomSeed(91);
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }

    // The lesson's edition and language, as its file would set them.
    static void Use(const Lesson& l)
    {
        state().FontCharset = l.fontCharset;
        state().ActivityLangBase = l.language;
    }

    // A page opened by name over the data in the state, then one of its tiles.
    template <class W> static W* FromTile(const char* pageName, int tile)
    {
        Host().loadByName(QString::fromLatin1(pageName));
        pump();
        auto* page = dynamic_cast<ScalableForm*>(Host().find(QString::fromLatin1(pageName)));
        if (!page) return nullptr;
        QWidget* image = nullptr;
        if (auto* p = dynamic_cast<frmExampPupStart*>(page)) image = &p->Image1(tile);
        if (auto* p = dynamic_cast<frmDialFront2*>(page)) image = &p->Image1(tile);
        if (!image) return nullptr;
        Click(*image);
        pump();
        return Host().find<W>();
    }
    template <class W> static W* FromPassageTile(const Lesson& l, int tile)
    {
        Use(l);
        return FromTile<W>("frmExampPupStart", tile);
    }
    // The lesson's words as a dialogue, one to a line, A and B in turn.
    template <class W> static W* FromDialogueTile(const Lesson& l, int tile)
    {
        const QStringList held = l.held();
        QStringList a, b;
        for (int i = 0; i < held.size(); ++i) (i % 2 ? b : a) << held[i] + u'.';
        dialoguetest::SetDialogue(a, b);
        Use(l);
        return FromTile<W>("frmDialFront2", tile);
    }
    // A Text Match file of the lesson's words as the answers, in its code page.
    QString PairsFile(const Lesson& l)
    {
        QByteArray b = QByteArray::number(l.words.size()) + "\r\nWords\r\n";
        for (int i = 0; i < l.words.size(); ++i) b += "word " + QByteArray::number(i + 1) + "\r\n";
        for (const QString& w : l.words) b += EncodeSingleByte(w, l.codePage) + "\r\n";
        b += "\r\n1\r\n\r\n" + QByteArray::number(l.language) + "\r\n";
        return write(QStringLiteral("Words.PVL"), b);
    }

    // The box takes the focus and the learner types.
    static void TypeInto(VbTextBox& box, const QString& text)
    {
        box.SetFocus();
        box.setSelStart(box.Text().size());
        qvtest::TypeRealKeys(box.editor(), text);
    }
    static void Enter(QWidget* w) { qvtest::TypeRealKeys(w, QStringLiteral("\r")); }
    QString lastBox() const { return messages->shown.empty() ? QString() : messages->last().prompt; }

public:
    // ---- the windows, each played over a lesson -------------------------------------

    void GapFill(const Lesson& l)
    {
        const QStringList held = l.held();
        std::vector<mixgap::GapRecord> gaps;
        for (int i = 0; i < held.size(); ++i) gaps.push_back({held[i], i + 1});
        mixgaptest::SetGaps(held, gaps);
        auto* f = FromPassageTile<frmGapOutput>(l, kGapFillTile);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->game().gapCount(), l.words.size());
        for (int g = 1; g <= f->game().gapCount(); ++g) {
            const QString typed = l.typedFor(f->game().gap(g).answer);
            TypeInto(f->box(g), typed);
            EXPECT_EQ(f->box(g).Text().toStdString(), typed.toStdString()) << g;
        }
        Click(f->Command2);
        EXPECT_TRUE(lastBox().endsWith(QStringLiteral(" 100%"))) << lastBox().toStdString();
        for (int g = 1; g <= f->game().gapCount(); ++g) EXPECT_FALSE(f->box(g).Visible()) << "gap " << g << " right";
    }

    // Write Gaps and Prompt Gaps: the answers typed into the rows, Enter checks.
    void PassageGaps(mixgap::PassageGapsForm* f, const Lesson& l)
    {
        ASSERT_NE(f, nullptr);
        for (int r = 0; r < l.words.size(); ++r) {
            TypeInto(f->txtAnswer(r), l.words[r]);
            EXPECT_EQ(f->txtAnswer(r).Text().toStdString(), l.words[r].toStdString());
        }
        Enter(f->txtAnswer(0).editor());
        EXPECT_TRUE(f->scorelabel.Caption().endsWith(QStringLiteral(" 100%"))) << f->scorelabel.Caption().toStdString();
        for (int r = 0; r < l.words.size(); ++r) {
            EXPECT_EQ(f->txtAnswer(r).Text(), l.held()[r]) << "the answer as the exercise writes it";
            EXPECT_EQ(f->txtAnswer(r).ForeColor(), f->lookColour(mixgap::GapLook::Right)) << l.words[r].toStdString();
        }
    }
    static std::vector<int> PlacesOf(const QStringList& words)
    {
        const QString text = mixgaptest::GapPassageText(words);
        std::vector<int> places;
        for (const QString& w : words) places.push_back(static_cast<int>(text.indexOf(w)) + 1);
        return places;
    }
    void WriteGaps(const Lesson& l)
    {
        const QStringList held = l.held();
        mixgaptest::SetPassage(held);
        std::vector<std::pair<QStringList, int>> gaps;
        const std::vector<int> places = PlacesOf(held);
        for (int i = 0; i < held.size(); ++i) gaps.push_back({{held[i]}, places[static_cast<size_t>(i)]});
        mixgaptest::WriteSection(gaps);
        PassageGaps(FromPassageTile<frmAltGapOutput>(l, kWriteGapsTile), l);
    }
    void PromptGaps(const Lesson& l)
    {
        const QStringList held = l.held();
        mixgaptest::SetPassage(held);
        std::vector<std::tuple<QStringList, int, QString>> gaps;
        const std::vector<int> places = PlacesOf(held);
        for (int i = 0; i < held.size(); ++i)
            gaps.emplace_back(QStringList{held[i]}, places[static_cast<size_t>(i)], QStringLiteral("?"));
        mixgaptest::PromptSection(gaps);
        PassageGaps(FromPassageTile<frmPromptGapOutput>(l, kPromptGapsTile), l);
    }

    // Gap Dialogue at its first level: the first word of every line a gap that holds its
    // first letter; the rest of each word typed.
    void GapDialogue(const Lesson& l)
    {
        auto* f = FromDialogueTile<frmDialogueDDStart>(l, dialogue::kGapDialogueTile);
        ASSERT_NE(f, nullptr);
        // Lines in display order: A's first, B's first, A's second...
        for (int row = 0; row < l.words.size(); ++row) {
            VbTextBox& box = f->GapBoxes(row)(1);
            ASSERT_TRUE(box.Visible()) << "line " << row + 1;
            ASSERT_EQ(box.Text(), l.words[row].left(1));
            TypeInto(box, l.words[row].mid(1));
            EXPECT_EQ(box.Text().toStdString(), l.words[row].toStdString());
        }
        Click(f->Command3);
        EXPECT_TRUE(lastBox().startsWith(QStringLiteral("100%  "))) << lastBox().toStdString();
        for (int row = 0; row < l.words.size(); ++row) {
            EXPECT_FALSE(f->GapBoxes(row)(1).Visible()) << "line " << row + 1 << " accepted";
            const QString shown = f->WordLabels(row)(1).Caption();
            EXPECT_TRUE(shown.startsWith(l.words[row])) << shown.toStdString();
        }
    }

    // The vocabulary trainer: every answer asked typed and Enter.
    void Trainer(const Lesson& l, int mode)
    {
        Use(l);
        frmVocabTest* f = startOnText(PairsFile(l), mode);
        ASSERT_NE(f, nullptr);
        for (int asked = 0; !f->session().over() && asked < l.words.size(); ++asked) {
            const QString answer = answerOf(*f);
            ASSERT_TRUE(l.held().contains(answer)) << answer.toStdString();
            const QString typed = l.typedFor(answer);
            f->activateWindow();
            f->Text1.SetFocus();
            f->Text1.setText(QString());
            qvtest::TypeRealKeys(f->Text1.editor(), typed);
            EXPECT_EQ(f->Text1.Text().toStdString(), typed.toStdString());
            const int done = f->session().doneCount();
            Enter(f->Text1.editor());
            EXPECT_EQ(f->session().doneCount(), done + 1) << typed.toStdString() << " judged right";
            EXPECT_FALSE(f->Command7.Visible()) << "no Skip: nothing was wrong";
        }
        EXPECT_TRUE(f->session().over());
        if (mode == 4) EXPECT_TRUE(lastBox().endsWith(QStringLiteral(" 100%"))) << lastBox().toStdString();
    }
    void Practice(const Lesson& l) { Trainer(l, 3); }
    void Test(const Lesson& l) { Trainer(l, 4); }

    // Word Guess: every word typed in the answer box and Enter finds it in the text.
    void Guess(wordgames::WordGuessForm* f, const Lesson& l)
    {
        ASSERT_NE(f, nullptr);
        for (const QString& w : l.words) {
            qvtest::TypeRealKeys(f->Text2.editor(), w);
            EXPECT_EQ(f->Text2.Text().toStdString(), w.toStdString());
            Enter(f->Text2.editor());
        }
        EXPECT_EQ(f->game().foundCount(), l.words.size());
        for (const QString& w : l.held()) EXPECT_TRUE(f->textBox().masked().contains(w)) << w.toStdString() << " shown";
    }
    void PassageGuess(const Lesson& l)
    {
        mixgaptest::SetPassage(l.held());
        Guess(FromPassageTile<frmOneWordGuess>(l, kPassageGuessTile), l);
    }
    void DialogueGuess(const Lesson& l) { Guess(FromDialogueTile<frmDialGuess>(l, kDialogueGuessTile), l); }

    // Text Mix: the passage typed back word by word; Check keeps every word.
    void TextMix(const Lesson& l)
    {
        mixgaptest::SetPassage(l.held());
        auto* f = FromPassageTile<frmTextMix>(l, kTextMixTile);
        ASSERT_NE(f, nullptr);
        const QString passage = l.words.join(u' ');
        TypeInto(f->Text2, passage);
        EXPECT_EQ(f->Text2.Text().toStdString(), passage.toStdString());
        Click(f->Command2);
        EXPECT_EQ(f->Text2.Text().trimmed().toStdString(), l.held().join(u' ').toStdString()) << "every word kept";
        EXPECT_TRUE(f->Text1.Text().trimmed().isEmpty()) << "no word left to place: " << f->Text1.Text().toStdString();
    }

    // The grid game: a cell chosen, its answer typed, Enter; the cell is the player's.
    void Grid(const Lesson& l)
    {
        Use(l);
        const int rows = 6, columns = 3;
        QByteArray b = QByteArray::number(rows) + "\r\n" + QByteArray::number(columns) + "\r\nWords\r\n";
        for (int r = 0; r < rows; ++r) b += "row " + QByteArray::number(r + 1) + "\r\n";
        for (int c = 0; c < columns; ++c) b += "column " + QByteArray::number(c + 1) + "\r\n";
        for (int k = 0; k < rows * columns; ++k) b += EncodeSingleByte(l.words[k % l.words.size()], l.codePage) + "\r\n";
        b += QByteArray::number(l.language) + "\r\nFalse\r\nFalse\r\n";
        page = open(write(QStringLiteral("Words.PGR"), b));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex(QStringLiteral("_3r2_"));
        ASSERT_TRUE(tile >= 0 && page->tileVisible(tile));
        Click(page->Image1(tile));
        pump();
        auto* f = Host().find<frmVerbGridOut>();
        ASSERT_NE(f, nullptr);
        for (int k = 0; k < l.words.size(); ++k) {
            const int row = k / columns, column = k % columns;
            const QString answer = f->game().answer(row, column);
            ASSERT_TRUE(l.held().contains(answer)) << answer.toStdString();
            const QString typed = l.typedFor(answer);
            const int player = f->CurrentPlayer();
            Click(f->cellLabel(column, row));
            ASSERT_TRUE(f->Text1.Visible());
            TypeInto(f->Text1, typed);
            EXPECT_EQ(f->Text1.Text().toStdString(), typed.toStdString());
            Enter(f->Text1.editor());
            EXPECT_EQ(f->Label6.Caption().toStdString(), answer.toStdString()) << "the answer shows where the box was";
            EXPECT_EQ(f->cellLabel(column, row).BackColor(), player == 1 ? frmVerbGridOut::XColour() : frmVerbGridOut::OColour())
                << "the player's cell";
            if (f->Timer1.Enabled()) f->Timer1_Timer();
        }
    }

    // The input box (the learner's name for the trainer's report).
    void InputBox(const Lesson& l)
    {
        Use(l);
        MessageRequest r;
        r.prompt = QStringLiteral("Please type your name in the box below:");
        r.title = QStringLiteral("Quarvelin");
        r.captions = {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral(" "), QStringLiteral(" ")};
        r.input = true;
        frmInputBox2 box;
        box.Prepare(r);
        box.show();
        const QString name = l.words.mid(0, 2).join(u' ');
        TypeInto(box.Text1, name);
        EXPECT_EQ(box.Text1.Text().toStdString(), name.toStdString());
        Enter(box.Text1.editor());
        EXPECT_EQ(box.Response.toStdString(), name.toStdString());
    }
};

struct TypingWindow {
    const char* name;
    void (TypedLetters::*play)(const Lesson&);
    // Whether a judged answer of the window can hold the '?' a file writes for a letter
    // its code page lacks: Gap Dialogue's words are made of letters only ("d?r" is two
    // words of one letter, no gap), and the input box judges nothing.
    bool judgesHeldLetters = true;
};

const std::vector<TypingWindow>& TypingWindows()
{
    static const std::vector<TypingWindow> windows = {
        {"Gap Fill", &TypedLetters::GapFill},
        {"Write Gaps", &TypedLetters::WriteGaps},
        {"Prompt Gaps", &TypedLetters::PromptGaps},
        {"Gap Dialogue", &TypedLetters::GapDialogue, false},
        {"trainer, practice", &TypedLetters::Practice},
        {"trainer, test", &TypedLetters::Test},
        {"Word Guess over a passage", &TypedLetters::PassageGuess},
        {"Word Guess over a dialogue", &TypedLetters::DialogueGuess},
        {"Text Mix", &TypedLetters::TextMix},
        {"grid game", &TypedLetters::Grid},
        {"input box", &TypedLetters::InputBox, false},
    };
    return windows;
}

} // namespace

TEST_F(TypedLetters, EveryWindowThatTakesTextReadsTheWholeWordAndScoresItRight)
{
    for (const TypingWindow& w : TypingWindows()) {
        for (const Lesson& l : Lessons()) {
            SCOPED_TRACE(std::string(w.name) + ", " + l.name);
            (this->*w.play)(l);
            Host().resetForTests();
            pump();
            messages->shown.clear();
        }
    }
}

// A Welsh word whose ŵ the exercise's code page lacks is held in the file as "d?r": the
// learner types dŵr on the keyboard, the box shows dŵr, and every window that judges it
// takes it as the file would hold it and scores it right.
TEST_F(TypedLetters, ALetterTheCodePageLacksIsJudgedAsTheExerciseFileHoldsIt)
{
    for (const TypingWindow& w : TypingWindows()) {
        if (!w.judgesHeldLetters) continue;
        for (const Lesson& l : WelshLessons()) {
            SCOPED_TRACE(std::string(w.name) + ", " + l.name);
            ASSERT_NE(l.held(), l.words) << "the file holds '?' for the letters its code page lacks";
            (this->*w.play)(l);
            Host().resetForTests();
            pump();
            messages->shown.clear();
        }
    }
}

// The judging's form of a typed answer: every letter the exercise's code page holds
// stays as typed (each language in its own code page, and every character of both code
// pages), a letter it lacks becomes '?', a letter with a combining accent is one letter.
TEST_F(TypedLetters, ATypedAnswerKeepsEveryLetterOfTheExerciseCodePage)
{
    struct Case {
        const char* what;
        int language, fontCharset;   // the exercise's language, the edition's charset
        QString typed, judged;
    };
    const QString same;   // judged as typed
    const Case cases[] = {
        {"Polish", 600, 0, QStringLiteral(u"Łódź żółć gęś mąka koń ŹDŹBŁO Pięść"), same},
        {"Polish, Polish edition", 600, 238, QStringLiteral(u"źdźbło Żółw słoń"), same},
        {"Slovak", 1500, 0, QStringLiteral(u"Ďateľ šťava žaba kôň čaj ĽÔŇ Ĺ ŕ"), same},
        {"Czech in a Slovak file", 1500, 238, QStringLiteral(u"Řekni rohlíků ůř ĚŠČ"), same},
        {"German", 900, 0, QStringLiteral(u"Füße schön Äpfel Bär ÖÜ ß"), same},
        {"German, Polish edition", 900, 238, QStringLiteral(u"Füße schön Äpfel"), same},
        {"Spanish", 1200, 0, QStringLiteral(u"¿Año? ¡Señor! niño Ñandú acción"), same},
        {"French, English file", 0, 0, QStringLiteral(u"Cœur œuvre garçon élève à où Ÿ"), same},
        {"Welsh", 300, 0, QStringLiteral(u"dŵr sŵn Llŷn môr"), QStringLiteral(u"d?r s?n Ll?n môr")},
        {"Welsh, Polish edition", 300, 238, QStringLiteral(u"dŵr Ŵ tŷ"), QStringLiteral(u"d?r ? t?")},
        {"Polish letters in a German file", 900, 0, QStringLiteral(u"łąka"), QStringLiteral(u"??ka")},
        {"French letters in a Polish file", 600, 0, QStringLiteral(u"œuvre à"), QStringLiteral(u"?uvre ?")},
        {"a combining accent", 1200, 0, QStringLiteral(u"café ñ"), QStringLiteral(u"café ñ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state().ActivityLangBase = c.language;
        state().FontCharset = c.fontCharset;
        const QString want = c.judged.isNull() ? c.typed : c.judged;
        EXPECT_EQ(AsExerciseText(c.typed).toStdString(), want.toStdString());
        EXPECT_EQ(AsExerciseText(c.typed, ExerciseCharset()).toStdString(), want.toStdString());
    }
    // Every character either code page holds, from the space on.
    for (const CodePage cp : {CodePage::Windows1252, CodePage::Windows1250}) {
        QByteArray bytes;
        for (int b = 32; b < 256; ++b) bytes += static_cast<char>(b);
        const QString all = DecodeSingleByte(bytes, cp);
        EXPECT_EQ(AsExerciseText(all, cp == CodePage::Windows1250 ? 238 : 0), all);
    }
}

// Hangman and Click + Fill take only the letter keys A to Z (and Click + Fill the
// digits) from the keyboard; accented letters are clicked on their pads. A Polish
// letter typed on a Polish keyboard is passed by: nothing shown, nothing counted, no key
// marked; the key of a plain letter is taken as ever.
TEST_F(TypedLetters, HangmanAndClickFillTakeOnlyTheKeysAToZFromTheKeyboard)
{
    const Lesson& polish = Lessons().front();
    {
        SCOPED_TRACE("Hangman");
        Use(polish);
        page = open(PairsFile(polish));
        ASSERT_NE(page, nullptr);
        state().HangmanStyle = QStringLiteral("new");
        const int tile = page->tileIndex(QStringLiteral("_hng_"));
        ASSERT_TRUE(tile >= 0 && page->tileVisible(tile));
        Click(page->Image1(tile));
        pump();
        hangman::HangmanForm* f = Host().find<frmHangman>();
        if (!f) f = Host().find<frmOLDHangman>();
        ASSERT_NE(f, nullptr);
        const QString shown = f->game().currentShown();
        const int misses = f->game().misses();
        qvtest::TypeRealKeys(f, QStringLiteral(u"łóźżćęśąń"));
        EXPECT_EQ(f->game().currentShown(), shown) << "no Polish letter from the keyboard";
        EXPECT_EQ(f->game().misses(), misses);
        // The letter key of a letter the word lacks: a miss, as before.
        QChar absent;
        for (QChar c : QStringLiteral("qvxj"))
            if (!f->game().currentWord().contains(c, Qt::CaseInsensitive)) absent = c;
        ASSERT_FALSE(absent.isNull());
        qvtest::TypeRealKeys(f, QString(absent));
        EXPECT_EQ(f->game().misses(), misses + 1);
        Host().resetForTests();
        pump();
    }
    {
        SCOPED_TRACE("Click + Fill");
        mixgaptest::SetPassage({QStringLiteral(u"łąka"), QStringLiteral(u"żółw")});
        auto* f = FromPassageTile<frmOneWord>(polish, kClickFillTile);
        ASSERT_NE(f, nullptr);
        const QString masked = f->textBox().masked();
        qvtest::TypeRealKeys(f->Text1.editor(), QStringLiteral(u"łą"));
        EXPECT_EQ(f->textBox().masked(), masked) << "ł and ą are clicked, not typed";
        EXPECT_EQ(f->game().attemptCount(), 0);
        qvtest::TypeRealKeys(f->Text1.editor(), QStringLiteral("k"));
        EXPECT_EQ(f->game().attemptCount(), 1) << "the K key is taken (wrong here: ł comes first)";
    }
}

} // namespace typedletters
