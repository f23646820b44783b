#pragma once
// The match front page tests: English texts, a stand-in for every activity window the
// pages start (so that tests never depend on a real activity), and helpers that fill
// the exercise data the way the loaders do.
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/runtime/VbError.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include "fronts/MatchFrontPage.h"
#include "activities/frame/ActivityForm.h"
#include "fronts/MatchTileTables.h"
#include <QTest>
#include <map>
#include <set>

namespace qvtest {

// What a stub activity saw when it loaded.
struct Launch {
    QString form;
    QString kindCode;
    int gameItemCount = 0;
    int pelmanismPlayers = 0;
    QString threeInRowSide;
    int picRevealCount = 0;
    int vocabTestMode = 0;
    QString gridGameMode;
};

// How the stubs behave, by window name.
struct StubScript {
    std::set<QString> refuse;            // refuse the data (unload during the load)
    std::set<QString> failBeforeShow;    // raise an error before showing itself
    std::vector<Launch> launches;
};
StubScript& Stubs();

// A stand-in activity on the activity frame: records the launch parameters, shows
// itself when its row says so, refuses through the frame when told, and returns to the
// page that launched it.
class StubActivity : public qv::activity::ActivityForm {
public:
    StubActivity(QString name, bool showsItself)
        : ActivityForm(StubRecord()), m_name(std::move(name)), m_showsItself(showsItself)
    {
        setScaleSize(6000, 4000);
        Command1.Move(240, 240, 1500, 450);
        Command1.setCaption(QStringLiteral("Return"));
        bindFrame(nullptr, &Command1);
    }
    QString formName() const override { return m_name; }
    std::function<qv::Form*()> freshMaker() const override
    {
        return [n = m_name, s = m_showsItself] { return new StubActivity(n, s); };
    }
    qv::VbCommandButton Command1{this};

    void Form_Load() override
    {
        const qv::ProgramState& s = qv::state();
        Stubs().launches.push_back({m_name, s.ExerciseKindCode.toString(), s.GameItemCount, s.PelmanismPlayers,
                                    s.ThreeInRowSide.toString(), s.PicRevealCount, s.VocabTestMode, s.GridGameMode});
        if (Stubs().refuse.count(m_name)) {
            Refuse();
            return;
        }
        if (Stubs().failBeforeShow.count(m_name))
            qv::Raise(13);
        if (m_showsItself)
            qv::Host().show(*this);
    }

    static qv::activity::FrameConfig StubRecord()
    {
        using qv::activity::ReturnStep;
        qv::activity::FrameConfig c;
        c.returning = qv::activity::ReturnRule::same(
            {ReturnStep::unloadSelf(), ReturnStep::front(qv::activity::FrontPage::launch())});
        c.closeSavesFrame = false;
        return c;
    }

private:
    QString m_name;
    bool m_showsItself;
};

// A stand-in for the program's front page, the worksheet forms and the like.
class StubWindow : public qv::Form {
public:
    explicit StubWindow(QString name) : m_name(std::move(name)) { setScaleSize(4000, 3000); }
    QString formName() const override { return m_name; }
    std::function<void(StubWindow&)> onLoad;
    void Form_Load() override
    {
        if (onLoad) onLoad(*this);
    }

private:
    QString m_name;
};

// The front page fixture: English texts, no command line, and stubs in place of every
// activity of the three tables, of the worksheets and of the program's front page.
// Real windows of those names are put back afterwards.
class FrontTest : public QvTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stands a window factory in for name (the real one comes back at TearDown).
    void Replace(const QString& name, std::function<qv::Form*()> make);
    // Takes name away, as if its window were not part of the program.
    void Remove(const QString& name);

    // A Text Match exercise of n pairs "left i" / "right i", as the text loader leaves it.
    void TextExercise(int n, const QString& fileName = QStringLiteral("lesson.PVL"));
    // A Picture Match exercise of n pairs with pictures in the test folder.
    void PictureExercise(int n, const QString& fileName = QStringLiteral("nature.PVP"));
    // A Grid Match exercise with rows x columns cells "r<row>c<col>", headings "R<row>", "C<col>".
    void GridExercise(int rows, int columns, const QString& fileName = QStringLiteral("verbs.PGR"));

    // Loads a page as a loader does; returns the error number (0 on success).
    int Open(const QString& formName);
    template <typename T> T* Page() { return qv::Host().find<T>(); }
    qv::Form* Window(const QString& name) { return qv::Host().find(name); }
    bool Shown(const QString& name)
    {
        qv::Form* f = Window(name);
        return f && f->Visible();
    }
    // Runs a learner's action as the event loop would (through the guard).
    static void Act(const std::function<void()>& action) { qv::Guarded(nullptr, action); }
    // Clicks a control with the mouse.
    static void Click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }

private:
    std::map<QString, std::function<qv::Form*()>> m_saved;
};

// The visible tiles of a page by code.
QStringList VisibleCodes(const qv::MatchFrontPage& page);

} // namespace qvtest
