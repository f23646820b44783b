#pragma once
// The front page of a Picture Match exercise: pairs of a picture and a text, shown one
// pair at a time.
#include "MatchFrontPage.h"

namespace qv {

class frmPicFront : public MatchFrontPage {
    Q_OBJECT
    QV_FORM(frmPicFront)
public:
    frmPicFront();

    ControlArray<VbShape> Shape4{this};        // the band behind the preview
    VbLabel Label3{this};                      // the frame of the picture
    VbImage Image2{this};                      // the current pair's picture
    VbLabel Label9{this};                      // the frame of the text
    ControlArray<VbShape> Shape1{this};        // bands above (0) and below (1) the text frame
    VbLabel Label4{this};                      // the current pair's text
    VbVScrollBar VScroll1{this};
    // The tile captions and strips as this page names them.
    ControlArray<VbLabel>& Label15 = Label10;
    ControlArray<VbShape>& Label15Shape = Label10Shape;

    void VScroll1_Change();
    // The pair the preview shows (-1 when there is none).
    int currentPair() const { return m_current; }

protected:
    void AfterTileLabels() override;
    void NormalisePairs() override {}
    void BuildPreview() override;
    void RefitPreview() override;
    std::vector<VbControl*> previewControls() override { return {&Label4}; }

private:
    void ShowPair(int k);
    void FitText();
    int m_current = -1;
};

// The Picture Match page's settings.
MatchPageSettings PictureMatchPageSettings();

} // namespace qv
