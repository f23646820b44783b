#pragma once
// Shared by the course tests: a course edition switched on in the test, English
// texts, a private course folder, content lists written in the test or taken from
// the fixtures, and the course pages loaded as the program loads them.
#include "support/QvTest.h"
#include "core/forms/Guard.h"
#include "core/services/course/CourseContent.h"
#include "core/services/course/CourseKinds.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/texts/TextTables.h"
#include "core/windows/frmSpecialFront.h"
#include "core/windows/frmSpecialUnitIndex.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace coursetest {

struct Exercise {
    QString title, description, file;
};
struct Unit {
    QString name;
    std::vector<Exercise> exercises;
};

// A content list as the course's author writes it: one field a line, CR LF.
inline QByteArray ContentList(const QString& title, const std::vector<Unit>& units)
{
    QStringList lines{title, QString::number(units.size())};
    for (const Unit& u : units) {
        lines << u.name << QString::number(u.exercises.size());
        for (const Exercise& e : u.exercises)
            lines << e.title << e.description << e.file;
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// n exercises "Exercise 1" .. "Exercise n", all on the same package.
inline std::vector<Exercise> Exercises(int n, const QString& file = QStringLiteral("food.pvl3"))
{
    std::vector<Exercise> v;
    for (int i = 1; i <= n; ++i)
        v.push_back({QStringLiteral("Exercise %1").arg(i), QStringLiteral("Step %1").arg(i), file});
    return v;
}

inline QString Example(const QString& name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + name; }
inline QString CourseFixture(const QString& name) { return QStringLiteral(QV_FIXTURES_DIR "/course/") + name; }

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CourseTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        courseDir = tempPath(QStringLiteral("course"));
        QDir().mkpath(courseDir);
        qv::SetCourseFolderForTests(courseDir);
        PrepareState();
    }
    // A course edition with English texts, at the window frame of a 1024 x 768 screen.
    void PrepareState()
    {
        qv::ProgramState& s = qv::state();
        qv::TextTableSink sink;
        sink.store = [](int id, const QString& text) { qv::state().UIText[id] = text; };
        sink.report = [](const qv::VbError&) {};
        for (int table : qv::TextTablesForLangBase(10000))
            qv::ParseTextTable(qv::TextTableResource(table), table, sink);
        s.LangBase = 10000;
        s.ProductName = QStringLiteral("Quarvelin");
        s.CourseBuild = true;
        s.SavedLeft = 1680;
        s.SavedTop = 1403;
        s.TempFolder = tempPath(QStringLiteral("media"));
    }
    void TearDown() override
    {
        qv::SetCourseFolderForTests(std::nullopt);
        qv::SetCourseContentSourceForTests({});
        qv::SetFrontPageOpener({});
        qv::ResetFrontPageSession();
        QvTest::TearDown();
    }

    // Copies an example package into the course folder (as name, default its own).
    QString AddPackage(const QString& example, const QString& name = QString())
    {
        const QString target = QDir(courseDir).filePath(name.isEmpty() ? example : name);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(Example(example), target)) << example.toStdString();
        return target;
    }
    QString AddFile(const QString& name, const QByteArray& bytes)
    {
        const QString target = QDir(courseDir).filePath(name);
        QDir().mkpath(QFileInfo(target).path());
        QFile f(target);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return target;
    }

    void UseCourse(const QString& title, const std::vector<Unit>& units)
    {
        qv::ReadCourseContentList(ContentList(title, units));
    }

    // The unit page of a unit, loaded as the front page or the unit index loads it.
    qv::frmSpecialFront* OpenUnit(int unit)
    {
        qv::state().CurrentUnit = unit;
        qv::Guarded(nullptr, [] { qv::Host().loadByName(QStringLiteral("frmSpecialFront")); });
        return qv::Host().find<qv::frmSpecialFront>();
    }

    // Front pages are recorded instead of opened, with whether the course page was
    // still shown when each was asked for.
    void RecordFrontPages()
    {
        qv::SetFrontPageOpener([this](const QString& page) {
            pages.push_back(page);
            qv::Form* course = qv::Host().find(QStringLiteral("frmSpecialFront"));
            courseShownAtHandOver.push_back(course && !course->isHidden());
            if (frontPageError)
                throw qv::VbError(frontPageError);
        });
    }

    QString courseDir;
    std::vector<QString> pages;
    std::vector<bool> courseShownAtHandOver;
    int frontPageError = 0;
};

} // namespace coursetest
