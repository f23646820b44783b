#pragma once
// What one activity window sets of the frame it shares with the other match
// activities: its caption, its help and what goes with it, how Restart and Return
// run, its position timer, its scaler and whether its load shows it.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace qv::activity {

class ActivityForm;

// The window caption's first part: an activity text, or a second one when the game is
// played by anyone but one player (the Pelmanism windows), or another one for some
// values of ExerciseKindCode (Invaders over pictures).
struct CaptionRule {
    int textId = 0;
    int twoPlayerTextId = 0;                     // 0: always textId
    std::vector<std::pair<int, int>> byKind;     // ExerciseKindCode -> text id in place of textId
};

// The help box: which interface text (negative ids) it shows, and what happens around it.
struct HelpRule {
    enum class Key { Fixed, Players, Kind };
    Key key = Key::Fixed;
    int textId = 0;                               // Key::Fixed
    std::vector<std::pair<int, int>> byValue;     // PelmanismPlayers or ExerciseKindCode -> text id
    int otherwise = 0;                            // text id for any other value; 0: no box
    int secondTextId = 0;                         // a second text after an empty line; 0: none

    enum class Player { Keep, Stop, StopForSoundKinds };   // the form's sound player
    Player player = Player::Keep;
    bool stopsGameTimer = false;                  // the timed games stop their clock first
    bool holdsAnimations = false;                 // the running animations wait for the box
    bool productTitle = false;                    // titled with the product's name, not "Instructions"

    enum class Restart { Never, Always, WhenGameTimerRan };
    Restart restart = Restart::Never;             // the restart notice, then Restart
    int restartNoticeId = 477;                    // interface text of the notice
};

enum class RestartRule {
    UnloadLoadShow,       // unload, load, show
    HideUnloadLoadShow,   // hide first
    UnloadLoad,           // the load shows the window itself
    None                  // the window has no Restart
};

// Which front page a Return step means.
struct FrontPage {
    // Kind: 99 Grid, 1001 Text, 1002 Picture, 1003 Sound, 1004 Pic-Sound, no page for
    // other values; Launch: the page that launched the activity by any ExerciseKindCode
    // (Football's 20 and 30 too), the Text Match page for an unknown one.
    enum class By { Name, TextOrGrid, Kind, Launch };
    By by = By::Name;
    QString name;             // By::Name
    std::vector<int> kinds;   // By::Kind limited to these codes; empty: all five kinds

    static FrontPage named(const QString& n) { return {By::Name, n, {}}; }
    static FrontPage textOrGrid() { return {By::TextOrGrid, {}, {}}; }
    static FrontPage byKind(std::vector<int> only = {}) { return {By::Kind, {}, std::move(only)}; }
    static FrontPage launch() { return {By::Launch, {}, {}}; }
};

struct ReturnStep {
    enum class Op {
        Hide,                   // hide this window
        UnloadSelf,             // unload this window (its QueryUnload saves the frame)
        UnloadForm,             // unload `form` when it is loaded
        UnloadFormUnlessGrid,   // the same, unless ExerciseKindCode is 99
        StopPlayer,             // the window's sound player stops
        StopPlayerForSoundKinds,// the same, only for Sound and Pic-Sound Match (1003, 1004)
        StopTimer,              // the window's return timer stops
        ShowFront,              // show the front page
        UnloadFront,            // unload the front page when it is loaded (closes the exercise)
        Front                   // ShowFront, or UnloadFront in a single game
    };
    Op op = Op::Hide;
    QString form;
    FrontPage page;

    static ReturnStep hide() { return {Op::Hide, {}, {}}; }
    static ReturnStep unloadSelf() { return {Op::UnloadSelf, {}, {}}; }
    static ReturnStep unload(const QString& f) { return {Op::UnloadForm, f, {}}; }
    static ReturnStep unloadUnlessGrid(const QString& f) { return {Op::UnloadFormUnlessGrid, f, {}}; }
    static ReturnStep stopPlayer() { return {Op::StopPlayer, {}, {}}; }
    static ReturnStep stopPlayerForSoundKinds() { return {Op::StopPlayerForSoundKinds, {}, {}}; }
    static ReturnStep stopTimer() { return {Op::StopTimer, {}, {}}; }
    static ReturnStep showFront(FrontPage p) { return {Op::ShowFront, {}, std::move(p)}; }
    static ReturnStep unloadFront(FrontPage p) { return {Op::UnloadFront, {}, std::move(p)}; }
    static ReturnStep front(FrontPage p) { return {Op::Front, {}, std::move(p)}; }
};

// Return's steps, as a learner's game and as a single game (a single-game file opened
// the activity directly and Return closes the exercise too).
struct ReturnRule {
    std::vector<ReturnStep> normal;
    std::vector<ReturnStep> singleGame;
    static ReturnRule same(std::vector<ReturnStep> steps) { return {steps, steps}; }
};

enum class Scaler { Twips, Pixels };

// A window's own step before Return or Restart (resetting named shared values,
// clearing the window's row tables).
using FrameStep = std::function<void(ActivityForm&)>;

struct FrameConfig {
    CaptionRule caption;
    HelpRule help;
    RestartRule restart = RestartRule::UnloadLoadShow;
    ReturnRule returning;
    // What an activity that cannot use the data does during its load (Refuse()): the
    // match activities hide, show the front page of the kind and unload; a window whose
    // refusal is its own Return says so.
    std::vector<ReturnStep> refusal = {ReturnStep::hide(), ReturnStep::showFront(FrontPage::byKind()),
                                       ReturnStep::unloadSelf()};
    bool refusesByReturn = false;
    int positionInterval = 500;       // 0: the position timer never fires
    Scaler scaler = Scaler::Twips;
    bool showsItselfAtLoad = false;
    bool closeSavesFrame = true;      // the unload saves the window frame (Line Jumble and Half Lines do not)
    FrameStep beforeReturn;           // run first by Return (and the close box)
    FrameStep beforeRestart;          // run first by Restart
    // The load starts from the design's scale (LayoutScale 1, no centring offset) before
    // the window measures anything; windows that keep the scale in force leave it false.
    bool designScaleAtLoad = false;
};

} // namespace qv::activity
