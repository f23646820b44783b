// A single-game file whose game cannot be played, given on the command line: every page
// tells the learner why in a box (what the game's tile would show) before the program ends.
#include "core/services/frontpage/KindClosing.h"
#include "support/ProgramStart.h"
#include <QFile>

namespace singlegamerefusal {

using namespace qv;

using SingleGameRefusalTest = qvtest::ProgramStartTest;

namespace {

QList<QByteArray> ExampleLines(const char* name)
{
    QFile f(qvtest::ExampleFile(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().split('\n');   // each line keeps its CR
}

void Write(const QString& path, const QList<QByteArray>& lines)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join('\n'));
}

// The example passage with its Find it! answers changed to a word the text has not.
QList<QByteArray> PassageWithForeignAnswers()
{
    QList<QByteArray> lines = ExampleLines("Breakfast.PTX");
    const qsizetype at = lines.indexOf(QByteArray("Drag the words into the gaps.\r"));
    for (qsizetype i = at + 3; i < at + 18 && i < lines.size(); i += 2)
        lines[i] = "xyzzy\r";
    return lines;
}

// The example passage cut to its first nine words.
QList<QByteArray> NineWordPassage()
{
    QList<QByteArray> lines = ExampleLines("Breakfast.PTX");
    lines[0] = "9\r";
    lines.erase(lines.begin() + 10, lines.begin() + 46);
    return lines;
}

// The example dialogue with its Find it! answers changed to a word the lines have not.
QList<QByteArray> DialogueWithForeignAnswers()
{
    QList<QByteArray> lines = ExampleLines("Market.PVD");
    for (const QByteArray answer : {QByteArray("Buenos d\xED" "as\r"), QByteArray("tomates\r"), QByteArray("fresas\r"),
                                    QByteArray("\xBF" "Cu\xE1" "nto es?\r"), QByteArray("cambio\r"),
                                    QByteArray("Adi\xF3" "s\r")})
        for (QByteArray& line : lines)
            if (line == answer) line = "xyzzy\r";
    return lines;
}

// A Text Match exercise of five pairs.
QList<QByteArray> FivePairs()
{
    QList<QByteArray> lines = {"5\r", "Five\r"};
    for (const char* w : {"one", "two", "three", "four", "five", "uno", "dos", "tres", "cuatro", "cinco"})
        lines << QByteArray(w) + '\r';
    lines << "\r" << "1\r" << "\r" << "0\r" << "";
    return lines;
}

} // namespace

TEST_F(SingleGameRefusalTest, TheBoxTellsWhyAndTheProgramEnds)
{
    struct Case {
        const char* what;
        const char* file;
        QList<QByteArray> lines;
        QString reason;
    };
    const QString notPlayable = QStringLiteral("This game cannot be played with this exercise.");
    const std::vector<Case> cases = {
        {"Find it! over a passage without its answers", "_fin_breakfast._TX", PassageWithForeignAnswers(),
         QStringLiteral("Not Available. There are no valid questions and answers.")},
        {"Find it! over a dialogue without its answers", "_fin_market._VD", DialogueWithForeignAnswers(),
         QStringLiteral("Not Available. There are no valid questions and answers.")},
        {"1 in 3 over nine words (its tile is not offered)", "_in3_breakfast._TX", NineWordPassage(), notPlayable},
        {"the tower over five pairs (its tile is not offered)", "_tow_five._VL", FivePairs(), notPlayable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        messages->shown.clear();
        const QString path = tempPath(QString::fromLatin1(c.file));
        Write(path, c.lines);
        Start(path);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, c.reason);
        EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
        EXPECT_EQ(messages->last().captions.value(0), QStringLiteral("Okay"));
        EXPECT_TRUE(Host().programEnded());
        EXPECT_EQ(SingleGameRefusal(), QString()) << "told once";
    }
}

TEST_F(SingleGameRefusalTest, AGameThatStartsShowsNoBox)
{
    Start(qvtest::ExampleFile("_clo_Food._VL"));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_FALSE(Host().programEnded());
    EXPECT_EQ(SingleGameRefusal(), QString());
}

} // namespace singlegamerefusal
