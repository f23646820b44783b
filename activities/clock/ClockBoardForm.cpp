/*
 * Gives the clock boards their common start, countdown and end, and leaves layout and clicks to
 * the derived window. A load must call StartBoard before StartClock, since the allowed time is
 * worked out from PairCount. Ticks and matches go to m_clock, which updates the captions and shows
 * the boxes.
 */
#include "ClockBoardForm.h"
#include "activities/frame/BoxText.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv::activity {

ClockBoardForm::ClockBoardForm(const char* formName, PairOrder order, ClockAllowance allowance, int finishTitleId)
    : ActivityForm(formName), m_selection(order), m_allowance(allowance), m_finishTitle(finishTitleId)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0x80C0FF));
    Timer1.Timer = [this] { Timer1_Timer(); };
    bindFrame(&Command2, &Command3);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne);
    gameTimer = &Timer1;
}

void ClockBoardForm::StartBoard(const ExercisePairs& pairs)
{
    PairCount = std::clamp(state().GameItemCount, 1, 16);
    PairCount = std::min(PairCount, pairs.count());
    Label4.setCaption(AT(107));
}

void ClockBoardForm::StartClock()
{
    m_selection.clear();
    m_clock.start(PairCount, m_allowance);
}

void ClockBoardForm::CentreScoreCaption()
{
    Label4.setWordWrap(true);
    Label4.setAutoSize(true);
    // A word wider than the caption's design width (Polish "Poprawne pary") widens it
    // to the left.
    WidenToLongestWord(Label4);
    Label4.setTop(Label5.Top() + (Label5.Height() - Label4.Height()) / 2);
}

void ClockBoardForm::PairLeft()
{
    m_clock.pairMatched(m_finishTitle ? AT(m_finishTitle) : QString());
}

void ClockBoardForm::Timer1_Timer()
{
    // The callback runs after the time-up box, and not at all if the form was unloaded meanwhile,
    // so TimeUp can rely on its controls.
    m_clock.tick([this] {
        m_board.lock();
        TimeUp();
    });
}

} // namespace qv::activity
