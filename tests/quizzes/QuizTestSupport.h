#pragma once
// What the quiz window tests share: the English texts, exercise files written or
// copied into the test's folder, the learner's road from the command line to a front
// page and on to the multi-match quiz, and a learner who knows the answers.
#include "core/services/frontpage/FrontPage.h"
#include "core/services/startup/Startup.h"
#include "fronts/MatchFrontPage.h"
#include "quizzes/multimatch/frmMultiMatch.h"
#include "support/QvTest.h"
#include <QDir>
#include <QFile>
#include <QTest>

namespace quiztest {

inline QString Example(const QString& name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + name; }

class QuizTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qv::StartupErrors errors;
        qv::SetStartValues(10000);
        qv::LoadUITextTables(errors);
    }
    void TearDown() override
    {
        qv::SetProgramCommandLineForTests(std::nullopt);
        QvTest::TearDown();
    }

    // An example exercise with its media folder, copied into the test's folder.
    QString copyExample(const QString& name, const QString& media = QString())
    {
        const QString target = tempPath(name);
        EXPECT_TRUE(QFile::copy(Example(name), target));
        if (!media.isEmpty()) {
            QDir().mkpath(tempPath(media));
            const QDir from(Example(media));
            for (const QString& f : from.entryList(QDir::Files))
                EXPECT_TRUE(QFile::copy(from.filePath(f), tempPath(media + u'/' + f)));
        }
        return target;
    }
    // An example exercise whose lines first..last (counted from 1) are rewritten with
    // the given texts in turn, saved under a new name.
    QString rewriteExample(const QString& name, const QString& newName, int first, int last,
                           const QStringList& texts)
    {
        QFile in(Example(name));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        for (int l = first; l <= last; ++l)
            lines[l - 1] = texts[(l - first) % texts.size()].toLatin1() + '\r';
        return write(newName, lines.join('\n'));
    }
    // A Text Match file of the given pairs.
    QString textMatchFile(const QString& name, const QStringList& lefts, const QStringList& rights)
    {
        QByteArray b = QByteArray::number(lefts.size()) + "\r\nA lesson\r\n";
        for (const QString& l : lefts) b += l.toLatin1() + "\r\n";
        for (const QString& r : rights) b += r.toLatin1() + "\r\n";
        b += "\r\n1\r\n\r\n0\r\n";
        return write(name, b);
    }
    // A Text Match file of n pairs "word i" / "palabra i".
    QString numberedLesson(const QString& name, int n)
    {
        QStringList lefts, rights;
        for (int i = 0; i < n; ++i) {
            lefts << QStringLiteral("word %1").arg(i + 1);
            rights << QStringLiteral("palabra %1").arg(i + 1);
        }
        return textMatchFile(name, lefts, rights);
    }
    QString write(const QString& name, const QByteArray& bytes) { return writeTemp(name, bytes); }

    // The learner opens a file from the command line: its front page (or, for a single
    // game, its activity) comes up.
    qv::MatchFrontPage* open(const QString& path)
    {
        qv::SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(path));
        qv::Host().loadByName(QStringLiteral("frmQVPlayStart"));
        pump();
        for (const char* page : {"frmTextFront", "frmPicFront", "frmSoundFront", "frmPSFront", "frmVGFront"})
            if (auto* p = dynamic_cast<qv::MatchFrontPage*>(qv::Host().find(QString::fromLatin1(page)))) return p;
        return nullptr;
    }
    // The learner clicks the page's multi-match tile.
    qv::frmMultiMatch* startQuiz(qv::MatchFrontPage& page)
    {
        const int tile = page.tileIndex(QStringLiteral("_mul_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page.tileVisible(tile)) return nullptr;
        Click(page.Image1(tile));
        pump();
        return quiz();
    }
    static qv::frmMultiMatch* quiz() { return qv::Host().find<qv::frmMultiMatch>(); }
    // Opens a file and starts the quiz from its page; nothing when either fails.
    qv::frmMultiMatch* startOn(const QString& path)
    {
        page = open(path);
        return page ? startQuiz(*page) : nullptr;
    }
    qv::MatchFrontPage* page = nullptr;   // the page the file opened on

    static void Click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center()); }

    // The option of the question shown that is (or is not) its answer.
    static int rightOption(const qv::frmMultiMatch& f)
    {
        return f.quiz().question(f.CurrentQuestion() - 1).alternatives.rightSlot;
    }
    static int wrongOption(const qv::frmMultiMatch& f, int skip = -1)
    {
        for (int j = 0; j < 3; ++j)
            if (j != rightOption(f) && j != skip) return j;
        return -1;
    }
};

} // namespace quiztest
