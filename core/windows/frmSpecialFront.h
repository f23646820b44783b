#pragma once
// The course page of a course edition: the exercises of the current unit in seven
// rows (a scroll bar over more), each with its number, title, description and the
// kind's colours; a click opens the exercise's package on its kind's front page, which
// brings the learner back here when it closes. Leaving asks first in a one-unit course
// (and ends the program), or goes back to the unit index.
#include "core/forms/FormHost.h"
#include "core/runtime/VbArray.h"
#include "core/services/course/CourseKinds.h"
#include "core/services/course/CoursePage.h"
#include "core/services/loaders/Loaders.h"

namespace qv {

class frmSpecialFront : public CoursePage {
    QV_FORM(frmSpecialFront)
public:
    frmSpecialFront();

    VbShape Shape2{this};             // white band of the unit's name
    VbLabel labUnitTitle{this};
    VbCommandButton Command1{this};   // Exit (one unit) or Return

    int CloseCancelled = 0;           // -1 when the exit question was answered No
    QString ExerciseFilePath;         // full path of the exercise being opened
    VbArray<QColor> KindTextColours{1, kCourseKindCount};
    VbArray<QColor> KindButtonColours{1, kCourseKindCount};
    VbArray<QColor> RowTextColours;   // 0..exercises of the unit; black for a file of no known kind
    VbArray<QColor> RowButtonColours;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void CoverLabel_Click(int index);
    void Command1_Click();

    // The eight course loaders: each opens ExerciseFilePath; 0 or an error number.
    int OpenTextMatchCourseFile();
    int OpenPictureMatchCourseFile();
    int OpenSoundMatchCourseFile();
    int OpenPicSoundCourseFile();
    int OpenGridMatchCourseFile();
    int OpenMixGapCourseFile();
    int OpenDialogueCourseFile();
    int OpenMultiChoiceCourseFile();

    // The description line of each exercise of the unit (1..count).
    QString DescriptionLine(int exercise) const;

private:
    QString RowTitle(int item) const override;
    QString RowDescription(int item) const override { return DescriptionLine(item); }
    QColor RowButtonColour(int item) const override { return RowButtonColours[item]; }
    QColor RowTextColour(int item) const override { return RowTextColours[item]; }

    // Asks before leaving a one-unit course; false when the answer is not Yes.
    bool LeavingConfirmed();
    int OpenCourseFile(ExerciseKind kind);
    void ReportOpenError(int number, std::optional<ExerciseKind> kind);

    QStringList m_descriptionLines;   // by exercise - 1
};

} // namespace qv
