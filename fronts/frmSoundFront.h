#pragma once
// The front page of a Sound Match exercise: pairs of a sound and a text, three rows at
// a time with a Play button each, twenty activity tiles and the voice recorder.
#include "MatchFrontPage.h"
#include "core/services/media/VoiceRecorder.h"

namespace qv {

class frmSoundFront : public MatchFrontPage {
    Q_OBJECT
    QV_FORM(frmSoundFront)
public:
    frmSoundFront();

    ControlArray<VbShape> Shape4{this};        // the band behind the preview (0)
    ControlArray<VbShape> Label4Shape{this};   // the row frames, 0 to 2
    ControlArray<VbLabel> Label4{this};        // the rows' texts
    ControlArray<VbCommandButton> Command4{this};   // the rows' Play buttons
    VbVScrollBar VScroll1{this};
    VoiceRecorder Recorder{this};

    // Play of preview row index: the row turns yellow and its pair's sound plays.
    using MatchFrontPage::Command4_Click;
    void Command4_Click(int index);
    void VScroll1_Change();

    // The pair in the first row.
    int PreviewOffset = 0;
    // The rows' own colours, as designed.
    QColor PreviewRowColours[3];
    // The rows shown (0 to 3).
    int shownRows() const;

protected:
    void AfterTileLabels() override;
    void NormalisePairs() override;
    bool trainerEnabled() const override;
    void BuildPreview() override;
    void RefitPreview() override;
    std::vector<VbControl*> previewControls() override;
    void BeforeStart(int index) override;

private:
    void FitRow(int r);
    void ShowPairsFrom(int first);
};

// The Sound Match page's settings and tile table.
MatchPageSettings SoundMatchPageSettings();

// The sound of a pair that has none, as a file in the private temporary folder ("" when
// no file can be written there).
QString PlaceholderSoundFile();
// The placeholder sound as the program carries it.
QString PlaceholderSoundResource();

} // namespace qv
