#include "frmTextFront.h"
#include "MatchTileTables.h"
#include "core/state/ProgramState.h"
#include <QFileInfo>

namespace qv {

QV_REGISTER_FORM(frmTextFront)

MatchPageSettings TextMatchPageSettings()
{
    MatchPageSettings s;
    s.kindCode = 1001;
    s.kindName = 100;       // "Text Match"
    s.description = 293;
    s.trainerCode = QStringLiteral("_tra_");
    s.worksheetForm = QStringLiteral("frmTextWS");
    s.reseed = true;
    s.kindColour = QColor(0xFD, 0x82, 0x06);
    s.tintColour = QColor(0xFF, 0xF6, 0xEC);
    s.tileAreaTop = 2130;
    return s;
}

frmTextFront::frmTextFront() : PairRowsFrontPage(TextMatchPageSettings(), match::TextMatchTiles()) {}

match::PageData frmTextFront::pageData() const
{
    match::PageData d = PairRowsFrontPage::pageData();
    d.sound = !state().AttachedSoundPath.isEmpty();
    return d;
}

void frmTextFront::ApplyLoadRules(const match::PageData& data)
{
    PairRowsFrontPage::ApplyLoadRules(data);
    if (!data.sound)
        return;
    // The attached sound plays on the page, with the player's own controls to play it
    // again. A sound file that is not there leaves the player silent.
    Label8.setVisible(true);
    MediaPlayer1.setVisible(true);
    const QString path = state().AttachedSoundPath;
    if (QFileInfo(path).isFile())
        MediaPlayer1.setFileName(path);
}

void frmTextFront::BeforeStart(int)
{
    if (!MediaPlayer1.FileName().isEmpty())
        MediaPlayer1.Stop();
}

QColor frmTextFront::holdPanelBackColour() const { return Label4Shape(0).BackColor(); }
QColor frmTextFront::holdPanelTextColour() const { return Label4(0).ForeColor(); }
QColor frmTextFront::stripBorderColour() const { return Text2.ForeColor(); }

} // namespace qv
