#pragma once
// The frame every match front page is built on: the header, the file name and
// description, the tiles of the page's tile table laid out in a grid, the refusal of
// a tile, the single-game start, Return and the closing of the exercise. A kind's page
// gives its settings and tile table and its preview of the pairs.
#include "MatchFrontRules.h"
#include "core/services/layout/ScalableForm.h"
#include <QColor>

namespace qv {

// What differs from one match kind to the next, besides the tile table and the preview.
struct MatchPageSettings {
    int kindCode = 0;            // written to ExerciseKindCode before each start (0: left to the rows)
    int kindName = 0;            // the kind's name: UIText(LangBase - kindName)
    int description = 0;         // activity text of the description
    QString trainerCode;         // "" when the page has no trainer
    QString worksheetForm;       // "" when the page has no Worksheets button
    bool reseed = true;          // the random generator is reseeded before each start
    QColor kindColour;           // the kind's colour (bands, frames)
    QColor tintColour;           // a light shade of it (page and preview backgrounds)
    int tileAreaTop = 2130;      // top of the tile area (the first tile's design top)
};

class MatchFrontPage : public ScalableForm {
    Q_OBJECT
public:
    MatchFrontPage(MatchPageSettings settings, match::TileTable tiles);

    // ---- Controls (design twips; see the constructor) ----
    ControlArray<VbShape> BGShape{this};        // background bands: 0 top, 1 bottom
    VbShape Shape3{this};                       // panel behind the file name and description
    ControlArray<VbLabel> Label5{this};         // header: 1 frame, 0 text
    VbLabel Label6{this};                       // the file name
    VbTextBox Text2{this, nullptr, true};       // the description
    VbShape Shape6{this};                       // frame around the tile area
    ControlArray<VbLabel> Label101{this};       // hold panels
    ControlArray<VbLabel> Label100{this};       // reason labels
    ControlArray<VbImage> Image1{this};         // tile pictures
    ControlArray<VbShape> Label10Shape{this};   // caption strips
    ControlArray<VbLabel> Label10{this};        // tile captions
    VbCommandButton Command1{this};             // Return / Close
    VbCommandButton Command4{this};             // Worksheets
    VbImage ResizePic{this};
    VbLabel Label8{this};                       // frame behind the sound player
    VbMediaPlayer MediaPlayer1{this};
    VbImage flowerpic{this};                    // holds the Flower tile's picture
    VbCommandButton blankbutton{this};          // takes the focus after scrolling and layout
    VbLabel NoActivities{this};                 // says so in the tile area when no tile shows
    VbTimer& Timer1 = PositionTimer;            // the 500 ms position timer

    // ---- Handlers ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Image1_Click(int index);
    void Label10_Click(int index);
    void HoldPanel_MouseDown(int index);
    void HoldPanel_MouseUp(int index);
    void Command1_Click();
    virtual void Command4_Click();
    void Timer1_Timer() { PositionTimer_Timer(); }

    // Scales the page to its window, refits its texts and, while the page shows, gives
    // blankbutton the focus. It is the page's re-layout, so the load, the activation and
    // the resize picture all lay the page out this way.
    void LayoutFrontPage();
    void Relayout() override { LayoutFrontPage(); }
    // Places and shows the reasons of refused tiles.
    void ArrangeActivityIcons();

    // ---- What tests and kinds read ----
    const match::TileTable& tiles() const { return m_tiles; }
    const MatchPageSettings& settings() const { return m_settings; }
    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    bool tileVisible(int index) const;      // its picture shows
    bool tileRefused(int index) const;      // it shows a reason in its place
    int visibleTileCount() const;
    // The tile of a code, -1 when the table has none.
    int tileIndex(const QString& code) const { return match::TileIndexOfCode(m_tiles, code); }

protected:
    // The data the rules at load look at.
    virtual match::PageData pageData() const;
    // Before anything else of the load (the grid page makes its pairs here).
    virtual void PrepareData() {}
    // After the tooltips and tile labels (the picture page writes its placeholder here).
    virtual void AfterTileLabels() {}
    // The rules at load; the default hides every tile whose row's rule holds.
    virtual void ApplyLoadRules(const match::PageData& data);
    // Cleans the pair texts; the default cleans the left and right items.
    virtual void NormalisePairs();
    // Whether the trainer may be added to the activity list.
    virtual bool trainerEnabled() const { return true; }
    // The preview: built at load, refitted by every layout.
    virtual void BuildPreview() = 0;
    virtual void RefitPreview() = 0;
    // Controls that carry the "N matching items" tooltip besides the header, file name
    // and description.
    virtual std::vector<VbControl*> previewControls() { return {}; }
    // The first steps of a start that differ by kind (stopping the sound).
    virtual void BeforeStart(int index) { (void)index; }
    // Steps of leaving the page before the closing rule.
    virtual void LeavingPage() {}
    // Colours of the hold panels (background, reason text) and of the strips' border.
    virtual QColor holdPanelBackColour() const;
    virtual QColor holdPanelTextColour() const;
    virtual QColor stripBorderColour() const;
    // The grid the visible tiles are laid on; the default is the match pages' grid on
    // the page's tile area.
    virtual match::TileGrid TileGridFor(int visibleTiles) const;

    void RelayoutHook() override;

    // Adds the band behind a kind's preview as member 0 of shapes: a shade darker than
    // the page, framed in the kind's colour, lying just above the page's own bands.
    VbShape& AddPreviewBand(ControlArray<VbShape>& shapes, double left, double top, double width, double height);
    // Hides a tile at load: no place in the grid, no text.
    void HideTileAtLoad(int index);
    // Turns a tile into the reason its activity gave for refusing the data.
    void RefuseTile(int index, int refusalText);
    // Starts tile index; true when an activity now runs in the page's place.
    bool StartTile(int index);
    // Fits a label into a frame (word-wrapped, centred both ways) at a start size.
    static void FitIntoFrame(VbLabel& label, double frameLeft, double frameTop, double frameWidth,
                             double frameHeight, double startSize);
    int itemCount() const;
    bool startedWithFile() const;
    // The tile area of the page's design: below the description, between the page's
    // margins, above the bottom band.
    const match::TileArea& tileArea() const { return m_area; }

    void setBusyPointer();
    void setDefaultPointer();

    // Set when the page refuses its data during its load: it leaves without closing
    // the exercise, and the load fails with the page's error.
    bool m_refused = false;

private:
    void ArrangeTileGrid();
    void PlaceHoldPanels();
    void FitTileCaption(int index);
    void FitHeader();
    void FitFileName();
    void FitDescription();
    void FitNoActivities();
    void PlaceBands();
    void StartSingleGame();
    // A single game's row does something for this data and its window exists.
    bool singleGameRuns(int index) const;
    bool singleGameReachable(int index) const;

    MatchPageSettings m_settings;
    match::TileTable m_tiles;
    match::TileArea m_area;
};

} // namespace qv
