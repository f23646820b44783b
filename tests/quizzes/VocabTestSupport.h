#pragma once
// What the trainer's window tests share: starting the trainer on a file as a tile would,
// and a learner typing answers into it.
#include "QuizTestSupport.h"
#include "quizzes/vocab/frmVocabTest.h"

namespace quiztest {

class VocabTrainerTest : public QuizTest {
protected:
    // A text file's page has no trainer tile: the trainer starts as a tile would start it.
    qv::frmVocabTest* startOnText(const QString& path, int mode = 3)
    {
        page = open(path);
        return page ? launch(mode) : nullptr;
    }
    // The trainer starts again from the page in view.
    qv::frmVocabTest* launch(int mode = 3)
    {
        qv::state().ExerciseKindCode = 1001;
        qv::state().VocabTestMode = mode;
        qv::frmVocabTest& f = qv::Host().load<qv::frmVocabTest>();
        qv::Host().hide(*page);
        qv::Host().show(f);
        return &f;
    }
    static qv::frmVocabTest* trainer() { return qv::Host().find<qv::frmVocabTest>(); }

    static QString answerOf(const qv::frmVocabTest& f) { return f.session().currentItem().answers[1]; }
    // Types a text into the answer box and presses Enter.
    static void type(qv::frmVocabTest& f, const QString& text)
    {
        f.Text1.setText(text);
        QTest::keyClick(f.Text1.editor(), Qt::Key_Return);
    }
    static void typeRight(qv::frmVocabTest& f) { type(f, answerOf(f)); }
};

} // namespace quiztest
