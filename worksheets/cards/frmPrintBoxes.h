#pragma once
// The layout dialog of the cut-out sheets: how many cards (Pelmanism) or dominoes go on
// a page. "<" and ">" step through the values offered, a preview shows one page with
// that grid and a line says how many pages the sheet takes. Print leaves the
// 10-character answer (BoxLayout.h) in pbResponse; Cancel and the close box leave "".
//
//   const QString answer = ShowBoxesDialog(*this, SheetItemCount, "pel");   // "" = cancelled
//
// ShowBoxesDialog loads the dialog afresh for each call, next to the calling form's
// Print button, closes the accents palette first and unloads the dialog before it
// returns.
#include "BoxLayout.h"
#include "core/forms/Form.h"
#include <QLineF>
#include <vector>

namespace qv {

class frmPrintBoxes : public Form {
    QV_FORM(frmPrintBoxes)
public:
    frmPrintBoxes();

    VbLabel Label1{this};               // the question
    VbShape Shape1{this};               // the grey frame behind the preview
    VbPictureBox Picture1{this};        // one page, white
    VbCommandButton Command2{this};     // "<"
    VbLabel Label3{this};               // the value chosen
    VbCommandButton Command3{this};     // ">"
    VbLabel Label2{this};               // the pages line
    VbCommandButton Command4{this};     // Cancel
    VbCommandButton Command1{this};     // Print
    VbTimer Timer1{this};               // the first drawing, once the window shows

    int BoxesPerPage = 0;
    int BoxRows = 0, BoxColumns = 0, BoxPages = 0;
    QString pbResponse;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void DrawBoxesPreview();
    void ShowBoxPages();
    // The preview's lines, in Picture1's twips.
    const std::vector<QLineF>& PreviewLines() const { return m_preview; }

private:
    sheets::BoxKind kind() const;
    int pairs() const;
    void choose(int perPage);
    std::vector<QLineF> m_preview;
};

// Shows the dialog modally for a sheet of itemCount pairs of the kind ("pel" or
// "dom") beside the caller's Print button; the answer, "" when cancelled. The dialog
// reads PrintBoxesKind, PrintBoxesItemCount, DialogAnchorX and DialogAnchorY, which
// this sets first.
QString ShowBoxesDialog(Form& caller, int itemCount, const QString& boxKind);

// Where the dialog stands: its right edge at the anchor, its top 400 twips below it;
// in the middle of the screen when it would stick out on any side (twips).
QRectF PlaceBesideAnchor(double anchorX, double anchorY, double width, double height, double screenWidth,
                         double screenHeight);

} // namespace qv
