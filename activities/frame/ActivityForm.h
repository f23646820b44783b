#pragma once
// The frame every activity window carries around its game: the common steps of
// loading, the caption, Help, the full-screen picture, Restart, Return and the close
// box, the refusal of data the game cannot use, the position timer, the "+" and "-"
// buttons, the Check and Accents buttons and the answer-list pictures. A window derives
// from ActivityForm (its record comes from its family's frame records, by its name),
// binds its own buttons, and then tells only its game.
//
//   class frmX : public qv::activity::ActivityForm {
//       QV_ACTIVITY(frmX)
//   public:
//       frmX() : ActivityForm(FormName) { ...build the design...; bindFrame(&Command2, &Command3); }
//       void Form_Load() override { FrameHead(); ...the game's load...; FrameTail(); }
//       void RelayoutHook() override { ...refit what the game fits... }
//   };
#include "AnimationTimers.h"
#include "FrameConfig.h"
#include "ItemCountRules.h"
#include "core/services/layout/ScalableForm.h"
#include <QColor>
#include <functional>
#include <optional>
#include <vector>

namespace qv::activity {

// A colour written as &HBBGGRR (red in the low byte).
QColor VbColor(unsigned bgr);
// The system's button-text colour.
QColor ButtonTextColor();

// The interface text id of the help box for the launch parameters in force, or none.
std::optional<int> HelpTextId(const HelpRule& help);
// The window caption: the activity's name, the program's title and the file's name.
QString ActivityCaption(const CaptionRule& caption);

// The two pictures that hide and show a board's answer list, and what makes one item.
struct AnswerList {
    VbImage* hidePic = nullptr;   // HideStuffImage
    VbImage* showPic = nullptr;   // ShowStuffImage
    std::function<int()> count;   // items 0..count-1
    // The controls of item i to hide (hiding) or to show again (!hiding); an item that
    // is no longer in play gives none when shown.
    std::function<std::vector<VbControl*>(int index, bool hiding)> controls;
};

// Which launch parameter a pair of "+" and "-" buttons changes.
enum class CountTarget { GameItemCount, PicRevealCount };

class ActivityForm : public ScalableForm {
public:
    // The window's record is looked up by its name among the families' frame records.
    explicit ActivityForm(const char* formName, QWidget* parent = nullptr);
    explicit ActivityForm(const FrameConfig& config, QWidget* parent = nullptr);

    // A fresh instance of the same window, for Restart.
    virtual std::function<Form*()> freshMaker() const = 0;

    VbImage HelpPic{this};
    VbImage ResizePic{this};

    const FrameConfig& frameConfig() const { return m_config; }

    // The frame's handlers.
    void HelpPic_Click();
    void Restart_Click();   // also run by "+", "-" and the Help of the timed games
    void Return_Click();    // also run by the close box
    void HideStuffImage_Click();
    void ShowStuffImage_Click();
    void Accents_Click();
    // Whether the answer list is shown (it is until HideStuffImage hides it).
    bool answerListShown() const { return m_answerListShown; }
    // Saves the window frame at every unload (unless the record says the window does
    // not); the learner's close box runs Return. A window that overrides it calls this one.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // The window's sound player ends with the window (Restart, Return, the close box).
    // A window that overrides it calls this one.
    void Form_Unload(int& cancel) override;

    // The game cannot use the data: called from the window's own Form_Load, it runs the
    // record's refusal (the match activities hide, show the page of the kind and
    // unload), so that the page's load of the window fails with 364 and the page shows
    // the reason on the tile. Nothing of the window may be touched afterwards.
    void Refuse();

    // Stops the window's own sound (its framePlayer): for a record's steps before
    // Return or Restart.
    void stopPlayer();

    // A box over the game with its animations held: the running animation timers stop
    // before `box` and start again after it, unless the window has gone meanwhile.
    void WithAnimationsHeld(const std::function<void()>& box);

    // The relayout with the window's animation timers stopped around it: they start
    // again where they were once the controls stand at their new places.
    void Relayout() override;

protected:
    // The window's Restart and Return buttons (either may be null).
    void bindFrame(VbCommandButton* restartButton, VbCommandButton* returnButton);
    // A Check button (its caption is set at load; the window handles its click).
    void bindCheck(VbCommandButton* checkButton);
    // An Accents button: its click gives the focus to `focusTarget` (when given) and
    // opens the accents palette.
    void bindAccents(VbCommandButton* accentsButton, VbControl* focusTarget = nullptr);
    // A "-" and "+" pair: hidden at load when the exercise is too small for them; a
    // click that changes the count writes it to the target and restarts. A count label
    // beside them, when given, hides with them or reads "count / N", centred on "-",
    // with N and " matching items" as its tooltip.
    void bindCountButtons(VbCommandButton* less, VbCommandButton* more, CountSteps rule,
                          CountTarget target = CountTarget::GameItemCount, VbLabel* countLabel = nullptr);
    // The answer-list pictures: the window's HideStuffImage and ShowStuffImage take the
    // frame's two pictures and handlers (HideStuffImage shows at the start), and `list`
    // says what makes one item and which items are shown again.
    void bindAnswerList(VbImage* hidePic, VbImage* showPic, std::function<int()> count,
                        std::function<std::vector<VbControl*>(int index, bool hiding)> controls);
    // The frame's steps at the head of a load: the design scale where the record asks
    // for it, fonts, tooltips, caption, button captions, the "+" and "-" buttons an
    // exercise is too small for.
    void FrameHead();
    // The frame's closing steps: design size, layout tags, then the full screen (with a
    // relayout) or the saved window; the window shows itself when its record says so.
    void FrameTail();
    // Around the help box, for games with more than one timer: the window's own steps
    // before the box, whether the restart notice follows it (by default the record's
    // rule), and the window's steps after it when the game goes on.
    virtual void BeforeHelpBox() {}
    virtual bool HelpRestarts(bool gameTimerRan) const;
    virtual void AfterHelpBox() {}

    VbMediaPlayer* framePlayer = nullptr;   // stopped by Help and Return where the record says
    VbTimer* gameTimer = nullptr;           // stopped by the Help of the timed games
    VbTimer* returnTimer = nullptr;         // stopped by Return's StopTimer step
    VbControl* countLimitFocus = nullptr;   // takes the focus when "+" or "-" changes nothing
    AnswerList answerList;
    AnimationTimers animationTimers;        // stopped and started again around a relayout

private:
    struct CountButtons {
        VbCommandButton* less;
        VbCommandButton* more;
        CountSteps rule;
        CountTarget target;
        VbLabel* label;
    };
    void runSteps(const std::vector<ReturnStep>& steps, bool singleGame);
    void runReturnStep(const ReturnStep& step, bool singleGame);
    // Shows or hides the answer list and swaps the two pictures.
    void ShowAnswerList(bool shown);
    void countClick(const CountButtons& pair, bool more);

    FrameConfig m_config;
    VbCommandButton* m_restartButton = nullptr;
    VbCommandButton* m_returnButton = nullptr;
    VbCommandButton* m_checkButton = nullptr;
    VbCommandButton* m_accentsButton = nullptr;
    VbControl* m_accentsFocus = nullptr;
    std::vector<CountButtons> m_countButtons;
    bool m_answerListShown = true;
};

// Shows a front page by name (loading it when needed).
void ShowFrontPage(const QString& name);
// Unloads a window by name when it is loaded.
void UnloadIfLoaded(const QString& name);

// Declares an activity window's name and its fresh instances; place in the class body.
#define QV_ACTIVITY(Name)                                                            \
    QV_FORM(Name)                                                                    \
public:                                                                              \
    std::function<::qv::Form*()> freshMaker() const override                         \
    {                                                                                \
        return [] { return new Name(); };                                            \
    }                                                                                \
                                                                                     \
private:

} // namespace qv::activity
