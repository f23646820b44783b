#pragma once
// What the two Space windows share around their text: the title, the count and the
// percentage, Restart and Return, and the sound player.
#include "Space.h"
#include "activities/frame/ActivityForm.h"

namespace qv::wordgames {

class SpaceForm : public activity::ActivityForm {
public:
    VbLabel Label3{this};   // the title
    VbLabel Label5{this};   // gaps found out of all
    VbLabel Label2{this};   // the share of right clicks
    VbCommandButton Command2{this};
    VbCommandButton Command1{this};
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer1 = PositionTimer;

protected:
    explicit SpaceForm(const char* formName);
    // The common head of a load: the frame's steps, the title, "0%", and the sound
    // (played when the exercise has one).
    void SpaceHead(const QString& soundPath);
    // The count at load and after every counted click.
    void ShowScore(const SpaceScore& score, bool atLoad = false);
};

} // namespace qv::wordgames
