#pragma once
// Pieces the families' frame records are made of: help rules and the Return steps that
// several windows share.
#include "FrameRegistry.h"

namespace qv::activity::records {

inline const QString kTextFront = QStringLiteral("frmTextFront");
inline const QString kPicFront = QStringLiteral("frmPicFront");
inline const QString kSoundFront = QStringLiteral("frmSoundFront");
inline const QString kPSFront = QStringLiteral("frmPSFront");
inline const QString kDragPage = QStringLiteral("frmSoundMatchOut");
inline const QString kSoundDragPage = QStringLiteral("frmSepSoundOut");
inline const QString kPicPage = QStringLiteral("frmNewPicOut");
inline const QString kPassageFront = QStringLiteral("frmExampPupStart");
inline const QString kDialogueFront = QStringLiteral("frmDialFront2");

using Step = ReturnStep;

inline HelpRule FixedHelp(int id)
{
    HelpRule h;
    h.textId = id;
    return h;
}
// A help box of two texts, an empty line between them.
inline HelpRule TwoTextHelp(int first, int second)
{
    HelpRule h = FixedHelp(first);
    h.secondTextId = second;
    return h;
}
// The window's sound player stops before the box.
inline HelpRule WithPlayerStop(HelpRule h)
{
    h.player = HelpRule::Player::Stop;
    return h;
}
// A timed game: its clock stops, and after the box the restart notice and Restart.
inline HelpRule Timed(HelpRule h)
{
    h.stopsGameTimer = true;
    h.restart = HelpRule::Restart::Always;
    return h;
}
// A game whose help restarts it only while its clock runs: the clock stops before the
// box; when it was running, the notice of a running timer and Restart follow.
inline HelpRule RestartsRunningClock(HelpRule h)
{
    h.stopsGameTimer = true;
    h.restart = HelpRule::Restart::WhenGameTimerRan;
    h.restartNoticeId = 478;
    return h;
}
// A game that goes on after its help box: its running animations wait while the box
// shows and go on where they were once it is closed.
inline HelpRule HoldingAnimations(HelpRule h)
{
    h.holdsAnimations = true;
    return h;
}
// A help box titled with the product's name instead of "Instructions".
inline HelpRule ProductTitled(HelpRule h)
{
    h.productTitle = true;
    return h;
}
// The help text by PelmanismPlayers: 1, 2, any other value (0: no box).
inline HelpRule ByPlayers(int one, int two, int otherwise)
{
    HelpRule h;
    h.key = HelpRule::Key::Players;
    h.byValue = {{1, one}, {2, two}};
    h.otherwise = otherwise;
    return h;
}
// The help text by ExerciseKindCode; no box for a kind not listed.
inline HelpRule ByKind(std::vector<std::pair<int, int>> ids)
{
    HelpRule h;
    h.key = HelpRule::Key::Kind;
    h.byValue = std::move(ids);
    return h;
}

// Return of the Text and Grid boards: back to the page of the kind, closing the drag
// page too (unless the kind is Grid Match).
inline ReturnRule TextBoardReturn()
{
    const FrontPage tg = FrontPage::textOrGrid();
    return {{Step::hide(), Step::showFront(tg), Step::unloadSelf(), Step::unloadUnlessGrid(kDragPage)},
            {Step::hide(), Step::unloadSelf(), Step::unloadFront(tg)}};
}
// The Sound Match boards: the sound stops, the drag page closes too.
inline ReturnRule SoundBoardReturn()
{
    return ReturnRule::same({Step::stopPlayer(), Step::hide(), Step::unload(kSoundDragPage), Step::unloadSelf(),
                             Step::front(FrontPage::named(kSoundFront))});
}
inline ReturnRule PSBoardReturn()
{
    return ReturnRule::same({Step::unloadSelf(), Step::front(FrontPage::named(kPSFront))});
}
// The Picture Match boards: the click-to-match page closes too.
inline ReturnRule PicBoardReturn()
{
    return ReturnRule::same({Step::hide(), Step::unload(kPicPage), Step::unloadSelf(),
                             Step::front(FrontPage::named(kPicFront))});
}
// The window unloads, then its page shows (or, in a single game, unloads too).
inline ReturnRule UnloadThenFront(FrontPage page)
{
    return ReturnRule::same({Step::unloadSelf(), Step::front(std::move(page))});
}

// The Mix and Gap and Dialogue activities: the window's sound stops before the help box.
inline HelpRule PassageHelp(int id) { return WithPlayerStop(FixedHelp(id)); }
// Return of the activities over a Mix and Gap passage: the window unloads, then the
// Mix and Gap page shows (in a single game it unloads too, closing the exercise).
inline ReturnRule PassageReturn() { return UnloadThenFront(FrontPage::named(kPassageFront)); }
// The word arcade games over a Mix and Gap passage (Word Snake, Invaders II): Return to
// the Mix and Gap page, Restart unloads and loads, a refusal shows the Mix and Gap page,
// the load starts from the design's scale and the window shows itself at its end.
inline FrameConfig PassageArcadeFrame(CaptionRule caption, HelpRule help)
{
    FrameConfig c;
    c.caption = std::move(caption);
    c.help = std::move(help);
    c.restart = RestartRule::UnloadLoad;
    c.returning = PassageReturn();
    c.refusal = {Step::hide(), Step::showFront(FrontPage::named(kPassageFront)), Step::unloadSelf()};
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}
// The same back to the Dialogue page.
inline ReturnRule DialogueReturn() { return UnloadThenFront(FrontPage::named(kDialogueFront)); }
// Jumbled Words: back to the Text Match or the Sound Match page, by ExerciseKindCode.
inline ReturnRule JumbledWordsReturn() { return UnloadThenFront(FrontPage::byKind({1001, 1003})); }

} // namespace qv::activity::records
