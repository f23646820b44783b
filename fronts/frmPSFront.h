#pragma once
// The front page of a Pic-Sound exercise: pairs of a sound and a picture, five pictures
// at a time in a strip (a click plays the pair's sound), sixteen activity tiles and the
// voice recorder.
#include "MatchFrontPage.h"
#include "core/services/media/VoiceRecorder.h"

namespace qv {

class frmPSFront : public MatchFrontPage {
    Q_OBJECT
    QV_FORM(frmPSFront)
public:
    frmPSFront();

    ControlArray<VbShape> Shape4{this};     // the band behind the strip (0)
    ControlArray<VbLabel> Label3{this};     // the pictures' frames, 0 to 4
    ControlArray<VbImage> Image2{this};     // the pictures, 0 to 4
    VbVScrollBar VScroll1{this};
    VoiceRecorder Recorder{this};
    // The frame around the strip is the page's Label8.

    // A click on picture index: its frame turns red and its pair's sound plays.
    void Image2_Click(int index);
    void VScroll1_Change();

    // The pair of the first picture.
    int PreviewOffset = 0;
    // The pictures shown (0 to 5).
    int shownPictures() const;
    // The picture whose frame is red (-1 when none).
    int chosenPicture() const;

protected:
    void AfterTileLabels() override;
    void NormalisePairs() override {}
    void BuildPreview() override;
    void RefitPreview() override;
    std::vector<VbControl*> previewControls() override;
    void BeforeStart(int index) override;
    void LeavingPage() override;
    match::TileGrid TileGridFor(int visibleTiles) const override;

private:
    void ShowPicture(int p, int pair);
    // The pairs from `first` on in the strip's shown pictures.
    void ShowPictures(int first);
    void PlaceStrip(double scale);
    bool m_fillingStrip = false;   // the scroll bar is being set: it fills nothing
};

// The Pic-Sound page's settings and tile table.
MatchPageSettings PicSoundPageSettings();
// The page's tile grid: a tile falls short of its row by 4 / rows x 90 twips when 9 to
// 15 tiles show, else by 4 / rows x 30 twips.
match::TileGrid PicSoundTileGrid(int visibleTiles, const match::TileArea& area);

} // namespace qv
