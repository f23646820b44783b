// Every tile of every match page against an exercise with no pair and with one: the
// tile either plays (its window runs, its timers tick, no run-time error, no box twice)
// or refuses through the activity frame and shows its reason in its place. The tiles
// come from the pages' own tile tables, so games registered later are checked too.
#include "FrontTestSupport.h"
#include "core/forms/Controls.h"
#include "core/services/loaders/Loaders.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <map>

namespace fewpairs_tiles {

using namespace qv;
using namespace qvtest;

namespace {

enum class Kind { Text, Picture, Sound, PicSound, Grid };

struct PageCase {
    const char* page;
    Kind kind;
};

const PageCase kPages[] = {
    {"frmTextFront", Kind::Text},
    {"frmPicFront", Kind::Picture},
    {"frmSoundFront", Kind::Sound},
    {"frmPSFront", Kind::PicSound},
    {"frmVGFront", Kind::Grid},
};

class FewPairsTiles : public QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        ResetFrontPageSession();
        SetProgramCommandLineForTests(QString());
        // Closing a page shows the program's front page; a stand-in will do here.
        m_saved = Host().factory(QStringLiteral("frmQVPlayStart"));
        Host().registerFactory(QStringLiteral("frmQVPlayStart"), [] { return new StubWindow(QStringLiteral("frmQVPlayStart")); });
        picture = tempPath(QStringLiteral("p.png"));
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(QColor(40, 140, 200));
        ASSERT_TRUE(img.save(picture));
        sound = QStringLiteral(QV_FIXTURES_DIR "/text/sm5_sounds/uno.wav");
    }
    void TearDown() override
    {
        Host().resetForTests();
        if (m_saved)
            Host().registerFactory(QStringLiteral("frmQVPlayStart"), m_saved);
        ResetFrontPageSession();
        QvTest::TearDown();
    }

    // The exercise as the kind's loader leaves it, with n pairs.
    void Exercise(Kind kind, int n, const QString& hangmanStyle)
    {
        ResetState();
        LoadEnglishUITexts();
        ProgramState& s = state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.AppTitle = QStringLiteral("Quarvelin Play");
        s.HangmanStyle = hangmanStyle;
        s.TempFolder = tempPath(QStringLiteral("temp"));
        QDir().mkpath(s.TempFolder);
        s.ExerciseFolder = m_dir.path() + u'/';
        s.ExerciseTitle = QStringLiteral("Few pairs");
        s.TextGamesEnabled = 1;
        s.ItemCount = n;
        s.LeftItems.redim(0, std::max(n, 0));
        s.RightItems.redim(0, std::max(n, 0));
        for (int i = 0; i < n; ++i) {
            s.LeftItems(i) = QStringLiteral("house");
            s.RightItems(i) = QStringLiteral("la casa");
            s.PicturePaths(i) = picture;
            s.PictureNames(i) = QStringLiteral("p.png");
            s.SoundPaths(i) = sound;
            s.SoundNames(i) = QStringLiteral("uno.wav");
            s.PSSoundPaths(i) = sound;
            s.PSPicturePaths(i) = picture;
        }
        const char* names[] = {"few.PVL", "few.PVP", "few.PVS", "few.PSS", "few.PGR"};
        s.ExerciseFileName = QString::fromLatin1(names[int(kind)]);
        if (kind == Kind::Grid) {
            s.GridRows = n;
            s.GridColumns = n;
            s.GridRowHeadings(0) = QStringLiteral("yo");
            s.GridColumnHeadings(0) = QStringLiteral("ser");
            s.GridCells(0, 0) = QStringLiteral("soy");
        }
    }

    // The windows other than the page that are shown now.
    std::vector<Form*> ShownActivities(const Form* page) const
    {
        std::vector<Form*> shown;
        for (Form* f : Host().forms())
            if (f != page && f->Visible() && !f->isUnloaded())
                shown.push_back(f);
        return shown;
    }

    // Lets the shown activities run: Start pressed where there is one, and every
    // enabled timer ticked, round after round, as the clock would over some seconds.
    void Run(const Form* page)
    {
        for (int round = 0; round < 12; ++round) {
            for (Form* f : ShownActivities(page)) {
                if (round == 1) {
                    for (VbControl* c : f->controls()) {
                        auto* button = dynamic_cast<VbCommandButton*>(c);
                        if (button && button->Visible() && button->Enabled() && button->Caption() == AT(122)) {
                            QTest::mouseClick(button, Qt::LeftButton);
                            break;
                        }
                    }
                }
                const std::vector<Form*> now = Host().forms();
                if (std::find(now.begin(), now.end(), f) == now.end())
                    continue;
                for (VbTimer* t : f->timers())
                    if (t->Enabled() && t->Interval() > 0)
                        t->fireNow();
            }
            pump(1);
        }
    }

    // Starts tile `index` on a fresh page and judges it.
    void CheckTile(const PageCase& c, int n, const QString& style, int index)
    {
        Exercise(c.kind, n, style);
        ASSERT_NO_THROW(Host().loadByName(QString::fromLatin1(c.page)));
        pump();
        auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QString::fromLatin1(c.page)));
        ASSERT_NE(page, nullptr);
        const match::TileRow& row = page->tiles()[size_t(index)];
        SCOPED_TRACE(row.code.toStdString() + " " + match::TileForm(row, style == QStringLiteral("hang")).toStdString());
        if (!page->tileVisible(index))
            return;   // not offered: nothing to fail
        messages->shown.clear();
        Guarded(page, [&] { page->Image1_Click(index); });
        pump();

        if (page->tileRefused(index)) {
            EXPECT_TRUE(page->Visible());
            EXPECT_TRUE(page->Label100(index).Visible());
            EXPECT_TRUE(page->Label100(index).Caption().startsWith(QStringLiteral("Not Available.")))
                << page->Label100(index).Caption().toStdString();
            if (n == 0)
                EXPECT_EQ(page->Label100(index).Caption(), QStringLiteral("Not Available. There are not enough matching items."));
            EXPECT_TRUE(ShownActivities(page).empty());
        } else {
            EXPECT_FALSE(ShownActivities(page).empty()) << "the tile neither plays nor refuses";
            EXPECT_NO_THROW(Run(page));
        }
        std::map<QString, int> seen;
        for (const MessageRequest& r : messages->shown) {
            EXPECT_FALSE(r.prompt.startsWith(QStringLiteral("Runtime Error"))) << r.prompt.toStdString();
            EXPECT_EQ(++seen[r.prompt], 1) << "shown again: " << r.prompt.toStdString();
        }
        EXPECT_NO_THROW(Host().resetForTests()) << "leaving the activity";
        pump();
    }

    QString picture, sound;

private:
    std::function<Form*()> m_saved;
};

TEST_F(FewPairsTiles, EveryTileOfEveryPagePlaysOrRefusesWithItsReason)
{
    for (const PageCase& c : kPages) {
        for (int n : {0, 1}) {
            for (const QString style : {QStringLiteral("flow"), QStringLiteral("hang")}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 pair(s), %3").arg(QLatin1String(c.page)).arg(n).arg(style).toStdString());
                Exercise(c.kind, n, style);
                if (c.kind == Kind::Grid && n == 0) {
                    // A grid of no rows is refused by its page as it opens: no tile at all.
                    EXPECT_THROW(Host().loadByName(QString::fromLatin1(c.page)), VbError);
                    Host().resetForTests();
                    continue;
                }
                ASSERT_NO_THROW(Host().loadByName(QString::fromLatin1(c.page)));
                auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QString::fromLatin1(c.page)));
                ASSERT_NE(page, nullptr);
                const match::TileTable tiles = page->tiles();
                Host().resetForTests();
                for (int i = 0; i < int(tiles.size()); ++i) {
                    // The second style only changes the hangman tile.
                    if (style == QStringLiteral("hang") && !tiles[size_t(i)].hangman)
                        continue;
                    CheckTile(c, n, style, i);
                }
            }
        }
    }
}

// The two exercises of no pairs the project keeps, opened by their loaders: the tile
// that raised a box every few seconds now shows why it cannot play.
TEST_F(FewPairsTiles, TheProjectsPairlessFixturesRefuseFlashcardsAndTrueOrFalse)
{
    struct Case {
        const char* file;
        std::function<int(const QString&)> open;
        const char* page;
        const char* code;
    };
    const Case cases[] = {
        {"tm_zero.PVL", OpenTextMatchFile, "frmTextFront", "_fla_"},
        {"tm_zero.PVL", OpenTextMatchFile, "frmTextFront", "_tof_"},
        {"ps_pair0.PSS", OpenPicSoundFile, "frmPSFront", "_tof_"},
        {"ps_pair0.PSS", OpenPicSoundFile, "frmPSFront", "_fla_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.code);
        Exercise(Kind::Text, 0, QStringLiteral("flow"));
        ASSERT_EQ(c.open(QStringLiteral(QV_FIXTURES_DIR "/text/") + QLatin1String(c.file)), 0);
        auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QLatin1String(c.page)));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(state().ItemCount.toInt(), 0);
        const int tile = page->tileIndex(QLatin1String(c.code));
        ASSERT_TRUE(page->tileVisible(tile));
        messages->shown.clear();
        QTest::mouseClick(&page->Image1(tile), Qt::LeftButton);
        pump();
        EXPECT_TRUE(page->Visible());
        EXPECT_TRUE(page->tileRefused(tile));
        EXPECT_EQ(page->Label100(tile).Caption(), QStringLiteral("Not Available. There are not enough matching items."));
        for (int tick = 0; tick < 5; ++tick)
            for (Form* f : Host().forms())
                for (VbTimer* t : f->timers())
                    if (t->Enabled() && t->Interval() > 0) t->fireNow();
        EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().prompt.toStdString();
        Host().resetForTests();
    }
}

} // namespace

} // namespace fewpairs_tiles
