#pragma once
// Shared by the loader tests: a fixture that records the front page each load asks
// for (and whether the program's front page was already hidden then), a page-address
// locator that answers from the test, and a few converters for readable checks.
#include "support/QvTest.h"
#include "core/forms/FormHost.h"
#include "core/services/loaders/Loaders.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QDir>
#include <QFile>
#include <string>
#include <vector>

namespace loadertest {

inline std::string str(const QString& s) { return s.toStdString(); }
inline std::string str(const qv::Variant& v) { return v.toString().toStdString(); }
inline double num(const qv::Variant& v) { return v.toDouble(); }

inline QString textFixture(const QString& name) { return QStringLiteral(QV_FIXTURES_DIR "/text/") + name; }
inline QString ownFixture(const QString& name) { return QStringLiteral(QV_FIXTURES_DIR "/loaders/") + name; }
inline std::string textDir() { return QV_FIXTURES_DIR "/text/"; }
inline std::string ownDir() { return QV_FIXTURES_DIR "/loaders/"; }

class FakeLocator : public qv::platform::PageAddressLocator {
public:
    std::vector<QString> asked;
    QString answer;
    QString pageAddressOf(const QString&, const QString& pageName) override
    {
        asked.push_back(pageName);
        return answer;
    }
};

// Stands in for the program's front page.
class StartPageStandIn : public qv::Form {
public:
    QString formName() const override { return QStringLiteral("frmQVPlayStart"); }
};

class LoaderTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qv::state().TempFolder = tempPath(QStringLiteral("media"));
        qv::SetFrontPageOpener([this](const QString& page) {
            pages.push_back(page);
            qv::Form* start = qv::Host().find(QStringLiteral("frmQVPlayStart"));
            startHiddenAtHandOver.push_back(start && start->isHidden());
        });
        auto l = std::make_unique<FakeLocator>();
        locator = l.get();
        qv::platform::setPageAddressLocator(std::move(l));
    }
    void TearDown() override
    {
        qv::SetFrontPageOpener({});
        QvTest::TearDown();
    }

    qv::Form& showStandInStartPage()
    {
        qv::Form& f = qv::Host().loadNew(QStringLiteral("frmQVPlayStart"), [] { return new StartPageStandIn(); });
        qv::Host().show(f);
        return f;
    }

    // Writes a file of the given bytes in the test's folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = tempPath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    std::vector<QString> pages;
    std::vector<bool> startHiddenAtHandOver;
    FakeLocator* locator = nullptr;
};

} // namespace loadertest
