#include "frmHangman.h"

namespace qv {

using namespace activity;
using namespace hangman;

namespace {

using F = frmHangman;
using Row = ControlRow<F>;

#define HANGMAN_PICTURE(name) ":/games/hangman/pictures/" name ".svg"

constexpr int kLostStage = 7;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control          left   top   width  height  look
        {{&F::Picture1},    1080,  720,  3165,  4980,   {.stretch = true, .picture = HANGMAN_PICTURE("flower0")}},
    };
    return kDesign;
}

// The icons are the stage pictures drawn small: the whole flower for a solved word,
// the dead one for a lost word, the flower of six misses for a word still to play.
const HangmanLooks kLooks{.back = 0x552E26,
                          .wordLeft = 4440,
                          .wordTop = 4080,
                          .wordWidth = 7320,
                          .nextLeft = 7380,
                          .nextTop = 5400,
                          .iconPitch = 405,
                          .iconWidth = 375,
                          .iconHeight = 555,
                          .lostTop = 120,
                          .lostHeight = 555,
                          .solvedIcon = HANGMAN_PICTURE("flower0"),
                          .lostIcon = HANGMAN_PICTURE("flower7"),
                          .toPlayIcon = HANGMAN_PICTURE("flower6")};

} // namespace

QString frmHangman::StagePicture(int stage)
{
    return QStringLiteral(":/games/hangman/pictures/flower%1.svg").arg(std::clamp(stage, 0, kLostStage));
}

frmHangman::frmHangman() : HangmanForm(FormName, FlowerLadder(), kLooks)
{
    Timer1.setInterval(50);
    BuildDesign(*this, DesignTable());
}

void frmHangman::PaintStage(int stage)
{
    m_stage = std::clamp(stage, 0, kLostStage);
    Picture1.setPicture(StagePicture(m_stage));
}

void frmHangman::ShowMiss() { PaintStage(m_game.missLevel()); }

void frmHangman::StartSolved()
{
    m_solveStep = 20;
    Timer1.setEnabled(true);
}

void frmHangman::StartLost()
{
    m_lostStep = 0;
    Timer3.setEnabled(true);
}

void frmHangman::ResetPicture() { PaintStage(0); }

// A relayout paints the stage on show, also while a solved word grows back.
void frmHangman::RelayoutPicture() { PaintStage(m_stage); }

// The whole flower, a pause of 13 ticks, then the stages 6 down to 0 as it grows back.
void frmHangman::Timer1_Timer()
{
    if (TickWaits(*this)) return;
    if (m_solveStep == 20) PaintStage(0);
    else if (m_solveStep <= 6) PaintStage(m_solveStep);
    if (m_solveStep > 0) {
        --m_solveStep;
        return;
    }
    Timer1.setEnabled(false);
    Timer2.setEnabled(true);
}

void frmHangman::Timer2_Timer()
{
    if (TickWaits(*this)) return;
    Timer2.setEnabled(false);
    FinishWord(true);
}

// The answer in red for 20 ticks, then the dead flower.
void frmHangman::Timer3_Timer()
{
    if (TickWaits(*this)) return;
    if (m_lostStep == 0) {
        CurrentLine().setForeColor(VbColor(0x0000FF));
        FitWord(m_game.current(), m_game.currentWord());
        CurrentLine().setVisible(true);
    }
    if (m_lostStep < 20) {
        ++m_lostStep;
        return;
    }
    PaintStage(kLostStage);
    CurrentLine().setForeColor(VbColor(0x000000));
    Timer3.setEnabled(false);
    FinishWord(false);
}

QV_REGISTER_FORM(frmHangman)

} // namespace qv
