/*
 * Opens one named screen of the menu after start and, if asked, saves a screenshot and quits.
 * InstallOnBoot keeps the request and waits for the boot scene, where it adds the component to the
 * GameManager's object; the component's routine then waits for the menu and hands the name to
 * OpenScreen. Fixed names are looked up in a table of functions, while names that carry a number
 * are split by prefix. The openers mostly go through the handlers the buttons use, and they return
 * false when a panel they need is not there.
 */
#include "menu/CommandLineOpen.h"

#include <functional>
#include <map>
#include <optional>

#include "core/GameManager.h"
#include "core/GameScenes.h"
#include "core/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITable.h"
#include "engine/window/WindowSystem.h"
#include "leagues/PanelArenaScroll.h"
#include "leagues/PanelNewStadium.h"
#include "leagues/PanelRanking.h"
#include "match/MatchContext.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "platform/Numbers.h"
#include "rewards/ChestSlot.h"
#include "rewards/ContainerDeck.h"
#include "rewards/ContainerEmoji.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/FreeChest.h"
#include "rewards/PanelCareer.h"
#include "rewards/PanelDeck.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelOpenChest.h"
#include "shop/PanelBrimletAd.h"
#include "shop/PanelRateUs.h"
#include "social/MailItem.h"
#include "social/NewsItem.h"
#include "social/PanelClubInfo.h"
#include "social/PanelCommunity.h"
#include "social/PanelCountryClub.h"
#include "social/PanelCrestClub.h"
#include "social/PanelMails.h"
#include "social/PanelNews.h"
#include "ui/ButtonSelectOptionTeam.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialSearch.h"
#include "social/PlayerClubItem.h"
#include "ui/PanelSettings.h"

namespace {

constexpr std::string_view kCardPrefix = "card:";
constexpr std::string_view kChestPrefix = "chest:";
constexpr std::string_view kClaimPrefix = "claim:";
constexpr std::string_view kNewStadiumPrefix = "newstadium:";

// The number after a prefix ("card:5"), or nothing.
std::optional<int32_t> Numbered(std::string_view name, std::string_view prefix) {
    // "card:5" with the prefix "card:" leaves "5" and gives 5, while "chest:5" gives nothing here,
    // so a caller can try one prefix after another.
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto n = platform::ParseInteger(name.substr(prefix.size()));
    // Negative numbers are refused here, so the openers need not test for them. The upper limit
    // keeps the value well inside int32_t for the cast below.
    if (!n || *n < 0 || *n > 1'000'000) return std::nullopt;
    return static_cast<int32_t>(*n);
}

// Null until the menu director exists and has its panel, so Open can also use it to ask whether
// the menu is up.
PanelMenu* Menu() {
    MenuDirector* menu = MenuDirector::Instance();
    return menu ? menu->panelMenu.get() : nullptr;
}

// The tab of a main screen, tapped.
bool TapTab(engine::Ref<ButtonMainBottom> BottomButtons::*tab) {
    PanelMenu* menu = Menu();
    BottomButtons* buttons = menu ? menu->bottomButtons.get() : nullptr;
    // The pointer to member picks the tab, so one function serves all five buttons and makes the
    // null checks on the way to them once.
    ButtonMainBottom* button = buttons ? (buttons->*tab).get() : nullptr;
    if (!button) return false;
    // OnClick and not Select, because only the click also centres the pages on the tab's screen.
    button->OnClick();
    return true;
}

// The deck tab with one of its section tabs selected; with editKit, the crest tab's kit editor too.
bool OpenDeckSection(engine::Ref<ButtonSelectOptionTeam> PanelDeck::*tab, bool editKit = false) {
    // The deck screen is brought up first, then its section is selected. When the section button
    // is missing the result is false, though the deck tab has already been tapped.
    if (!TapTab(&BottomButtons::buttonDeck)) return false;
    PanelMenu* menu = Menu();
    PanelDeck* deck = menu && menu->panelScreens ? menu->panelScreens->panelDeck.get() : nullptr;
    ButtonSelectOptionTeam* button = deck ? (deck->*tab).get() : nullptr;
    if (!button) return false;
    button->Select();
    // The kit editor is an extra step: without containerEmoji it is left out and the call still
    // counts as a success.
    if (editKit && deck->containerEmoji) deck->containerEmoji->OpenEditKit();
    return true;
}

bool OpenSettings() {
    PanelMenu* menu = Menu();
    if (!menu) return false;
    menu->OnSettings();
    // OnSettings returns nothing that is used here, so success is read from the panel's instance.
    // The credits opener relies on this when it uses the instance without a test of its own.
    return PanelSettings::Instance() != nullptr;
}

bool OpenCard(int32_t idCard) {
    PanelMenu* menu = Menu();
    PanelScreens* screens = menu ? menu->panelScreens.get() : nullptr;
    PanelDeck* deck = screens ? screens->panelDeck.get() : nullptr;
    // TapTab stands last in the condition, so the tab is switched only when the card container is
    // there to show the card.
    if (!deck || !deck->containerDeck || !TapTab(&BottomButtons::buttonDeck)) return false;
    deck->containerDeck->ShowInfoCard(idCard);
    return true;
}

bool OpenChestInfo(int32_t slot) {
    PanelMatch* tab = PanelMatch::Instance();
    // The slot comes from Numbered and is never negative, so only the upper end is tested: with
    // four slots, 3 passes and 4 fails.
    if (!tab || slot >= static_cast<int32_t>(tab->listChestSlots.size())) return false;
    ChestSlot* chest = tab->listChestSlots[static_cast<size_t>(slot)].get();
    PanelInfoChest* info = PanelInfoChest::OfMenu();
    if (!chest || !info) return false;
    // These two states have no chest to describe, so the popup is not set up for them and the log
    // tells why.
    if (chest->chestState == Structs::ChestState::Empty || chest->chestState == Structs::ChestState::ToBuy) {
        engine::Log::Error("kickvale --open: chest slot " + std::to_string(slot) + " holds no chest");
        return false;
    }
    info->Setup(slot);
    return true;
}

// A finger's tap on the match tab's free chest, through the UI's hit test: a ready chest opens its show.
bool TapFreeChest() {
    PanelMatch* tab = PanelMatch::Instance();
    MenuDirector* menu = MenuDirector::Instance();
    engine::UISystem* ui = engine::UISystem::Get();
    if (!tab || !tab->freeChest || !menu || !menu->rootMenu || !ui) return false;
    // The chest's position is in UI coordinates while the pointer calls take screen ones, so the
    // root converts it first.
    const engine::Vector2 at = menu->rootMenu->UIToScreen(tab->freeChest->gameObject()->position());
    ui->PointerDown(at);
    // Press and release fall on the same point, which makes them a tap and not a drag.
    ui->PointerUp(at);
    // The tap itself reports nothing, so the result is whether the chest show is up right after
    // it. isValid is asked first, so Instance is called only when there is one.
    return PanelOpenChest::isValid() && PanelOpenChest::Instance()->isShowing;
}

// The crest editor as the club form's crest button opens it: on the player's club crest, or all 0.
bool OpenCrestEditor() {
    PanelCrestClub* editor = PanelCrestClub::Instance(MenuDirector::PopupParent());
    if (!editor) return false;
    PlayerManager* profile = match::Profile();
    // Without a profile each of the five numbers is 0, so the editor can still be opened.
    auto number = [&](const char* key) { return profile ? match::ClubNumber(*profile, key) : 0; };
    editor->Setup(number("idShape"), number("idColorShape"), number("idPattern"), number("idColorPattern"),
                  number("idForeground"));
    return true;
}

// The profile screen on its Mails tab, as the player card's tap and the tab's tap open it.
PanelCareer* OpenMails() {
    PanelMatch* tab = PanelMatch::Instance();
    if (!tab) return nullptr;
    tab->OnOpenProfile();
    // OnOpenProfile is expected to have brought the screen up by now; if it has not, the result is
    // null, which callers take as a failure.
    PanelCareer* career = PanelCareer::isValid() ? PanelCareer::Instance() : nullptr;
    if (career) career->ClickTabMails();
    return career;
}

// A tap on the claim button of the inbox's row N (from 0).
bool ClaimMail(int32_t row) {
    PanelCareer* career = OpenMails();
    PanelMails* inbox = career ? career->panelMails.get() : nullptr;
    if (!inbox || !inbox->grid) return false;
    std::vector<engine::GameObject*> rows = inbox->grid->GetChildList();
    // Rows count from 0: with two mails, claim:1 taps the second and claim:2 ends here with an
    // error in the log.
    if (row >= static_cast<int32_t>(rows.size())) {
        engine::Log::Error("kickvale --open: the inbox has no mail " + std::to_string(row));
        return false;
    }
    MailItem* item = rows[static_cast<size_t>(row)]->GetComponent<MailItem>();
    if (!item) return false;
    // Goes through the row's own Claim, so this is a real claim and not just a view of the mail.
    item->Claim();
    return true;
}

// The news list, and the full view of its first news that opens one.
bool OpenNews(bool fullView) {
    PanelMenu* menu = Menu();
    if (!menu) return false;
    menu->OnButtonNews();
    PanelNews* news = PanelNews::Instance();
    if (!news) return false;
    // For the plain list the work is done here; the search below serves only the full view.
    if (!fullView) return true;
    for (const engine::Ref<NewsItem>& item : news->listNews) {
        // Only news with an internal link qualifies. The list is walked in order and the first
        // match is clicked, so later ones are not looked at.
        if (item && item->news().typeLink == static_cast<int32_t>(Structs::LinkType::Internal)) {
            item->OnClick();
            return true;
        }
    }
    engine::Log::Error("kickvale --open: no news opens a full view");
    return false;
}

// The new-stadium popup as the chain opens it on reaching stadium N (the profile is moved there, unsaved).
bool OpenNewStadium(int32_t stadium) {
    PlayerManager* profile = match::Profile();
    PanelNewStadium* popup = PanelNewStadium::Instance();
    // Numbered lets 0 through, so newstadium:0 is turned away here, before the profile is touched.
    if (!profile || !popup || stadium < 1) return false;
    // Open is given no stadium number, so the profile has to be moved before the popup is opened.
    // Both the current and the highest stadium are set, even when the new value is lower than the
    // old one.
    profile->pStadium(stadium);
    profile->max_stadium = stadium;
    popup->Open();
    return popup->isShowing;
}

// The social tab on one of its tabs.
PanelSocial* SocialTab(void (PanelSocial::*tab)()) {
    if (!TapTab(&BottomButtons::buttonSocial)) return nullptr;
    PanelSocial* social = PanelSocial::Instance();
    // A null tab leaves the social screen on the tab it is showing; OpenOwnClub uses it that way.
    if (social && tab) (social->*tab)();
    return social;
}

// The search tab with its advanced filters open and a search sent, or the location picker it opens.
bool OpenClubSearch(bool picker) {
    PanelSocial* social = SocialTab(&PanelSocial::OnSelectTabSearch);
    PanelSocialSearch* search = social ? social->panelSocialSearch.get() : nullptr;
    if (!search) return false;
    // The filters are opened in both cases, before the choice between the picker and the search.
    search->OpenCloseAdvanced(true);
    if (picker) {
        search->ChangeUbication();
    } else {
        search->SearchClubs();
    }
    return true;
}

// The info panel of the player's own club (the chat header's club button); with a member, that member's
// profile once the list has loaded (the tap on the first row of another member).
bool OpenOwnClub(bool member) {
    PlayerManager* profile = match::Profile();
    PanelSocial* social = SocialTab(nullptr);
    // A negative current_club means no club. The social tab has already been tapped at this point,
    // so it stays in front even when the call fails.
    if (!profile || profile->current_club < 0 || !social || !social->panelClubInfo) {
        engine::Log::Error("kickvale --open: the player is in no club");
        return false;
    }
    social->panelClubInfo->Setup(profile->clubManager.club);
    // The info panel alone needs no waiting. For a member the list must load first, so the rest is
    // left to a routine.
    if (!member) return true;
    engine::Ref<PanelClubInfo> info(social->panelClubInfo.get());
    const int32_t me = profile->idplayers;
    // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would be lost with the temporary lambda at the
    // end of this statement.
    GameManager::Instance()->StartRoutine([](engine::Ref<PanelClubInfo> info, int32_t me) -> engine::Routine {
        // The wait ends when the waiting mark is switched off, but also when the panel or the mark
        // is gone, so it cannot hang on a closed panel.
        co_await engine::WaitUntil(
            [info] { return !info || !info->waiting || !info->waiting->activeSelf(); });
        // The panel may have gone during the wait, so it is tested again before its rows are read.
        if (!info) co_return;
        for (const engine::Ref<PlayerClubItem>& row : info->listItems) {
            // Inactive rows are skipped, and so is the player's own, since another member is
            // wanted.
            if (row && row->gameObject()->activeSelf() && row->playerBasic.idPlayer != me) {
                row->OnClick();
                co_return;
            }
        }
        engine::Log::Error("kickvale --open: the club has no other member");
    }(info, me));
    // True says only that the routine was started; if it finds no other member, that shows in the
    // log alone.
    return true;
}

// The events tab with one tab of its ranking screen selected.
bool OpenRanking(void (PanelRanking::*tab)()) {
    if (!TapTab(&BottomButtons::buttonEvents)) return false;
    // Asked for only after the tap on the events tab, whose screen holds the ranking.
    PanelRanking* ranking = PanelRanking::Current();
    if (!ranking) return false;
    (ranking->*tab)();
    return true;
}

// The table is built on the first call and reused. std::less<> allows a lookup by string_view,
// which Knows needs, without making a std::string.
const std::map<std::string, std::function<bool()>, std::less<>>& Openers() {
    static const std::map<std::string, std::function<bool()>, std::less<>> openers = {
        {"shop", [] { return TapTab(&BottomButtons::buttonShop); }},
        {"deck", [] { return TapTab(&BottomButtons::buttonDeck); }},
        {"deckcrest", [] { return OpenDeckSection(&PanelDeck::buttonSelectCrest); }},
        {"deckkit", [] { return OpenDeckSection(&PanelDeck::buttonSelectKit); }},
        {"kiteditor", [] { return OpenDeckSection(&PanelDeck::buttonSelectCrest, true); }},
        {"match", [] { return TapTab(&BottomButtons::buttonMatch); }},
        {"social", [] { return TapTab(&BottomButtons::buttonSocial); }},
        {"events", [] { return TapTab(&BottomButtons::buttonEvents); }},
        {"ranking:league", [] { return OpenRanking(&PanelRanking::OnTabLeague); }},
        {"ranking:leagues", [] { return OpenRanking(&PanelRanking::ShowLeagues); }},
        {"ranking:global", [] { return OpenRanking(&PanelRanking::OnTabGlobal); }},
        {"ranking:local", [] { return OpenRanking(&PanelRanking::OnTabLocale); }},
        {"ranking:clubs", [] { return OpenRanking(&PanelRanking::OnTabClub); }},
        {"settings", OpenSettings},
        {"credits",
         [] {
             if (!OpenSettings()) return false;
             PanelSettings::Instance()->OnCredits();
             return true;
         }},
        {"profile",
         [] {
             PanelMatch* tab = PanelMatch::Instance();
             if (tab) tab->OnOpenProfile();
             // Here success means that the match tab was there to take the tap; the profile screen
             // itself is not checked.
             return tab != nullptr;
         }},
        {"freechest", TapFreeChest},
        {"arena",
         [] {
             PanelMatch* tab = PanelMatch::Instance();
             if (tab) tab->OnStadium();
             // Whether the ladder opened is read from the panel, so a missing match tab gives
             // false unless the ladder was already showing.
             return PanelArenaScroll::isValid() && PanelArenaScroll::Instance()->isShowing;
         }},
        {"crest", OpenCrestEditor},
        {"clubsearch", [] { return OpenClubSearch(false); }},
        {"clublocation", [] { return OpenClubSearch(true); }},
        {"clubcreate", [] { return SocialTab(&PanelSocial::OnSelectTabCreate) != nullptr; }},
        {"clubinfo", [] { return OpenOwnClub(false); }},
        {"clubmember", [] { return OpenOwnClub(true); }},
        {"mails", [] { return OpenMails() != nullptr; }},
        {"news", [] { return OpenNews(false); }},
        {"newsview", [] { return OpenNews(true); }},
        {"community",
         [] {
             PanelCommunity::ShowCommunity(true);
             return PanelCommunity::isValid() && PanelCommunity::Instance()->isShowing;
         }},
        {"rateus",
         [] {
             PanelRateUs* prompt = PanelRateUs::Instance();
             if (prompt) prompt->Show(0.0f);
             // Show may decline, so the result is taken from isShowing and not from the call
             // having been made.
             return prompt && prompt->isShowing;
         }},
        {"crosspromo",
         [] {
             PanelBrimletAd* popup = PanelBrimletAd::Instance();
             // One request may not be enough, so up to three are made. If the second brings the
             // popup up, the loop stops there; after three without success the result is false.
             for (int i = 0; popup && !popup->isShowing && i < 3; ++i) popup->Show(0.0f);
             return popup && popup->isShowing;
         }},
        {"daily",
         [] {
             DailyRewardManager* daily = DailyRewardManager::Instance();
             if (daily) daily->OpenPanel();
             return daily != nullptr;
         }},
    };
    return openers;
}

}  // namespace

// Pairs of name and description for display. Opening does not read this list, so a new screen
// needs an entry here as well as an opener, and a form with N needs its prefix handled in Knows
// and OpenScreen.
const std::vector<CommandLineOpen::Screen>& CommandLineOpen::Screens() {
    static const std::vector<Screen> screens = {
        {"shop", "the shop tab"},
        {"deck", "the deck tab"},
        {"deckcrest", "the deck tab's crest tab (the deck's emojis, the emoji and kit collections)"},
        {"deckkit", "the deck tab's kit tab (the formation carousel)"},
        {"kiteditor", "the kit editor (the crest tab's edit button)"},
        {"match", "the match tab"},
        {"social", "the social tab"},
        {"events", "the events tab"},
        {"ranking:league", "the events tab's ranking on its league tab"},
        {"ranking:leagues", "the league tab's list of all leagues"},
        {"ranking:global", "the ranking's global tab"},
        {"ranking:local", "the ranking's country tab"},
        {"ranking:clubs", "the ranking's club tab"},
        {"settings", "the settings panel"},
        {"credits", "the credits, from the settings panel"},
        {"profile", "the profile screen (the player card's tap)"},
        {"freechest", "the chest show of the free chest (a tap on it; it must be ready)"},
        {"arena", "the arena ladder (the match tab's stadium button)"},
        {"newstadium:N",
         "the new-stadium popup on reaching stadium N (1 and up; the profile moves there, unsaved)"},
        {"daily", "the daily reward calendar"},
        {"rateus", "the rate-us prompt (when its rules let it show)"},
        {"crosspromo", "the cross-promotion popup (requested until it shows, unless its page was opened)"},
        {"crest", "the club crest editor (the club form's crest button)"},
        {"clubsearch", "the social tab's club search with its advanced filters open, searched"},
        {"clublocation", "the location picker of the club search"},
        {"clubcreate", "the social tab's club form (create, for a player in no club)"},
        {"clubinfo", "the info panel of the player's own club"},
        {"clubmember", "the profile of another member, from the own club's member list"},
        {"mails", "the profile screen's Mails tab"},
        {"news", "the news list (the news button)"},
        {"newsview", "the full view of the first news that opens one, from the news list"},
        {"community", "the community rewards panel (the news list's community button)"},
        {"claim:N", "the Mails tab with a tap on the claim button of mail N (from 0)"},
        {"card:N", "the card panel of card N (the deck tab's card)"},
        {"chest:N", "the chest info popup of chest slot N (0-3), when it holds a chest"},
    };
    return screens;
}

bool CommandLineOpen::Knows(std::string_view name) {
    // Checks only the form of the name: card:7 is known whether or not such a card exists, which
    // shows when it is opened. The prefixes must match those tried in OpenScreen.
    return Openers().contains(name) || Numbered(name, kCardPrefix) || Numbered(name, kChestPrefix) ||
           Numbered(name, kClaimPrefix) || Numbered(name, kNewStadiumPrefix);
}

void CommandLineOpen::InstallOnBoot(std::string name, std::string screenshot) {
    // The component is added later without arguments and takes the name and the path from these
    // two, so they are set before the subscription.
    name_ = std::move(name);
    screenshot_ = std::move(screenshot);
    // Its address identifies the subscriber, so it is static and stays valid after this function
    // returns.
    static int owner = 0;
    engine::SceneManager::sceneLoaded().Add(&owner, "CommandLineOpen",
                                            [](engine::Scene* scene, engine::LoadSceneMode) {
                                                GameManager* gm = GameManager::Instance();
                                                // Other scenes also raise the event and are ignored;
                                                // without a GameManager there is no object to carry
                                                // the component.
                                                if (!scene || scene->name() != kBootScene || !gm) return;
                                                // If the boot scene is loaded again, the component
                                                // already there is kept, so no second one starts on
                                                // the same object.
                                                if (!gm->gameObject()->GetComponent<CommandLineOpen>())
                                                    gm->gameObject()->AddComponent<CommandLineOpen>();
                                            });
}

void CommandLineOpen::Start() {
    StartRoutine(Open());
}

bool CommandLineOpen::OpenScreen(const std::string& name) {
    // Exact names come first, so ranking:league is found whole. A name such as chest:2 is not in
    // the table, fails the card prefix and reaches OpenChestInfo with 2.
    if (auto it = Openers().find(name); it != Openers().end()) return it->second();
    if (auto card = Numbered(name, kCardPrefix)) return OpenCard(*card);
    if (auto slot = Numbered(name, kChestPrefix)) return OpenChestInfo(*slot);
    if (auto row = Numbered(name, kClaimPrefix)) return ClaimMail(*row);
    if (auto stadium = Numbered(name, kNewStadiumPrefix)) return OpenNewStadium(*stadium);
    // Reached by an unknown name and by a known prefix with an unusable number, such as card:-1.
    return false;
}

engine::Routine CommandLineOpen::Open() {
    // A fixed point in real time, so the wait below ends even if the menu never appears.
    const float deadline = engine::Time::realtimeSinceStartup() + kMenuSeconds;
    co_await engine::WaitUntil([deadline] {
        // The menu counts as up only when the splash scene is gone too; otherwise a screen could
        // be opened while the splash is still loaded.
        const bool up = MenuDirector::Instance() && Menu() && PanelMatch::Instance() &&
                        !engine::SceneManager::GetSceneByName("0-SplashScreen");
        return up || engine::Time::realtimeSinceStartup() > deadline;
    });
    // The menu sets itself up on the frame it is awake; its opening transitions run on.
    co_await engine::WaitForSeconds(kSettleSeconds);
    // The wait ends in the same way on success and on timeout, so the menu is tested again. The
    // match panel is left to the openers that need it.
    if (!MenuDirector::Instance() || !Menu()) {
        engine::Log::Error("kickvale --open " + name_ + ": the menu did not come up");
        // A run that was meant to end with a screenshot has to end here as well; without one the
        // game is left running.
        if (!screenshot_.empty()) engine::Engine::Get().Quit();
        co_return;
    }
    // A failure is only logged. The routine goes on, so a requested screenshot is still taken and
    // shows whatever is on screen.
    if (!OpenScreen(name_)) {
        engine::Log::Error("kickvale --open " + name_ + ": the screen could not be opened");
    } else {
        engine::Log::Info("kickvale --open: " + name_ + " is open");
    }
    if (screenshot_.empty()) co_return;
    // The opened screen gets the same settling time as the menu, so its opening transitions can
    // run before the picture is taken.
    co_await engine::WaitForSeconds(kSettleSeconds);
    engine::WindowSystem* window = engine::Engine::Get().GetSystem<engine::WindowSystem>();
    // A missing window system and a failed save end in the same error message.
    if (window && window->SaveScreenshot(screenshot_)) {
        engine::Log::Info("kickvale --open: screenshot written to '" + screenshot_ + "'");
    } else {
        engine::Log::Error("kickvale --open: the screenshot '" + screenshot_ + "' could not be written");
    }
    // Quits whether or not the picture could be written, so the log is where the two cases differ.
    engine::Engine::Get().Quit();
}
