/*
 * Builds and takes down the surroundings in which the match front pages are tested. SetUp puts
 * stub windows into the form host's factories under the names of the real ones, and Replace and
 * Remove keep each displaced factory in m_saved until TearDown restores it. The exercise helpers
 * write straight into the shared program state and touch no window, so they have to run before
 * Open, which loads a page that reads that state. Stub activities record their launches and take
 * their orders through the one script that Stubs() returns.
 */
#include "FrontTestSupport.h"
#include <QDir>
#include <QFile>
#include <QImage>

using namespace qv;

namespace qvtest {

StubScript& Stubs()
{
    static StubScript s;
    return s;
}

QStringList VisibleCodes(const MatchFrontPage& page)
{
    QStringList codes;
    for (int i = 0; i < page.tileCount(); ++i)
        if (page.tileVisible(i))
            codes << page.tiles()[static_cast<size_t>(i)].code;
    return codes;
}

void FrontTest::SetUp()
{
    QvTest::SetUp();
    ResetFrontPageSession();
    SetProgramCommandLineForTests(QString());
    LoadEnglishUITexts();
    ProgramState& s = state();
    s.ProductName = QStringLiteral("Quarvelin");
    s.AppTitle = QStringLiteral("Quarvelin Play");
    s.HangmanStyle = QStringLiteral("flow");
    s.SavedLeft = 1680;
    s.SavedTop = 1403;
    s.ExerciseFolderSetting = QStringLiteral("/home/learner/Quarvelin/");
    Stubs() = StubScript{};

    // Every activity the three pages start, each as its row says it shows itself.
    std::map<QString, bool> activities;
    // TileForm depends on the hangman style, so both styles are walked and both windows get a
    // stub. Where several rows name one window, emplace keeps the first row's answer.
    for (const auto& table : {match::TextMatchTiles(), match::PictureMatchTiles(), match::GridMatchTiles()})
        for (const auto& row : table)
            for (bool hang : {false, true})
                activities.emplace(match::TileForm(row, hang), row.shows == match::Shows::Self);
    // The init captures copy name and self, because the factory outlives the local map.
    for (const auto& [name, self] : activities)
        Replace(name, [name = name, self = self] { return new StubActivity(name, self); });
    for (const char* name : {"frmTextWS", "frmPicWS", "frmQVPlayStart"})
        Replace(QString::fromLatin1(name), [n = QString::fromLatin1(name)] { return new StubWindow(n); });
}

void FrontTest::TearDown()
{
    Host().resetForTests();
    // An empty saved factory means the name had none before the test, so it is unregistered again.
    for (auto& [name, make] : m_saved) {
        if (make)
            Host().registerFactory(name, make);
        else
            Host().unregisterFactory(name);
    }
    m_saved.clear();
    ResetFrontPageSession();
    QvTest::TearDown();
}

void FrontTest::Replace(const QString& name, std::function<Form*()> make)
{
    // Only the first displaced factory is kept. SetUp already replaces frmQVPlayStart, so a test
    // replacing it again would otherwise save the stub as the original.
    if (!m_saved.count(name))
        m_saved[name] = Host().factory(name);
    Host().registerFactory(name, std::move(make));
}

void FrontTest::Remove(const QString& name)
{
    if (!m_saved.count(name))
        m_saved[name] = Host().factory(name);
    Host().unregisterFactory(name);
}

void FrontTest::TextExercise(int n, const QString& fileName)
{
    ProgramState& s = state();
    s.ItemCount = n;
    // The upper bound is n, not n - 1: 12 pairs fill 0 to 11 and leave slot 12 empty. With n at 0
    // the arrays still have one slot.
    s.LeftItems.redim(0, std::max(n, 0));
    s.RightItems.redim(0, std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        s.LeftItems(i) = QStringLiteral("left %1").arg(i);
        s.RightItems(i) = QStringLiteral("right %1").arg(i);
    }
    s.ExerciseFileName = fileName;
    s.ExerciseIsPackage = fileName.endsWith(u'3');   // as the loader finds it
    s.ExerciseFolder = QStringLiteral("/home/learner/lessons/");
    s.ExerciseTitle = QStringLiteral("A lesson");
    s.TextGamesEnabled = 1;
    s.ActivityList = QString();
    s.SingleGameCode = QString();
    s.AttachedSoundName = QString();
    s.AttachedSoundPath = QString();
}

void FrontTest::PictureExercise(int n, const QString& fileName)
{
    TextExercise(n, fileName);
    ProgramState& s = state();
    QDir().mkpath(tempPath(QStringLiteral("pics")));
    for (int i = 0; i < n; ++i) {
        const QString path = tempPath(QStringLiteral("pics/p%1.png").arg(i));
        QImage img(16, 16, QImage::Format_RGB32);
        // Hues step by 30 degrees, so pictures 0 to 11 differ and picture 12 repeats the first.
        img.fill(QColor::fromHsv((i * 30) % 360, 200, 220));
        img.save(path);
        s.PicturePaths(i) = path;
        s.PictureNames(i) = QStringLiteral("p%1.png").arg(i);
    }
}

void FrontTest::GridExercise(int rows, int columns, const QString& fileName)
{
    ProgramState& s = state();
    s.GridRows = rows;
    s.GridColumns = columns;
    // The same 12 by 5 block is filled whatever size is asked for, so cells outside a smaller grid
    // hold text too. The pairs are left for the page to build.
    for (int r = 0; r < 12; ++r) {
        s.GridRowHeadings(r) = QStringLiteral("R%1").arg(r);
        for (int c = 0; c < 5; ++c)
            s.GridCells(r, c) = QStringLiteral("r%1c%2").arg(r).arg(c);
    }
    for (int c = 0; c < 5; ++c)
        s.GridColumnHeadings(c) = QStringLiteral("C%1").arg(c);
    s.ExerciseFileName = fileName;
    s.ExerciseIsPackage = fileName.endsWith(u'3');   // as the loader finds it
    s.ExerciseFolder = QStringLiteral("/home/learner/lessons/");
    s.ExerciseTitle = QStringLiteral("Verbs");
    s.ActivityList = QString();
    s.SingleGameCode = QString();
}

int FrontTest::Open(const QString& formName)
{
    try {
        Host().loadByName(formName);
    } catch (const VbError& e) {
        return e.number();
    } catch (const EndProgramUnwind&) {
        // The program's end unwinds as its own exception; -1 keeps it apart from success and from
        // the error numbers the tests expect.
        return -1;
    }
    return 0;
}

} // namespace qvtest
