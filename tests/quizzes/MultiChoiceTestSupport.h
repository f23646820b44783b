#pragma once
// The Multi-Choice page tests: English texts, quizzes written into the shared data the
// way the loaders leave them, stand-ins for the windows the page goes back to, and the
// page loaded as its loader loads it.
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/state/ProgramState.h"
#include "quizzes/multichoice/frmMultiOutput.h"
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/ScriptedCapture.h"
#include <QImage>
#include <QTest>
#include <map>

namespace mctest {

struct Answer {
    QString text;
    QString feedback;
    bool right = false;
};

struct Question {
    QString text;
    std::vector<Answer> answers;
    QString picture;   // a file name in the test's folder ("" none)
    QString sound;
};

// A stand-in window by name: the program's front page, the course page, the worksheet.
class NamedStub : public qv::Form {
public:
    explicit NamedStub(QString name) : m_name(std::move(name)) { setScaleSize(4000, 3000); }
    QString formName() const override { return m_name; }
    std::function<void(NamedStub&)> onLoad;
    void Form_Load() override
    {
        if (onLoad) onLoad(*this);
    }

private:
    QString m_name;
};

class MultiChoiceTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qvtest::LoadEnglishUITexts();
        qv::ProgramState& s = qv::state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.AppTitle = QStringLiteral("Quarvelin Play");
        s.SavedLeft = 1680;
        s.SavedTop = 1403;
        s.ExerciseFolderSetting = QStringLiteral("/home/learner/Quarvelin/");
        s.TempFolder = folders->temp;
        capture = &qvtest::InstallScriptedCapture();
        for (const char* name : {"frmQVPlayStart", "frmSpecialFront"})
            Replace(QString::fromLatin1(name), [n = QString::fromLatin1(name)] { return new NamedStub(n); });
    }
    void TearDown() override
    {
        qv::Host().resetForTests();
        for (auto& [name, make] : m_saved) {
            if (make)
                qv::Host().registerFactory(name, make);
            else
                qv::Host().unregisterFactory(name);
        }
        m_saved.clear();
        QvTest::TearDown();
    }

    // Stands a window in for name (nullptr: takes name away); the real one comes back after.
    void Replace(const QString& name, std::function<qv::Form*()> make)
    {
        if (!m_saved.count(name))
            m_saved[name] = qv::Host().factory(name);
        if (make)
            qv::Host().registerFactory(name, std::move(make));
        else
            qv::Host().unregisterFactory(name);
    }

    // A quiz in the shared data, as the text loader leaves it.
    void Quiz(const std::vector<Question>& questions, const QString& title = QStringLiteral("Animals"),
              const QString& quizSound = QString(), const QString& fileName = QStringLiteral("animals.PVM"))
    {
        qv::ProgramState& s = qv::state();
        s.ExerciseFileName = fileName;
        s.ExerciseFolder = QStringLiteral("/home/learner/lessons/");
        s.MCTitle = title;
        s.MCInstructions = QStringLiteral("Click the right answer.");
        s.MCQuestionCount = static_cast<int>(questions.size());
        for (int q = 0; q < static_cast<int>(questions.size()); ++q) {
            const Question& question = questions[static_cast<size_t>(q)];
            s.MCQuestionTexts[q] = question.text;
            s.MCAnswerCounts[q] = static_cast<int>(question.answers.size());
            for (int a = 0; a < static_cast<int>(question.answers.size()); ++a) {
                const Answer& answer = question.answers[static_cast<size_t>(a)];
                s.MCAnswerTexts(q, a) = answer.text;
                s.MCFeedbackTexts(q, a) = answer.feedback;
                s.MCCorrectFlags(q, a) = answer.right ? QStringLiteral("True") : QStringLiteral("False");
            }
            s.MCQuestionPictureNames[q + 1] = question.picture;
            s.MCQuestionPicturePaths[q + 1] = question.picture.isEmpty() ? QString() : tempPath(question.picture);
            s.MCQuestionSoundNames[q + 1] = question.sound;
            s.MCQuestionSoundPaths[q + 1] = question.sound.isEmpty() ? QString() : tempPath(question.sound);
        }
        s.MCQuizSoundName = quizSound;
        s.MCQuizSoundPath = quizSound.isEmpty() ? QString() : tempPath(quizSound);
    }

    // A question of m answers "answer 1" .. "answer m", the first one right.
    static Question Plain(const QString& text, int m)
    {
        Question q{text, {}, {}, {}};
        for (int a = 1; a <= m; ++a)
            q.answers.push_back({QStringLiteral("answer %1").arg(a), QString(), a == 1});
        return q;
    }

    // A picture file in the test's folder.
    QString Picture(const QString& name)
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        image.save(tempPath(name));
        return name;
    }

    // Loads the page as its loader does (through the guard); null when it did not load.
    qv::frmMultiOutput* Open()
    {
        qv::Guarded(nullptr, [] { qv::Host().loadByName(QStringLiteral("frmMultiOutput")); });
        return qv::Host().find<qv::frmMultiOutput>();
    }
    static qv::frmMultiOutput* Page() { return qv::Host().find<qv::frmMultiOutput>(); }
    static bool Shown(const QString& name)
    {
        qv::Form* f = qv::Host().find(name);
        return f && f->Visible();
    }

    // The learner's click on a control.
    static void Click(qv::VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, c.widget()->rect().center()); }
    // The play button on a sound player's bar.
    static void PressPlay(qv::VbMediaPlayer& player)
    {
        QWidget* w = player.widget();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->height() / 3, w->height() / 2));
    }
    // The row that shows an answer, -1 when none.
    static int RowOf(const qv::frmMultiOutput& f, const QString& answer)
    {
        for (int r = 0; r < f.quiz().rowCount(); ++r)
            if (f.Label2(r).Caption() == answer)
                return r;
        return -1;
    }
    static void ClickAnswer(qv::frmMultiOutput& f, const QString& answer)
    {
        const int row = RowOf(f, answer);
        ASSERT_GE(row, 0) << answer.toStdString();
        Click(f.Command1(row));
    }
    // The rows the learner sees.
    static int VisibleRows(const qv::frmMultiOutput& f)
    {
        int n = 0;
        for (int r = 0; r < qv::quiz::ChoiceQuiz::kRows; ++r)
            n += f.Command1(r).Visible() ? 1 : 0;
        return n;
    }

    qvtest::ScriptedCapture* capture = nullptr;

private:
    std::map<QString, std::function<qv::Form*()>> m_saved;
};

} // namespace mctest
