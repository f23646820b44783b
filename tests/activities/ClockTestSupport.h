#pragma once
// What the board tests share: the English texts, a Text Match exercise in the state
// as its loader leaves it, and stand-ins for the front pages the boards go back to.
#include "core/forms/FormHost.h"
#include "core/services/texts/TextTables.h"
#include "core/state/ProgramState.h"
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace clocktest {

inline void LoadEnglishTexts()
{
    auto& s = qv::state();
    s.LangBase = 10000;
    s.ActivityLangBase = 0;
    for (int table : qv::TextTablesForLangBase(10000)) {
        qv::TextTableSink sink;
        sink.store = [](int id, const QString& text) { qv::state().UIText[id] = text; };
        qv::ParseTextTable(qv::TextTableResource(table), table, sink);
    }
}

// Twenty pairs of a small Spanish lesson.
inline const std::vector<std::pair<QString, QString>>& LessonPairs()
{
    static const std::vector<std::pair<QString, QString>> pairs = {
        {"the cat", "el gato"},       {"the dog", "el perro"},     {"the house", "la casa"},
        {"the tree", "el árbol"},     {"the water", "el agua"},    {"the book", "el libro"},
        {"the window", "la ventana"}, {"the door", "la puerta"},   {"the table", "la mesa"},
        {"the chair", "la silla"},    {"the street", "la calle"},  {"the bread", "el pan"},
        {"the milk", "la leche"},     {"the apple", "la manzana"}, {"the sun", "el sol"},
        {"the moon", "la luna"},      {"the sea", "el mar"},       {"the river", "el río"},
        {"the bird", "el pájaro"},    {"the flower", "la flor"},
    };
    return pairs;
}

// The exercise as the Text Match loader and the front page leave it.
inline void SetTextMatchExercise(int pairs, int gameItems)
{
    auto& s = qv::state();
    s.AppTitle = QStringLiteral("Quarvelin Play");
    s.ExerciseFileName = QStringLiteral("lesson.PVL");
    s.ExerciseKindCode = 1001;
    s.ItemCount = pairs;
    s.LeftItems.redim(0, pairs);
    s.RightItems.redim(0, pairs);
    for (int i = 0; i < pairs; ++i) {
        s.LeftItems[i] = LessonPairs()[static_cast<size_t>(i)].first;
        s.RightItems[i] = LessonPairs()[static_cast<size_t>(i)].second;
    }
    s.GameItemCount = gameItems;
}

inline QString AnswerOf(const QString& prompt)
{
    for (auto& [p, a] : LessonPairs())
        if (p == prompt) return a;
    return QString();
}

// A front page as far as the boards see it: it is loaded and hidden while they run.
template <const char* Name>
class StandInPage : public qv::Form {
public:
    static constexpr const char* FormName = Name;
    QString formName() const override { return QString::fromLatin1(Name); }
    int activations = 0;
    void Form_Activate() override { ++activations; }
};

inline constexpr char kTextFront[] = "frmTextFront";
inline constexpr char kGridFront[] = "frmVGFront";
inline constexpr char kDragPage[] = "frmSoundMatchOut";
inline constexpr char kSoundFront[] = "frmSoundFront";
inline constexpr char kPicFront[] = "frmPicFront";
inline constexpr char kPSFront[] = "frmPSFront";
using TextFrontStandIn = StandInPage<kTextFront>;
using GridFrontStandIn = StandInPage<kGridFront>;
using DragPageStandIn = StandInPage<kDragPage>;
using SoundFrontStandIn = StandInPage<kSoundFront>;
using PicFrontStandIn = StandInPage<kPicFront>;
using PSFrontStandIn = StandInPage<kPSFront>;

// Loads a stand-in under its page's name (hidden), as if it had started the board.
// A page of that name still loaded is a fault of the test: the host would forget it
// without deleting it.
template <typename Page>
Page& LoadStandIn()
{
    EXPECT_EQ(qv::Host().find(QString::fromLatin1(Page::FormName)), nullptr)
        << Page::FormName << " is loaded already: a second one would leave it behind";
    auto& f = qv::Host().loadNew(QString::fromLatin1(Page::FormName), [] { return new Page(); });
    qv::Host().hide(f);
    return static_cast<Page&>(f);
}

// A learner's click on a control.
inline void Click(QWidget& w)
{
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center());
}

// The centre of a control in its window's pixels.
inline QPoint CentreOf(const QWidget& w)
{
    return w.mapTo(w.window(), w.rect().center());
}

} // namespace clocktest
