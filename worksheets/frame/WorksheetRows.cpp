// The five worksheet forms as their print job treats them, and the instruction line of
// each of their types.
#include "WorksheetJob.h"
#include "core/state/ProgramState.h"

namespace qv::sheets {
namespace {

using R = InstructionRule;

// Each text is read from the program state when its function is called. The table below is built
// during static initialisation, so it holds pointers to these functions; a text copied into it
// would stay as it was at program start.
QString MagFind() { return state().MagFindInstructions; }
QString DialFind() { return state().DialFindInstructions; }
QString MultiGaps() { return state().MultiGapInstructions; }
QString WriteGaps() { return state().WriteGapInstructions; }
QString PromptGaps() { return state().PromptGapInstructions; }
QString LongGaps() { return state().LongGapInstructions; }
QString Comprehension() { return state().CompInstructions; }

// The constant is there for its initialiser, which hands both tables over before any form asks for
// its row. The instruction rows give a first and a last type, both included: 3, 6 with text 218
// covers types 3, 4, 5 and 6 of frmDialWS. frmMChWS lets no type be chosen, so its job runs as
// type 0 and its one row must cover 0. A type added to a form needs a row here, or its instruction
// line is "".
const bool registered = RegisterWorksheetRows(
    {
        // form        type chosen  jumbled  all pairs  pairs drawn          error box
        {"frmTextWS", true, 3, 7, PairDraw::Texts, true},
        {"frmPicWS", true, -1, -1, PairDraw::Pictures, true},
        {"frmDialWS", true, -1, -1, PairDraw::None, false},
        {"frmMagWS", true, -1, -1, PairDraw::None, true},
        {"frmMChWS", false, -1, -1, PairDraw::None, false},
    },
    {
        {"frmTextWS", 0, 0, R::Text, 308},
        {"frmTextWS", 1, 1, R::Text, 229},
        {"frmTextWS", 2, 2, R::Text, 367},
        {"frmTextWS", 3, 3, R::Text, 614},
        {"frmTextWS", 4, 4, R::Text, 622},
        {"frmTextWS", 5, 5, R::Text, 223},
        {"frmTextWS", 6, 6, R::Text, 171},
        {"frmTextWS", 7, 7, R::Text, 22},

        {"frmPicWS", 0, 0, R::Text, 311},
        {"frmPicWS", 1, 1, R::Text, 72},
        {"frmPicWS", 2, 2, R::Text, 367},
        {"frmPicWS", 3, 3, R::Text, 217},
        {"frmPicWS", 4, 4, R::Text, 223},
        {"frmPicWS", 5, 5, R::Text, 171},

        {"frmDialWS", 0, 0, R::Text, 361},
        {"frmDialWS", 1, 1, R::Text, 307},
        {"frmDialWS", 2, 2, R::Text, 615},
        {"frmDialWS", 3, 6, R::Text, 218},
        {"frmDialWS", 7, 7, R::Text, 455},
        {"frmDialWS", 8, 8, R::Text, 453},
        {"frmDialWS", 9, 9, R::FindIt, 1, DialFind},

        {"frmMagWS", 0, 2, R::Text, 420},
        {"frmMagWS", 3, 3, R::GapFill, 0},
        {"frmMagWS", 4, 4, R::Text, 430},
        {"frmMagWS", 5, 5, R::Text, 455},
        {"frmMagWS", 6, 6, R::Text, 453},
        {"frmMagWS", 7, 7, R::FindIt, 1, MagFind},
        {"frmMagWS", 8, 8, R::OwnOrText, 963, MultiGaps},
        {"frmMagWS", 9, 9, R::OwnOrText, 964, WriteGaps},
        {"frmMagWS", 10, 10, R::OwnOrText, 965, PromptGaps},
        {"frmMagWS", 11, 11, R::OwnOrText, 966, LongGaps},
        {"frmMagWS", 12, 12, R::OwnOrText, 967, Comprehension},

        {"frmMChWS", 0, 0, R::MultiChoiceTitle, 229},
    });

} // namespace
} // namespace qv::sheets
