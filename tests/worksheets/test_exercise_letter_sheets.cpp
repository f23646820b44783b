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
#include "core/runtime/CodePage.h"
#include "core/runtime/Random.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/QtPrinters.h"
#include "worksheets/forms/frmDialWS.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/frame/SheetLetters.h"
#include "worksheets/frame/WorksheetJob.h"
#include "worksheets/letters/LetterSheets.h"
#include "worksheets/passage/PassageSheets.h"
#include "worksheets/writing/WritingSheets.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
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

// A Czech text in an exercise numbered as Slovak: its ř, ů, Ř are letters its language's
// table lacks. They stay in their words, spaced like any letter on the Space sheet and
// shown as given where a sheet hides or counts letters.
const Exercise kCzech{
    "Czech",
    U({"Řekni,", "kolik", "rohlíků?"}),
    U("Ř e k n i k o l i k r o h l í k ů"),
    U({"Nejnepřezkoumávatelnější cena, třináct korun."}),
    U({"Děkuji."}),
    U({"A: ", "N______ř_________________ ", "c____, ", "t_ř_____ ", "k_____. "}),
    U({"řeka", "můj", "Řím"}),
    U({"ř _ _ _ ", "_ ů _ ", "Ř _ _ "}),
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
    {kCzech, 0, 1500},      // a Czech exercise numbered as Slovak, in the English edition
    {kCzech, 238, 1500},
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
        // the grid's capitals, a letter the table lacks too (it shows in the pattern).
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

// The words of a PDF as pdftotext places them.
QStringList PdfWords(const QString& pdf)
{
    const QString boxes = qvtest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    QStringList all;
    for (auto it = word.globalMatch(boxes); it.hasNext();) all << it.next().captured(1);
    return all;
}

// A Czech word too long for its row at the smallest size is cut between its blanks on
// the Type sheet, never inside one: no line ends in the pattern's marker "X" (it printed
// "ůŘ__X" where the word ends "ůŘeky"), and every letter of the table is one blank.
TEST_F(ExerciseLetterSheets, ALongCzechWordsPatternIsCutBetweenItsBlanks)
{
    ProgramState& st = state();
    st.FontCharset = 238;
    st.ActivityLangBase = 1500;
    const QString stem = U("nejnepřezkoumávatelnějšího");
    // Words of 84 letters, each ending "ůŘeky", the first few a narrower ř: the cut falls
    // at every place of a blank.
    QStringList lefts, rights;
    for (int narrow = 0; narrow < 12; ++narrow) {
        QString w = QString(narrow, QChar(0x0159));
        while (w.size() < 79) w += stem;
        w = w.left(79) + U("ůŘeky");
        lefts << QStringLiteral("word %1").arg(narrow + 1);
        rights << w;
    }
    wstest::Pairs(lefts, rights);
    const QString path = tempPath(QStringLiteral("long-type.pdf"));
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(path));
    state().ExerciseFileName = QStringLiteral("slova.PVL");
    frmTextWS& f = wstest::FoundOrOpened<frmTextWS>();
    f.Option1_Click(kTextTypeSheet);
    f.sheet.SheetItemCount = static_cast<int>(rights.size());
    ASSERT_EQ(print<frmTextWS>(kTextTypeSheet), WorksheetEnd::Printed);

    const QStringList words = PdfWords(path);
    const QString table = SheetLetterTable(ExerciseCharset());
    int blanksExpected = 0;
    for (const QString& w : rights)
        for (QChar c : w) blanksExpected += IsSheetLetter(table, c);
    int blanks = 0;
    for (const QString& w : words) {
        EXPECT_FALSE(w.contains(u'X')) << "a marker on the page: " << w.toStdString();
        EXPECT_FALSE(w.contains(u'l') && w.contains(u'_')) << "a marker on the page: " << w.toStdString();
        blanks += static_cast<int>(w.count(u'_'));
    }
    EXPECT_EQ(blanks, blanksExpected);
    // The letters the table lacks stand in their places, each as given.
    const QString all = words.join(QString());
    EXPECT_EQ(all.count(U("ů")), rights.size()) << all.toStdString();
    EXPECT_EQ(all.count(U("Ř")), rights.size()) << all.toStdString();
    EXPECT_EQ(all.count(U("ř")), rights.join(QString()).count(U("ř"))) << all.toStdString();
    EXPECT_GT(qvtest::DarkPixels(qvtest::PdfPageImage(path, 1, tempPath(QStringLiteral("long-type")))), 1000);
}

// ---- A Czech text in a file numbered as Slovak ---------------------------------------------

// The teacher's Czech dialogue and passage in files of code page 1250 whose language is
// Slovak (1500), opened in the program, their Space and Gap Dialogue sheets printed
// through the worksheet forms into PDF files and read back word by word: every ř, ů
// and Ř there, no word broken.
class CzechTextInASlovakFile : public wstest::PageWorksheetsTest {
protected:
    void SetUp() override
    {
        PageWorksheetsTest::SetUp();
        SetRandomSeed(96);
    }
    // An exercise file of the teacher's: its lines in code page 1250, CR LF after each.
    QString write(const QString& name, const QStringList& lines)
    {
        const QString path = tempPath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& line : lines) f.write(EncodeSingleByte(line, CodePage::Windows1250) + "\r\n");
        return path;
    }
    // The type printed from the page into a PDF file (a finished page): the words of its
    // sheet, the instruction line ending with `instructionEnd`.
    QStringList printedWords(Form& page, VbControl& worksheets, int type, const QString& name, const char* instructionEnd)
    {
        printFrom(page, worksheets, type, name);
        EXPECT_GT(qvtest::DarkPixels(qvtest::PdfPageImage(lastPdf, 1, tempPath(QFileInfo(lastPdf).completeBaseName()))), 1000);
        return sheetWords(QString::fromLatin1(instructionEnd));
    }
};

// The letters of a text, all of them.
QString AllLetters(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c.isLetterOrNumber()) out += c;
    return out;
}

// A Space sheet's words joined: each a single letter.
QString SpacedLetters(const QStringList& sheetWords)
{
    for (const QString& w : sheetWords) EXPECT_EQ(w.size(), 1) << "a letter a word: " << w.toStdString();
    return sheetWords.join(QString());
}

TEST_F(CzechTextInASlovakFile, TheDialoguesSpaceAndGapDialogueSheets)
{
    const QStringList a = U({"Řekni, kolik stojí deset rohlíků?", "Tak jdu domů."});
    const QStringList b = U({"Nejnepřezkoumávatelnější cena: třináct korun.", "Děkuji, Růženo."});
    Start(write(QStringLiteral("trh.PVD"), QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("Line Jumble"),
                                                       QStringLiteral("Half Lines"), QStringLiteral("Word Jumble"),
                                                       QStringLiteral("Gap Dialogue")} +
                                               a + b + QStringList{QStringLiteral("1500")}));
    auto* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(state().DialogueLinesA[0], a[0]) << "read in code page 1250";
    ASSERT_EQ(ExerciseCharset(), 238);

    // Space: every letter of the turns in speaking order, none dropped.
    const QString spoken = AllLetters(a[0] + b[0] + a[1] + b[1]);
    EXPECT_TRUE(spoken.contains(U("Řekni")) && spoken.contains(U("rohlíků")) && spoken.contains(U("domů")));
    EXPECT_EQ(SpacedLetters(printedWords(*page, page->Command4, kDialogueSpaceSheet, QStringLiteral("trh-space.pdf"), "punctuation.")), spoken);

    // Gap Dialogue: at level 0 every word whole, its punctuation after it; at level 3
    // every word one gap, the letters the table lacks shown in their places.
    EXPECT_EQ(printedWords(*page, page->Command4, 3, QStringLiteral("trh-gaps0.pdf"), "dialogue."),
              U({"Řekni,", "kolik", "stojí", "deset", "rohlíků?", "Nejnepřezkoumávatelnější", "cena:", "třináct", "korun.",
                 "Tak", "jdu", "domů.", "Děkuji,", "Růženo."}));
    EXPECT_EQ(printedWords(*page, page->Command4, 6, QStringLiteral("trh-gaps3.pdf"), "dialogue."),
              U({"Ř____,", "k_____", "s_____", "d_____", "r______ů?", "N______ř_________________", "c____:", "t_ř_____",
                 "k_____.", "T___", "j___", "d___ů.", "D______,", "R_ů____."}));
}

TEST_F(CzechTextInASlovakFile, ThePassagesSpaceSheet)
{
    const QStringList words =
        U({"Řekni,", "kolik", "stojí", "deset", "rohlíků?|vbCrLf|", "Nejnepřezkoumávatelnější", "cena", "je", "třináct", "korun."});
    Start(write(QStringLiteral("trh.PTX"), QStringList{QString::number(words.size())} + words +
                                               QStringList{QStringLiteral("Tiles"), QStringLiteral("Mix"), QString(),
                                                           QStringLiteral("1"), QStringLiteral("\"kolik\",2"),
                                                           QStringLiteral("Fill the gap."), QStringLiteral("1500")}));
    auto* page = Host().find<frmExampPupStart>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(state().MagWords[1], words[0]) << "read in code page 1250";
    EXPECT_EQ(SpacedLetters(printedWords(*page, page->Command4, kPassageSpaceSheet, QStringLiteral("trh-passage.pdf"), "punctuation.")),
              AllLetters(words.join(QString()).remove(QStringLiteral("|vbCrLf|"))));
}

// Whether the grid holds the word as a snake: its letters in cells each beside the one
// before (up, down, left or right), no cell twice.
bool HoldsSnake(const QStringList& rows, const QString& word)
{
    const int height = static_cast<int>(rows.size());
    std::set<std::pair<int, int>> used;
    std::function<bool(int, int, int)> from = [&](int r, int c, int k) {
        if (r < 0 || r >= height || c < 0 || c >= rows[r].size() || rows[r][c] != word[k] || used.count({r, c}))
            return false;
        if (k + 1 == word.size()) return true;
        used.insert({r, c});
        const bool found = from(r - 1, c, k + 1) || from(r + 1, c, k + 1) || from(r, c - 1, k + 1) || from(r, c + 1, k + 1);
        used.erase({r, c});
        return found;
    };
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (from(r, c, 0)) return true;
    return false;
}

// The teacher's Czech Text Match file (language 1500): the Snake sheet printed with its
// solution from the Worksheets button, on a desktop without a printer, into an empty
// folder. Every answer stands whole in the grid, its Ř and ů among its letters (the grid
// held "Í M" for Řím while the list asked "Ř _ _"), on the sheet and on its solution;
// the solution takes its plain name, and no box names it.
TEST_F(CzechTextInASlovakFile, TheTextMatchFilesSnakeSheetAndItsSolution)
{
    const QStringList lefts = U({"river", "house", "Rome", "horse", "too much"});
    const QStringList rights = U({"řeka", "dům", "Řím", "kůň", "příliš"});
    const QString file = write(QStringLiteral("slova.PVL"), QStringList{QStringLiteral("5"), U("Slova")} + lefts + rights +
                                                                QStringList{QString(), QStringLiteral("1"), QString(),
                                                                            QStringLiteral("1500")});
    auto recording = std::make_unique<qvtest::RecordingPrinter>();
    recording->names.clear();
    recording->defaultName.clear();
    platform::setPrinter(std::move(recording));
    Start(file);
    auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QStringLiteral("frmTextFront")));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(state().RightItems(1).toString(), rights[1]) << "read in code page 1250";
    ASSERT_EQ(ExerciseCharset(), 238);

    wstest::ClickThrough(*page, page->Command4);
    pump();
    auto* f = Host().find<frmTextWS>();
    ASSERT_NE(f, nullptr);
    wstest::ClickThrough(*f, f->Option1Label(kTextSnakeType));
    ASSERT_EQ(f->sheet.SheetType, kTextSnakeType);
    const QString folder = tempPath(QStringLiteral("czech"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sheetPdf = QDir(folder).filePath(QStringLiteral("c2.pdf"));
    const QString solutionPdf = QDir(folder).filePath(QStringLiteral("c2 - solution.pdf"));
    saveDialog->answers.push_back(sheetPdf);
    messages->responder = [](const MessageRequest& r) {
        return r.prompt.startsWith(QStringLiteral("Do you want to print an extra sheet")) ? QStringLiteral("Yes")
                                                                                        : r.captions.value(0);
    };
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    wstest::ClickThrough(*f, f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmTextWS>(), nullptr) << "printed, the form unloads";

    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"c2 - solution.pdf", "c2.pdf"}));
    QStringList prompts;
    for (const MessageRequest& r : messages->shown) prompts << r.prompt;
    EXPECT_EQ(prompts.filter(QStringLiteral("File name: ")), QStringList()) << "the solution took its plain name";

    const QStringList grid = qvtest::SnakeGridRows(sheetPdf);
    ASSERT_EQ(grid.size(), 20) << qvtest::PdfText(sheetPdf).toStdString();
    EXPECT_EQ(qvtest::SnakeGridRows(solutionPdf), grid);
    for (const QString& answer : U({"ŘEKA", "DŮM", "ŘÍM", "KŮŇ", "PŘÍLIŠ"}))
        EXPECT_TRUE(HoldsSnake(grid, answer)) << answer.toStdString() << "\n" << grid.join(u'\n').toStdString();
    // The list: every prompt, and its pattern with the letters the table lacks as given.
    const QString listed = qvtest::PdfText(sheetPdf).remove(u' ');
    for (const QString& t : lefts + U({"ř___", "_ů_", "Ř__", "_ů_", "_ř____"}))
        EXPECT_TRUE(listed.contains(QString(t).remove(u' '))) << t.toStdString() << "\n" << listed.toStdString();
    const QImage plain = qvtest::PdfPageImage(sheetPdf, 1, tempPath(QStringLiteral("czech-snake")));
    const QImage traced = qvtest::PdfPageImage(solutionPdf, 1, tempPath(QStringLiteral("czech-snake-solution")));
    EXPECT_GT(qvtest::DarkPixels(plain), 5000);
    EXPECT_GT(qvtest::DarkPixels(traced), qvtest::DarkPixels(plain) + 500);
}

} // namespace test_exercise_letter_sheets
