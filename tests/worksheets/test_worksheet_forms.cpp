// The five worksheet forms, driven as a teacher meets them: the type rows and their
// switch-off rules as tables over the forms' records, the count buttons with the Snake's
// cap, greyed types deaf to every click through relayouts, the Grid Match variant, the
// header box, the way back to the front page, the held samples of the Doz & Oro form, the
// Multi-Choice form's own scale, and a sheet's refusal switching its type off.
#include "WorksheetTestSupport.h"
#include "support/RecordingPrinter.h"
#include "support/WindowFit.h"
#include "platform/PagePrinter.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/packages/MediaCache.h"
#include "worksheets/forms/frmDialWS.h"
#include "worksheets/forms/frmMChWS.h"
#include "worksheets/forms/frmMagWS.h"
#include "worksheets/forms/frmPicWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/frame/SheetTypeSwitch.h"

namespace test_worksheet_forms {

using namespace qv;
using namespace qv::sheets;
using namespace wstest;

class WorksheetForms : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        for (const auto* r : WorksheetFormRecords()) sheets.standAll(r->form, std::max<int>(1, static_cast<int>(r->types.size())));
    }
    // The types whose options are disabled.
    static std::vector<int> Greyed(WorksheetForm& f)
    {
        // Types are collected in ascending order, and the expected lists are compared element by
        // element, so those lists must be written in ascending order too.
        std::vector<int> g;
        for (int i = 0; i < f.typeCount(); ++i)
            if (f.typeSwitchedOff(i)) g.push_back(i);
        return g;
    }
    StandInSheets sheets;
};

// ---- The records ---------------------------------------------------------------------------

TEST_F(WorksheetForms, EveryFormsTypeRowsAsTheirRecordsGiveThem)
{
    struct Case {
        const WorksheetFormRecord& record;
        QString caption;
        QStringList captions;
        bool count;
        double fit;
    };
    // A caption's position in its list is the type number used throughout these tests. Snake is
    // therefore 5 on the Text form but 4 on the Picture form, which has no Jumbled Words row. The
    // Multi-Choice row has no captions, hence its fit of 0.
    const Case cases[] = {
        {TextWorksheetRecord(), "Text Match Worksheets",
         {"Matching", "Multi-Match", "Pelmanism", "Jumbled Words", "Type", "Snake", "Dominoes", "Blank Grid"}, true, 0.9},
        {PictureWorksheetRecord(), "Picture Match Worksheets",
         {"Matching", "Multi-Match", "Pelmanism", "Type", "Snake", "Dominoes"}, true, 0.9},
        {DialogueWorksheetRecord(), "Dialogue Worksheets",
         {"Line Jumble", "Half Lines", "Word Jumble", "Gap Dialogue 0", "Gap Dialogue 1/3", "Gap Dialogue 2/3",
          "Gap Dialogue 3/3", "Space", "Anagrams", "Find It!"},
         false, 0.9},
        {PassageWorksheetRecord(), "Doz & Oro Worksheets",
         {"Tile 3 x 3", "Tile 4 x 4", "Tile 5 x 5", "Gap Fill", "1 in 3", "Space", "Anagrams", "Find It!",
          "Multi Gaps", "Write Gaps", "Prompt Gaps", "Long Gaps", "Comprehension"},
         false, 0.85},
        {MultiChoiceWorksheetRecord(), "Multi-Choice Worksheet", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.form);
        EXPECT_EQ(UI(c.record.caption), c.caption);
        QStringList captions;
        for (const auto& row : c.record.types) captions << UI(row.caption);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(c.record.countControls, c.count);
        EXPECT_DOUBLE_EQ(c.record.captionFit, c.fit);
        for (const auto& row : c.record.types) EXPECT_FALSE(UI(row.description).isEmpty());
    }
    EXPECT_EQ(UI(TextWorksheetRecord().types[1].description), QStringLiteral("Select the correct match from the 3 alternatives."));
    EXPECT_EQ(UI(PictureWorksheetRecord().types[0].description),
              QStringLiteral("Match the picture and text items by numbering them. Ideal for OHT."));
    // The Text record carries a second caption, which the form shows when it is opened for a Grid
    // Match exercise.
    EXPECT_EQ(UI(TextWorksheetRecord().gridCaption), QStringLiteral("Grid Match Worksheets"));
}

// What the exercise in the shared data switches off, form by form.
TEST_F(WorksheetForms, SwitchOffRulesOverTheRecords)
{
    struct Case {
        const char* what;
        const WorksheetFormRecord& record;
        // Applied on top of the defaults set in the loop, so a row states only what differs from a
        // 12-pair exercise with jumbled words on.
        std::function<void(ProgramState&)> data;
        std::vector<int> off;
    };
    // Builds a setter for a given word count. The inner lambda copies the count, so it stays valid
    // after this call returns. Every gap count and the first Find It! pair are filled, which
    // leaves the word count alone to decide what is switched off.
    auto passage = [](int words) {
        return [words](ProgramState& st) {
            st.MagWordCount = words;
            st.GapCount = 5;
            st.MultiGapCount = st.WriteGapCount = st.PromptGapCount = st.LongGapCount = st.CompCount = 1;
            st.MagFindPrompts(1) = QStringLiteral("Who?");
            st.MagFindAnswers(1) = QStringLiteral("Ann");
        };
    };
    // The rows sit on both sides of each limit. Multi-Match offers 3 alternatives, so 2 pairs
    // switch it off and 3 do not. A tile sheet needs a word for each tile: 14 words fill 3 x 3 but
    // neither 4 x 4 (16) nor 5 x 5 (25), while 7 words fill none. At 9 words the 3 x 3 sheet is
    // just filled, yet type 4, "1 in 3", is off. Above 500 words only Gap Fill goes.
    const Case cases[] = {
        {"12 pairs", TextWorksheetRecord(), [](ProgramState&) {}, {}},
        {"2 pairs", TextWorksheetRecord(), [](ProgramState&) { NumberedPairs(2); }, {1}},
        {"3 pairs", TextWorksheetRecord(), [](ProgramState&) { NumberedPairs(3); }, {}},
        {"jumbled words off", TextWorksheetRecord(), [](ProgramState& st) { st.TextGamesEnabled = 0; }, {3}},
        {"picture, 2 pairs", PictureWorksheetRecord(), [](ProgramState&) { NumberedPairs(2); }, {1}},
        {"picture, jumbled words off", PictureWorksheetRecord(), [](ProgramState& st) { st.TextGamesEnabled = 0; }, {}},
        {"dialogue without Find It!", DialogueWorksheetRecord(), [](ProgramState&) {}, {9}},
        {"dialogue, first pair complete", DialogueWorksheetRecord(),
         [](ProgramState& st) {
             st.DialFindPrompts(1) = QStringLiteral("Where?");
             st.DialFindAnswers(1) = QStringLiteral("Home");
         },
         {}},
        {"dialogue, empty first prompt, later pairs complete", DialogueWorksheetRecord(),
         [](ProgramState& st) {
             // A prompt of blanks counts as empty, and only the first pair decides: the complete
             // second pair does not bring Find It! back.
             st.DialFindPrompts(1) = QStringLiteral("   ");
             st.DialFindAnswers(1) = QStringLiteral("Home");
             st.DialFindPrompts(2) = QStringLiteral("When?");
             st.DialFindAnswers(2) = QStringLiteral("Now");
         },
         {9}},
        {"passage of 40 words", PassageWorksheetRecord(), passage(40), {}},
        {"passage of 14 words", PassageWorksheetRecord(), passage(14), {1, 2}},
        {"passage of 7 words", PassageWorksheetRecord(), passage(7), {0, 1, 2, 4}},
        {"passage of 9 words", PassageWorksheetRecord(), passage(9), {1, 2, 4}},
        {"passage over 500 words", PassageWorksheetRecord(), passage(501), {3}},
        {"passage without gap records", PassageWorksheetRecord(),
         [&](ProgramState& st) {
             // Starts from the full 40-word passage, so each type lost comes from a line below:
             // GapCount takes out type 3, the five other counts take out 8 to 12, and the missing
             // answer takes out 7.
             passage(40)(st);
             st.GapCount = 0;
             st.MultiGapCount = st.WriteGapCount = st.PromptGapCount = st.LongGapCount = st.CompCount = 0;
             st.MagFindAnswers(1) = QString();
         },
         {3, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset state, so a word count of 501 cannot carry over into the
        // next row. The defaults must go in before the case's own setter, or NumberedPairs(12)
        // would overwrite its 2 or 3 pairs.
        ResetState();
        qvtest::LoadEnglishUITexts();
        state().TextGamesEnabled = 1;
        NumberedPairs(12);
        c.data(state());
        std::vector<int> off;
        // Asks the rule for each record row directly; no form is opened here.
        for (size_t i = 0; i < c.record.types.size(); ++i)
            if (TypeSwitchedOff(c.record.types[i])) off.push_back(static_cast<int>(i));
        EXPECT_EQ(off, c.off);
    }
    // Reads the state left by the last row of the table, where the prompt "Who?" has lost its
    // answer: half a pair counts as none. Adding a row after that one can change what this line
    // checks.
    EXPECT_EQ(CompleteFindPairs(true), 0);
}

// ---- Counts ---------------------------------------------------------------------------------

TEST_F(WorksheetForms, CountButtonsFollowTheirTable)
{
    using B = CountButton;
    struct Case {
        // n is the number of pairs in the exercise, k the count before the click.
        int n, k;
        bool snake;
        B button;
        int after;
        bool limited;
    };
    // The big buttons move by 8 and the small ones by 1, between 2 and the number of pairs: 12
    // goes to 4, 10 to 2, 5 stops at 2, 25 stops at 30. Snake lowers the top to 16. Going from 12
    // to 16 passes without a message; only a further click at 16 reports the limit, and only if
    // there are more pairs than that. With exactly 16 pairs nothing is being held back, so nothing
    // is reported.
    const Case cases[] = {
        {30, 30, false, B::Less, 29, false},   {30, 2, false, B::Less, 2, false},
        {30, 3, false, B::Less, 2, false},     {30, 5, false, B::MuchLess, 2, false},
        {30, 10, false, B::MuchLess, 2, false}, {30, 12, false, B::MuchLess, 4, false},
        {30, 30, false, B::More, 30, false},   {30, 29, false, B::More, 30, false},
        {30, 25, false, B::MuchMore, 30, false}, {30, 5, false, B::MuchMore, 13, false},
        {10, 9, true, B::More, 10, false},     {10, 10, true, B::More, 10, false},
        {10, 5, true, B::MuchMore, 10, false}, {20, 16, true, B::More, 16, true},
        {20, 16, true, B::MuchMore, 16, true}, {20, 12, true, B::MuchMore, 16, false},
        {16, 16, true, B::More, 16, false},    {16, 16, true, B::MuchMore, 16, false},
    };
    for (const Case& c : cases) {
        // Passed by reference and set afresh for each case, so a true from one row cannot leak
        // into the next.
        bool limited = false;
        // CountAfter takes the current count before the number of pairs, the reverse of the
        // table's column order.
        EXPECT_EQ(CountAfter(c.button, c.k, c.n, c.snake, limited), c.after)
            << "n " << c.n << " k " << c.k << " snake " << c.snake << " button " << static_cast<int>(c.button);
        EXPECT_EQ(limited, c.limited) << "n " << c.n << " k " << c.k;
    }
}

// Choosing Snake with more than 16 pairs saves the count and shows 16; choosing another type puts
// the saved count back. Changing the count by hand while on Snake drops the saved value, so the
// new count then stays whatever type is chosen.
TEST_F(WorksheetForms, SnakeCapsTheCountAndTheOthersRestoreIt)
{
    // The Picture form's Snake (type 4) the same way.
    {
        NumberedPairs(25);
        auto& f = OpenForm<frmPicWS>();
        ClickThrough(f, f.Label1(4));
        EXPECT_EQ(f.Label3.Caption(), QStringLiteral("16"));
        // Index 1 of cmdbigchange is ">>" and index 0 is "<<". With 25 pairs Snake is held at 16,
        // so this click only brings up the message.
        Click(f.cmdbigchange(1));
        EXPECT_EQ(messages->last().prompt, QStringLiteral("This worksheet is limited to 16 items."));
        ClickThrough(f, f.Image1(3));
        EXPECT_EQ(f.Label3.Caption(), QStringLiteral("25"));
        Host().unload(f);
        pump();
        // The second half expects exactly two messages, so the one raised here has to be cleared
        // first.
        messages->shown.clear();
    }
    NumberedPairs(30);
    auto& f = OpenForm<frmTextWS>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Text Match Worksheets"));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("30"));
    // A sheet type of -1 means that no type is chosen yet, which is how a form opens.
    EXPECT_EQ(f.sheet.SheetType, -1);
    ClickThrough(f, f.Option1Label(5));   // Snake
    EXPECT_EQ(f.sheet.SheetType, 5);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("16"));
    // Label4 marks the chosen sample: it shows for the chosen type and is hidden again when
    // another is chosen.
    EXPECT_TRUE(f.Label4(5).Visible());
    EXPECT_TRUE(f.Option1(5).Value());

    // ">" and ">>" at 16 say so and the count stays.
    Click(f.Command3);
    Click(f.cmdbigchange(1));
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("This worksheet is limited to 16 items."));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("16"));

    ClickThrough(f, f.Label1(0));   // Matching, by its description
    EXPECT_EQ(f.sheet.SheetType, 0);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("30"));
    EXPECT_FALSE(f.Label4(5).Visible());
    EXPECT_TRUE(f.Label4(0).Visible());
    EXPECT_FALSE(f.Option1(5).Value());

    // "<" forgets the count Snake saved.
    ClickThrough(f, f.Image1(5));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("16"));
    Click(f.Command2);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("15"));
    // Without the "<" click this would return to 30, as it did above; now it has to keep 15.
    ClickThrough(f, f.Option1(0));
    EXPECT_EQ(f.sheet.SheetType, 0);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("15"));
    // From 15 the first click gives 7, and the second stops at the lower limit of 2 instead of
    // going to -1. The "<" after them must not go below 2 either.
    Click(f.cmdbigchange(0));
    Click(f.cmdbigchange(0));
    EXPECT_EQ(f.sheet.SheetItemCount, 2);
    Click(f.Command2);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("2"));
}

// ---- Greyed types --------------------------------------------------------------------------

// On every form with types: the greyed types are deaf to their option, caption,
// description and sample (the Doz & Oro sample held down too), through relayouts.
TEST_F(WorksheetForms, AGreyedTypeIsDeafToItsFourControlsThroughEveryRelayout)
{
    struct Case {
        // A function rather than a form, so that each form is opened only when its turn comes and
        // after the shared data is set.
        std::function<WorksheetForm&()> open;
        std::vector<int> greyed;
        int offered;   // a type that still answers
    };
    // One set of data serves all four forms: 2 pairs grey Multi-Match on the Text and Picture
    // forms, and the zero below greys Jumbled Words, which only the Text form has.
    NumberedPairs(2);
    state().TextGamesEnabled = 0;
    state().MagWordCount = 12;   // Tile 3 x 3 and 1 in 3 only, no gaps, no Find It!
    const Case cases[] = {
        {[]() -> WorksheetForm& { return OpenForm<frmTextWS>(); }, {1, 3}, 2},
        {[]() -> WorksheetForm& { return OpenForm<frmPicWS>(); }, {1}, 3},
        {[]() -> WorksheetForm& { return OpenForm<frmDialWS>(); }, {9}, 8},
        {[]() -> WorksheetForm& { return OpenForm<frmMagWS>(); }, {1, 2, 3, 7, 8, 9, 10, 11, 12}, 4},
    };
    for (const Case& c : cases) {
        WorksheetForm& f = c.open();
        SCOPED_TRACE(f.formName().toStdString());
        EXPECT_EQ(Greyed(f), c.greyed);
        // The resize click at the end of each round switches the layout, so the rounds see the
        // first size, the other size and the first size again. A relayout that enabled the
        // controls anew would show up in the second or third round.
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            for (int type : c.greyed) {
                EXPECT_FALSE(f.Option1Label(type).Enabled());
                EXPECT_FALSE(f.Label1(type).Enabled());
                EXPECT_FALSE(f.Image1(type).Enabled());
                EXPECT_TRUE(f.Image1(type).Visible()) << "greyed, not hidden";
                // Grey is checked by comparison with a type that still answers, not against a
                // fixed colour.
                EXPECT_NE(f.Label1(type).ForeColor(), f.Label1(c.offered).ForeColor()) << "in grey";
                EXPECT_EQ(f.Option1Label(type).ForeColor(), f.Label1(type).ForeColor());
                // The casts give the four different control types one common pointer type, which
                // the braced list needs.
                for (VbControl* ctl : {static_cast<VbControl*>(&f.Option1(type)), static_cast<VbControl*>(&f.Option1Label(type)),
                                       static_cast<VbControl*>(&f.Label1(type)), static_cast<VbControl*>(&f.Image1(type))}) {
                    ClickThrough(f, *ctl);
                    // Fires the hold timer by hand, so that a press which had wrongly started a
                    // hold would show its effect at once instead of after the check.
                    f.Timer2.fireNow();
                    EXPECT_EQ(f.sheet.SheetType, -1) << qvtest::ControlName(*ctl).toStdString();
                    EXPECT_FALSE(f.Label4(type).Visible());
                    EXPECT_FALSE(f.Option1(type).Value());
                }
            }
            EXPECT_TRUE(messages->shown.empty()) << "no reason is given";
            Click(f.ResizePic);   // full screen and back
        }
        // Shows that the same kind of click does work on an offered type, so the silence above
        // comes from the greying and not from clicks that miss.
        ClickThrough(f, f.Option1Label(c.offered));
        EXPECT_EQ(f.sheet.SheetType, c.offered);
        Host().unload(f);
        pump();
    }
}

TEST_F(WorksheetForms, OnlyTypesWithABuiltSheetAreOffered)
{
    sheets.remove("frmTextWS", 2);
    sheets.remove("frmTextWS", 6);
    auto& f = OpenForm<frmTextWS>();
    for (int t = 0; t < 8; ++t) {
        // Types 2 and 6 have lost their sheets. Type 7, Blank Grid, still has one but is left out
        // because this is not a Grid Match exercise.
        const bool offered = t != 2 && t != 6 && t != 7;
        EXPECT_EQ(f.typeOffered(t), offered) << t;
        EXPECT_EQ(f.Image1(t).Visible(), offered) << t;
        EXPECT_EQ(f.Option1(t).Visible(), offered) << t;
        EXPECT_EQ(f.Option1Label(t).Visible(), offered) << t;
        EXPECT_EQ(f.Label1(t).Visible(), offered) << t;
    }
}

// ---- Grid Match, header, the way back --------------------------------------------------------

TEST_F(WorksheetForms, GridMatchPutsBlankGridInThePlaceOfJumbledWordsAndGoesBackToTheGrid)
{
    NumberedPairs(20);
    // Kind code 99 makes the Text form open as Grid Match Worksheets.
    state().ExerciseKindCode = 99;
    // Loaded beforehand so that the way back has a window to show, which is checked at the end.
    NamedWindow& grid = LoadNamedWindow(QStringLiteral("frmVGFront"));
    auto& f = OpenForm<frmTextWS>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Grid Match Worksheets"));
    EXPECT_FALSE(f.typeOffered(3));
    EXPECT_TRUE(f.typeOffered(7));
    EXPECT_FALSE(f.Image1(3).Visible());
    EXPECT_FALSE(f.Option1Label(3).Visible());
    EXPECT_TRUE(f.Option1Label(7).Visible());
    // The hidden type 3 keeps its own position, so it can serve as the measure for type 7, which
    // must lie exactly on it.
    EXPECT_EQ(f.Image1(7).Left(), f.Image1(3).Left());
    EXPECT_EQ(f.Image1(7).Top(), f.Image1(3).Top());
    EXPECT_EQ(f.Option1(7).Top(), f.Option1(3).Top());
    EXPECT_EQ(f.Label1(7).Left(), f.Label1(3).Left());

    // Moves the count off the full 20 first. Otherwise the next checks could not tell the whole
    // grid from the count in use.
    Click(f.Command2);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("19"));
    ClickThrough(f, f.Label1(7));
    EXPECT_EQ(f.sheet.SheetType, 7);
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("20")) << "Blank Grid prints the whole grid";
    Click(f.Command2);
    Click(f.cmdbigchange(0));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("20"));
    // The caption shows 20 for Blank Grid while the teacher's own count of 19 is kept underneath;
    // the two clicks above change neither.
    EXPECT_EQ(f.sheet.SheetItemCount, 19);

    Click(f.Command4);
    pump();
    EXPECT_EQ(Host().find(QStringLiteral("frmTextWS")), nullptr);
    EXPECT_TRUE(grid.Visible());
    // Leaving Grid Match clears the kind code, whereas the ordinary forms in the next test leave
    // it at 1001.
    EXPECT_EQ(state().ExerciseKindCode.toInt(), 0);
}

TEST_F(WorksheetForms, ReturnAndTheCloseBoxShowTheKindsPage)
{
    struct Case {
        const char* front;
        std::function<WorksheetForm&()> open;
        bool closeBox;
    };
    // A lambda without a stated return type drops the reference and would try to copy the form.
    // std::ref carries it through, and std::function turns it back into a reference.
    const Case cases[] = {
        {"frmTextFront", [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmTextWS>())); }, false},
        {"frmTextFront", [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmTextWS>())); }, true},
        {"frmPicFront", [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmPicWS>())); }, true},
        {"frmDialFront2", [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmDialWS>())); }, false},
        {"frmExampPupStart", [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmMagWS>())); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        Host().resetForTests();
        NamedWindow& front = LoadNamedWindow(QString::fromLatin1(c.front));
        WorksheetForm& f = c.open();
        // The name is copied while the form exists, because f must not be used once the close has
        // been carried out.
        const QString name = f.formName();
        EXPECT_FALSE(front.Visible());
        // Both ways out must end alike; the Text form is run through each of them.
        if (c.closeBox) f.close();
        else Click(f.Command4);
        pump();
        EXPECT_EQ(Host().find(name), nullptr);
        EXPECT_TRUE(front.Visible());
        EXPECT_EQ(state().ExerciseKindCode.toInt(), 1001);
    }
}

TEST_F(WorksheetForms, TheHeaderBoxShowsTheLastHeaderOrTheCoursesTitle)
{
    state().WorksheetHeader = QStringLiteral("Year 8 - Food");
    {
        auto& f = OpenForm<frmPicWS>();
        EXPECT_EQ(f.headerlabel.Caption(), QStringLiteral("Worksheet header (optional):"));
        EXPECT_EQ(f.headertext.Text(), QStringLiteral("Year 8 - Food"));
        EXPECT_TRUE(f.headertext.Enabled());
        // The box starts after its caption and ends before the resize picture.
        EXPECT_NEAR(f.headertext.Left(), f.headerlabel.Left() + f.headerlabel.Width() + 120, 1);
        EXPECT_NEAR(f.headertext.Left() + f.headertext.Width(), f.ResizePic.Left() - 120, 1);
        Host().unload(f);
    }
    // In a course build the course title takes the place of the header, although "Year 8 - Food"
    // is still in the state, and the box is locked.
    state().CourseBuild = true;
    auto& f = OpenForm<frmDialWS>();
    EXPECT_EQ(f.headertext.Text(), QStringLiteral("Quarvelin Play"));
    EXPECT_FALSE(f.headertext.Enabled());
}

// A worksheet form on view is a player window: the shared media folders are not emptied
// under its pictures.
TEST_F(WorksheetForms, AnOpenWorksheetFormCountsAsAPlayerWindow)
{
    // Has to come before any form is opened: it shows that the later positives come from the
    // worksheet forms themselves.
    EXPECT_FALSE(FindOtherPlayerWindow());
    // The plus sign turns each lambda into a plain function pointer. The lambdas have three
    // distinct types, and the list needs a single one.
    for (auto open : {+[] { return static_cast<WorksheetForm*>(&OpenForm<frmTextWS>()); },
                      +[] { return static_cast<WorksheetForm*>(&OpenForm<frmPicWS>()); },
                      +[] { return static_cast<WorksheetForm*>(&OpenForm<frmMChWS>()); }}) {
        WorksheetForm* f = open();
        SCOPED_TRACE(f->Caption().toStdString());
        EXPECT_TRUE(FindOtherPlayerWindow());
        // Each form is gone before the next opens, so each positive answer belongs to the form
        // just opened.
        Host().unload(*f);
        pump();
    }
    // The same form under its Grid Match caption has to count as well.
    state().ExerciseKindCode = 99;
    OpenForm<frmTextWS>();
    EXPECT_TRUE(FindOtherPlayerWindow()) << "Grid Match Worksheets";
}

// ---- Rows, samples, scale ---------------------------------------------------------------------

TEST_F(WorksheetForms, RowFormsCentreTheirButtonsInTheirRows)
{
    state().DialogueCountA = 2;
    state().DialogueCountB = 1;
    state().DialogueLinesA(0) = QStringLiteral("Hello!");
    state().DialogueLinesA(1) = QStringLiteral("  ");
    state().DialogueLinesB(0) = QString();
    {
        auto& f = OpenForm<frmDialWS>();
        // Opening the form writes to the shared dialogue: two blanks and an empty line both become
        // exactly three spaces, while lines with text stay as they are.
        EXPECT_EQ(state().DialogueLinesA(1), QStringLiteral("   "));
        EXPECT_EQ(state().DialogueLinesB(0), QStringLiteral("   "));
        EXPECT_EQ(state().DialogueLinesA(0), QStringLiteral("Hello!"));
        for (int i = 0; i < 10; ++i) {
            // Rows are 720 twips high and start at 120, so the centre of row 0 lies at 480 and
            // that of row 2 at 1920. The tolerance of 1 absorbs rounding when a height is halved.
            EXPECT_NEAR(f.Option1(i).Top() + f.Option1(i).Height() / 2, 720 * i + 120 + 360, 1) << i;
            EXPECT_NEAR(f.Option1Label(i).Top() + f.Option1Label(i).Height() / 2, 720 * i + 480, 1) << i;
            EXPECT_EQ(f.Option1(i).Width(), 200);
            EXPECT_EQ(f.Option1Label(i).Left(), f.Option1(i).Left() + 240);
        }
        Host().unload(f);
    }
    {
        auto& f = OpenForm<frmMagWS>();
        // The same rule with 13 rows of 600: the first centre is at 420, the last at 7620.
        for (int i = 0; i < 13; ++i) EXPECT_NEAR(f.Option1(i).Top() + f.Option1(i).Height() / 2, 600 * i + 420, 1) << i;
        Host().unload(f);
    }
    auto& f = OpenForm<frmPicWS>();
    // On this form the row height is not fixed: it is the distance between the two ruled lines
    // shared among six rows and rounded to a whole twip.
    const double y0 = f.Line1(0).Y1(), h = std::nearbyint((f.Line1(1).Y1() - y0) / 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(f.Option1(i).Top() + f.Option1(i).Height() / 2, y0 + i * h + h / 2, 1) << i;
        EXPECT_EQ(f.Label1(i).Top(), f.Option1Label(i).Top()) << "descriptions start level with their captions";
    }
}

TEST_F(WorksheetForms, BlankPairsBecomeThreeSpacesAndCaptionsFitTheirLabels)
{
    Pairs({"dog", " ", "cow"}, {"", "kot", "krowa"});
    auto& f = OpenForm<frmTextWS>();
    EXPECT_EQ(state().LeftItems(1).toString(), QStringLiteral("   "));
    EXPECT_EQ(state().RightItems(0).toString(), QStringLiteral("   "));
    EXPECT_EQ(state().LeftItems(0).toString(), QStringLiteral("dog"));
    // Stops before type 7, which is not offered outside Grid Match.
    for (int i = 0; i < 7; ++i) {
        const VbLabel& l = f.Option1Label(i);
        EXPECT_EQ(l.Caption(), f.Option1(i).Caption());
        // The width is measured at the label's own font size, so a caption that was shrunk to fit
        // is judged as shown. The 0.9 matches the captionFit of the Text record.
        EXPECT_LE(textMeasurer().TextWidth(l.Caption(), {l.FontSize(), false}), 0.9 * l.Width()) << i;
    }
}

TEST_F(WorksheetForms, AHeldSampleEnlargesAfterHalfASecondAndGoesBackChosen)
{
    // Enough words for the tile sheets, plus the counts that types 12 and 8 need; a greyed sample
    // could not be held.
    state().MagWordCount = 40;
    state().CompCount = 2;
    state().MultiGapCount = 1;
    auto& f = OpenForm<frmMagWS>();
    EXPECT_EQ(f.Image1(0).ToolTipText(), QStringLiteral("Hold mouse down to see image."));
    struct Case {
        int type;
        double top;   // enlarged, design twips
    };
    for (const Case c : {Case{0, 240}, Case{12, 2760}, Case{8, 1680}}) {
        SCOPED_TRACE(c.type);
        VbImage& image = f.Image1(c.type);
        // The resting place is taken before the press, since releasing the button must bring back
        // exactly this rectangle.
        const QRectF design(image.Left(), image.Top(), image.Width(), image.Height());
        // Pressed without a release. The type is chosen at once, but the picture keeps its size
        // until the timer fires.
        QTest::mousePress(image.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(f.sheet.SheetType, c.type);
        EXPECT_TRUE(f.Option1(c.type).Value());
        EXPECT_EQ(image.Width(), design.width()) << "not yet";
        // Stands in for the half-second wait. The timer must then be off, so that it enlarges the
        // picture only once per hold.
        f.Timer2.fireNow();
        EXPECT_FALSE(f.Timer2.Enabled());
        EXPECT_EQ(image.Width(), 3000);
        EXPECT_EQ(image.Height(), 4200);
        EXPECT_EQ(image.Top(), c.top);
        // A sample far to the right is moved left to 8760 at most, so that its 3000 twips end no
        // further than 11760.
        EXPECT_EQ(image.Left(), std::min(design.left(), 8760.0));
        EXPECT_EQ(f.Shape1(c.type).Top(), c.top);
        EXPECT_EQ(f.Label4(c.type).Left(), image.Left() - 60);
        // The mark grows with the picture and stands out 60 twips on each side: 3000 + 2 * 60 =
        // 3120.
        EXPECT_EQ(f.Label4(c.type).Width(), 3120);
        EXPECT_TRUE(f.Label4(c.type).Visible());
        const QRectF big(image.Left(), image.Top(), image.Width(), image.Height());
        // Command1 prints and Command4 goes back; neither may overlap the enlarged picture.
        for (VbControl* b : {static_cast<VbControl*>(&f.Command1), static_cast<VbControl*>(&f.Command4)})
            EXPECT_FALSE(big.intersects(QRectF(b->Left(), b->Top(), b->Width(), b->Height()))) << "no button over the sample";
        QTest::mouseRelease(image.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(QRectF(image.Left(), image.Top(), image.Width(), image.Height()), design);
        EXPECT_EQ(f.Shape1(c.type).Width(), design.width());
        EXPECT_TRUE(image.Visible());
        EXPECT_TRUE(f.Label4(c.type).Visible());
        EXPECT_EQ(f.sheet.SheetType, c.type);
    }
    // A quick click only chooses.
    const double width = f.Image1(5).Width();
    // The click includes the release, so a timer firing afterwards finds no button held and must
    // leave the size alone.
    QTest::mouseClick(f.Image1(5).widget(), Qt::LeftButton, {}, QPoint(5, 5));
    f.Timer2.fireNow();
    EXPECT_EQ(f.Image1(5).Width(), width);
    EXPECT_EQ(f.sheet.SheetType, 5);
    EXPECT_FALSE(f.Label4(12).Visible());
}

TEST_F(WorksheetForms, TheMultiChoiceFormScalesByItsOwnRatioInFullScreen)
{
    // The scale is the smaller of width / 12000 and height / 9000, with 15 twips to the pixel. At
    // 1024 x 768 both give 1.28; at 1024 x 800 the height alone would give 1.33, so the width
    // decides and the scale stays 1.28.
    EXPECT_DOUBLE_EQ(frmMChWS::OwnScale(1024 * 15, 768 * 15), 768 * 15 / 9000.0);
    EXPECT_DOUBLE_EQ(frmMChWS::OwnScale(1024 * 15, 800 * 15), 1024 * 15 / 12000.0);
    {
        auto& f = OpenForm<frmMChWS>();
        EXPECT_EQ(f.Caption(), QStringLiteral("Multi-Choice Worksheet"));
        EXPECT_TRUE(f.Label1(0).Caption().startsWith(QStringLiteral("There is only one type of worksheet")));
        EXPECT_DOUBLE_EQ(f.ownScaleInUse(), 1);
        EXPECT_EQ(f.Command1.Width(), 2520);
        EXPECT_FALSE(f.Label3.Visible());
        EXPECT_FALSE(f.Timer1.Enabled());
        EXPECT_TRUE(qvtest::FitProblems(f).isEmpty()) << qvtest::FitProblems(f).join(u'\n').toStdString();
        Host().unload(f);
    }
    // Set before opening, so the form comes up in full screen directly rather than being switched.
    state().FullScreen = 1;
    auto& f = OpenForm<frmMChWS>();
    // 1.28, the ratio of a 1024 x 768 screen, so the test relies on a screen of that size.
    // Command1, for example, goes from 2520 to about 3226 twips.
    const double r = 768 * 15 / 9000.0;
    EXPECT_DOUBLE_EQ(f.ownScaleInUse(), r);
    EXPECT_NEAR(f.Command1.Width(), 2520 * r, 1);
    EXPECT_NEAR(f.Command1.Left(), 2880 * r, 1);
    EXPECT_NEAR(f.Image1(0).Height(), 3360 * r, 1);
    EXPECT_NEAR(f.Command1.FontSize(), 12 * r, 0.5);
    EXPECT_TRUE(f.coversScreen());
}

TEST_F(WorksheetForms, EveryFormShowsWholeAtItsSizeAndInFullScreen)
{
    state().MagWordCount = 40;
    state().DialogueCountA = 1;
    const std::vector<std::function<WorksheetForm&()>> forms = {
        [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmTextWS>())); },
        [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmPicWS>())); },
        [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmDialWS>())); },
        [] { return std::ref(static_cast<WorksheetForm&>(OpenForm<frmMagWS>())); },
    };
    for (const auto& open : forms) {
        for (int full : {0, 1}) {
            // Each size gets a newly opened form, so this checks the layout made on opening, not
            // the one made by the resize picture.
            state().FullScreen = full;
            WorksheetForm& f = open();
            SCOPED_TRACE(f.formName().toStdString() + (full ? " full screen" : ""));
            const QStringList problems = qvtest::FitProblems(f);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            Host().unload(f);
            pump();
        }
    }
}

// ---- A sheet's refusal -----------------------------------------------------------------------

TEST_F(WorksheetForms, ASheetThatRefusesSwitchesItsTypeOffAndChoosesAnother)
{
    sheets.stand("frmPicWS", 1, [](SheetPrint& sp) {
        SwitchSheetTypeOff(sp.form, 1, 0);
        return -1;
    });
    // Here the replacement is -1, so no type is left chosen.
    sheets.stand("frmPicWS", 4, [](SheetPrint& sp) {
        SwitchSheetTypeOff(sp.form, 4, -1);
        return -1;
    });
    auto& f = OpenForm<frmPicWS>();
    ClickThrough(f, f.Option1Label(1));
    // The answer has to be prepared before the click, because the print dialog comes up while the
    // click is being handled.
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    Click(f.Command1);
    pump();
    EXPECT_TRUE(f.typeSwitchedOff(1));
    EXPECT_FALSE(f.Label1(1).Enabled());
    EXPECT_EQ(f.sheet.SheetType, 0);
    EXPECT_TRUE(f.Option1(0).Value());
    EXPECT_TRUE(f.Label4(0).Visible());
    EXPECT_FALSE(f.Label4(1).Visible());

    ClickThrough(f, f.Label1(4));
    // The 12 items lie below Snake's limit of 16, so choosing it leaves the count alone.
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("12"));
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    Click(f.Command1);
    pump();
    EXPECT_TRUE(f.typeSwitchedOff(4));
    EXPECT_EQ(f.sheet.SheetType, -1);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(f.Option1(i).Value());
    // With nothing chosen, printing stops at the message, so no dialog answer is prepared this
    // time, and the form stays open.
    Click(f.Command1);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Please select a worksheet to print."));
    EXPECT_NE(Host().find(QStringLiteral("frmPicWS")), nullptr);
}

} // namespace test_worksheet_forms
