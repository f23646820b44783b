// The sheets read the letters of the exercise's own language: a Polish or Slovak
// exercise printed from the English edition hides, blanks and spaces its ł, ą, ż, ď, ľ
// like any other letter, the same as in the Polish edition, and a French exercise in the
// English edition keeps the Western letters (œ and ê among them). Through the real
// worksheet forms and the print job: Space, Gap Dialogue, Type and Snake onto a recording
// printer, the Gap Fill sheet of a spelling passage whose gaps are Polish letters, and
// the first four into real PDF files read back with pdftotext and pdftoppm.
#include "support/EnglishTexts.h"
#include "support/LessonEditions.h"
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "SheetTestSupport.h"
#include "WorksheetTestSupport.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "platform/QtPrinters.h"
#include "worksheets/forms/frmDialWS.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/letters/LetterSheets.h"
#include "worksheets/passage/PassageSheets.h"
#include "worksheets/writing/WritingSheets.h"
#include <QFileInfo>
#include <set>

namespace test_exercise_letter_sheets {

using namespace qv;
using namespace qv::sheets;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QStringList U(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts) out << U(t);
    return out;
}

// An exercise in its language, and what its sheets print.
struct Exercise {
    const char* name;
    QStringList passage;        // the Space sheet's passage
    QString spaceLine;          // its letters as Space prints them
    QStringList dialogueA;      // the Gap Dialogue's first turn, and B's
    QStringList dialogueB;
    QStringList gapPieces;      // the first turn at the level where every word is a gap
    QStringList rights;         // the answers of the Type and Snake sheets
    QStringList patterns;       // their blank patterns
};

const Exercise kPolish{
    "Polish",
    U({"Żółte", "łąkę,", "poszłam."}),
    U("Ż ó ł t e ł ą k ę p o s z ł a m"),
    U({"Dzień dobry, poproszę kilogram jabłek."}),
    U({"Proszę bardzo."}),
    U({"A: ", "D_____ ", "d_____, ", "p________ ", "k________ ", "j______. "}),
    U({"łąka", "pszczoła", "gęś"}),
    U({"_ _ _ _ ", "_ _ _ _ _ _ _ _ ", "_ _ _ "}),
};

const Exercise kSlovak{
    "Slovak",
    U({"Ďakujem,", "ľúbim", "ťa."}),
    U("Ď a k u j e m ľ ú b i m ť a"),
    U({"Dobrý deň, prosím si kilo jabĺk."}),
    U({"Nech sa páči."}),
    U({"A: ", "D_____ ", "d___, ", "p______ ", "s__ ", "k____ ", "j_____. "}),
    U({"ďateľ", "ťava", "kôň"}),
    U({"_ _ _ _ _ ", "_ _ _ _ ", "_ _ _ "}),
};

const Exercise kFrench{
    "French",
    U({"Où", "est", "l'œuf?"}),
    U("O ù e s t l œ u f"),
    U({"Bonjour, un kilo de pêches."}),
    U({"Voilà."}),
    U({"A: ", "B_______, ", "u__ ", "k____ ", "d__ ", "p______. "}),
    U({"œuf", "crème", "garçon"}),
    U({"_ _ _ ", "_ _ _ _ _ ", "_ _ _ _ _ _ "}),
};

// The exercise, the edition's font charset and the exercise's language field.
struct Case {
    const Exercise& exercise;
    int editionCharset;
    int language;
};
const Case kCases[] = {
    {kPolish, 0, 600},      // a Polish exercise in the English edition
    {kPolish, 238, 600},    // the same in the Polish edition
    {kPolish, 238, 0},      // no language: the Polish edition's letters
    {kSlovak, 0, 1500},     // a Slovak exercise in the English edition
    {kSlovak, 238, 1500},
    {kFrench, 0, 0},        // a French exercise in the English edition, as before
};

std::string Where(const Case& c)
{
    return std::string(c.exercise.name) + " exercise, language " + std::to_string(c.language) + ", edition charset " +
           std::to_string(c.editionCharset);
}

} // namespace

class ExerciseLetterSheets : public qvtest::SheetPrintTest {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        SetRandomSeed(87);
        state().ExerciseFileName = QStringLiteral("lekcja.PVL");
        state().ExerciseKindCode = 1001;
        state().TextGamesEnabled = 1;
    }
    void TearDown() override
    {
        Host().resetForTests();
        SheetPrintTest::TearDown();
    }
    void use(const Case& c)
    {
        ProgramState& st = state();
        st.FontCharset = c.editionCharset;
        st.ActivityLangBase = c.language;
        const Exercise& e = c.exercise;
        qvtest::SetPassageWords(e.passage);
        qvtest::SetDialogueLines(e.dialogueA, e.dialogueB);
        wstest::Pairs(U({"meadow", "bee", "goose"}), e.rights);
    }
    // Prints a type of a worksheet form: no solution sheet, one copy.
    template <class F>
    WorksheetEnd print(int type)
    {
        F& f = wstest::FoundOrOpened<F>();
        if constexpr (std::is_same_v<F, frmTextWS>) f.Option1_Click(type);
        else f.sheet.SheetType = type;
        messages->responder = [](const MessageRequest& r) {
            return r.prompt.startsWith(QStringLiteral("Do you want to print an extra sheet")) ? QStringLiteral("No")
                                                                                            : r.captions.value(0);
        };
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        const WorksheetEnd end = RunWorksheetPrint(f, f.sheet, QStringLiteral("Klasa 5"));
        pump();
        return end;
    }
    QStringList printed() const { return printer->texts(0); }
    // The one-character texts of the page: the Snake grid's letters.
    QString singleLetters() const
    {
        QString out;
        for (const QString& t : printed())
            if (t.size() == 1) out += t;
        return out;
    }
};

TEST_F(ExerciseLetterSheets, EverySheetHidesAndSpacesEveryLetterOfTheExercisesLanguage)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(Where(c));
        use(c);
        const Exercise& e = c.exercise;

        // Space: every letter of every word, none dropped, the punctuation gone.
        ASSERT_EQ(print<frmMagWS>(kPassageSpaceSheet), WorksheetEnd::Printed);
        EXPECT_TRUE(printed().contains(e.spaceLine)) << printed().join(u'|').toStdString();

        // Gap Dialogue at the level that gaps every word: each word one gap, its first
        // letter shown and a blank for every letter, the punctuation after it.
        ASSERT_EQ(print<frmDialWS>(6), WorksheetEnd::Printed);
        QStringList content;
        for (const auto& t : printer->page(0).texts)
            if (t.y >= state().PrintAreaTop - 10 && t.y < state().PrintBottom) content << t.text;
        EXPECT_EQ(content.mid(0, e.gapPieces.size()), e.gapPieces);

        // Type: a blank for every letter.
        ASSERT_EQ(print<frmTextWS>(kTextTypeSheet), WorksheetEnd::Printed);
        for (const QString& p : e.patterns) EXPECT_TRUE(printed().contains(p)) << p.toStdString();

        // Snake: the same patterns in its list, and every letter of every answer among
        // the grid's capitals.
        ASSERT_EQ(print<frmTextWS>(kTextSnakeType), WorksheetEnd::Printed);
        for (const QString& p : e.patterns) EXPECT_TRUE(printed().contains(p)) << p.toStdString();
        const QString grid = singleLetters();
        for (const QString& answer : e.rights)
            for (QChar letter : answer) EXPECT_TRUE(grid.contains(SheetCapital(letter))) << QString(letter).toStdString();
    }
}

// A Polish spelling passage whose gaps are single Polish letters inside their words
// prints both gaps on the Gap Fill sheet, in the Polish edition and in the English one.
TEST_F(ExerciseLetterSheets, APolishLetterIsAGapOnTheGapFillSheet)
{
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        ProgramState& st = state();
        st.FontCharset = e.fontCharset;
        st.ActivityLangBase = e.language;
        qvtest::SetPassageWords(U({"Ta", "żaba", "jest", "mała."}));
        st.GapTexts[1] = U("|gapleft|ż|gapright|aba");
        st.GapPositions[1] = 2;
        st.GapTexts[2] = U("ma|gapleft|ł|gapright|a.");
        st.GapPositions[2] = 4;
        st.GapCount = 2;
        st.GapWordBank = 1;
        ASSERT_EQ(print<frmMagWS>(kGapFillSheet), WorksheetEnd::Printed);
        const QStringList texts = printed();
        EXPECT_TRUE(texts.contains(U("Ta (1)______________aba jest ma(2)______________a."))) << texts.join(u'|').toStdString();
        // The bank: the two letters, in a drawn order.
        QString bank;
        for (const QString& t : texts)
            if (t.contains(U("ż")) || t.contains(U("ł"))) bank = t;
        EXPECT_EQ(QString(bank).remove(u' ').size(), 2) << bank.toStdString();
        EXPECT_TRUE(bank.contains(U("ż")) && bank.contains(U("ł"))) << bank.toStdString();
    }
}

// The four sheets of a Polish exercise printed from the English edition into PDF files
// as a teacher gets them: every word whole, every Polish letter spaced or blanked.
TEST_F(ExerciseLetterSheets, APolishExerciseFromTheEnglishEditionInRealPdfs)
{
    use(kCases[0]);
    struct Sheet {
        const char* file;
        std::function<WorksheetEnd()> print;
        QStringList expected;     // in reading order
        QStringList absent;       // what a dropped or given-away letter would print
    };
    const Sheet sheets[] = {
        {"space.pdf", [this] { return print<frmMagWS>(kPassageSpaceSheet); }, {kPolish.spaceLine},
         U({"p o s z a m", "ó t e"})},
        {"gap-dialogue.pdf", [this] { return print<frmDialWS>(6); },
         U({"D_____", "d_____,", "p________", "k________", "j______."}), U({"ń", "ę", "ł"})},
        {"type.pdf", [this] { return print<frmTextWS>(kTextTypeSheet); }, {kPolish.patterns[1].trimmed()},
         U({"ł", "ą", "ę", "ś"})},
        {"snake.pdf", [this] { return print<frmTextWS>(kTextSnakeType); },
         {kPolish.patterns[1].trimmed(), U("Ł"), U("Ą"), U("Ę"), U("Ś")}, U({"ł", "ą", "ę", "ś"})},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.file);
        const QString path = tempPath(QString::fromLatin1(s.file));
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
        ASSERT_EQ(s.print(), WorksheetEnd::Printed);
        const QString text = qvtest::PdfText(path);
        // pdftotext keeps or drops the spaces between spaced letters as it measures them.
        const QString solid = QString(text).remove(u' ');
        for (const QString& t : s.expected)
            EXPECT_TRUE(solid.contains(QString(t).remove(u' '))) << t.toStdString() << "\n" << text.toStdString();
        for (const QString& t : s.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        const QImage image = qvtest::PdfPageImage(path, 1, tempPath(QFileInfo(path).completeBaseName()));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(qvtest::DarkPixels(image), 1000);
    }
}

} // namespace test_exercise_letter_sheets
