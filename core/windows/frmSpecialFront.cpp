/*
 * Fills the page of the current unit from the shared program state and opens the exercise that is
 * clicked. Form_Load needs CurrentUnit set beforehand; it builds colours and description lines,
 * which the row overrides read by exercise number. A click goes from CoverLabel_Click through a
 * loader to OpenCourseFile, and a failure comes back as a number for ReportOpenError. Leaving is
 * settled by LeavingConfirmed, and Form_Unload then chooses between the unit index and the end of
 * the program.
 */
#include "frmSpecialFront.h"
#include "core/runtime/VbError.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/course/CourseLoaders.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/packages/MediaCache.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"

namespace qv {

QV_REGISTER_FORM(frmSpecialFront)

namespace {
const QString kTitle = QStringLiteral("Quarvelin");
const QString kOkay = QStringLiteral("Okay");
const QString kHidden = QStringLiteral(" ");
const QString kUnitIndex = QStringLiteral("frmSpecialUnitIndex");
} // namespace

frmSpecialFront::frmSpecialFront() : CoursePage(1800)
{
    Shape2.Move(120, 960, 11655, 735);
    Shape2.setFillStyle(0);
    Shape2.setFillColor(Qt::white);
    Shape2.setBorderColor(PlainFrameColour());
    labUnitTitle.setBackStyle(0);
    labUnitTitle.setForeColor(DarkTextColour());
    labUnitTitle.setFontBold(true);
    labUnitTitle.setFontSize(kUnitTitleFontSize);
    labUnitTitle.setAutoSize(true);
    labUnitTitle.Move(240, 1080);

    Command1.Move(10320, 7680, 1455, 375);
    Command1.Click = [this] { Command1_Click(); };
    CoverLabel.Click = [this](int i) { CoverLabel_Click(i); };
}

void frmSpecialFront::Form_Load()
{
    ProgramState& s = state();
    PlaceOnScreen();
    SetFormFonts(*this);

    DesignWidth = kPageWidth;
    DesignHeight = kPageHeight;
    // The styles count from 0 and the colour arrays from 1, so kind 1 takes its colours from style
    // 0.
    for (int k = 1; k <= kCourseKindCount; ++k) {
        KindTextColours[k] = CourseKindStyles()[k - 1].textColour;
        KindButtonColours[k] = CourseKindStyles()[k - 1].buttonColour;
    }

    const int unit = s.CurrentUnit;
    const int count = s.UnitExerciseCounts[unit];
    // With 3 exercises the arrays run from 0 to 3. Exercises count from 1, so entry 0 just stays
    // black.
    RowTextColours.redim(0, count);
    RowButtonColours.redim(0, count);
    // The lines are appended below, so a second load without this would put new ones after the
    // old.
    m_descriptionLines.clear();
    for (int e = 0; e <= count; ++e) {
        RowTextColours[e] = Qt::black;
        RowButtonColours[e] = Qt::black;
    }
    for (int e = 1; e <= count; ++e) {
        const QString file = s.UnitExerciseFiles(e, unit);
        if (const CourseKindStyle* style = CourseRowStyle(file)) {
            // The distance from the start of the table gives the kind's number: the third style is
            // 2 entries in, plus 1 makes 3. This needs CourseRowStyle to return a pointer into
            // that very table.
            const int k = static_cast<int>(style - CourseKindStyles()) + 1;
            RowTextColours[e] = KindTextColours[k];
            RowButtonColours[e] = KindButtonColours[k];
        }
        // Added for a file of no known kind too; skipping one would shift the lines after it to
        // the wrong exercise.
        m_descriptionLines << CourseDescriptionLine(s.UnitExerciseDescriptions(e, unit), file);
    }

    // The caption follows what Form_Unload does: one unit ends the program, more lead back to the
    // index.
    Command1.setCaption(s.UnitCount == 1 ? UI(202) : UI(449));
    PrepareRows(count);

    setCaption(s.CourseTitle + QStringLiteral(" + Quarvelin"));
    s.AppTitle = s.UnitNames[unit] + QStringLiteral(" - ") + s.CourseTitle;
    FitInBand(labTitle, Shape1, s.CourseTitle, kTitleFontSize);
    FitInBand(labUnitTitle, Shape2, s.UnitNames[unit], kUnitTitleFontSize);

    // Comes after the colours and descriptions are filled, because the row overrides read them
    // without building them.
    ShowRows();
    Host().show(*this);
}

void frmSpecialFront::Form_Activate() { PlaceOnScreen(); }

QString frmSpecialFront::RowTitle(int item) const
{
    const ProgramState& s = state();
    return s.UnitExerciseTitles(item, s.CurrentUnit);
}

QString frmSpecialFront::DescriptionLine(int exercise) const
{
    // Exercises count from 1 and the list from 0: with 3 lines, exercise 3 gives entry 2, while 0
    // and 4 give an empty text.
    if (exercise < 1 || exercise > m_descriptionLines.size())
        return QString();
    return m_descriptionLines[exercise - 1];
}

// ---- Opening an exercise ---------------------------------------------------------

void frmSpecialFront::CoverLabel_Click(int index)
{
    const ProgramState& s = state();
    // Selecting comes first: OpenCourseFile later reads the exercise back through
    // SelectedExercise.
    const int exercise = SelectRow(index);
    SaveFormBounds(*this, DesignWidth, DesignHeight);
    try {
        ExerciseFilePath = CourseExercisePath(CourseFolder(), s.UnitExerciseFiles(exercise, s.CurrentUnit));
    } catch (const VbError& e) {
        ExerciseFilePath.clear();
        // The path could not be built, so no kind is known yet. Without one, ReportOpenError
        // passes over its test for a missing front page.
        ReportOpenError(e.number(), std::nullopt);
        return;
    }
    // Emptied before the loader runs, and left alone while another window of the program is open,
    // which may be using the media.
    if (platform::otherInstances().otherWindowTitles().isEmpty())
        ClearPlayMediaFolders();

    const std::optional<ExerciseKind> kind = CourseLoaderKind(ExerciseFilePath);
    if (!kind)
        return;
    int result = 0;
    switch (*kind) {
    case ExerciseKind::TextMatch: result = OpenTextMatchCourseFile(); break;
    case ExerciseKind::PictureMatch: result = OpenPictureMatchCourseFile(); break;
    case ExerciseKind::SoundMatch: result = OpenSoundMatchCourseFile(); break;
    case ExerciseKind::PicSound: result = OpenPicSoundCourseFile(); break;
    case ExerciseKind::GridMatch: result = OpenGridMatchCourseFile(); break;
    case ExerciseKind::MixGap: result = OpenMixGapCourseFile(); break;
    case ExerciseKind::Dialogue: result = OpenDialogueCourseFile(); break;
    case ExerciseKind::MultiChoice: result = OpenMultiChoiceCourseFile(); break;
    }
    // The loaders report failure by number, with 0 for success, so this path needs no catch block.
    if (result > 0)
        ReportOpenError(result, *kind);
}

// Relies on CoverLabel_Click having set ExerciseFilePath and the selected row. The display name is
// made from the unit and the exercise title, not from the file name.
int frmSpecialFront::OpenCourseFile(ExerciseKind kind)
{
    const ProgramState& s = state();
    const int exercise = SelectedExercise();
    const QString name =
        CourseExerciseName(s.UnitCount, s.CurrentUnit, exercise, s.UnitExerciseTitles(exercise, s.CurrentUnit));
    return OpenCourseExercise(kind, ExerciseFilePath, name, this);
}

int frmSpecialFront::OpenTextMatchCourseFile() { return OpenCourseFile(ExerciseKind::TextMatch); }
int frmSpecialFront::OpenPictureMatchCourseFile() { return OpenCourseFile(ExerciseKind::PictureMatch); }
int frmSpecialFront::OpenSoundMatchCourseFile() { return OpenCourseFile(ExerciseKind::SoundMatch); }
int frmSpecialFront::OpenPicSoundCourseFile() { return OpenCourseFile(ExerciseKind::PicSound); }
int frmSpecialFront::OpenGridMatchCourseFile() { return OpenCourseFile(ExerciseKind::GridMatch); }
int frmSpecialFront::OpenMixGapCourseFile() { return OpenCourseFile(ExerciseKind::MixGap); }
int frmSpecialFront::OpenDialogueCourseFile() { return OpenCourseFile(ExerciseKind::Dialogue); }
int frmSpecialFront::OpenMultiChoiceCourseFile() { return OpenCourseFile(ExerciseKind::MultiChoice); }

// The course page stays: it comes back if the exercise's front page had taken its place.
void frmSpecialFront::ReportOpenError(int number, std::optional<ExerciseKind> kind)
{
    // The page may have been hidden by the exercise's front page, so it returns before a message
    // is put over it.
    if (!Visible())
        Host().show(*this);
    // The kind is tested before it is read, as it is empty when the path itself failed. Error 5
    // for a kind that has a front page gets the general message.
    if (number == 5 && kind && !KindFrontPageExists(*kind)) {
        MsgBox2(this, KindNotAvailableText(*kind), kTitle, kOkay, kHidden, kHidden, kHidden, QString());
    } else if (number == 68) {
        MsgBox2(this, UI(161), UI(397), kOkay, kHidden, kHidden, kHidden, QString());
    } else if (number == 53) {
        MsgBox2(this, UI(205), QString(), kOkay, kHidden, kHidden, kHidden, QString());
    } else {
        MsgBox2(this, QString::number(number) + u'\r' + CourseErrorDescription(number), kTitle, kOkay, kHidden,
                kHidden, kHidden, QStringLiteral("excl"));
    }
}

// ---- Leaving -----------------------------------------------------------------------

bool frmSpecialFront::LeavingConfirmed()
{
    // With two or more units, leaving goes back to the index and the program runs on, so no
    // question is asked.
    if (state().UnitCount >= 2)
        return true;
    const QString yes = UI(623);
    const QString answer =
        MsgBox2(this, QStringLiteral("Are you sure you want to exit?"), kTitle, yes, UI(343), kHidden, kHidden, QString());
    return answer == yes;
}

void frmSpecialFront::Command1_Click()
{
    if (!LeavingConfirmed()) {
        CloseCancelled = -1;
        return;
    }
    // Unloads the page instead of ending the program here, so that Form_Unload decides what
    // follows for the button and the close box alike.
    Host().unload(*this);
}

void frmSpecialFront::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Asks just for the close box. Command1_Click has already asked before it unloads the page,
    // and without this test the learner would be asked twice.
    if (unloadMode != vbFormControlMenu)
        return;
    CloseCancelled = 0;
    if (!LeavingConfirmed()) {
        CloseCancelled = -1;
        cancel = 1;
    }
}

void frmSpecialFront::Form_Unload(int&)
{
    // Uses the same limit of two units as LeavingConfirmed; the two must change together, or the
    // program could end without a question.
    if (state().UnitCount >= 2)
        Host().showByName(kUnitIndex);
    else
        EndProgram();
}

} // namespace qv
