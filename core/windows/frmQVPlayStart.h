#pragma once
// The program's front page: it finishes the start-up (display check, settings,
// folders, file types), opens the file named on the command line or offers its nine
// tiles, one a kind and one for all kinds, each choosing a file in the open dialog.
#include "core/forms/FormHost.h"
#include "core/services/frontpage/FrontPage.h"
#include <optional>

namespace qv {

class frmQVPlayStart : public Form {
    QV_FORM(frmQVPlayStart)
public:
    frmQVPlayStart();

    // The picture of each UI language (English, German, Polish, Spanish, Slovak); it draws the tiles.
    VbImage Image1{this};
    VbImage Image2{this};
    VbImage Image3{this};
    VbImage Image5{this};
    VbImage Image7{this};
    // The nine tiles over the picture.
    VbLabel Label2{this};    // Text Match
    VbLabel Label3{this};    // Picture Match
    VbLabel Label7{this};    // Sound Match
    VbLabel Label10{this};   // Pic-Sound Match
    VbLabel Label12{this};   // Grid Match
    VbLabel Label5{this};    // Doz & Oro
    VbLabel Label9{this};    // Dialogue
    VbLabel Label4{this};    // Multi-Choice
    VbLabel Label11{this};   // all kinds
    VbImage Image4{this};    // exit picture
    VbCommandButton Command1{this};   // exit button
    OpenFileDialog& CommonDialog1;

    // The design size the tiles hand on to the window frame.
    int FrontDesignWidth = 0;
    int FrontDesignHeight = 0;
    QString ExerciseFilePath;   // the file being opened
    int CloseCancelled = 0;     // -1 when the exit question was answered No

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();
    void Image4_Click();
    void Label2_Click();
    void Label3_Click();
    void Label7_Click();
    void Label10_Click();
    void Label12_Click();
    void Label5_Click();
    void Label9_Click();
    void Label4_Click();
    void Label11_Click();

    // The tile of a kind.
    VbLabel& TileOf(ExerciseKind kind);
    // The picture of the build's language.
    VbImage& LanguagePicture();

private:
    void PlaceOnScreen();
    void OpenCommandLine();
    void KindTile_Click(ExerciseKind kind);
    void AllKindsTile_Click();
    void EmptyPlayMediaFolders();
    void RunLoader(ExerciseKind kind);
    bool ReportKindNotAvailable(const VbError& e);
    void StartUpError(const VbError& e);
    void TileError(const VbError& e);

    QString m_openingPath;   // the file a loader was opening when the error being handled came
    std::optional<ExerciseKind> m_loaderKind;   // the kind whose loader gave the error being handled
};

} // namespace qv
