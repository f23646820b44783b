#pragma once
// The trainer's feedback panel, painted into a picture the panel keeps: the answer
// pattern, then the paragraphs of what is right and of what is wrong, each beginning with
// a face in place of its one-character marker ("+" or "-"), wrapped at the indent. When
// the paragraphs pass the panel's bottom, the whole panel is drawn again a point
// smaller, down to a floor where what does not fit is cut off.
#include "VocabSession.h"
#include <QImage>
#include <QRectF>
#include <vector>

namespace qv::vocab {

struct FeedbackDrawing {
    double fontSize = 0;             // the size of the last pass, points
    int passes = 0;
    std::vector<QRectF> smiles, sads;   // where the faces stand, pixels
    int lines = 0;                   // lines begun, the first one included
    bool cutOff = false;             // the floor was reached with the text still too long
};

constexpr double kFeedbackFloorPoints = 6;

// Draws the feedback into `panel` (its size is the panel's, in pixels at 15 twips a
// pixel times the layout scale). All texts empty: the panel is only cleared.
FeedbackDrawing DrawVocabFeedback(QImage& panel, const Feedback& fb, double layoutScale);

// The face pictures of the trainer: smiling, sad, neutral.
QString SmileFacePath();
QString SadFacePath();
QString NeutralFacePath();

} // namespace qv::vocab
