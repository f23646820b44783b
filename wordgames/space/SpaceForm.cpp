/*
 * Fills the captions around the text of a Space window, at load and after each counted click.
 */
#include "SpaceForm.h"
#include "core/services/media/ActivitySound.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/WordGameText.h"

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
    PlayActivitySound(MediaPlayer1, soundPath, !soundPath.isEmpty());
}

void SpaceForm::ShowScore(const SpaceScore& score, bool atLoad)
{
    // countText would give the finished text for an exercise without gaps, as 0 right of 0 is
    // finished, so the load writes its own count.
    if (atLoad) {
        Label5.setCaption(QStringLiteral("0 ") + AT(117) + u' ' + QString::number(score.total));
        return;
    }
    Label5.setCaption(score.countText(AT(117), AT(144)));
    Label2.setCaption(score.percentText());
}

} // namespace qv::wordgames
