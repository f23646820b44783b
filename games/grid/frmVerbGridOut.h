#pragma once
// The two-player grid game window of a Grid Match exercise: it draws the GridGame
// board, forwards the players' clicks and typing, and shows scores, counters and lines.
#include "GridGame.h"
#include "core/services/layout/ScalableForm.h"

namespace qv {

class frmVerbGridOut : public ScalableForm {
    QV_FORM(frmVerbGridOut)
public:
    frmVerbGridOut();
    ~frmVerbGridOut() override { restoreFullGrid(); }

    // Design colours
    static QColor FormColour() { return QColor(0xDC, 0x3A, 0x0C); }
    static QColor StripColour() { return QColor(0xF0, 0x5A, 0x2F); }
    static QColor PanelColour() { return QColor(0xFC, 0xD5, 0xC9); }
    static QColor TextGrey() { return QColor(0x40, 0x40, 0x40); }
    static QColor XColour() { return QColor(0x21, 0x7E, 0x9A); }
    static QColor OColour() { return QColor(0x62, 0x85, 0x18); }

    // Controls, back to front
    VbShape Shape4{this};                 // board strip
    ControlArray<VbShape> Shape2{this};   // the players' colours (hidden)
    VbLabel Label13{this};                // colour source of the heading panels (hidden)
    ControlArray<VbLabel> Label7{this};   // column heading panels
    ControlArray<VbLabel> TopLabel{this}; // column headings
    ControlArray<VbLabel> Label8{this};   // row heading panels
    ControlArray<VbLabel> LeftLabel{this};// row headings
    ControlArray<VbLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this};   // cells
    ControlArray<VbLabel> Label1Text{this}, Label2Text{this}, Label3Text{this}, Label4Text{this},
        Label5Text{this};                 // marks and numbers over the cells
    VbLine Line1{this};
    ControlArray<VbLabel> Labelp1{this}, Labelp2{this};   // counters of "5counters"
    ControlArray<VbLabel> Label30{this};  // "X", "O"
    ControlArray<VbLabel> Label50{this};  // scores
    VbLabel Label12{this};                // "First to "
    VbShape Shape1{this};                 // start panel cover
    VbLabel Label23{this};
    VbCommandButton Command6{this};       // "<"
    VbLabel Label67{this};                // the total
    VbCommandButton Command7{this};       // ">"
    VbCommandButton Command3{this};       // Start
    VbLabel Label6{this};                 // answer panel
    VbTextBox Text1{this};                // answer box
    VbLabel Label9{this};                 // measures one line of the box (hidden)
    VbCommandButton Command2{this};       // OK
    VbCommandButton Command5{this};       // takes the focus after a judged answer
    ControlArray<VbCommandButton> accbutton{this};
    VbCommandButton Command4{this};       // Restart
    VbCommandButton Command1{this};       // Return / Close
    VbImage HelpPic{this};
    VbImage ResizePic{this};
    VbTimer Timer1{this};                 // the pause after a right answer
    VbTimer& Timer2 = PositionTimer;

    // Handlers
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click() { Command2_Click(); }
    void Command6_Click();
    void Command7_Click();
    void HelpPic_Click();
    void CellClick(int column, int index);       // Label1_Click .. Label5_Click
    void MarkClick(int column, int index);       // Label1Text_Click .. Label5Text_Click
    void accbutton_Click(int index);
    void Text1_Change();
    void Timer1_Timer();
    void Timer2_Timer() { PositionTimer_Timer(); }
    void TopLabel_Click(int) {}
    void PlaceMark(VbLabel& mark, VbLabel& cell);
    void LayoutGrid() { Relayout(); }
    void Relayout() override;
    void RelayoutHook() override;

    // The cell and mark label of display column 0..4, display row 0..11.
    VbLabel& cellLabel(int column, int row) const;
    VbLabel& markLabel(int column, int row) const;
    ControlArray<VbLabel>& counterArray(int player) { return player == 1 ? Labelp1 : Labelp2; }

    // Form-level state
    const GridGame& game() const { return m_game; }
    int SelectedColumn() const { return m_game.hasSelection() ? m_game.selected().column : -1; }
    int SelectedRow() const { return m_game.selected().row; }
    int CurrentPlayer() const { return m_game.currentPlayer(); }
    QColor PlayerColour() const;
    int PlayerCount = 2;
    double MarkFontSize = 0;
    int ColumnWidth = 0;
    int FullGridRows = 0, FullGridColumns = 0;

private:
    void refuse();
    void cutIntoState();
    void restoreFullGrid();
    void layoutBoard();
    void fitHeadings(double scale);
    void fitHeading(VbLabel& heading, VbLabel& panel, double scale);
    void writeCellNumbers();
    void centreOn(VbLabel& label, const VbLabel& cell);
    void buildAccentButtons();
    void showStartPanel();
    void dimPlayers();
    void lightPlayer();
    void passTurnDisplay(int from);
    void whitenFreeCells();
    void centreBoxOnPanel();
    void freeCell(const GridCell& cell);
    void placeCounters(int player, int newest);
    void drawLine(const QString& code, const GridCell& cell);
    void endOfGame();
    void rightAnswer(const GridMove& mv);
    void wrongAnswer(const GridMove& mv);
    void updateScoreLabel(int player);

    GridGame m_game;
    bool m_cutInState = false;
    std::vector<QString> m_fullRowHeadings, m_fullColumnHeadings;
    std::vector<std::vector<QString>> m_fullCells;
    bool m_loadedFully = false;
};

} // namespace qv
