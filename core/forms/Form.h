#pragma once
#include "Controls.h"
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace qv {

class FormHost;

// Why a window is being unloaded.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
enum WindowStateCode { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// The fixed allowance of a window's frame around its inner area, in twips.
constexpr double kFrameWidthTwips = 120;
constexpr double kFrameHeightTwips = 405;
// The inner area's place in the frame: a side border, and the title bar with the top border.
constexpr double kFrameSideTwips = kFrameWidthTwips / 2;
constexpr double kFrameTopTwips = kFrameHeightTwips - kFrameSideTwips;

// Makes the program's icon, the one its windows and boxes show, when it has none yet.
void UseProgramIcon();

// A window of the program. Its controls are members with their designer names, its
// handlers methods with theirs. Outer geometry (Left, Top, Width, Height) is in twips
// and includes the fixed frame allowance; ScaleWidth/ScaleHeight are the inner area.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;
    // A window shown without a frame before any other (the splash) has no icon to show:
    // the program's icon is made with the first window that has one.
    struct NoIconYet {};
    explicit Form(NoIconYet);

    virtual QString formName() const = 0;

    // Handlers the host calls
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyUp(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_MouseDown(int, int, double, double) {}
    virtual void Form_MouseUp(int, int, double, double) {}
    virtual void Form_MouseMove(int, int, double, double) {}
    virtual void Form_Click() {}
    virtual void Form_Resize() {}

    // Geometry in twips
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    double ScaleWidth() const { return std::max(0.0, m_width - (m_coversScreen ? 0.0 : kFrameWidthTwips)); }
    double ScaleHeight() const { return std::max(0.0, m_height - (m_coversScreen ? 0.0 : kFrameHeightTwips)); }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top, double width, double height);
    // Sets the inner size (as the designer does); the outer size follows.
    void setScaleSize(double scaleWidth, double scaleHeight);

    // Full screen: the window has no frame (no title bar or borders), its inner area is
    // its whole size, and it stands at the screen's top-left corner (Left and Top stay
    // as they are given), so that it covers every pixel of the screen. The frame and the
    // place change together, in one step the window manager sees.
    void MoveWithFrame(bool coversScreen, double left, double top, double width, double height);
    bool coversScreen() const { return m_coversScreen; }
    // A window keeps the size the program gives it: the window manager is offered
    // neither a resize nor a maximise (one size, no maximise button in the hints), and
    // a size or a maximise it forces anyway is undone. The resize picture is the way to
    // the full screen. On for every window.
    bool keepsItsSize() const { return m_keepsItsSize; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    int WindowState() const { return m_windowState; }
    void setWindowState(int s);
    bool Visible() const { return !isHidden(); }
    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor& c);
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool k) { m_keyPreview = k; }
    void setPicture(const QString& path);   // background picture at its natural size
    void setMousePointerIcon(const QPixmap& cursor);

    // The window's own controls, in the order they were made.
    const std::vector<VbControl*>& controls() const { return m_controls; }
    // The control whose widget is w or holds it (the innermost: a box for its editor), or
    // nullptr.
    VbControl* controlHolding(const QWidget* w) const;
    std::vector<VbTimer*> timers() const;
    void registerControl(VbControl* c);
    void unregisterControl(VbControl* c);
    void registerTimer(VbTimer* t);
    void unregisterTimer(VbTimer* t);
    // Labels, images, shapes and lines lie beneath every other control of their
    // container. restackLightweight puts them there; requestRestack does it now, or once
    // at the end of the batch under way (StackBatch).
    void restackLightweight();
    void requestRestack();
    // Makes a restack a batch asked for happen before a control is raised or lowered.
    void restackNowIfAsked();

    // Host bookkeeping
    bool isLoaded() const { return m_loaded; }
    bool isLoading() const { return m_loading; }
    bool isUnloaded() const { return m_unloaded; }
    bool unloadedDuringLoad() const { return m_unloadedDuringLoad; }

    // Keys seen before the focused control when KeyPreview is on; true = swallowed. A key
    // the window takes as play ends a frame, as a mouse press does (keyPlayed).
    bool previewKey(QKeyEvent* e, bool down);
    // A window's own reading of the keyboard (a game that reads its keys by their own
    // codes): every key press and release that comes to the window is shown to it before
    // any of its controls sees the key, and true takes the key. It sees them as every
    // control does, after the program's own rules: a repeat of a held key comes marked as
    // one (and only to the window that had the key's press), a dead key and the keys of
    // its sequence come as the one letter they make, and a character typed has ended a
    // frame already. A key press it takes is play: it ends a frame, as a mouse press does
    // (not one the window's code gives as it takes the key). One a window.
    void setKeyReader(std::function<bool(QKeyEvent*)> reader) { m_keyReader = std::move(reader); }
    // What the program's rules do with a key as it comes to a widget of the window (to),
    // before anything else sees it: a character typed where no box holds the caret is
    // typed into the learner's box (learnersBox), a frame it stands on ending; then the
    // window's own key reader reads it. True when the key went no further here.
    bool keyArrived(QWidget* to, QKeyEvent* e);
    // A dead key or the compose key begins a letter (the program composes it from the keys
    // that follow, and it comes as a key of its own): a character like any other, it ends
    // a frame, and where a character typed now goes to the learner's box, that box takes
    // the caret first.
    void characterBegins();
    // How many key presses the window's own code has taken so far (its preview, a
    // control's key handlers or its key reader set the key aside): keys of play, which
    // type nothing.
    int keysTaken() const { return m_keysTaken; }
    void noteKeyTaken() { ++m_keysTaken; }
    // Clicks the visible, enabled button marked Default (the one Return presses);
    // false when the window has none.
    bool pressDefaultButton();
    // Clicks the visible, enabled button marked Cancel (the one Escape presses); false
    // when the window has none.
    bool pressCancelButton();
    // What a key does that no control took (the window's preview has seen it already):
    // Return presses the default button and Escape the Cancel button, once a press (their
    // repeats, the key held, press nothing). True when it did something.
    bool keyNoControlTook(QKeyEvent* e);

    // The keyboard's focus. Where no control of the window has it, it rests: in the
    // learner's box (learnersBox: the box the caret was last in, or as the window opens
    // the first text box of the design order, so that a window made for typing opens with
    // its caret there), or where the window has none the learner can type into, on the
    // window's focus holder (a button that does nothing, or moves on, as the window's own
    // design gives it) or on the window itself. It rests as the window loads, as it
    // becomes active with the focus resting or nowhere, when the button that held it
    // hides itself or turns grey, when a mouse press or a key of play ends a focus the
    // keys gave a button, and when the control that holds it goes out of the learner's
    // sight. A key pressed then presses no button.
    void setFocusHolder(VbControl* c) { m_focusHolder = c; }
    VbControl* focusHolder() const { return m_focusHolder; }
    // A control out of sight that the window's design keeps in the Tab round all the
    // same: a focus catcher, which hands the focus back among the controls it keeps Tab
    // in as it gets it.
    void setFocusCatcher(VbControl* c) { m_focusCatcher = c; }
    VbControl* focusCatcher() const { return m_focusCatcher; }
    void restFocus();
    // As the window opens: the focus rests, and a box that takes the caret holding a
    // text already (the copies box's "1") has it selected, so that what is typed
    // replaces it.
    void restFocusAsItOpens();
    // That box keeps its text selected whenever the window gives it the caret (at its
    // activation, the window manager taking the focus out and back in), until the learner
    // presses a key or the mouse in the window.
    void keepOpeningSelection();
    void forgetOpeningSelection() { m_openingSelection = nullptr; }
    // Whether the focus rests (on the window, its holder or nowhere in it).
    bool focusRests() const;
    // The first text box of the design order the learner can type into now (shown,
    // enabled and in sight), or nullptr.
    VbTextBox* firstTypingBox() const;
    // The box the learner is on: the text box the caret was last in (its caret where it
    // was), while the learner can still type into it (shown, enabled, not locked, in
    // sight); where that box has gone (solved, hidden, locked), the next box after it the
    // learner can type into, round to the first; where no box has had the caret yet, the
    // first of the design order (firstTypingBox). Null where the window has none. The
    // focus rests there, and a character typed where no box holds the caret goes there.
    VbTextBox* learnersBox() const;
    // The window's code hands the learner on from a box (the caret leaves a box that
    // lists what to use): the learner's box becomes the next box after it the learner can
    // type into, round to the first (the box itself where there is no other).
    void passCaretOn(VbTextBox& from);
    // The window's code filled a box for the learner (a word dropped into a gap). Into
    // the learner's box, or before any box has had the caret: the learner goes on in the
    // next empty box after it they can type into, round to the first, or where none is
    // left empty, in no box (a character typed where no box holds the caret then ends a
    // frame and goes to the holder or the window). Into another box: the learner's box
    // stays as it was, the letters going on where they were typing.
    void filledForLearner(VbTextBox& box);
    // Whether the learner sees a widget of the window where it stands: shown, inside
    // the window (and its containers) and not under the other controls drawn over it,
    // for at least half of it (in a view that scrolls, where the view can scroll it to:
    // setScrollingView). A control out of sight is no stop of the Tab round and
    // holds no focus: a focus the window's code gives it, or that it has as another
    // control comes over it, goes to rest. (The focus holder is the window's own place
    // of rest, wherever it lies.)
    bool inSight(const QWidget* w) const;
    // A view of the window whose content scrolls (a container the window moves its
    // content in, with a scroll bar of its own): the controls in it are in the learner's
    // sight wherever the content stands, so long as the view itself is in sight and the
    // control within the content (not under another control there), since the window can
    // scroll each into view. They so take Tab and hold the focus; as one takes the focus
    // (from Tab, from the window's code, as the window opens) the window brings it into
    // view with `bringIntoView`, which scrolls the content and leaves the focus where it is.
    void setScrollingView(VbControl& view, std::function<void(VbControl& control)> bringIntoView);
    // The control that holds the focus, where it lies in a view that scrolls, is brought
    // into view.
    void bringFocusIntoView();
    // A mouse press anywhere on the window: a focus the keys or the window's code gave a
    // button, an option or a check box (its frame) ends, and goes to rest, so that the
    // next Space or Return presses only what the learner tabs to afterwards.
    void mousePressed();
    // Play by the keys ends such a frame the same way: a key the window's preview takes
    // (sets its code to 0: a game's key, a letter judged), or a character typed that the
    // preview sees (a letter guessed, an answer typed). Tab and Shift+Tab, and Space and
    // Return, the framed control's own keys, keep it; so do keys the preview lets pass
    // to the control (an option's arrows), and a frame the window's code gives as it
    // takes the key stands.
    void keyPlayed();
    // The focus came to now: where that is a box the learner can type into, it is the
    // learner's box from now on; where the learner's Tab or Shift+Tab put it there, it
    // stands where the keys put it (focusFromKeys).
    void focusCameTo(QWidget* now);
    // Whether the focus stands where the learner's Tab or Shift+Tab put it: until a mouse
    // press in the window, or a move of the focus by other means (the window's code; not
    // its coming back as the window becomes active again).
    bool focusFromKeys() const { return m_keyStop && m_keyStop == focusWidget(); }
    // After a handler of the window has run, and as the focus moves: a focus on a control
    // the learner no longer sees (a panel came over it) goes to rest; one in a view that
    // scrolls is brought into view.
    void keepFocusInSight();
    // The window's focus went to nothing from a control that turned grey with it (a box's
    // editor, whose box turned grey): it goes on as from a control turned grey.
    void focusCleared(QWidget* from);
    // While it lives, the window is laid out anew (a new size, then its controls placed
    // for it, as the full-screen picture does): the focus is not looked at until the
    // controls stand again, so that a control seen out of place meanwhile keeps it.
    class LayingOut {
    public:
        explicit LayingOut(Form& f) : m_form(f) { ++m_form.m_layingOut; }
        ~LayingOut() { --m_form.m_layingOut; }
        LayingOut(const LayingOut&) = delete;
        LayingOut& operator=(const LayingOut&) = delete;

    private:
        Form& m_form;
    };
    // While the learner's Tab or Shift+Tab moves the focus on.
    bool movingFocusByKeys() const { return m_keyMoves > 0; }
    class KeyboardMove {
    public:
        explicit KeyboardMove(Form& f) : m_form(f) { ++m_form.m_keyMoves; }
        ~KeyboardMove() { --m_form.m_keyMoves; }
        KeyboardMove(const KeyboardMove&) = delete;
        KeyboardMove& operator=(const KeyboardMove&) = delete;

    private:
        Form& m_form;
    };

protected:
    void closeEvent(QCloseEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool event(QEvent*) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Clicks the first visible, enabled button with that mark; false when there is none.
    bool pressMarkedButton(bool (VbCommandButton::*marked)() const);
    // A frame given by the keys or the window's code ends: the focus rests.
    void endFrame();
    // A text box hidden or turned grey with the caret hands it on to the next box of the
    // order the learner can type into (round to the first); true when one took it.
    bool handCaretOn(QWidget* from);
    // The next box after from in the focus order the learner can type into (with
    // emptyOnly, the next such box that is empty), round to the first (from itself not
    // counted), or nullptr.
    VbTextBox* nextTypingBoxAfter(QWidget* from, bool emptyOnly = false) const;
    // Whether the learner can type into the box now: shown, enabled, not locked, in sight.
    bool canTypeInto(const VbTextBox* box) const;
    // Whether a character typed now goes to the learner's box, where no box that takes it
    // holds the caret (nor a list, nor an answer done, which takes none): from a button,
    // an option, the window, its holder, a locked passage, a scroll bar.
    bool charactersGoToLearnersBox() const;
    // A character is typed where it goes to the learner's box: a frame ends and the focus
    // rests, in the learner's box, or where there is none on the holder or the window.
    // Where the focus is now.
    QWidget* restForCharacter();
    // A character typed where no box holds the caret goes to the learner's box (ending a
    // frame it stood on); true when it was sent on there.
    bool typeIntoLearnersBox(QWidget* to, QKeyEvent* e);
    // The window's key reader reads the key; true when it took it.
    bool readKey(QKeyEvent* e);
    friend class FormHost;
    friend class StackBatch;
    void setUp();
    void applyGeometry();
    // Where the inner area stands on the screen, in pixels, and its offset from the
    // window's corner (the frame's side and top), in twips.
    QPoint clientOrigin() const;
    QPointF frameOffset() const;
    int m_stackBatches = 0;
    bool m_restackAsked = false;
    std::vector<VbControl*> m_controls;
    std::vector<VbTimer*> m_timers;
    double m_left = 0, m_top = 0, m_width = 4800, m_height = 3600;
    int m_windowState = vbNormal;
    QColor m_back;
    QPixmap m_picture;
    bool m_keyPreview = false;
    bool m_loaded = false, m_loading = false, m_unloaded = false, m_unloadedDuringLoad = false;
    bool m_applying = false;
    bool m_coversScreen = false;
    QPoint m_placedOrigin;     // where the inner area was last put
    QPoint m_previousOrigin;   // and where before that
    bool m_keepsItsSize = true;
    bool m_restorePending = false;
    bool m_pressed = false;
    VbControl* m_focusHolder = nullptr;
    VbControl* m_focusCatcher = nullptr;
    QPointer<VbTextBox> m_learnersBox;
    bool m_noLearnersBox = false;   // a drop filled the last empty box: the learner is in none
    QPointer<QWidget> m_keyStop;   // where the learner's Tab or Shift+Tab last put the focus
    std::function<bool(QKeyEvent*)> m_keyReader;
    bool m_sendingKeyOn = false;
    int m_keysTaken = 0;
    QPointer<VbTextBox> m_openingSelection;
    int m_keyMoves = 0;
    int m_layingOut = 0;
    struct ScrollingView {
        QPointer<QWidget> view;
        std::function<void(VbControl&)> bringIntoView;
    };
    std::vector<ScrollingView> m_scrollingViews;
    bool m_bringingIntoView = false;
    // The view that scrolls that w lies in, or null.
    const ScrollingView* scrollingViewOf(const QWidget* w) const;
};

// While it lives, the restacks a window asks for wait and are done once when the last
// batch ends: building a window of n labels costs n, not n times its buttons.
class StackBatch {
public:
    explicit StackBatch(Form& form) : m_form(form) { ++m_form.m_stackBatches; }
    ~StackBatch()
    {
        if (--m_form.m_stackBatches == 0 && m_form.m_restackAsked)
            m_form.restackLightweight();
    }
    StackBatch(const StackBatch&) = delete;
    StackBatch& operator=(const StackBatch&) = delete;

private:
    Form& m_form;
};

// Declares the window's name; place in the class body.
#define QV_FORM(Name)                                                                \
public:                                                                              \
    static constexpr const char* FormName = #Name;                                   \
    QString formName() const override { return QStringLiteral(#Name); }              \
                                                                                     \
private:

} // namespace qv
