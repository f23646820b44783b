// 3 in a row from the example exercises, the learner's way: the tile on each of the five
// match pages, the board the page's pairs give with "+" and "-", Return to the page, and
// a single-game file that opens the game straight away.
#include "ExampleTestSupport.h"
#include "activities/threeinrow/frmPS3inRow.h"
#include "activities/threeinrow/frmPic3inRow.h"
#include "activities/threeinrow/frmSound3inRow.h"
#include "activities/threeinrow/frmText3inRow.h"
#include <QFile>

namespace threeinrowexamples {

using namespace exampletest;
using qv::Host;
using qv::state;

namespace {

class ThreeInRowExamples : public ExampleActivityTest {};

// The board window's size and its "-" and "+" buttons, whatever its kind.
struct BoardView {
    // The expected board size is compared with this copy, taken when the view was made. It does
    // not follow the board if the size changes afterwards.
    int size;
    qv::VbCommandButton* less;
    qv::VbCommandButton* more;
    qv::VbCommandButton* back;
};
// Reads a board through its concrete type, which the caller must match to the form's name because
// the static_cast checks nothing. The button pointers point into the form itself, so a view is
// good only while that form exists. A fresh one is taken after each look-up.
template <typename F>
BoardView ViewOf(qv::Form* f)
{
    auto* b = static_cast<F*>(f);
    return {b->BoardSize, &b->cmdless, &b->cmdmore, &b->Command3};
}

TEST_F(ThreeInRowExamples, EveryMatchPageStartsItsBoardAndGetsItBack)
{
    const struct {
        Example example;
        const char* form;
        BoardView (*view)(qv::Form*);
        // A blank stands for no click, so {' ', 12} checks the board as it opened. Food's later
        // '+' to 12 checks that a click at the largest size leaves it alone.
        std::vector<std::pair<char, int>> steps;   // the board first, then after each click
    } cases[] = {
        {Example::Food, "frmText3inRow", ViewOf<qv::frmText3inRow>, {{' ', 12}, {'+', 12}, {'-', 9}, {'+', 12}}},
        {Example::Verbs, "frmText3inRow", ViewOf<qv::frmText3inRow>, {{' ', 16}, {'-', 12}, {'-', 9}, {'+', 12}, {'+', 16}}},
        {Example::Nature, "frmPic3inRow", ViewOf<qv::frmPic3inRow>, {{' ', 12}, {'-', 9}}},
        {Example::Numbers, "frmSound3inRow", ViewOf<qv::frmSound3inRow>, {{' ', 12}, {'-', 9}}},
        {Example::Colours, "frmPS3inRow", ViewOf<qv::frmPS3inRow>, {{' ', 9}}},
    };
    for (const auto& c : cases) {
        const ExampleFile file = FileOf(c.example);
        SCOPED_TRACE(file.file);
        qv::MatchFrontPage* page = openExample(c.example);
        ASSERT_NE(page, nullptr);
        // The tile is found by the "_3ir_" tag, and the same click has to hide the page and show
        // the board.
        clickTile(*page, "_3ir_");
        qv::Form* board = Host().find(QString::fromLatin1(c.form));
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->Visible());
        EXPECT_FALSE(page->Visible());
        EXPECT_TRUE(board->Caption().startsWith(QStringLiteral("3 in a row - Quarvelin Play - ")));
        for (auto [button, size] : c.steps) {
            BoardView v = c.view(board);
            if (button != ' ') {
                Click(button == '+' ? *v.more : *v.less);
                pump();
                // A size click may put another window in the old one's place, so the board is
                // looked up again by name after the events have run. The earlier pointer and view
                // are dropped with it.
                board = Host().find(QString::fromLatin1(c.form));
                ASSERT_NE(board, nullptr);
                v = c.view(board);
            }
            EXPECT_EQ(v.size, size) << button;
            // Both the exercise's pair count and the board size matter here: the buttons depend on
            // the pairs, so a 9-cell board still shows them when the exercise has 12 or more.
            EXPECT_EQ(v.less->Visible(), state().ItemCount.toInt() >= 12);
        }
        Click(*c.view(board).back);
        pump();
        EXPECT_EQ(Host().find(QString::fromLatin1(c.form)), nullptr);
        EXPECT_TRUE(page->Visible()) << "Return shows the page again";
        // The page goes before the next case opens its own, so two cases that share a form name
        // cannot find each other's windows.
        Host().unload(*page);
        pump();
    }
}

TEST_F(ThreeInRowExamples, ASingleGameFileOpensTheGameAndCloseClosesBoth)
{
    // The copy has Food's contents under a name with the "_3ir_" tag, the same tag the tile
    // carries.
    const QString single = tempPath(QStringLiteral("_3ir_Food._VL"));
    ASSERT_TRUE(QFile::copy(ExamplePath("Food.PVL"), single));
    ASSERT_EQ(qv::OpenTextMatchFile(single), 0);
    pump();
    auto* board = Host().find<qv::frmText3inRow>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->Visible());
    EXPECT_EQ(board->BoardSize, 12);
    EXPECT_EQ(board->Command3.Caption(), QStringLiteral("Close"));
    Click(board->Command3);
    pump();
    EXPECT_EQ(Host().find<qv::frmText3inRow>(), nullptr);
    // With no front page to return to, closing the board must not leave or bring up one.
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
}

} // namespace

} // namespace threeinrowexamples
