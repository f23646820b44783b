#pragma once
// A teacher's own file opened as a learner opens it (from the command line, onto its
// front page) and one of the page's activities started from its tile, for the window
// tests that look at an activity over a teacher's texts in one of the six languages.
#include "ProgramStart.h"
#include "TeacherFiles.h"
#include "WindowFit.h"
#include "core/services/layout/ScalableForm.h"
#include "fronts/MatchFrontPage.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace qvtest {

class TeacherActivityTest : public ProgramStartTest {
protected:
    // The teacher's file of one kind (its extension, "pvl3", "pvm3" ...) in a language,
    // opened from the command line: the window it opens on (nullptr when none shows).
    qv::Form* OpenTeacherWindow(const TeacherLanguage& language, const QString& extension)
    {
        const QString folder = tempPath(QString::fromLatin1(language.name));
        QString path;
        for (const QString& f : WriteTeacherFiles(folder, language))
            if (QFileInfo(f).suffix() == extension) path = f;
        qv::Host().resetForTests();
        Start(QStringLiteral("\"%1\"").arg(path));
        pump();
        for (qv::Form* f : qv::Host().forms())
            if (f->isLoaded() && f->Visible() && f->formName() != QLatin1String("frmQVPlayStart")) return f;
        return nullptr;
    }
    // The same for a match exercise: its front page.
    qv::MatchFrontPage* OpenTeacherFile(const TeacherLanguage& language, const QString& extension)
    {
        return dynamic_cast<qv::MatchFrontPage*>(OpenTeacherWindow(language, extension));
    }

    // The activity of a tile code ("_pl1_") started from the page, as a click on its
    // tile starts it: the window it shows, nullptr when none shows.
    static qv::Form* StartTile(qv::MatchFrontPage& page, const QString& code)
    {
        const int tile = page.tileIndex(code);
        if (tile < 0 || !page.tileVisible(tile)) return nullptr;
        page.Image1_Click(tile);
        pump();
        for (qv::Form* f : qv::Host().forms())
            if (f != &page && f->isLoaded() && f->Visible() && f->formName() != QLatin1String("frmQVPlayStart")) return f;
        return nullptr;
    }

    // The teacher's file of one kind opened and the tile of a code started from its page:
    // the window it shows, as the window it should be (nullptr, with a failure, when none).
    template <class Window>
    Window* StartTeacherTile(const TeacherLanguage& language, const char* kind, const QString& code)
    {
        qv::MatchFrontPage* page = OpenTeacherFile(language, QString::fromLatin1(kind));
        Window* window = page ? dynamic_cast<Window*>(StartTile(*page, code)) : nullptr;
        EXPECT_NE(window, nullptr) << "no window from " << code.toStdString() << " on the " << kind << " page";
        return window;
    }
    // The name of a look in QV_SHOT_DIR: the language and the kind.
    static QString ShotName(const TeacherLanguage& language, const char* kind)
    {
        return QString::fromLatin1(language.name) + u' ' + QLatin1String(kind);
    }

    // The window of a tile over the teacher's file of each of the kinds in each of the
    // six languages: `look` makes its own checks first (the window at design size, as it
    // opened), then the window must show no fault at design size or in full screen.
    template <class Window>
    void ExpectEveryTeacherWindowWhole(std::initializer_list<const char*> kinds, const QString& code,
                                       const std::function<void(Window&, const TeacherLanguage&)>& look = {})
    {
        for (const TeacherLanguage& language : kTeacherLanguages) {
            for (const char* kind : kinds) {
                SCOPED_TRACE(std::string(language.name) + " " + kind);
                Window* window = StartTeacherTile<Window>(language, kind, code);
                if (!window) continue;
                if (look) look(*window, language);
                EXPECT_EQ(FaultsAtBothSizes(*window, ShotName(language, kind)).join(u'\n').toStdString(), "");
            }
        }
    }

    // The faults a learner sees in the window at design size, then in full screen (a
    // line each, the size added); the window is back at design size after. For looking
    // at by eye, QV_SHOT_DIR keeps a picture of the window at each size, named `shot`.
    QStringList FaultsAtBothSizes(qv::Form& window, const QString& shot = QString())
    {
        QStringList faults;
        for (const char* size : {"design size", "full screen"}) {
            if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty() && !shot.isEmpty()) {
                QDir().mkpath(dir);
                QString file = window.formName() + u' ' + shot + u' ' + QLatin1String(size);
                file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
                window.grab().save(QDir(dir).filePath(file + QStringLiteral(".png")));
            }
            for (const QString& p : FitProblems(window)) faults << p + QStringLiteral("   [") + QLatin1String(size) + u']';
            if (auto* scalable = dynamic_cast<qv::ScalableForm*>(&window)) scalable->ResizePic_Click();
            pump();
        }
        return faults;
    }
};

} // namespace qvtest
