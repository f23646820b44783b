/*
 * Lays out the front page, finishes the start-up and carries a chosen exercise file to the loader
 * of its kind. Form_Load sets the shared program state first, then opens a course page or the file
 * on the command line. A tile click ends in the same RunLoader, which turns a loader's error
 * number into a VbError. The catch blocks hand that to StartUpError or TileError, which pick their
 * message by what RunLoader left in m_openingPath and m_loaderKind. Both must be empty before a
 * new attempt, or an old file would be blamed for a new error.
 */
#include "frmQVPlayStart.h"
#include "core/forms/MessageHost.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/frontpage/KindClosing.h"
#include "core/services/frontpage/OpenFailure.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/packages/MediaCache.h"
#include "core/services/settings/StartupSettings.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include "core/forms/PictureControls.h"

namespace qv {

QV_REGISTER_FORM(frmQVPlayStart)

namespace {
// In twips: at 15 twips a pixel the page is 800 by 581 pixels.
constexpr int kDesignWidth = 12000;
constexpr int kDesignHeight = 8715;
// The front page's picture of each edition; it draws the title and the nine tiles in
// the edition's words.
QString FrontPicture(int langBase)
{
    // The cases must stay in step with LanguagePicture, which picks the control this picture goes
    // into. A base not listed gets the default picture there too.
    switch (langBase) {
    case 12000: return QStringLiteral(":/pictures/front/frontpage-de.svg");
    case 14000: return QStringLiteral(":/pictures/front/frontpage-es.svg");
    case 20000: return QStringLiteral(":/pictures/front/frontpage-pl.svg");
    case 22000: return QStringLiteral(":/pictures/front/frontpage-sk.svg");
    default: return QStringLiteral(":/pictures/front/frontpage.svg");
    }
}
const QString kExitPicture = QStringLiteral(":/pictures/front/exit.svg");
const QString kTilePointer = QStringLiteral(":/pictures/common/smiley.svg");
const QString kTitle = QStringLiteral("Quarvelin");
const QString kOkay = QStringLiteral("Okay");
// Fills the button places a box does not use: MsgBox2 takes four captions, so a box with one
// button passes this three times.
const QString kHidden = QStringLiteral(" ");
} // namespace

// CommonDialog1 is a reference, so it has to be bound here. The dialog does not belong to the form
// and its FileName outlives a single click, which is why the handlers clear it.
frmQVPlayStart::frmQVPlayStart() : CommonDialog1(FrontPageDialog())
{
    Move(0, 0, kDesignWidth, kDesignHeight);
    setFixedSize(size());

    // The five pictures lie on one another and start hidden; Form_Load loads and shows the one for
    // the language.
    for (VbImage* picture : {&Image1, &Image2, &Image3, &Image5, &Image7}) {
        picture->setStretch(true);
        picture->Move(0, -120, 12000, 8550);
        picture->setVisible(false);
    }
    // Sits 60 twips higher than the others. This has to follow the loop, which would put it back
    // to -120.
    Image2.setTop(-180);

    struct Place { VbLabel* tile; double left, top; };
    const Place places[] = {
        {&Label2, 1140, 3210}, {&Label3, 4515, 3210}, {&Label7, 7920, 3210},
        {&Label10, 1140, 4740}, {&Label12, 4515, 4740}, {&Label5, 7890, 4740},
        {&Label9, 1140, 6330}, {&Label4, 4560, 6240}, {&Label11, 7890, 6330},
    };
    // The tiles are see-through and have no caption, because the picture below draws their words.
    // They serve as click areas, so their places must match the drawing.
    for (const Place& p : places) {
        p.tile->setBackStyle(0);
        p.tile->setCaption(QString());
        p.tile->Move(p.left, p.top, 2940, 1335);
    }

    Image4.setStretch(true);
    Image4.Move(11280, 7560, 375, 375);
    Image4.trySetPicture(kExitPicture);
    Command1.Move(11280, 6600, 495, 495);
    Command1.setPicture(kExitPicture);

    Command1.Click = [this] { Command1_Click(); };
    Image4.Click = [this] { Image4_Click(); };
    Label2.Click = [this] { Label2_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    Label7.Click = [this] { Label7_Click(); };
    Label10.Click = [this] { Label10_Click(); };
    Label12.Click = [this] { Label12_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    Label9.Click = [this] { Label9_Click(); };
    Label4.Click = [this] { Label4_Click(); };
    Label11.Click = [this] { Label11_Click(); };
}

// Form_Load uses this to give tooltips and pointers to the tiles. The switch names eight kinds; a
// value outside them falls through to Label11, the tile for all kinds.
VbLabel& frmQVPlayStart::TileOf(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::TextMatch: return Label2;
    case ExerciseKind::PictureMatch: return Label3;
    case ExerciseKind::SoundMatch: return Label7;
    case ExerciseKind::PicSound: return Label10;
    case ExerciseKind::GridMatch: return Label12;
    case ExerciseKind::MixGap: return Label5;
    case ExerciseKind::Dialogue: return Label9;
    case ExerciseKind::MultiChoice: return Label4;
    }
    return Label11;
}

VbImage& frmQVPlayStart::LanguagePicture()
{
    switch (state().LangBase) {
    case 12000: return Image2;
    case 20000: return Image3;
    case 14000: return Image5;
    case 22000: return Image7;
    default: return Image1;
    }
}

void frmQVPlayStart::PlaceOnScreen() { PlaceInSavedFrame(*this, kDesignWidth, kDesignHeight); }

void frmQVPlayStart::Form_Load()
{
    ProgramState& s = state();

    PlaceOnScreen();
    // Stored for the tile clicks, which pass both numbers to SaveFormBounds before they open a
    // file.
    FrontDesignWidth = kDesignWidth;
    FrontDesignHeight = kDesignHeight;

    // Label11 and the exit controls stand for no single kind, so they get their texts apart from
    // this loop.
    for (const KindFile& k : KindFiles())
        TileOf(k.kind).setToolTipText(UI(k.tooltipText));
    Label11.setToolTipText(UI(757));
    Image4.setToolTipText(UI(202));
    Command1.setToolTipText(UI(202));

    setCaption(QStringLiteral("Quarvelin Play") + UI(497));
    SetFormFonts(*this);

    // An error from here on, be it from the settings, a course page or a loader, ends in
    // StartUpError.
    try {
        s.MagFindKeepOrder = 0;
        s.DialFindKeepOrder = 0;
        s.GapWordBank = 1;
        // Maps one numbering of the languages to another: the Polish base 20000 becomes 600 and
        // the German 12000 becomes 900. A base not listed gives 0.
        switch (s.LangBase) {
        case 20000: s.ActivityLangBase = 600; break;
        case 12000: s.ActivityLangBase = 900; break;
        case 14000: s.ActivityLangBase = 1200; break;
        case 22000: s.ActivityLangBase = 1500; break;
        default: s.ActivityLangBase = 0; break;
        }
        s.ExerciseFileName.clear();
        s.SheetMode = QStringLiteral("pupil");
        s.SingleGameCode.clear();
        s.FullScreen = 0;
        CommonDialog1.FileName.clear();

        const QPixmap pointer = DrawingPixmap(kTilePointer, QSize(32, 32));
        // Without a usable drawing the tiles keep the pointer they have.
        if (!pointer.isNull()) {
            for (const KindFile& k : KindFiles())
                TileOf(k.kind).setMousePointerIcon(pointer);
            Label11.setMousePointerIcon(pointer);
        }

        LanguagePicture().trySetPicture(FrontPicture(s.LangBase));
        LanguagePicture().setVisible(true);

        s.AppTitle = s.CourseBuild ? s.CourseTitle : QStringLiteral("Quarvelin Play");

        // The screen must have at most 15 twips a pixel (800 x 600 or more).
        const double perPixelX = RoundHalfEven(platform::display().twipsPerPixelX());
        const double perPixelY = RoundHalfEven(platform::display().twipsPerPixelY());
        // The values are rounded first, so 15.4 counts as 15 and passes, while 15.5 becomes 16 and
        // stops the start. One axis over the limit is enough.
        if (perPixelX > 15 || perPixelY > 15) {
            MsgBox2(this, UI(595) + QStringLiteral("\r\r") + UI(596), UI(597), kOkay, kHidden, kHidden, kHidden,
                    QStringLiteral("excl"));
            EndProgram(kStartFailedExitStatus);
        }

        // Comes before both branches below, so the settings and folders are dealt with before a
        // file or course page opens.
        PrepareSettingsAndFolders();

        if (!s.CourseBuild) {
            OpenCommandLine();
        } else if (s.UnitCount == 1) {
            // Must be set before the page loads: its Form_Load reads the unit's exercises by
            // CurrentUnit. With more units the index page is loaded instead.
            s.CurrentUnit = 1;
            Host().loadByName(QStringLiteral("frmSpecialFront"));
        } else {
            Host().loadByName(QStringLiteral("frmSpecialUnitIndex"));
        }
    } catch (const VbError& e) {
        StartUpError(e);
    }
    m_loaderKind.reset();
}

// The file named on the command line, quoted or not; the front page when it names none.
void frmQVPlayStart::OpenCommandLine()
{
    // The whole command line is taken as one path and not split at spaces, so a name with spaces
    // needs no quotes.
    ExerciseFilePath = ProgramCommandLine().trimmed();
    if (ExerciseFilePath.isEmpty()) {
        CommonDialog1.FileName.clear();
        Host().show(*this);
        return;
    }
    EmptyPlayMediaFolders();

    bool unquoted = false;
    // Runs at most twice: once for the text as it stands and once without its quotes. If no kind
    // matches, "abc" in quotes is 5 characters long and passes the length test, then shrinks to 3
    // and leads to the front page.
    for (;;) {
        if (ExerciseFilePath.size() < 5) {
            // Too short to name an exercise file: the front page rather than no window.
            CommonDialog1.FileName.clear();
            Host().show(*this);
            return;
        }
        // When the loader succeeds, the front page is not shown from here. When it fails, the
        // error leaves this method and is caught in Form_Load.
        if (const std::optional<ExerciseKind> kind = KindByCommandLineEnding(ExerciseFilePath)) {
            RunLoader(*kind);
            return;
        }
        // The flag lets one pair of quotes go, no more, which also keeps the loop from running on.
        // The length test above leaves at least 3 characters after the cut.
        if (!unquoted && ExerciseFilePath.startsWith(u'"') && ExerciseFilePath.endsWith(u'"')) {
            ExerciseFilePath = ExerciseFilePath.mid(1, ExerciseFilePath.size() - 2);
            unquoted = true;
            continue;
        }
        CommonDialog1.FileName.clear();
        // The page is shown first, so that the message has a visible window behind it.
        Host().show(*this);
        // A file of no exercise kind is not silently passed over.
        ShowUnknownFileType(this, ExerciseFilePath);
        return;
    }
}

// Placing the page again on activation lets it take up a frame that was saved after it loaded.
void frmQVPlayStart::Form_Activate() { PlaceOnScreen(); }

void frmQVPlayStart::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The question belongs to the window's close box; an unload from another cause goes through
    // unasked.
    if (unloadMode != vbFormControlMenu)
        return;
    // Command1_Click sets -1 on a refusal but does not set it back, so without this line an
    // earlier No would cancel a later Yes.
    CloseCancelled = 0;
    Command1_Click();
    if (CloseCancelled == -1)
        cancel = 1;
}

void frmQVPlayStart::Command1_Click()
{
    const QString yes = UI(623);
    // The box answers with the caption of the pressed button, so the answer is compared with the
    // same text that was passed in. Another answer counts as No.
    const QString answer = MsgBox2(this, UI(753), kTitle, yes, UI(343), kHidden, kHidden, QString());
    if (answer != yes) {
        CloseCancelled = -1;
        return;
    }
    const QString folder = state().ExerciseFolder.toString();
    // An empty folder is not stored, so it cannot replace a folder saved earlier.
    if (!folder.isEmpty())
        StoreExerciseFolderSetting(folder);
    EndProgram();
}

void frmQVPlayStart::Image4_Click() { Command1_Click(); }

// These pairs must agree with TileOf: Label2 stands for TextMatch in both, and a change in one
// alone would give a tile the wrong tooltip.
void frmQVPlayStart::Label2_Click() { KindTile_Click(ExerciseKind::TextMatch); }
void frmQVPlayStart::Label3_Click() { KindTile_Click(ExerciseKind::PictureMatch); }
void frmQVPlayStart::Label7_Click() { KindTile_Click(ExerciseKind::SoundMatch); }
void frmQVPlayStart::Label10_Click() { KindTile_Click(ExerciseKind::PicSound); }
void frmQVPlayStart::Label12_Click() { KindTile_Click(ExerciseKind::GridMatch); }
void frmQVPlayStart::Label5_Click() { KindTile_Click(ExerciseKind::MixGap); }
void frmQVPlayStart::Label9_Click() { KindTile_Click(ExerciseKind::Dialogue); }
void frmQVPlayStart::Label4_Click() { KindTile_Click(ExerciseKind::MultiChoice); }
void frmQVPlayStart::Label11_Click() { AllKindsTile_Click(); }

void frmQVPlayStart::EmptyPlayMediaFolders()
{
    // With another window of the program open, the folders are left alone, since that one may
    // still be using the media in them.
    if (platform::otherInstances().otherWindowTitles().isEmpty())
        ClearPlayMediaFolders();
}

void frmQVPlayStart::RunLoader(ExerciseKind kind)
{
    // Set before the call and cleared after success. On failure it stays set, because Raise leaves
    // the method, and the error handler names the file from it.
    m_openingPath = ExerciseFilePath;
    const int result = RunKindLoader(kind, ExerciseFilePath);
    if (result != 0) {
        // Noted just for a number the loader returned. If the loader throws instead, this stays
        // empty and ReportKindNotAvailable does not claim the error.
        m_loaderKind = kind;
        Raise(result);
    }
    m_openingPath.clear();
}

void frmQVPlayStart::KindTile_Click(ExerciseKind kind)
{
    SaveFormBounds(*this, FrontDesignWidth, FrontDesignHeight);
    EmptyPlayMediaFolders();
    // Clears what an earlier click left, so an error in the dialog itself is not reported as a
    // failure to open the last file.
    m_loaderKind.reset();
    m_openingPath.clear();
    try {
        CommonDialog1.Filter = UI(KindFileOf(kind).filterText);
        CommonDialog1.ShowOpen(this);
        // An empty name means that no file was chosen; nothing is loaded then.
        if (!CommonDialog1.FileName.isEmpty()) {
            ExerciseFilePath = CommonDialog1.FileName;
            RunLoader(kind);
        }
        CommonDialog1.FileName.clear();
    } catch (const VbError& e) {
        TileError(e);
    }
    m_loaderKind.reset();
}

void frmQVPlayStart::AllKindsTile_Click()
{
    SaveFormBounds(*this, FrontDesignWidth, FrontDesignHeight);
    EmptyPlayMediaFolders();
    m_loaderKind.reset();
    m_openingPath.clear();
    try {
        CommonDialog1.Filter = UI(754);
        CommonDialog1.ShowOpen(this);
        if (CommonDialog1.FileName.isEmpty())
            return;
        ExerciseFilePath = CommonDialog1.FileName;
        if (ExerciseFilePath.size() < 5)
            return;
        // This tile has no kind of its own, so the ending of the file name chooses the loader.
        const std::optional<ExerciseKind> kind = KindByAllKindsEnding(ExerciseFilePath);
        if (!kind) {
            CommonDialog1.FileName.clear();
            return;
        }
        RunLoader(*kind);
        CommonDialog1.FileName.clear();
    } catch (const VbError& e) {
        TileError(e);
    }
    m_loaderKind.reset();
}

// A loader that stopped because its kind's front page is not part of the program yet.
bool frmQVPlayStart::ReportKindNotAvailable(const VbError& e)
{
    // All three must hold: a loader returned the error, its number is 5 and the kind has no front
    // page. Error 5 from a kind that has one goes on to the general messages.
    if (!m_loaderKind || e.number() != 5 || KindFrontPageExists(*m_loaderKind))
        return false;
    // Copied before the reset, which empties the member; the message below still needs the kind.
    const ExerciseKind kind = *m_loaderKind;
    m_loaderKind.reset();
    MsgBox2(this, KindNotAvailableText(kind), kTitle, kOkay, kHidden, kHidden, kHidden, QString());
    CommonDialog1.FileName.clear();
    Host().show(*this);
    return true;
}

// Ends the program or falls back to the front page, depending on the error and the build. The
// special numbers are tested before m_openingPath, as they have their own texts.
void frmQVPlayStart::StartUpError(const VbError& e)
{
    ProgramState& s = state();
    if (ReportKindNotAvailable(e))
        return;
    if (e.number() == 68) {
        MsgBox2(this, UI(161), UI(397), kOkay, kHidden, kHidden, kHidden, QString());
        CommonDialog1.FileName.clear();
        if (s.CourseBuild)
            EndProgram(kStartFailedExitStatus);
        // The start-up goes no further; the front page rather than no window.
        Host().show(*this);
        return;
    }
    // Form_Load empties SingleGameCode early, so a code found here was set later in this same
    // start.
    if (e.number() == 53 && !s.SingleGameCode.isEmpty()) {
        MsgBox2(this, UI(751) + UI(752), kTitle, kOkay, kHidden, kHidden, kHidden, QString());
        CommonDialog1.FileName.clear();
        EndProgram(kStartFailedExitStatus);
    }
    // Shows no second message, but still goes on to the clearing and the closing test below.
    if (e.number() == 364 && SingleGameRefusalTold()) {
        // The single game's page has told why it closed.
    } else if (!m_openingPath.isEmpty()) {
        ShowOpenFailure(this, e.number(), e.description(), m_openingPath);
    } else {
        ShowRunTimeError(e.number(), e.description(), this);
    }
    m_openingPath.clear();
    CommonDialog1.FileName.clear();
    // A start that goes no further ends the program; a launcher or a script can tell
    // from its status that it failed.
    if (s.CourseBuild || !Visible())
        EndProgram(kStartFailedExitStatus);
}

// Unlike StartUpError this does not end the program: the learner returns to the tiles.
void frmQVPlayStart::TileError(const VbError& e)
{
    if (ReportKindNotAvailable(e))
        return;
    if (e.number() == 68) {
        // Tested before m_openingPath, so this number gets its short text even while a file was
        // being opened.
        MsgBox2(this, UI(161), UI(397), kOkay, kHidden, kHidden, kHidden, QString());
    } else if (e.number() == 53 && !CommonDialog1.FileName.isEmpty()) {
        MsgBox2(this, UI(205), QString(), kOkay, kHidden, kHidden, kHidden, QString());
    } else if (e.number() == 364 && SingleGameRefusalTold()) {
        // The single game's page has told why it closed.
    } else if (!m_openingPath.isEmpty()) {
        // The file that was being opened: its name and what is wrong with it.
        ShowOpenFailure(this, e.number(), e.description(), m_openingPath);
    } else if (e.number() == 61) {
        MsgBox2(this, RunTimeErrorPrompt(e.number(), e.description()), kTitle, kOkay, kHidden, kHidden, kHidden,
                QString());
    } else {
        // The carriage return puts the number on a line of its own above the description.
        MsgBox2(this, QString::number(e.number()) + u'\r' + e.description(), kTitle, kOkay, kHidden, kHidden,
                kHidden, QStringLiteral("excl"));
    }
    // Cleared after the messages, since ShowOpenFailure reads it.
    m_openingPath.clear();
    CommonDialog1.FileName.clear();
    // A kind's front page that failed while loading leaves the front page hidden: show it again.
    if (!Visible())
        Host().show(*this);
}

} // namespace qv
