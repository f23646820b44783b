/*
 * Puts the passage version of the game in its window. Loading cuts the stored words into parts,
 * sets up the game and then the scene, and starts the passage box with part 0. From then on the
 * box grows by one part for each storey won, so at the end it holds the whole passage.
 */
#include "frmMagMillion.h"
#include "core/forms/Design.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace tower;
using namespace tower::looks;

namespace {

using Row = ControlRow<frmMagMillion>;
using F = frmMagMillion;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Label5},           240,   1320,  1560,  435,   Counter()},
        {{&F::Shape4},           360,   1920,  9135,  1935,  Panel()},
        {{&F::Text1},            480,   1980,  8955,  1815,  {.font = 12, .bold = true, .fore = looks::kWhite, .back = looks::kFrameBlue, .border = 0}},
        {{&F::Command1},         6480,  4320,  975,   375},
        {{&F::Command4},         7560,  4320,  975,   375},
        {{&F::HelpPic},          8640,  4320,  375,   375,   {.front = true}},
        {{&F::ResizePic},        9120,  4320,  375,   375,   {.front = true}},
        {{&F::Shape2, 0},        240,   4920,  4740,  1455,  Highlight(), {2, 4680, 0}},
        {{&F::Shape2, 2},        240,   6360,  4740,  1455,  Highlight(), {2, 4680, 0}},
        {{&F::Shape1, 0},        360,   5040,  4500,  1215,  Panel(), {2, 4680, 0}},
        {{&F::Shape1, 2},        360,   6480,  4500,  1215,  Panel(), {2, 4680, 0}},
        {{&F::Label2, 0},        855,   5280,  3825,  735,   ChoiceText(), {2, 4680, 0}},
        {{&F::Label2, 2},        855,   6720,  3825,  735,   ChoiceText(), {2, 4680, 0}},
        {{&F::coverlabel, 0},    360,   5040,  4500,  1215,  Cover(), {4, 0, 0}},
        {{&F::Label4, 0},        375,   5055,  375,   375,   Letter(), {4, 0, 0}},
        {{&F::Image4},           9720,  7320,  2175,  495,   Rubble()},
    };
    return kDesign;
}

} // namespace

frmMagMillion::frmMagMillion() : TowerForm(FormName)
{
    BuildDesign(*this, DesignTable());
    Text1.setLocked(true);
}

void frmMagMillion::Form_Load()
{
    FrameHead();
    const ProgramState& s = state();
    std::vector<QString> words;
    // The stored words count from 1, so the last index is the word count itself.
    for (int i = 1; i <= s.MagWordCount; ++i) words.push_back(s.MagWords[i]);
    m_parts = PassageParts::FromWords(words);
    state().ShownTextLength = m_parts.textLength();
    // Refused before the alternatives and the scene are set up, so nothing after this may be
    // relied on then.
    if (m_game.setUpPassage(m_parts) != TowerGame::Setup::Ready) {
        Refuse();
        return;
    }
    SetUpAlternatives();
    SetUpScene(PassageTower());
    Text1.setText(m_parts.display[0]);
    // Must be set before ShowQuestion, which sizes the alternatives from it. 120 words give 16, so
    // they are fitted with 22 and the passage gets 18 times the layout scale.
    m_fontBase = PassageFontBase(s.MagWordCount);

    // Scale 1 and offset 0 are in force while ShowQuestion tags the font sizes; FitChoices fits
    // them again after FinishTowerLoad.
    state().LayoutScale = 1;
    state().LayoutOffsetX = 0;
    ShowQuestion();
    FrameTail();
    FinishTowerLoad();
    FitChoices();
}

void frmMagMillion::ShowQuestion()
{
    Label5.setCaption(AT(173) + QString::number(m_game.step() + 1));
    for (int k = 0; k < kChoices; ++k) {
        Label2(k).setCaption(m_game.choice(k));
        FitChoice(k, 960, 6 + m_fontBase);
        TagFontSize(Label2(k), Label2(k).FontSize());
        Label2(k).setVisible(true);
    }
}

void frmMagMillion::FitChoices()
{
    for (int k = 0; k < kChoices; ++k) FitChoice(k, 960, 6 + m_fontBase);
    FitPassage();
}

void frmMagMillion::FitPassage()
{
    Text1.setFontSize((2 + m_fontBase) * CurrentLayoutScale());
    // The length covers all 16 parts, so this position does not depend on how many the box holds
    // yet.
    Text1.setSelStart(state().ShownTextLength + 50);
}

void frmMagMillion::AddPart(int part)
{
    // Text is only appended, so each part must be added once and in order.
    Text1.setText(Text1.Text() + m_parts.display[static_cast<size_t>(part)]);
    Text1.setSelStart(state().ShownTextLength + 50);
}

// Right only after the game has moved on: question 0 asks for part 1, and the step is 1 by then.
void frmMagMillion::NextExtras() { AddPart(m_game.step()); }

// The last storey stands: the passage is whole.
void frmMagMillion::LastLanding()
{
    // The step does not move past the last storey, so it would name part 14 here; the last part is
    // named directly.
    AddPart(kParts - 1);
    Text1.setSelStart(static_cast<int>(Text1.Text().size()));
}

QV_REGISTER_FORM(frmMagMillion)

} // namespace qv
