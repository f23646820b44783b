/*
 * Shares the load, deal check and turn display of the 3 in a row windows. The board size follows
 * the item count in the program state, and an exercise with fewer pairs is refused. showTurn uses
 * the panel and the colours loadHead saved, so both must be set before it.
 */
#include "ThreeInRowForm.h"
#include "ThreeInRowKit.h"
#include "core/state/ProgramState.h"

namespace qv::activity {

using namespace threeinrow;

ThreeInRowForm::ThreeInRowForm(const char* formName) : ActivityForm(formName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kFormBack));
    bindFrame(&Command2, &Command3);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::BoardSizes);
}

void ThreeInRowForm::loadHead()
{
    FrameHead();
    // Read before showTurn first runs: it repaints the idle indicator, and a later read would lose
    // that player's colour.
    PlayerColor = {Label3(0).ForeColor(), Label3(1).ForeColor()};
}

std::optional<ExercisePairs> ThreeInRowForm::boardPairs(MatchKind kind)
{
    BoardSize = ThreeInRowBoardSize(state().GameItemCount);
    ExercisePairs pairs = ExercisePairs::Of(kind);
    if (!ThreeInRowGame::CanDeal(pairs, BoardSize)) {
        Refuse();
        return std::nullopt;
    }
    return pairs;
}

void ThreeInRowForm::showTurn()
{
    ShowTurn(Label3(0), Label3(1), m_game.currentPlayer(), PlayerColor, panel->BackColor(), BackColor());
}

void ThreeInRowForm::stretchPanel()
{
    panel->Move(0, panel->Top(), Width(), panel->Height());
    panel->ZOrder(1);
}

ThreeInRowListForm::ThreeInRowListForm(const char* formName) : ThreeInRowForm(formName)
{
    bindAnswerList(&HideStuffImage, &ShowStuffImage, [this] { return BoardSize; },
                   ListEntryControls(m_game, Label2, Shape1, Label7));
}

} // namespace qv::activity
