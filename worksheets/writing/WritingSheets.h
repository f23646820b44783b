#pragma once
// The writing-line sheets of a passage or a dialogue, registered with the worksheet
// print job: Space, Anagrams and Find It! on frmMagWS (types 5 to 7) and on frmDialWS
// (types 7 to 9). Each prints its text (WritingSheetText.h) with dashed lines to write
// on, and ends the document.
//
// A sheet is one printer over a member record: the record says where the text comes
// from (the passage's MagWords or the dialogue's turns), the margin of the fit test,
// the speaker labels, and how the lines take the page (the passage over numbered pages,
// its lines spread down each; the dialogue on one page, the pitch capped).
//
// The Dialogue members refuse a dialogue without lines; Anagrams also refuses a line
// of more than 20 tokens (type 8 is switched off). The passage members refuse nothing.
#include "worksheets/dialogue/DialogueSheetText.h"
#include "worksheets/frame/SheetRegistry.h"

namespace qv::sheets {

// The types of the two forms printed here.
constexpr int kPassageSpaceSheet = 5, kPassageAnagramSheet = 6, kPassageFindItSheet = 7;
constexpr int kDialogueSpaceSheet = 7, kDialogueAnagramSheet = 8, kDialogueFindItSheet = 9;

// Where a sheet's text comes from and how it takes the page.
struct WritingMember {
    const char* form;
    bool dialogue;          // the turns of the dialogue; else the passage's MagWords
    double fitMargin;       // the fit test's width is the area's less this (x PrintScale)
    SpeakerLabels labels;   // of Space and Anagrams (Find It! prints "A:" and "B:")
    bool pages;             // several numbered pages, the lines stretched; else one page, the pitch capped
    int spaceType, anagramType, findItType;
};
const WritingMember& PassageWritingMember();
const WritingMember& DialogueWritingMember();

// Letters only, each followed by a space, a dashed line under every printed line.
int PrintSpaceSheet(SheetPrint& sp, const WritingMember& m);
// Every word's characters in a new order, each followed by a space.
int PrintAnagramSheet(SheetPrint& sp, const WritingMember& m);
// The text, then the numbered questions, each line followed by a line to write on.
int PrintFindItSheet(SheetPrint& sp, const WritingMember& m);

} // namespace qv::sheets
