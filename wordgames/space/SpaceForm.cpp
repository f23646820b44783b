#include "SpaceForm.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/WordGameText.h"
#include <QFileInfo>

namespace qv::wordgames {

SpaceForm::SpaceForm(const char* formName) : ActivityForm(formName)
{
    framePlayer = &MediaPlayer1;
}

void SpaceForm::SpaceHead(const QString& soundPath)
{
    FrameHead();
    Label2.setCaption(QStringLiteral("0%"));
    const QChar mask(kMask);
    Label3.setCaption(QString(mask) + u' ' + AT(253) + u' ' + mask);
    MediaPlayer1.setVisible(!soundPath.isEmpty());
    if (QFileInfo(soundPath).isFile()) MediaPlayer1.setFileName(soundPath);
}

void SpaceForm::ShowScore(const SpaceScore& score, bool atLoad)
{
    if (atLoad) {
        Label5.setCaption(QStringLiteral("0 ") + AT(117) + u' ' + QString::number(score.total));
        return;
    }
    Label5.setCaption(score.countText(AT(117), AT(144)));
    Label2.setCaption(score.percentText());
}

} // namespace qv::wordgames
