#pragma once
// What the Dialogue tests share with the Mix and Gap tests (the fixture, the fixed-width
// measurer, stand-in windows), and a dialogue in the state as the loader leaves it.
#include "core/runtime/Random.h"
#include "dialogue/front/frmDialFront2.h"
#include "mixgap/MixGapTestSupport.h"

namespace dialoguetest {

// The items as a list of texts (the source's strings are UTF-8).
inline QStringList Utf8List(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* s : items) l << QString::fromUtf8(s);
    return l;
}

// A dialogue of A's and B's lines as the Dialogue loader stores it.
inline void SetDialogue(const QStringList& a, const QStringList& b, const QString& fileName = QStringLiteral("chat.PVD"))
{
    qv::ProgramState& s = qv::state();
    s.AppTitle = QStringLiteral("Quarvelin Play");
    s.ExerciseFileName = fileName;
    s.ExerciseFolder = QStringLiteral("/home/learner/lessons/");
    s.DialogueCountA = static_cast<int>(a.size());
    s.DialogueCountB = static_cast<int>(b.size());
    for (int i = 0; i < a.size(); ++i) s.DialogueLinesA[i] = a[i];
    for (int i = 0; i < b.size(); ++i) s.DialogueLinesB[i] = b[i];
    s.GapDialogueInstructions = QStringLiteral("Type the missing words.");
    s.ActivityList.clear();
    s.SingleGameCode.clear();
}

// The lines of the example dialogue (examples/Market.PVD), A's and B's.
inline const QStringList kMarketA = {QStringLiteral("Buenos días. ¿Qué desea?"), QStringLiteral("Aquí tiene. ¿Algo más?"),
                                     QStringLiteral("Son cuatro euros con cincuenta."),
                                     QStringLiteral("Y cincuenta céntimos de cambio. ¡Gracias!")};
inline const QStringList kMarketB = {QStringLiteral("Buenos días. Quiero un kilo de tomates, por favor."),
                                     QStringLiteral("Sí, medio kilo de fresas. ¿Cuánto es?"),
                                     QStringLiteral("Aquí tiene cinco euros."), QStringLiteral("¡Gracias a usted! Adiós.")};

// The record of a stand-in activity of the Dialogue page: it shows itself (or the page
// shows it), goes back to the page on Return, and when it refuses, shows the page.
inline qv::activity::FrameConfig DialogueStubRecord(bool showsItself)
{
    using namespace qv::activity;
    FrameConfig c;
    c.caption = {228};
    c.returning = records::DialogueReturn();
    c.refusal = {ReturnStep::hide(), ReturnStep::showFront(FrontPage::named(records::kDialogueFront)),
                 ReturnStep::unloadSelf()};
    c.showsItselfAtLoad = showsItself;
    return c;
}

// The fixture of a Dialogue activity W started from tile `tile` of the Dialogue page,
// with the random source fixed.
template <class W, int tile>
class DialogueActivityTest : public mixgaptest::MixGapTest {
protected:
    void SetUp() override
    {
        MixGapTest::SetUp();
        qv::SetRandomSeed(30);
    }
    // The page, then the activity's tile; the activity, or null when it refused.
    W* Start()
    {
        EXPECT_EQ(Open(QStringLiteral("frmDialFront2")), 0);
        qv::frmDialFront2* page = qv::Host().find<qv::frmDialFront2>();
        if (!page) return nullptr;
        Click(page->Image1(tile));
        return Game();
    }
    static W* Game() { return qv::Host().find<W>(); }
};

} // namespace dialoguetest
