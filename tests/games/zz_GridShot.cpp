// TEMPORARY: screenshot of a game in progress (removed after use).
#include "games/grid/frmVerbGridOut.h"
#include "support/QvTest.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/texts/TextTables.h"
#include <QTest>
using namespace qv;
namespace {
class GridShot : public qvtest::QvTest {};
}
// The DISABLED_ prefix makes Google Test skip this unless disabled tests are asked for; it plays
// fixed moves and checks only that the exercise opens.
TEST_F(GridShot, DISABLED_Show)
{
    ProgramState& st = state();
    st.LangBase = 10000;
    st.ActivityLangBase = 0;
    TextTableSink sink;
    sink.store = [](int id, const QString& text) { state().UIText(id) = text; };
    sink.report = [](const VbError&) {};
    for (int id : TextTablesForLangBase(10000)) ParseTextTable(TextTableResource(id), id, sink);
    st.AppTitle = QStringLiteral("Quarvelin Play");
    st.ExerciseFileName = QStringLiteral("Verbs.PGR");
    st.SavedLeft = 600; st.SavedTop = 600;
    // Unset or not a number gives 0.
    st.FullScreen = qEnvironmentVariableIntValue("QV_FULL");
    SetFrontPageOpener([](const QString&) {});
    ASSERT_EQ(OpenGridMatchFile(QStringLiteral(QV_SOURCE_DIR "/examples/Verbs.PGR")), 0);
    for (int r = 0; r < st.GridRows; ++r) for (int c = 0; c < st.GridColumns; ++c) if (st.GridCells(r, c).isEmpty()) st.GridCells(r, c) = "-";
    st.GridGameMode = qEnvironmentVariable("QV_MODE", "3inrow");
    auto& f = Host().load<frmVerbGridOut>();
    // With QV_PANEL nonzero the wait comes before Command3 is clicked, so the form stays as
    // loaded.
    if (st.GridGameMode == "5counters" && qEnvironmentVariableIntValue("QV_PANEL")) { QTest::qWait(8000); return; }
    if (st.GridGameMode == "5counters") QTest::mouseClick(&f.Command3, Qt::LeftButton);
    // Column comes first here but row first in answer(): take(0, 4) types answer(4, 0).
    auto take = [&](int c, int r) {
        QTest::mouseClick(&f.cellLabel(c, r), Qt::LeftButton);
        f.Text1.setText(f.game().answer(r, c));
        QTest::keyClick(f.Text1.editor(), Qt::Key_Return);
        // Ticks a running timer by hand, so the next take need not wait out its interval.
        if (f.Timer1.Enabled()) f.Timer1_Timer();
    };
    // The first, third and fifth takes fill column 0 here, row 0 in the other branch.
    if (st.GridGameMode == "0X") {
        take(0, 0); take(1, 1); take(0, 1); take(2, 2);
        take(0, 2);
    } else {
        take(0, 0); take(1, 1); take(1, 0); take(2, 2); take(2, 0); take(0, 4);
        QTest::mouseClick(&f.cellLabel(1, 4), Qt::LeftButton);
        // No Return follows, so the entry stays half typed during the wait.
        QTest::keyClicks(f.Text1.editor(), "com");
    }
    // qWait keeps processing events, so the window still paints.
    QTest::qWait(8000);
}
