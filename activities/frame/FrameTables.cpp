/*
 * Builds a fixed table saying how each match window is captioned, helped, restarted, returned from
 * and scaled, and looks records up by window name. Small helpers make the help and return rules,
 * row() packs them into one record, and rows() keeps the finished map that both lookups share.
 * Return steps may name a front page only by a rule; ResolveFrontPage() turns that rule into a
 * window name from the exercise kind held in the program state at the time of the call.
 */
#include "FrameTables.h"
#include "fronts/MatchReturn.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <map>

namespace qv::activity {
namespace {

using Step = ReturnStep;
using Help = HelpRule;

const QString kPicFront = QStringLiteral("frmPicFront");
const QString kSoundFront = QStringLiteral("frmSoundFront");
const QString kPSFront = QStringLiteral("frmPSFront");
const QString kDragPage = QStringLiteral("frmSoundMatchOut");
const QString kSoundDragPage = QStringLiteral("frmSepSoundOut");
const QString kPicPage = QStringLiteral("frmNewPicOut");

Help fixedHelp(int id) { Help h; h.textId = id; return h; }
// Takes the rule by value and hands back the changed copy, as timed() does, so the helpers can be
// nested in any order: each sets fields the other leaves alone.
Help withPlayerStop(Help h) { h.player = Help::Player::Stop; return h; }
Help timed(Help h)
{
    h.stopsGameTimer = true;
    h.restart = Help::Restart::Always;
    return h;
}
// Picks the help text by number of players. The third id is for a value other than 1 or 2, so it
// must be given even where it repeats the second.
Help byPlayers(int one, int two, int otherwise)
{
    Help h;
    h.key = Help::Key::Players;
    h.byValue = {{1, one}, {2, two}};
    h.otherwise = otherwise;
    return h;
}
// Picks the help text by exercise kind. Here otherwise keeps its default, so a kind that needs its
// own text must be in the list.
Help byKind(std::vector<std::pair<int, int>> ids)
{
    Help h;
    h.key = Help::Key::Kind;
    h.byValue = std::move(ids);
    return h;
}

// Return of the Text and Grid boards: back to the page of the kind, closing the drag page too.
ReturnRule textBoardReturn()
{
    // One rule object serves both step lists, so the page shown by the first and the page unloaded
    // by the second are found in the same way.
    const FrontPage tg = FrontPage::textOrGrid();
    return {{Step::hide(), Step::showFront(tg), Step::unloadSelf(), Step::unloadUnlessGrid(kDragPage)},
            {Step::hide(), Step::unloadSelf(), Step::unloadFront(tg)}};
}
// The player is stopped before anything closes, and the separate drag page is unloaded before the
// board itself. The front page comes last.
ReturnRule soundBoardReturn()
{
    return ReturnRule::same({Step::stopPlayer(), Step::hide(), Step::unload(kSoundDragPage), Step::unloadSelf(),
                             Step::front(FrontPage::named(kSoundFront))});
}
ReturnRule psBoardReturn()
{
    return ReturnRule::same({Step::unloadSelf(), Step::front(FrontPage::named(kPSFront))});
}
ReturnRule picBoardReturn()
{
    return ReturnRule::same({Step::hide(), Step::unload(kPicPage), Step::unloadSelf(),
                             Step::front(FrontPage::named(kPicFront))});
}

// The arguments are positional and mostly set one field each, so a new row must keep their order:
// interval before scaler, and the load flag last.
FrameConfig row(CaptionRule caption, Help help, RestartRule restart, ReturnRule back, int interval, Scaler scaler,
                bool showsItself)
{
    FrameConfig c;
    c.caption = caption;
    c.help = std::move(help);
    c.restart = restart;
    c.returning = std::move(back);
    c.positionInterval = interval;
    c.scaler = scaler;
    c.showsItselfAtLoad = showsItself;
    return c;
}

// Each row is assigned by name, so a second row with the same name would silently replace the
// first instead of raising an error.
std::map<QString, FrameConfig> buildRows()
{
    std::map<QString, FrameConfig> t;
    const auto ULS = RestartRule::UnloadLoadShow;
    const auto HULS = RestartRule::HideUnloadLoadShow;
    const auto UL = RestartRule::UnloadLoad;
    const auto Tw = Scaler::Twips;
    const auto Px = Scaler::Pixels;

    // 3 in a row
    t["frmText3inRow"] = row({104}, fixedHelp(-145), ULS, textBoardReturn(), 500, Tw, false);
    // Written out instead of using picBoardReturn(), because the two lists differ: the first shows
    // the picture front before unloading the pages, the second unloads that front after them.
    t["frmPic3inRow"] = row({104}, fixedHelp(-182), ULS,
                            {{Step::showFront(FrontPage::named(kPicFront)), Step::unload(kPicPage), Step::unloadSelf()},
                             {Step::unload(kPicPage), Step::unloadSelf(), Step::unloadFront(FrontPage::named(kPicFront))}},
                            500, Px, false);
    // The three sound boards (this one, frmSoundClock and frmSoundPel1) use the restart that hides
    // the window first; the other boards of these families use the plain unload, load and show.
    t["frmSound3inRow"] = row({104}, withPlayerStop(fixedHelp(-157)), HULS, soundBoardReturn(), 500, Px, false);
    t["frmPS3inRow"] = row({104}, withPlayerStop(fixedHelp(-169)), ULS, psBoardReturn(), 500, Tw, false);

    // Against the Clock
    t["frmTextClock"] = row({114}, timed(fixedHelp(-144)), ULS, textBoardReturn(), 500, Tw, false);
    t["frmPicClock"] = row({114}, timed(fixedHelp(-180)), ULS, picBoardReturn(), 500, Px, false);
    // Read from the inside out: text -156, then the player is set to stop, then the game timer is
    // stopped and the restart set to Always.
    t["frmSoundClock"] = row({114}, timed(withPlayerStop(fixedHelp(-156))), HULS, soundBoardReturn(), 500, Px, false);
    t["frmPSClock"] = row({114}, timed(withPlayerStop(fixedHelp(-168))), ULS, psBoardReturn(), 500, Tw, false);

    // Pelmanism
    t["frmTextPel1"] = row({108, 112}, byPlayers(-139, -138, 0), ULS, textBoardReturn(), 500, Tw, false);
    // Any number of players other than one or two gets the two-player text -175 here, while
    // frmTextPel1 gives 0 for that case.
    t["frmPicPel1"] = row({108, 112}, byPlayers(-176, -175, -175), ULS, picBoardReturn(), 500, Tw, false);
    t["frmSoundPel1"] = row({108, 112}, withPlayerStop(byPlayers(-153, -152, -152)), HULS, soundBoardReturn(), 500, Tw,
                            false);
    t["frmPSPel1"] = row({108, 112}, withPlayerStop(byPlayers(-165, -164, -164)), ULS, psBoardReturn(), 500, Tw, false);

    // Flashcards
    t["frmTextPres"] = row({298}, byKind({{1001, -129}, {99, -129}, {1002, -123}, {1003, -122}, {1004, -118}}),
                           RestartRule::None,
                           {{Step::hide(), Step::stopPlayer(), Step::unloadSelf(), Step::showFront(FrontPage::byKind())},
                            {Step::hide(), Step::stopPlayerForSoundKinds(), Step::unloadSelf(),
                             Step::unloadFront(FrontPage::byKind())}},
                           500, Px, true);

    // True or False
    {
        Help h = byKind({{1001, -136}, {99, -136}, {1002, -171}, {1003, -149}, {1004, -161}});
        // This window serves several kinds, so the player setting is limited to the sound kinds,
        // which withPlayerStop() can't express. The next two settings are the ones timed() makes.
        h.player = Help::Player::StopForSoundKinds;
        h.stopsGameTimer = true;
        h.restart = Help::Restart::Always;
        t["frmTextTorF"] = row({178}, h, UL,
                               ReturnRule::same({Step::stopPlayer(), Step::unloadSelf(),
                                                 Step::front(FrontPage::byKind())}),
                               500, Tw, true);
    }

    // Type
    t["frmTextType"] = row({255}, fixedHelp(-135), UL, textBoardReturn(), 500, Tw, true);
    // The front page is limited to kinds 1002 and 1003, the same two that have a help text here.
    // For another kind ResolveFrontPage() gives an empty name.
    t["frmPicType"] = row({255}, byKind({{1002, -170}, {1003, -148}}), UL,
                          ReturnRule::same({Step::stopPlayer(), Step::hide(), Step::unloadSelf(),
                                            Step::front(FrontPage::byKind({1002, 1003}))}),
                          0, Tw, true);

    // Drag-to-match and click-to-match pages
    t["frmSoundMatchOut"] = row({133}, withPlayerStop(fixedHelp(-155)), ULS,
                                ReturnRule::same({Step::unloadSelf(), Step::front(FrontPage::textOrGrid())}), 500, Tw,
                                false);
    // A drag page unloads only itself and goes to the front page. The board's own return,
    // soundBoardReturn(), unloads this page too, so the name must agree with kSoundDragPage.
    t["frmSepSoundOut"] = row({192}, withPlayerStop(fixedHelp(-160)), ULS,
                              ReturnRule::same({Step::unloadSelf(), Step::front(FrontPage::named(kSoundFront))}), 500,
                              Tw, false);
    t["frmNewPicOut"] = row({189}, fixedHelp(-183), ULS,
                            ReturnRule::same({Step::unloadSelf(), Step::front(FrontPage::named(kPicFront))}), 500, Px,
                            true);
    t["frmPicSoundOut"] = row({195}, withPlayerStop(fixedHelp(-173)), ULS,
                              ReturnRule::same({Step::stopPlayer(), Step::unloadSelf(),
                                                Step::front(FrontPage::named(kPSFront))}),
                              500, Tw, false);

    // Picture Reveal: its help restarts only a running answer clock.
    {
        Help h = fixedHelp(-130);
        // Not built with timed(), which would set the restart to Always.
        h.stopsGameTimer = true;
        h.restart = Help::Restart::WhenGameTimerRan;
        h.restartNoticeId = 478;
        // Both lists stop the timer before the window is hidden or unloaded, and they part after
        // that: only the first hides the window and shows the picture front.
        t["frmPicReveal"] = row({294}, h, ULS,
                                {{Step::stopTimer(), Step::hide(), Step::showFront(FrontPage::named(kPicFront)),
                                  Step::unload(kPicPage), Step::unloadSelf()},
                                 {Step::stopTimer(), Step::unloadSelf(), Step::unload(kPicPage),
                                  Step::unloadFront(FrontPage::named(kPicFront))}},
                                0, Px, false);
    }
    return t;
}

const std::map<QString, FrameConfig>& rows()
{
    // Built once, on the first call, and constant afterwards, so references given out by
    // FrameRow() stay valid. buildRows() reads the QString constants above, so the first call must
    // come after this file's statics are set up.
    static const std::map<QString, FrameConfig> t = buildRows();
    return t;
}

} // namespace

const FrameConfig& FrameRow(const QString& formName)
{
    auto it = rows().find(formName);
    if (it == rows().end())
        Raise(5);
    return it->second;
}

std::vector<QString> FrameRowNames()
{
    // The names come out in the map's sorted order, not in the order of the table.
    std::vector<QString> v;
    for (auto& [name, c] : rows()) v.push_back(name);
    return v;
}

QString ResolveFrontPage(const FrontPage& page)
{
    const Variant& kind = state().ExerciseKindCode;
    switch (page.by) {
    case FrontPage::By::Name:
        return page.name;
    case FrontPage::By::TextOrGrid:
        // Kind 99 keeps its own page; every other kind, even 1002, gets the page of 1001.
        return MatchFrontPageName(kind == 99 ? Variant(99) : Variant(1001));
    case FrontPage::By::Kind:
        // Only the five match kinds have a page to go back to.
        for (int code : {99, 1001, 1002, 1003, 1004}) {
            if (!(kind == code)) continue;
            // An empty list allows all five kinds. With {1002, 1003}, kind 1002 gives its page,
            // while 1001 is found in the loop but gives an empty name.
            if (!page.kinds.empty() && std::find(page.kinds.begin(), page.kinds.end(), code) == page.kinds.end())
                return QString();
            return MatchFrontPageName(Variant(code));
        }
        return QString();
    }
    return QString();
}

} // namespace qv::activity
