#pragma once
// A fixture for the tests that start the real program's front page as the splash starts
// it, with or without a file on the command line: the interface texts of the edition the
// test program is (English but for the German edition's tests), no desktop
// associations written, a scripted voice capture, and the stored exercise folder.
#include "EnglishTexts.h"
#include "QvTest.h"
#include "ScriptedCapture.h"
#include "core/forms/Guard.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/windows/frmQVPlayStart.h"
#include <QTest>

namespace qvtest {

// An example exercise of the repository.
inline QString ExampleFile(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

class SilentAssociations : public qv::platform::FileAssociations {
public:
    void registerTypes(const QStringList&, const QString&) override {}
};

class ProgramStartTest : public QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qv::ResetFrontPageSession();
        LoadEditionUITexts();
        qv::ProgramState& s = qv::state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.DocumentsPath = folders->documents;
        s.SavedLeft = 1680;
        s.SavedTop = 1403;
        qv::platform::setFileAssociations(std::make_unique<SilentAssociations>());
        InstallScriptedCapture();
    }
    void TearDown() override
    {
        qv::SetProgramCommandLineForTests(std::nullopt);
        qv::ResetFrontPageSession();
        QvTest::TearDown();
    }
    // The program's front page, loaded with this command line.
    qv::frmQVPlayStart* Start(const QString& commandLine)
    {
        qv::SetProgramCommandLineForTests(commandLine);
        qv::Guarded(nullptr, [] { qv::Host().load<qv::frmQVPlayStart>(); });
        return qv::Host().find<qv::frmQVPlayStart>();
    }
    static void Click(qv::VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }
    QString StoredFolder() const { return settings->get("Quarvelin", "Run", "Third", "<none>"); }
};

} // namespace qvtest
