/*
 * Keeps the game's pages, pop-ups and plain scenes in three constant tables and turns their rows
 * into bindings through the base class. BindScenes walks the tables in order and keeps the initial
 * page for GetInitialPage to hand out. Four scenes stand outside the tables: three are bound only
 * with live operations, the pop-up background in either case. SceneNames makes the same walk
 * without binding anything, so a change to the order or to those four has to be made in both
 * methods.
 */
#include "game/bootstrapping/bootstrap_project_scenes.h"

#include <array>
#include <string>

#include "core/rx/property.h"
#include "game/domain/ids/scene_ids.h"

namespace px::game {

namespace {

using scene_management::LoadPopUpMode;

struct PageRow {
    std::string_view name;
    bool backGestureClosesIt;
    bool neverFullyUnload;
};

// The size is written out by hand. A row too many does not compile, but a size larger than the
// rows leaves a last row with an empty name, which BindScenes would bind like any other. The row
// named by InitialPageName must stay in this table.
constexpr std::array<PageRow, 7> PageTable{{
    {"s_EmptyPage", false, false},
    {"s_ShopPage", true, false},
    {"s_TalentPage", true, true},
    {"s_HeroCollectionPage", true, true},
    {"s_HeroGachaPage", false, false},
    {ids::SceneIds::Pages::SpaceExplorationPage, true, true},
    {"s_EquipmentPage", true, true},
}};

// Every pop-up has load priority 0 and none closes with the back gesture.
struct PopUpRow {
    std::string_view name;
    // Only s_IdlePopUp is Delayed; the other rows are Immediate.
    LoadPopUpMode mode;
    int layer;
    bool neverFullyUnload;
    bool hasOwnBackground;
};

constexpr std::array<PopUpRow, 16> PopUpTable{{
    {"s_IdlePopUp", LoadPopUpMode::Delayed, 1, false, false},
    {"s_SettingsPopUp", LoadPopUpMode::Immediate, 0, false, false},
    {ids::SceneIds::PopUps::RewardsPopUp, LoadPopUpMode::Immediate, 0, false, false},
    {"s_ShipDetailPopUp", LoadPopUpMode::Immediate, 0, true, true},
    {"s_InstantIncomeTimedAdPlacementPopUp", LoadPopUpMode::Immediate, 1, false, false},
    {"s_TimedAdBoostPopUp", LoadPopUpMode::Immediate, 0, false, false},
    {"s_DamageStatPopUp", LoadPopUpMode::Immediate, 0, false, true},
    {ids::SceneIds::PopUps::SkipMissionTimerAdPlacementPopUp, LoadPopUpMode::Immediate, 0, false, false},
    {"s_EquipmentSetDetailPopUp", LoadPopUpMode::Immediate, 0, false, false},
    {ids::SceneIds::PopUps::SequentialRewardsPopUp, LoadPopUpMode::Immediate, 1, false, true},
    {"s_BuildingModifierHeroDetailPopUp", LoadPopUpMode::Immediate, 0, false, false},
    {"s_NotificationSettingsPopUp", LoadPopUpMode::Immediate, 0, false, false},
    {"s_RateAppPopUp", LoadPopUpMode::Immediate, 1, false, false},
    {"s_SignInPopUp", LoadPopUpMode::Immediate, 0, false, false},
    {"s_DeleteAccountConfirmationPopUp", LoadPopUpMode::Immediate, 1, false, false},
    {"s_CloudSaveOverwritePopUp", LoadPopUpMode::Immediate, 1, false, false},
}};

// Plain scenes: shown with the initial page, or always.
struct PlainRow {
    std::string_view name;
    // True ties the scene to the initial page's loaded flag; false gives it a flag that is
    // constantly true.
    bool withInitialPage;
    bool neverFullyUnload;
};

constexpr std::array<PlainRow, 7> PlainSceneTable{{
    {"s_Game", true, true},
    {"s_OverlayText", false, false},
    {"s_NavigationBar", true, false},
    {"s_OnboardingPointerOverlays", false, false},
    {"s_OnboardingDialogueOverlay", false, false},
    {"s_ScreenEffectsOverlay", false, false},
    {"s_TooltipOverlay", false, false},
}};

}  // namespace

// Static, so it cannot know whether live operations are on and lists their three scenes
// regardless: 7 + 16 + 7 table rows and 4 single names make 34. The views point at constants, so
// they stay valid after the call.
std::vector<std::string_view> BootstrapProjectScenes::SceneNames() {
    std::vector<std::string_view> names;
    // The tables and the four scenes named one by one.
    names.reserve(PageTable.size() + PopUpTable.size() + PlainSceneTable.size() + 4);
    for (const PageRow& page : PageTable) names.push_back(page.name);
    names.push_back(ids::SceneIds::Pages::LuckyDrawPage);
    names.push_back(BattlePassPageName);
    for (const PopUpRow& popUp : PopUpTable) names.push_back(popUp.name);
    names.push_back(LiveOpsPopUpName);
    names.push_back(PopUpBackgroundName);
    for (const PlainRow& plain : PlainSceneTable) names.push_back(plain.name);
    return names;
}

// Binds in one pass and does not look at the cancellation token.
void BootstrapProjectScenes::BindScenes(tasks::CancellationToken) {
    for (const PageRow& page : PageTable) {
        auto scene = BindPage(std::string(page.name), {.canBeClosedWithBackGesture = page.backGestureClosesIt},
                              page.neverFullyUnload);
        // Compared by text, not by position, so the rows may be reordered. Without a matching row
        // initialPage_ would stay null.
        if (page.name == InitialPageName) initialPage_ = scene;
    }
    // These two follow the table's pages and precede the pop-ups, the same place SceneNames gives
    // them.
    if (withLiveOps_) {
        BindPage(std::string(ids::SceneIds::Pages::LuckyDrawPage), {.canBeClosedWithBackGesture = true}, false);
        BindPage(std::string(BattlePassPageName), {.canBeClosedWithBackGesture = true}, false);
    }
    for (const PopUpRow& popUp : PopUpTable) {
        BindPopUp(std::string(popUp.name), popUp.mode,
                  {.layer = popUp.layer, .canBeClosedWithBackGesture = false, .loadPriority = 0},
                  popUp.neverFullyUnload, nullptr, nullptr, popUp.hasOwnBackground);
    }
    if (withLiveOps_) {
        BindPopUp(std::string(LiveOpsPopUpName), LoadPopUpMode::Immediate,
                  {.layer = 0, .canBeClosedWithBackGesture = false, .loadPriority = 0}, false, nullptr, nullptr, false);
    }
    BindPopUpBackground(std::string(PopUpBackgroundName));

    // One property shared by the five plain scenes that do not depend on the initial page; nothing
    // here ever sets it to false.
    const auto alwaysWanted = std::make_shared<rx::Property<bool>>(true);
    // The initial page's own flag: the world and the navigation bar are wanted exactly while it is current.
    const scene_management::SceneFlag withInitialPage = GetPageSceneController()->GetIsSceneLoaded(InitialPageName);
    for (const PlainRow& plain : PlainSceneTable) {
        BindScene(std::string(plain.name), plain.withInitialPage ? withInitialPage : alwaysWanted,
                  plain.neverFullyUnload, nullptr, nullptr, true);
    }
}

}  // namespace px::game
