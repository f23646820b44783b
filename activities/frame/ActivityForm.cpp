/*
 * Runs the shared frame of an activity window from load to close, steered by the window's
 * FrameConfig record and by the launch parameters in state(). The constructor and the bind calls
 * wire the buttons, so they must come before FrameHead, which sets the captions and hides count
 * buttons; the game's own load follows, then FrameTail. Restart throws the window away and loads
 * it again by name, so whatever must outlive it is written to state() first. Return, a refusal and
 * the close box play lists of steps from the record, chosen by whether SingleGameCode is set.
 */
#include "ActivityForm.h"
#include "FrameRegistry.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"

namespace qv::activity {

// Takes the three bytes from the low end up: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF,
// that is QColor(0, 128, 255).
QColor VbColor(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor ButtonTextColor() { return QColor(0, 0, 0); }

namespace {

// A launch parameter as a whole number; anything that is not a number matches no row.
std::optional<int> WholeValue(const Variant& v)
{
    // An empty parameter counts as 0, so it can match a row keyed 0, while text gives no value and
    // matches none.
    if (v.isEmpty()) return 0;
    if (!v.isNumber()) return std::nullopt;
    const double d = v.toDouble();
    // The cast drops the fraction, so a difference means the value was not whole: 1003.0 passes as
    // 1003, 1003.5 is refused.
    if (d != static_cast<int>(d)) return std::nullopt;
    return static_cast<int>(d);
}

bool IsSoundKind()
{
    const auto k = WholeValue(state().ExerciseKindCode);
    return k && (*k == 1003 || *k == 1004);
}

} // namespace

// A text id of 0 stands for no text. For the keyed rules the first row equal to the key wins; a
// key that is not a whole number skips the rows and falls through to the rule's otherwise id.
std::optional<int> HelpTextId(const HelpRule& help)
{
    std::optional<int> key;
    switch (help.key) {
    case HelpRule::Key::Fixed:
        return help.textId ? std::optional<int>(help.textId) : std::nullopt;
    case HelpRule::Key::Players:
        key = state().PelmanismPlayers;
        break;
    case HelpRule::Key::Kind:
        key = WholeValue(state().ExerciseKindCode);
        break;
    }
    if (key)
        for (auto& [value, id] : help.byValue)
            if (value == *key) return id;
    return help.otherwise ? std::optional<int>(help.otherwise) : std::nullopt;
}

QString ActivityCaption(const CaptionRule& caption)
{
    // A row for the exercise kind overrides the choice made here between the one-player and
    // two-player texts. The loop does not stop at a match, so if two rows share a kind the later
    // one wins, unlike in HelpTextId.
    int id = caption.twoPlayerTextId && state().PelmanismPlayers != 1 ? caption.twoPlayerTextId : caption.textId;
    if (const auto kind = WholeValue(state().ExerciseKindCode))
        for (auto& [value, kindId] : caption.byKind)
            if (value == *kind) id = kindId;
    const QString file = state().ExerciseFileName.isEmpty() ? AT(186) : state().ExerciseFileName;
    return AT(id) + QStringLiteral(" - ") + state().AppTitle + QStringLiteral(" - ") + file;
}

void ShowFrontPage(const QString& name)
{
    Host().showByName(name);
}

void UnloadIfLoaded(const QString& name)
{
    if (Form* f = Host().find(name))
        Host().unload(*f, vbFormCode);
}

ActivityForm::ActivityForm(const char* formName, QWidget* parent)
    : ActivityForm(FrameRow(QString::fromLatin1(formName)), parent)
{
}

// The record is copied into m_config, so the window does not depend on the caller's object staying
// alive. Only the two frame pictures are wired here; the window's own buttons get their handlers
// through the bind calls.
ActivityForm::ActivityForm(const FrameConfig& config, QWidget* parent) : ScalableForm(parent), m_config(config)
{
    usePixelScale = m_config.scaler == Scaler::Pixels;
    PositionTimer.setInterval(m_config.positionInterval);
    for (VbImage* pic : {&HelpPic, &ResizePic}) {
        pic->setStretch(true);
        pic->Move(0, 0, 375, 375);
    }
    HelpPic.trySetPicture(QStringLiteral(":/pictures/common/help.svg"));
    ResizePic.trySetPicture(QStringLiteral(":/pictures/common/resize.svg"));
    HelpPic.Click = [this] { HelpPic_Click(); };
    ResizePic.Click = [this] { ResizePic_Click(); };
}

void ActivityForm::bindFrame(VbCommandButton* restartButton, VbCommandButton* returnButton)
{
    m_restartButton = restartButton;
    m_returnButton = returnButton;
    if (m_restartButton) m_restartButton->Click = [this] { Restart_Click(); };
    if (m_returnButton) m_returnButton->Click = [this] { Return_Click(); };
}

void ActivityForm::bindCheck(VbCommandButton* checkButton) { m_checkButton = checkButton; }

void ActivityForm::bindAccents(VbCommandButton* accentsButton, VbControl* focusTarget)
{
    m_accentsButton = accentsButton;
    m_accentsFocus = focusTarget;
    if (m_accentsButton) m_accentsButton->Click = [this] { Accents_Click(); };
}

void ActivityForm::bindCountButtons(VbCommandButton* less, VbCommandButton* more, CountSteps rule, CountTarget target,
                                    VbLabel* countLabel)
{
    m_countButtons.push_back({less, more, rule, target, countLabel});
    // The click handlers capture a copy of the entry: a reference into m_countButtons would dangle
    // once a later push_back moves the vector's storage.
    const CountButtons pair = m_countButtons.back();
    less->Click = [this, pair] { countClick(pair, false); };
    more->Click = [this, pair] { countClick(pair, true); };
}

void ActivityForm::bindAnswerList(VbImage* hidePic, VbImage* showPic, std::function<int()> count,
                                  std::function<std::vector<VbControl*>(int, bool)> controls)
{
    answerList = {hidePic, showPic, std::move(count), std::move(controls)};
    hidePic->setStretch(true);
    showPic->setStretch(true);
    hidePic->trySetPicture(QStringLiteral(":/activities/frame/pictures/hidelist.svg"));
    showPic->trySetPicture(QStringLiteral(":/activities/frame/pictures/showlist.svg"));
    hidePic->Click = [this] { HideStuffImage_Click(); };
    showPic->Click = [this] { ShowStuffImage_Click(); };
    hidePic->setVisible(true);
    showPic->setVisible(false);
}

void ActivityForm::FrameHead()
{
    if (m_config.designScaleAtLoad) {
        // A scale without its offset would shift every place the window records.
        state().LayoutScale = 1;
        state().LayoutOffsetX = 0;
    }
    SetFormFonts(*this);
    HelpPic.setToolTipText(UI(80));
    ResizePic.setToolTipText(UI(444));
    setCaption(ActivityCaption(m_config.caption));
    if (m_restartButton) m_restartButton->setCaption(AT(102));
    if (m_returnButton) {
        m_returnButton->setCaption(AT(106));
        // With a single game the second caption replaces the one just set.
        if (!state().SingleGameCode.isEmpty()) m_returnButton->setCaption(AT(268));
    }
    if (m_checkButton) m_checkButton->setCaption(AT(101));
    if (m_accentsButton) m_accentsButton->setCaption(AT(201));
    const int itemCount = state().ItemCount.toInt();
    for (const CountButtons& pair : m_countButtons) {
        if (CountButtonsHidden(pair.rule, itemCount)) {
            pair.less->setVisible(false);
            pair.more->setVisible(false);
            if (pair.label) pair.label->setVisible(false);
        } else if (VbLabel* label = pair.label) {
            const int count = pair.target == CountTarget::GameItemCount ? state().GameItemCount : state().PicRevealCount;
            label->setCaption(QString::number(count) + QStringLiteral(" / ") + QString::number(itemCount));
            // Centres the label on the "-" button: with the button at 100 and 400 high and a label
            // 200 high, the top becomes 100 + (400 - 200) / 2 = 200.
            label->setTop(pair.less->Top() + (pair.less->Height() - label->Height()) / 2);
            label->setToolTipText(QString::number(itemCount) + AT(341));
        }
    }
}

// The count is a reference into state(), so the new value is stored before the restart and the
// fresh window reads it while loading. When the rule gives no next value nothing restarts, and the
// focus moves to countLimitFocus if it has a widget.
void ActivityForm::countClick(const CountButtons& pair, bool more)
{
    int& count = pair.target == CountTarget::GameItemCount ? state().GameItemCount : state().PicRevealCount;
    const int n = state().ItemCount.toInt();
    if (const auto next = more ? CountAfterMore(pair.rule, count, n) : CountAfterLess(pair.rule, count, n)) {
        count = *next;
        Restart_Click();
    } else if (countLimitFocus && countLimitFocus->widget()) {
        countLimitFocus->widget()->setFocus();
    }
}

void ActivityForm::Accents_Click()
{
    if (m_accentsFocus && m_accentsFocus->widget()) m_accentsFocus->widget()->setFocus();
    Host().showByName(QStringLiteral("frmAccents"));
}

// A record with refusesByReturn leaves by the same path as the Return button, including its
// beforeReturn hook; otherwise the refusal steps run without that hook.
void ActivityForm::Refuse()
{
    if (m_config.refusesByReturn) {
        Return_Click();
        return;
    }
    runSteps(m_config.refusal, !state().SingleGameCode.isEmpty());
}

void ActivityForm::FrameTail()
{
    FinishLoadFrame(false);
    if (m_config.showsItselfAtLoad)
        Host().show(*this);
}

// Without a framePlayer of its own the window stops the platform's shared player instead.
void ActivityForm::stopPlayer()
{
    if (framePlayer) framePlayer->Stop();
    else platform::mediaPlayer().stop();
}

void ActivityForm::HelpPic_Click()
{
    const HelpRule& help = m_config.help;
    if (help.player == HelpRule::Player::Stop || (help.player == HelpRule::Player::StopForSoundKinds && IsSoundKind()))
        stopPlayer();
    // Whether the timer was running has to be noted before it is stopped, because HelpRestarts
    // decides on it after the box has closed.
    bool timerRan = false;
    if (help.stopsGameTimer && gameTimer) {
        timerRan = gameTimer->Enabled();
        gameTimer->setEnabled(false);
    }
    BeforeHelpBox();
    // When the rule gives no text there is no box, yet the restart decision below is still taken.
    if (const auto id = HelpTextId(help)) {
        QString prompt = UI(*id);
        if (help.secondTextId) prompt += QStringLiteral("\r\r") + UI(help.secondTextId);
        const auto box = [&] { Notice(this, prompt, help.productTitle ? kProductTitleWord : UI(284)); };
        if (help.holdsAnimations) WithAnimationsHeld(box);
        else box();
    }
    if (HelpRestarts(timerRan)) {
        Notice(this, UI(help.restartNoticeId), UI(447));
        Restart_Click();
    } else {
        AfterHelpBox();
    }
}

bool ActivityForm::HelpRestarts(bool gameTimerRan) const
{
    const HelpRule& help = m_config.help;
    return help.restart == HelpRule::Restart::Always ||
           (help.restart == HelpRule::Restart::WhenGameTimerRan && gameTimerRan);
}

void ActivityForm::Restart_Click()
{
    const RestartRule rule = m_config.restart;
    // The window may already be unloaded when this is reached, for instance after a box; a second
    // unload and load must not follow.
    if (rule == RestartRule::None || isUnloaded())
        return;
    if (m_config.beforeRestart) m_config.beforeRestart(*this);
    if (rule == RestartRule::HideUnloadLoadShow)
        Host().hide(*this);
    // The name, the maker and the show flag are taken before the unload and captured by value, so
    // the deferred step does not touch this window, which may be gone by then.
    const QString name = formName();
    const std::function<Form*()> make = freshMaker();
    const bool show = rule != RestartRule::UnloadLoad;
    Host().unload(*this, vbFormCode);
    Host().deferred([name, make, show] {
        // A window of this name that is already loaded by the time the deferred step runs is used
        // again; otherwise a new one is made. Under UnloadLoad it is loaded but not shown from
        // here.
        Form* f = Host().find(name);
        Form& fresh = f ? *f : Host().loadNew(name, make);
        if (show) Host().show(fresh);
    });
}

void ActivityForm::Return_Click()
{
    if (m_config.beforeReturn) m_config.beforeReturn(*this);
    const bool single = !state().SingleGameCode.isEmpty();
    runSteps(single ? m_config.returning.singleGame : m_config.returning.normal, single);
}

void ActivityForm::runSteps(const std::vector<ReturnStep>& list, bool singleGame)
{
    // A copy: a step may unload this window.
    const std::vector<ReturnStep> steps = list;
    for (const ReturnStep& s : steps)
        runReturnStep(s, singleGame);
}

void ActivityForm::runReturnStep(const ReturnStep& step, bool singleGame)
{
    using Op = ReturnStep::Op;
    switch (step.op) {
    case Op::Hide:
        Host().hide(*this);
        break;
    case Op::UnloadSelf:
        Host().unload(*this, vbFormCode);
        break;
    case Op::UnloadForm:
        UnloadIfLoaded(step.form);
        break;
    case Op::UnloadFormUnlessGrid:
        if (!(state().ExerciseKindCode == 99)) UnloadIfLoaded(step.form);
        break;
    case Op::StopPlayer:
        stopPlayer();
        break;
    case Op::StopPlayerForSoundKinds:
        if (IsSoundKind()) stopPlayer();
        break;
    case Op::StopTimer:
        if (returnTimer) returnTimer->setEnabled(false);
        break;
    case Op::ShowFront:
    case Op::UnloadFront:
    case Op::Front: {
        const QString page = ResolveFrontPage(step.page);
        if (page.isEmpty()) break;
        // Front depends on the mode: it shows the page in a normal run and unloads it for a single
        // game. ShowFront and UnloadFront do the same thing in both.
        const bool show = step.op == Op::ShowFront || (step.op == Op::Front && !singleGame);
        if (show) ShowFrontPage(page);
        else UnloadIfLoaded(page);
        break;
    }
    }
}

void ActivityForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    if (m_config.closeSavesFrame) SaveFrame();
    // Only the close box runs Return from here. Restart and the UnloadSelf step unload with
    // vbFormCode, so they do not set off Return's steps again.
    if (unloadMode == vbFormControlMenu)
        Return_Click();
}

void ActivityForm::WithAnimationsHeld(const std::function<void()>& box)
{
    // Only the timers that were running are collected, so one the game had stopped stays stopped
    // afterwards. They belong to the window, hence the check that it is still loaded before they
    // are started.
    const std::vector<VbTimer*> held = animationTimers.stopRunning();
    box();
    if (!isUnloaded()) AnimationTimers::startAgain(held);
}

void ActivityForm::Relayout()
{
    const std::vector<VbTimer*> running = animationTimers.stopRunning();
    ScalableForm::Relayout();
    AnimationTimers::startAgain(running);
}

void ActivityForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Stops only the window's own player; unlike stopPlayer, it leaves the platform's shared one
    // alone.
    if (framePlayer) framePlayer->Stop();
}

void ActivityForm::HideStuffImage_Click() { ShowAnswerList(false); }

void ActivityForm::ShowStuffImage_Click() { ShowAnswerList(true); }

void ActivityForm::ShowAnswerList(bool shown)
{
    // A window that never called bindAnswerList has no pictures, and the shown flag then keeps its
    // value.
    if (!answerList.hidePic || !answerList.showPic) return;
    m_answerListShown = shown;
    (shown ? answerList.hidePic : answerList.showPic)->setVisible(true);
    (shown ? answerList.showPic : answerList.hidePic)->setVisible(false);
    const int n = answerList.count ? answerList.count() : 0;
    // The callback is told the opposite of shown, its second argument meaning hiding. Hiding
    // therefore asks for the controls with true, while showing asks with false and gets none for
    // items out of play, which stay hidden.
    for (int i = 0; i < n; ++i)
        for (VbControl* c : answerList.controls(i, !shown)) c->setVisible(shown);
}

} // namespace qv::activity
