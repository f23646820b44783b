#pragma once
// Labels and text boxes.
#include "Control.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

namespace qv {

// Label
// A caption as a control shows it: a lone "&" (an access key's mark) left out, "&&" as
// one "&", every line break as a line feed.
QString ShownCaption(const QString& caption);

class VbLabel : public QLabel, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbLabel(Form* form, QWidget* container = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // 0 left, 1 right, 2 centre
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    // Text stands at the top of the label; a label that is a bar with its text can set it
    // in the middle of its height instead.
    bool Middle() const { return m_middle; }
    void setMiddle(bool m);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool w);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool a);
    // Sized to its text (AutoSize on); a text that would then end past `right` (twips of
    // its container) stands further left, ending there: a longer text of another language
    // grows to the left of its place.
    void AutoSizeEndingBy(double right);
    // 0 transparent, 1 opaque
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s);
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    void setFontSize(double points) override;
    void copyFrom(const VbControl& other) override;

    // Text fitting as the label draws its text (its own line breaks, line spacing and
    // margins), in twips and points.
    // The height its word-wrapped caption takes at its present width and font.
    double WrappedTextHeight() const;
    // Word-wrapped: lowers the font a point at a time, not below floorPoints, while the
    // caption is taller than maxHeight or one of its words is wider than the label.
    void ShrinkToFit(double maxHeight, double floorPoints);
    // One line: lowers the font a point at a time, not below floorPoints, while the
    // caption is wider than maxWidth; what is still too wide shows with its middle
    // left out ("…"), so both ends stay legible. Caption() keeps the whole text.
    void FitOneLine(double maxWidth, double floorPoints);
    // True while the label shows its caption shortened by FitOneLine.
    bool Elided() const { return m_elided; }
    // The rows of the label (pixels from its top) its letters' ink stands in, first to
    // one past the last ({0, 0}: no ink); they may lie outside the label where its box
    // cuts them.
    std::pair<int, int> InkRows() const;
    // How far from its place the label draws its text (pixels): where the ink of its
    // letters would run past the label's edge (the accent over a capital in a label as
    // high as its line, the hook of a j before its first letter at the label's left), the
    // text stands as much further in as the label has room on the other side, so that the
    // learner sees every letter whole.
    QPoint TextShift() const;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void refresh();
    void applyPalette();
    void autoSizeNow();
    static QString Shown(const QString& caption);
    QPoint ComputeTextShift() const;
    // Its height is the one its text gave it: that many whole pixels show wherever its
    // top falls.
    bool keepsWholeHeight() const override { return m_height == m_textHeight; }
    bool m_elided = false;
    double m_textHeight = -1;
    // The last shift found, and what for.
    mutable QString m_shiftKey;
    mutable QPoint m_shift;
    QString m_caption;
    int m_alignment = 0;
    bool m_middle = false;
    bool m_wordWrap = false, m_autoSize = false;
    int m_backStyle = 1, m_borderStyle = 0;
    // The colours the label's palette was last given (none yet: invalid): a refresh
    // with the same colours leaves the palette as it is.
    QColor m_paletteFore, m_paletteBack;
    // Colours waiting for the label's polish (its window not shown yet).
    bool m_paletteDue = false;
    // The caption holds a hidden character (drawn as an empty box).
    bool m_hasHidden = false;
};

class DrawnLabelLayer;

// A label without a widget of its own, drawn by a layer over its container (beneath the
// container's buttons and boxes, as every label lies): a window of hundreds of words
// builds, shows and draws them at the cost of one widget. It has a label's caption,
// alignment, back style, colours, font, place and visibility, and is drawn exactly as a
// label draws them (one line of text, cut at its edges). It takes no mouse or keyboard
// input: a click on it goes to what lies beneath.
class VbDrawnLabel : public QObject, public VbControl {
public:
    explicit VbDrawnLabel(Form* form, QWidget* container = nullptr);
    ~VbDrawnLabel() override;
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // The text shown (the caption less its access-key marks).
    QString text() const { return m_text; }
    // With its font underlined, only `count` characters of its text from `from` are
    // drawn underlined (a word without the marks and the blank after it); a count below
    // 0 underlines the whole text, as the font alone does.
    void setUnderlinedPart(int from, int count);
    // What of its text is drawn underlined ("" while its font is not underlined).
    QString UnderlinedText() const;
    // 0 left, 1 right, 2 centre
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    // 0 transparent, 1 opaque
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    void copyFrom(const VbControl& other) override;
    // Where it is drawn, in pixels of its container.
    QRect pixelRect() const;
    // What it draws on: its place, and where the ink of its first or last letter runs
    // before or after it (the hook of a j), or of its letters a pixel above or below it
    // (an accent, a tail), which it draws whole.
    QRect drawnRect() const;
    // Draws it (the painter on its layer, which lies over the whole container).
    void draw(QPainter& p) const;

protected:
    void drawnChanged() override;
    void drawnZOrder(int position) override;

private:
    friend class DrawnLabelLayer;
    friend class DrawnLabelAccessible;
    DrawnLabelLayer* m_layer = nullptr;
    QString m_caption, m_text;
    int m_alignment = 0, m_backStyle = 1;
    bool m_hasHidden = false;
    int m_underlineFrom = 0, m_underlineCount = -1;
    QRect m_drawnAt;   // the place last asked to be drawn (empty: none)
};

// Text box (one line, or several with MultiLine)
class VbTextBox : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbTextBox(Form* form, QWidget* container = nullptr, bool multiLine = false, bool editorOnDemand = false);
    // A member loaded into an array is made like the array's lowest member.
    static VbTextBox* LoadedLike(Form* form, const VbTextBox& first);
    // A one-line box made with its editor on demand makes no editor until it takes the
    // focus, is clicked or is asked for it (its selection, its editor): until then it
    // draws itself exactly as its editor would, unfocused. A window of many boxes builds
    // and shows at the cost of plain widgets. Tab and Shift+Tab from its editor go on in
    // the focus order from the box.
    bool editorOnDemand() const { return m_onDemand; }
    // Whether the editor has been made.
    bool hasEditor() const { return m_line || m_multi; }
    QString Text() const;
    void setText(const QString& t);
    bool MultiLine() const { return m_multi != nullptr; }
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    void setSelText(const QString& t);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);
    bool Locked() const { return m_locked; }
    void setLocked(bool l);
    // Whether the box is an answer done: the window locked it while the learner played
    // (a gap judged, its row closed), not as it was made (a passage shown to be read).
    // A letter typed while it holds the focus goes nowhere.
    bool closedInPlay() const { return m_locked && m_closedInPlay; }
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int b);
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    void setFontSize(double points) override;
    void SetFocus();
    QWidget* editor() const;
    // Gives the editor the box's font again (when it has an editor).
    void syncEditorFont();
    void copyFrom(const VbControl& other) override;
    std::function<void()> Change;

    // A read-only multi-line box that shows a whole text: lowers the font a point at a
    // time from startPoints, down to floorPoints at most, until every line of the text fits
    // the box; a text that still does not fit shows as many whole lines as the box
    // holds (never the top of a cut line) and scrolls a line at a time. A start below the
    // floor starts at the floor. indent (twips) is kept free on the left.
    void FitWholeText(double startPoints, double floorPoints, double indent);
    // A multi-line box shows whole lines at its present size and font, at every step of
    // its scroll: the room a further line would only partly fill stays blank, half above
    // and half below them, and the text's margin is kept by the box around them. Gives
    // the number of lines shown. (Again after each change of size or font.)
    int KeepWholeLines();
    // The height (twips) a text would take in the box, wrapped at its width (less its
    // scroll bar, when it may show one) at its font: its lines, margins and frame.
    double TextHeightOf(const QString& text) const;
    // The number of lines the text takes at the box's width and font.
    int TextLineCount() const;
    // The lines the box shows at once.
    int VisibleLineCount() const;
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
private:
    void applyEditorFont();
    QLineEdit* makeLine();
    QLineEdit* line() const;
    void forwardMouse(QMouseEvent* e);
    // Where a one-line editor stands in the box: its full width, at most its own height,
    // in the middle of the box's height.
    QRect editorPlace() const;
    void moveFocusOn(bool next);
    // The editor takes the box's Locked.
    void lockEditor();
    // A multi-line editor of a window not shown yet takes its size now, so that its text
    // is laid out once, at its width, and not again as the window shows.
    void placeEditorNow();
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    int m_maxLength = 0;
    bool m_locked = false;
    bool m_closedInPlay = false;
    int m_alignment = 0, m_borderStyle = 1;
    bool m_settingText = false;
    bool m_onDemand = false;
    bool m_forwarding = false;   // the mouse's press went on to the editor
    // Before the editor is made: its text, and which colours were given it.
    QString m_text;
    bool m_backGiven = false, m_foreGiven = false;
    // The text's margin, kept by the box around its whole lines (pixels).
    int m_linesMargin = 0;
};

} // namespace qv
