/*
 * Shows a palette of accented letters whose clicked letter lands on the clipboard. The constructor
 * creates element 0 of each control array, hidden, and hooks up the mouse handlers. Form_Load then
 * picks the letters for the exercise's charset, loads the further elements, lays them out in rows,
 * puts squares under them, and finally scales and places the window. That order matters, because
 * scaling multiplies the positions and font sizes already set. Losing activation after having had
 * it queues an unload.
 */
#include "frmAccents.h"
#include "core/forms/KeyShapes.h"
#include "core/runtime/CodePage.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QClipboard>
#include <QGuiApplication>

namespace qv {
namespace {

constexpr double kLetterSize = 495;
constexpr double kLetterFontSize = 15.75;

// Turns single-byte codes into one-letter strings. Code 0 gives an empty string, which keeps its
// index in the list but gets no label in Form_Load.
QStringList LetterList(std::initializer_list<int> codes, CodePage cp)
{
    QStringList out;
    for (int c : codes)
        out << (c == 0 ? QString() : DecodeSingleByte(QByteArray(1, static_cast<char>(c)), cp));
    return out;
}

// &H00BBGGRR colours of the three sets.
const QColor kSmallBottom(0xC0, 0xC0, 0x00), kSmallTop(0xFF, 0xFF, 0xC0);
const QColor kCapitalBottom(0xFF, 0x80, 0x00), kCapitalTop(0xFF, 0xE0, 0xC0);
const QColor kExtraBottom(0xC0, 0xC0, 0xC0), kExtraTop(0xFF, 0xFF, 0xFF);

// Where the activity texts of the interface's language start.
int InterfaceActivityBase(int langBase)
{
    // The result is added to text numbers 223 and 224: a LangBase of 12000 gives 900, so the
    // instructions come from UIText 1123 and 1124. Unlisted bases read 223 and 224 themselves.
    switch (langBase) {
    case 20000: return 600;
    case 12000: return 900;
    case 14000: return 1200;
    case 22000: return 1500;
    default: return 0;
    }
}

void DesignSquare(VbShape& s, const QColor& fill, double size)
{
    s.setShape(VbShape::Square);
    s.setFillStyle(0);
    s.setFillColor(fill);
    s.setBorderStyle(0);
    s.Move(0, 0, size, size);
    s.setVisible(false);
}

bool TakesScaledFont(ControlKind k)
{
    switch (k) {
    case ControlKind::Label:
    case ControlKind::CommandButton:
    case ControlKind::TextBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::DriveListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
        return true;
    default:
        return false;
    }
}

// Shapes and images grow with the palette too, but have no font to scale; without them the squares
// would stay small under enlarged letters.
bool IsScaled(ControlKind k)
{
    return TakesScaledFont(k) || k == ControlKind::Image || k == ControlKind::Shape;
}

} // namespace

frmAccents::frmAccents()
{
    // A dialog of one size: a title and a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackColor(Qt::white);
    setCaption(QStringLiteral("Accents+"));
    setScaleSize(4755 - kFrameWidthTwips, 5265 - kFrameHeightTwips);

    for (auto [label, top] : {std::pair{&Label3, 120.0}, std::pair{&Label4, 600.0}}) {
        label->setBackStyle(0);
        label->setFontSize(8.25);
        label->setFontBold(true);
        label->setForeColor(QColor(0x40, 0x40, 0x40));
        label->Move(120, top, 4455, 255);
        label->setWordWrap(true);
        label->setAutoSize(true);
    }

    // Element 0 of each array has to exist before Form_Load, which calls Load only for indexes
    // above 0.
    DesignSquare(lcButBot.add(0), kSmallBottom, 465);
    DesignSquare(ucButBot.add(0), kCapitalBottom, 465);
    DesignSquare(xButBot.add(0), kExtraBottom, 465);
    DesignSquare(lcButTop.add(0), kSmallTop, 405);
    DesignSquare(ucButTop.add(0), kCapitalTop, 405);
    DesignSquare(xButTop.add(0), kExtraTop, 405);
    for (ControlArray<VbLabel>* set : {&lcletter, &ucletter, &xletter}) {
        VbLabel& l = set->add(0);
        l.setAlignment(2);
        l.setFontSize(kLetterFontSize);
        l.setFontBold(true);
        l.setForeColor(Qt::black);
        // The top of 1200 is also where Form_Load starts its first row, as it reads it back from
        // lcletter(0).
        l.Move(120, 1200, kLetterSize, kLetterSize);
        l.setVisible(false);
        // The array pointer is captured by value because the loop variable is gone when the
        // handler runs; the array is a member, so it lives as long as the form.
        set->Click = [this, set](int i) { letterClick(*set, i); };
        set->MouseDown = [set](int i, int, int, double, double) { (*set)(i).setForeColor(QColor(0xFF, 0, 0)); };
        set->MouseUp = [set](int i, int, int, double, double) { (*set)(i).setForeColor(Qt::black); };
    }
}

frmAccents::LetterSets frmAccents::LettersFor(int fontCharset)
{
    // The codes mean different letters in the two code pages, so each list must be decoded with
    // the page chosen in its own branch. Charset 0 takes the Western lists, any other value the
    // Central European ones.
    LetterSets s;
    if (fontCharset == 0) {
        const CodePage cp = CodePage::Windows1252;
        s.small = LetterList({224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239,
                           241, 242, 243, 244, 245, 246, 156, 248, 249, 250, 251, 252, 253, 255, 223}, cp);
        s.capitals = LetterList({192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,
                              209, 210, 211, 212, 213, 214, 140, 216, 217, 218, 219, 220, 221, 159}, cp);
        s.extra = LetterList({161, 191}, cp);
    } else {
        const CodePage cp = CodePage::Windows1250;
        s.small = LetterList({185, 225, 228, 230, 232, 239, 233, 234, 235, 236, 237, 179, 190, 229, 241,
                           242, 243, 244, 246, 224, 154, 156, 157, 250, 252, 253, 158, 159, 191}, cp);
        s.capitals = LetterList({165, 193, 196, 198, 200, 207, 201, 202, 203, 204, 205, 163, 188, 197, 209,
                              210, 211, 212, 214, 192, 138, 140, 141, 218, 220, 221, 142, 143, 175}, cp);
        s.extra = LetterList({223, 0}, cp);
    }
    return s;
}

void frmAccents::Form_Load()
{
    ProgramState& st = state();
    const int base = InterfaceActivityBase(st.LangBase);
    Label3.setCaption(st.UIText[223 + base]);
    Label4.setCaption(st.UIText[224 + base]);
    MakeTopMost(this);
    setCaption(UI(32));

    // The letters run in rows of nine: small letters, capitals, then the extra letters,
    // those of the exercise's own code page (a Polish exercise in a Western edition gets
    // the Central European ones).
    const int charset = ExerciseCharset();
    const LetterSets sets = LettersFor(charset);
    struct Set {
        const QStringList& letters;
        ControlArray<VbLabel>& label;
        ControlArray<VbShape>& bottom;
        ControlArray<VbShape>& top;
    };
    const Set all[] = {{sets.small, lcletter, lcButBot, lcButTop},
                       {sets.capitals, ucletter, ucButBot, ucButTop},
                       {sets.extra, xletter, xButBot, xButTop}};
    double top = lcletter(0).Top();
    // The position carries over from set to set. With charset 0 the 31 small letters end four into
    // the fourth row, and the first capital takes the fifth place there.
    double left = 120;
    for (const Set& s : all) {
        for (int i = 0; i < s.letters.size(); ++i) {
            if (s.letters[i].isEmpty())
                continue;
            if (i > 0) {
                s.label.Load(i);
                s.bottom.Load(i);
                s.top.Load(i);
            }
            VbLabel& l = s.label(i);
            l.setVisible(true);
            l.Move(left, top);
            l.setCaption(s.letters[i]);
            const double w = l.Width(), h = l.Height();
            // Tested after placing the letter. At a width of 495 the limit is 4080: the eighth
            // letter ends exactly there and the row goes on, the ninth ends at 4575 and starts a
            // new one. A full last row therefore already moves top below itself.
            if (left + w > 120 + 8 * w) {
                top += h;
                left = 120;
            } else {
                left += w;
            }
        }
    }

    // Each letter stands on two squares, the lighter one raised on the darker.
    for (const Set& s : all) {
        for (int i = 0; i < s.letters.size(); ++i) {
            // The same test as in the first pass, since skipped indexes were not loaded.
            if (s.letters[i].isEmpty())
                continue;
            StandKeyOnShapes(s.label(i), s.bottom(i), s.top(i));
        }
    }

    SetFormFonts(*this);

    // In full-screen mode the palette grows with the screen.
    const double sw = platform::display().screenWidthTwips();
    const double sh = platform::display().screenHeightTwips();
    double f = 1;
    if (st.FullScreen == 1) {
        // A screen of 28800 by 16200 twips has ratio 1.78 and scales by height, 16200 / 9000 =
        // 1.8. One of 19200 by 15360 has ratio 1.25 and scales by width, 19200 / 12000 = 1.6.
        if (static_cast<float>(sw) / static_cast<float>(sh) > 1.3f)
            f = sh / 9000;
        else
            f = sw / 12000;
    }

    // Bottom right corner of the screen.
    const double height = (top + 600 + (charset == 238 ? 495 : 0)) * f;
    const double width = 4755 * f;
    // At factor 1 both letter sets give a height of 5265. With charset 0, 63 letters fill seven
    // rows, so top is 4665, plus 600. With 238, 59 letters leave the seventh row unfinished, so
    // top is 4170 and that row's 495 is added. The 420 twips kept free below are not scaled.
    Move(sw - width, sh - (height + 420), width, height);

    for (VbControl* c : controls()) {
        if (!IsScaled(c->kind()))
            continue;
        // Scales in place from the current values, so a second pass over the same controls would
        // enlarge them again.
        c->Move(c->Left() * f, c->Top() * f, c->Width() * f, c->Height() * f);
        if (TakesScaledFont(c->kind())) {
            c->setFontSize(c->FontSize() * f);
            c->setFontCharset(st.FontCharset);
        }
    }
}

void frmAccents::MakeTopMost(QWidget* window)
{
    // Qt hides a visible window when its flags change, so a caller changing one on screen has to
    // show it again.
    if (window)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void frmAccents::MakeNormal(QWidget* window)
{
    if (window)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

std::vector<VbLabel*> frmAccents::Letters() const
{
    std::vector<VbLabel*> v;
    // Goes by the loaded indexes, as an empty letter leaves a gap. Before Form_Load the result is
    // empty, because element 0 of each set is still hidden.
    for (const ControlArray<VbLabel>* set : {&lcletter, &ucletter, &xletter})
        for (int i : set->indices())
            if ((*set)(i).Visible())
                v.push_back(&(*set)(i));
    return v;
}

void frmAccents::letterClick(ControlArray<VbLabel>& set, int i)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear();
    // The caption itself is what gets copied, so it must hold the bare letter.
    clipboard->setText(set(i).Caption());
}

void frmAccents::Form_LostFocus()
{
    Host().unload(*this);
}

bool frmAccents::event(QEvent* e)
{
    // A deactivation counts only after an activation, so one arriving while the palette is still
    // opening doesn't close it.
    if (e->type() == QEvent::WindowActivate) {
        m_wasActive = true;
    } else if (e->type() == QEvent::WindowDeactivate && m_wasActive && isLoaded() && !isUnloaded()) {
        m_wasActive = false;
        // Unloading waits until this event is finished, since Form::event still has to run on the
        // form. By then the form may be destroyed, or unloaded by an opening message box, hence
        // the guarded pointer and the second check.
        Host().deferred([self = QPointer<frmAccents>(this)] {
            if (self && !self->isUnloaded())
                self->Form_LostFocus();
        });
    }
    return Form::event(e);
}

QV_REGISTER_FORM(frmAccents)

} // namespace qv
