#pragma once
// The frame every match activity window carries around its game: the common steps
// of loading, the caption, Help, the full-screen picture, Restart, Return and the
// close box, the position timer and the answer-list pictures. A window derives from
// ActivityForm, hands it its record (FrameTables.h) and binds its own buttons; it
// then tells only its game.
//
//   class frmX : public qv::activity::ActivityForm {
//       QV_ACTIVITY(frmX)
//   public:
//       frmX() : ActivityForm(qv::activity::FrameRow("frmX")) { ... bindFrame(&Command2, &Command3); }
//       void Form_Load() override { FrameHead(); ...the game's load...; FrameTail(); }
//       void RelayoutHook() override { ...refit what the game fits... }
//   };
#include "FrameConfig.h"
#include "core/services/layout/ScalableForm.h"
#include <QColor>
#include <functional>
#include <optional>
#include <vector>

namespace qv::activity {

// Visibility and enabling by the control's own flags (the widget's have the same names).
inline void SetVisible(VbControl& c, bool visible) { c.setVisible(visible); }
inline void SetEnabled(VbControl& c, bool enabled) { c.setEnabled(enabled); }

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

class ActivityForm : public ScalableForm {
public:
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
    // Saves the window frame at every unload; the learner's close box runs Return.
    // A window that overrides it calls this one.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

protected:
    // The window's Restart and Return buttons (either may be null).
    void bindFrame(VbCommandButton* restartButton, VbCommandButton* returnButton);
    // The frame's steps at the head of a load: fonts, tooltips, caption, button captions.
    void FrameHead();
    // The frame's closing steps: design size, layout tags, then the full screen (with a
    // relayout) or the saved window; the window shows itself when its record says so.
    void FrameTail();

    VbMediaPlayer* framePlayer = nullptr;   // stopped by Help and Return where the record says
    VbTimer* gameTimer = nullptr;           // stopped by the Help of the timed games
    VbTimer* returnTimer = nullptr;         // stopped by Return's StopTimer step
    AnswerList answerList;

private:
    void runReturnStep(const ReturnStep& step, bool singleGame);
    // Shows or hides the answer list and swaps the two pictures.
    void ShowAnswerList(bool shown);
    void stopPlayer();

    FrameConfig m_config;
    VbCommandButton* m_restartButton = nullptr;
    VbCommandButton* m_returnButton = nullptr;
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
