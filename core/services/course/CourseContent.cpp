/*
 * Parses the course list into local vectors, copies them into arrays filled from index 1, and
 * moves those into the program state at the very end. An error raised at an earlier step therefore
 * leaves the old course in place. At start-up LoadCourseContentList fetches the bytes, from the
 * test source if one is set and else from the built-in resource, and runs the parse through
 * StartupErrors.
 */
#include "CourseContent.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/VbError.h"
#include "core/services/loaders/TextFields.h"
#include "core/services/startup/Startup.h"
#include "core/state/ProgramState.h"
#include <QFile>
#include <algorithm>
#include <vector>

namespace qv {

namespace {

// The exercise places every unit has, whatever its count.
constexpr int kExercisePlaces = 50;

std::function<QByteArray()>& source()
{
    static std::function<QByteArray()> s;
    return s;
}

struct CourseExercise {
    QString title, description, file;
};

struct CourseUnit {
    QString name;
    std::vector<CourseExercise> exercises;
};

int CountField(FieldCursor& fields)
{
    const int n = fields.numberField();
    if (n < 0)
        Raise(9);
    return n;
}

// The list in the code page of the build's language: it is read before the start-up
// sets FontCharset from that language.
QString DecodeContentList(const QByteArray& bytes)
{
    // LangBase has to be set before this runs, since it alone picks the code page.
    const int base = state().LangBase;
    const CodePage cp = (base == 20000 || base == 22000) ? CodePage::Windows1250 : CodePage::Windows1252;
    QString text = DecodeSingleByte(bytes, cp);
    // A list broken by lone LFs may lack the break after its last line.
    if (!text.isEmpty() && !text.contains(u'\r') && !text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

} // namespace

void ReadCourseContentList(const QByteArray& bytes)
{
    FieldCursor fields(DecodeContentList(bytes));
    const QString title = fields.lineField();
    const int unitCount = CountField(fields);
    // A count of 3 asks for 6 more fields. Checking before the vector is sized stops a short list
    // with a huge count from allocating units that are not there.
    fields.requireFields(2LL * unitCount);   // a name and a count for each unit at least

    std::vector<CourseUnit> units(static_cast<size_t>(unitCount));
    // The tables start at 50 exercise places and grow to the largest unit: with units of 12 and 60
    // exercises, the first index runs from 0 to 60.
    int places = kExercisePlaces;
    for (CourseUnit& unit : units) {
        unit.name = fields.lineField();
        const int count = CountField(fields);
        fields.requireFields(3LL * count);
        unit.exercises.resize(static_cast<size_t>(count));
        for (CourseExercise& e : unit.exercises) {
            e.title = fields.lineField();
            e.description = fields.lineField();
            e.file = fields.lineField();
        }
        places = std::max(places, count);
    }

    // Sized first (a size the program cannot hold raises here), then filled.
    VbArray<QString> names(0, unitCount);
    VbArray<int> counts(0, unitCount);
    // Exercise comes first and unit second; index 0 of each keeps its start value, as the loops
    // begin at 1. With 600 places and 32767 units, 601 * 32768 is 19693568 elements, over the
    // limit of 16777216, so error 7 is raised here while the state is still untouched.
    VbArray2<QString> titles(0, places, 0, unitCount);
    VbArray2<QString> descriptions(0, places, 0, unitCount);
    VbArray2<QString> files(0, places, 0, unitCount);
    for (int u = 1; u <= unitCount; ++u) {
        const CourseUnit& unit = units[static_cast<size_t>(u - 1)];
        names[u] = unit.name;
        counts[u] = static_cast<int>(unit.exercises.size());
        for (int e = 1; e <= counts[u]; ++e) {
            const CourseExercise& ex = unit.exercises[static_cast<size_t>(e - 1)];
            titles(e, u) = ex.title;
            descriptions(e, u) = ex.description;
            files(e, u) = ex.file;
        }
    }

    ProgramState& s = state();
    s.CourseTitle = title;
    s.UnitCount = unitCount;
    s.UnitNames = std::move(names);
    s.UnitExerciseCounts = std::move(counts);
    s.UnitExerciseTitles = std::move(titles);
    s.UnitExerciseDescriptions = std::move(descriptions);
    s.UnitExerciseFiles = std::move(files);
}

QByteArray CourseContentListBytes()
{
    if (source())
        return source()();
    QFile file(kCourseContentResource);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void SetCourseContentSourceForTests(std::function<QByteArray()> s) { source() = std::move(s); }

void LoadCourseContentList(StartupErrors& errors)
{
    errors.attempt([] {
        // A resource that cannot be opened and one that is empty look the same here, as no bytes,
        // and both become error 326.
        const QByteArray bytes = CourseContentListBytes();
        if (bytes.isEmpty())
            throw VbError(326, QStringLiteral("Resource with identifier '999' not found"));
        ReadCourseContentList(bytes);
    });
}

} // namespace qv
