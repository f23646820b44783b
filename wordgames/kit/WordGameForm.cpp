/*
 * Ties the shared buttons and the focus timer to their handlers, and leaves the text box and typed
 * keys to bindWordGame, which must run before textBox() is used. The timer keeps handing the focus
 * back to that box, except while focusTimerTakes refuses or the help box has it stopped.
 */
#include "WordGameForm.h"

namespace qv::wordgames {

WordGameForm::WordGameForm(const char* formName) : ActivityForm(formName)
{
    // Without tracking, Qt sends moves only while a button is held, and a hovered button would not
    // get its normal picture back.
    setMouseTracking(true);
    m_restart.bind([this] { Restart_Click(); });
    m_return.bind([this] { Return_Click(); });
    Timer1.setInterval(500);
    Timer1.Timer = [this] { Timer1_Timer(); };
    animationTimers.add({&Timer1});
}

WordGameForm::~WordGameForm() = default;

void WordGameForm::bindWordGame(VbTextBox& box, std::function<bool(int)> typed)
{
    m_box = &box;
    box.setLocked(true);
    box.editor()->setProperty("verticalScrollBarPolicy", Qt::ScrollBarAlwaysOn);
    m_text = std::make_unique<MaskedTextBox>(box);
    m_keys = std::make_unique<TypedKeys>(*this, std::move(typed));
}

void WordGameForm::captionButtons(VbLabel& restartHolder, VbLabel& returnHolder)
{
    m_restart.setCaption(restartHolder.Caption());
    m_return.setCaption(returnHolder.Caption());
    restartHolder.setVisible(false);
    returnHolder.setVisible(false);
}

bool WordGameForm::focusTimerTakes() const
{
    // (The stop the learner's keys put the focus on keeps it.)
    return WindowState() != vbMinimized && Visible() && !m_restart.showsFocus() && !m_return.showsFocus() && !focusFromKeys();
}

void WordGameForm::Timer1_Timer()
{
    if (!focusTimerTakes() || !m_box) return;
    if (QWidget* w = m_box->editor()) w->setFocus(Qt::OtherFocusReason);
}

void WordGameForm::Form_MouseMove(int, int, double, double)
{
    m_restart.rest();
    m_return.rest();
}

void WordGameForm::BeforeHelpBox()
{
    // The earlier state is kept so that a timer already off stays off afterwards.
    m_focusTimerRan = Timer1.Enabled();
    Timer1.setEnabled(false);
}

void WordGameForm::AfterHelpBox() { Timer1.setEnabled(m_focusTimerRan); }

} // namespace qv::wordgames
