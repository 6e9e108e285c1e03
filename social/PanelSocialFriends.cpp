/*
 * Shows friends as rows of a scrolling grid, with an action pop-up and a picker of canned
 * messages. Setup subscribes to the login and friends events, and CheckNewFriends then merges two
 * sources: stored friends become rows at once, while social accounts not among them are fetched by
 * LoadPlayerData and added when the answer arrives. Changes to the list end in ShowWait, which
 * lays the grid out after a delay. ShowActions remembers its row in friendItemSelected, and
 * ShowMessages and SendChallenge act on that row. Build only creates the tree, so Setup has to run
 * before the tab follows events.
 */
#include "social/PanelSocialFriends.h"

#include <algorithm>

#include "core/CryptManager.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "platform/Json.h"
#include "social/ChatDirector.h"
#include "social/FacebookDirector.h"
#include "social/FriendItem.h"
#include "social/FriendsManager.h"
#include "social/PanelActionFriend.h"
#include "social/PanelMessageFriends.h"
#include "social/PanelMessageFromUser.h"
#include "social/SocialMenu.h"
#include "ui/ButtonMessage.h"
#include "ui/MenuWidgets.h"
#include "ui/PanelMessagesDirector.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using engine::GameObject;

engine::Ref<PanelSocialFriends> instance;
// The bool exists only to register this callback during static initialisation. It drops the
// instance on a process reset, so that Instance does not hand out a panel from before it.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr float kListWidth = 660.0f;
constexpr float kListHeight = 730.0f;
constexpr float kListTop = 270.0f;

// This lookup and the two below go through GameManager on every call instead of keeping a pointer.
// Each gives null when the manager or its part is absent, and callers then skip that step.
FacebookDirector* Social() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->facebookDirector.get() : nullptr;
}

FriendsManager* Friends() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->friendsManager.get() : nullptr;
}

ChatDirector* Chat() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->chatDirector.get() : nullptr;
}

// The caption is 20 narrower and 16 lower than the button, so 180 by 54 on a 200 by 70 one, and
// lies one depth above it. The caller attaches the click handler.
UISpriteMOD* TextButton(GameObject* parent, const std::string& name, const char* sprite, engine::Vector3 at,
                        int width, int height, int depth, const std::string& key) {
    UISpriteMOD* button = W::Sprite(parent, name, sprite, at, width, height, depth, true);
    W::Label(button->gameObject(), "Label", {0, 0, 0}, width - 20, height - 16, 26, depth + 1, key,
             Style::ButtonGreen);
    return button;
}

}  // namespace

PanelSocialFriends* PanelSocialFriends::Instance() {
    return instance.get();
}

// Build sets the same reference itself, so Instance works whichever of the two comes first.
void PanelSocialFriends::Awake() {
    instance = this;
}

PanelSocialFriends* PanelSocialFriends::Build(GameObject* parent, int depth) {
    GameObject* root = GameObject::Create("PanelSocialFriends", parent);
    auto* tab = root->AddComponent<PanelSocialFriends>();
    instance = tab;

    // The social login offer, or the refresh once logged in, above the list.
    GameObject* login = GameObject::Create("FacebookItem", root);
    login->SetLocalPosition({0.0f, 330.0f, 0.0f});
    W::Label(login, "LabLogin", {-110.0f, 0.0f, 0.0f}, 400, 70, 26, 3, "FriendsLoginText");
    UISpriteMOD* connect = TextButton(login, "ButtonLogin", "Spr_ButtonBlueSmall", {200.0f, 0.0f, 0.0f}, 200,
                                      70, 3, "OpcionesFacebookOff");
    W::Button(connect)->onClick.Add(tab, &PanelSocialFriends::FacebookConnect);
    tab->facebookItem = login;
    // Takes the same spot as the login button, x 200 and y 330. OnFacebookConnect keeps one of the
    // two active at a time.
    UISpriteMOD* refresh = TextButton(root, "ButtonRefreshFriends", "Spr_ButtonGreenSmall",
                                      {200.0f, 330.0f, 0.0f}, 200, 70, 3, "FriendsRefresh");
    W::Button(refresh)->onClick.Add(tab, &PanelSocialFriends::RefreshFriends);
    tab->buttonRefreshFriends = refresh->gameObject();

    engine::UIPanel* clip = W::Panel(root, "ScrollFriends", depth + 1);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    // The region's centre lies half the height below the panel's origin, so the list hangs from
    // kListTop: with 270 and 730 it runs from y 270 down to -460 in the tab.
    clip->baseClipRegion({0.0f, -kListHeight / 2.0f, kListWidth, kListHeight});
    clip->clipSoftness({0.0f, 8.0f});
    GameObject* clipGo = clip->gameObject();
    clipGo->SetLocalPosition({0.0f, kListTop, 0.0f});
    auto* scroll = clipGo->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    // A bare widget of the list's size with a collider and a drag component, so that a drag can
    // also begin where no row lies.
    GameObject* area = GameObject::Create("DragArea", clipGo);
    area->SetLocalPosition({0.0f, -kListHeight / 2.0f, 0.0f});
    auto* areaWidget = area->AddComponent<engine::UIWidget>();
    areaWidget->SetDimensions(static_cast<int>(kListWidth), static_cast<int>(kListHeight));
    area->AddComponent<engine::UIBoxCollider>();
    area->AddComponent<UIDragScrollViewMOD>();
    GameObject* gridGo = GameObject::Create("GridFriends", clipGo);
    // Half a row down, so that a row centred on the first cell has its upper edge at the top of
    // the list.
    gridGo->SetLocalPosition({0.0f, -kRowHeight / 2.0f, 0.0f});
    auto* grid = gridGo->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    // The grid orders the rows itself, so the order of listFriendItems is not the order on screen;
    // LayoutRoutine reads the places back from the grid.
    grid->sorting = engine::UITable::Sorting::Alphabetic;
    grid->cellWidth = kListWidth;
    grid->cellHeight = kRowHeight;
    tab->gridFriends = grid;
    tab->scrollFriends = scroll;
    tab->panelScrollFriends = clip;

    // The action pop-up beside a row.
    engine::UIPanel* actionsPanel = W::Panel(root, "PanelActionFriend", depth + 3);
    GameObject* actionsGo = actionsPanel->gameObject();
    auto* actions = actionsGo->AddComponent<PanelActionFriend>();
    GameObject* container = GameObject::Create("Container", actionsGo);
    W::Sprite(container, "Back", "Spr_MessageBack", {0, 0, 0}, 250, 190, 1, true, W::kPanelsAtlas);
    UISpriteMOD* message = TextButton(container, "ButtonMessage", "Spr_ButtonBlueSmall", {0.0f, 42.0f, 0.0f},
                                      210, 66, 3, "FriendsSendMessage");
    // The pop-up's buttons call the tab and not the pop-up, because the tab holds the selected
    // row.
    W::Button(message)->onClick.Add(tab, &PanelSocialFriends::ShowMessages);
    UISpriteMOD* challenge = TextButton(container, "ButtonChallenge", "Spr_ButtonGreenSmall",
                                        {0.0f, -42.0f, 0.0f}, 210, 66, 3, "FriendsSendChallenge");
    W::Button(challenge)->onClick.Add(tab, &PanelSocialFriends::SendChallenge);
    UISpriteMOD* closeActions = W::Sprite(container, "ButtonClose", "Spr_ButtonClose", {118.0f, 88.0f, 0.0f},
                                          50, 50, 5, false, W::kPanelsAtlas);
    W::Button(closeActions, "Close")->onClick.Add(tab, &PanelSocialFriends::CloseActions);
    actions->container = container;
    actions->posX = 130.0f;
    actions->amountPosY = -20.0f;
    tab->panelActionFriend = actions;

    // The canned-message picker.
    engine::UIPanel* pickerPanel = W::Panel(root, "PanelMessageFriends", depth + 5);
    GameObject* pickerGo = pickerPanel->gameObject();
    auto* picker = pickerGo->AddComponent<PanelMessageFriends>();
    picker->panel = pickerPanel;
    picker->type = PanelTransitions::TypeTransitions::Punch;
    W::Blocker(pickerGo, 0.6f, 0);
    W::Sprite(pickerGo, "Window", "Spr_MessageBack", {0, 0, 0}, 600, 560, 1, true, W::kPanelsAtlas);
    UILabelMOD* name =
        W::Label(pickerGo, "LabPlayerName", {0.0f, 220.0f, 0.0f}, 500, 56, 38, 3, {}, Style::Header1);
    // Player names are free text: with encoding off, bracketed colour codes in a name are shown as
    // typed instead of being applied.
    name->supportEncoding(false);
    picker->labPlayerName = name;
    // Ids start at 1, and one number makes the object name, the text key and idMessage, so the
    // three have to stay in step. Rows are 95 apart: button 1 at y 130, button 2 at 35, button 3
    // at -60.
    for (int i = 1; i <= PanelMessageFriends::kMessages; ++i) {
        const std::string id = std::to_string(i);
        UISpriteMOD* button = TextButton(pickerGo, "ButtonMessage" + id, "Spr_ButtonBlueSmall",
                                         {0.0f, 130.0f - 95.0f * static_cast<float>(i - 1), 0.0f}, 460, 78, 3,
                                         "ChatMessage" + id);
        W::Button(button);
        button->gameObject()->AddComponent<ButtonMessage>()->idMessage = i;
    }
    UISpriteMOD* closePicker = W::Sprite(pickerGo, "ButtonClose", "Spr_ButtonClose", {270.0f, 250.0f, 0.0f},
                                         70, 70, 5, false, W::kPanelsAtlas);
    W::Button(closePicker, "Close")->onClick.Add(tab, &PanelSocialFriends::CloseMessages);
    pickerGo->SetActive(false);
    tab->panelMessageFriends = picker;

    root->SetActive(false);
    return tab;
}

// The flag keeps a repeated Setup from adding the handlers twice, which would run CheckNewFriends
// twice for one event. FinishGetFriends is not added here, as it listens only while a refresh
// runs.
void PanelSocialFriends::Subscribe() {
    if (subscribed_) return;
    EventsManager::OnFacebookConnected.Add(this, &PanelSocialFriends::OnFacebookConnect);
    EventsManager::OnChangeFriends.Add(this, &PanelSocialFriends::CheckNewFriends);
    subscribed_ = true;
}

// FinishGetFriends is removed as well, since the tab can be destroyed in the middle of a refresh.
// The instance is cleared only if it is still this tab, so a newer tab keeps its place.
void PanelSocialFriends::OnDestroy() {
    EventsManager::OnFacebookConnected.Remove(this, &PanelSocialFriends::OnFacebookConnect);
    EventsManager::OnChangeFriends.Remove(this, &PanelSocialFriends::CheckNewFriends);
    EventsManager::OnChangeFriends.Remove(this, &PanelSocialFriends::FinishGetFriends);
    subscribed_ = false;
    if (instance.get() == this) instance = nullptr;
}

void PanelSocialFriends::Setup() {
    // Subscribed before the first fill, so that a change raised while the list is being filled is
    // not missed.
    Subscribe();
    listFriendItems.clear();
    OnFacebookConnect();
    CheckNewFriends();
    if (panelActionFriend) panelActionFriend->DoHide();
    if (panelMessageFriends) panelMessageFriends->gameObject()->SetActive(false);
}

// Events can add rows while the tab is inactive, so showing it asks for a fresh layout.
void PanelSocialFriends::Show() {
    gameObject()->SetActive(true);
    ShowWait();
}

void PanelSocialFriends::Hide() {
    gameObject()->SetActive(false);
}

// Serves both as the event handler and as the first update from Setup. A missing director counts
// as logged out, which leaves the login offer up.
void PanelSocialFriends::OnFacebookConnect() {
    FacebookDirector* social = Social();
    const bool loggedIn = social && social->IsLoggedIn();
    if (facebookItem) facebookItem->SetActive(!loggedIn);
    if (buttonRefreshFriends) buttonRefreshFriends->SetActive(loggedIn);
    ShowWait();
}

void PanelSocialFriends::CheckNewFriends() {
    FriendsManager* friends = Friends();
    if (friends) {
        // A copy is walked, so a change to the friends during the loop cannot invalidate the
        // iteration. Players who already have a row are skipped, so a repeated event adds just the
        // new ones.
        for (const PlayerBasicInfo& entry : std::vector<PlayerBasicInfo>(friends->friends))
            if (!FindRow(entry.idPlayer)) AddFriendItem(entry);
    }
    if (FacebookDirector* social = Social()) {
        for (const std::string& id : std::vector<std::string>(social->listFriends)) {
            // Accounts are matched against the stored friends by idFacebook, not against the rows.
            // Without a FriendsManager no account is known and each one is fetched.
            const bool known =
                friends && std::any_of(friends->friends.begin(), friends->friends.end(),
                                       [&](const PlayerBasicInfo& f) { return f.idFacebook == id; });
            if (!known) LoadPlayerData(id);
        }
    }
    if (ChatDirector* chat = Chat()) chat->ChangeFriends();
    ShowWait();
}

void PanelSocialFriends::AddFriendItem(const PlayerBasicInfo& player) {
    engine::UIGrid* grid = gridFriends.get();
    if (!grid) return;
    FriendItem* row = FriendItem::Create(grid->gameObject());
    // The row gets its link to the tab before Setup runs, and is then stored in listFriendItems,
    // where FindRow looks for it.
    row->panelSocialFriends = this;
    row->Setup(player, panelScrollFriends.get());
    listFriendItems.emplace_back(row);
    if (ChatDirector* chat = Chat()) chat->AddFriends(player.idPlayer);
    ShowWait();
}

// Fetches one social friend's record and adds the row when it comes. An empty answer ends quietly,
// while one that cannot be decrypted or parsed is asked for again.
void PanelSocialFriends::LoadPlayerData(const std::string& facebook) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Counts requests since the last readable record, over all accounts together and not for each
    // one.
    ++numTrys_;
    platform::FormFields form{{"idFacebook", facebook}};
    // The answer can come after the tab is gone, so the callback holds a Ref and tests it first.
    engine::Ref<PanelSocialFriends> self(this);
    gm->StartRoutine(WebRequestDirector::Invoke(
        PlayerManager::ServiceUrl("loadPlayerBasic.php"), std::move(form),
        WebRequestDirector::ERROR_TYPES::saveFriend, [self, facebook](int, const std::string& text) {
            PanelSocialFriends* tab = self.get();
            if (!tab || text.empty()) return;
            PlayerBasicInfo record;
            auto plain = CryptManager::DecryptString(text);
            if (!plain || !platform::ReadJsonText(plain.Value(), record)) {
                engine::Log::Warning("PanelSocialFriends: unreadable player record for " + facebook);
                // The count was raised when the request was sent. With a limit of 3 and a count
                // that began at 0, unreadable answers lead to three requests in all, then it gives
                // up.
                if (tab->numTrys_ < kMaxTrys) tab->LoadPlayerData(facebook);
                return;
            }
            // The row comes before the stored friend: if storing the friend leads to
            // CheckNewFriends, FindRow already finds the row and no second one is made.
            tab->AddFriendItem(record);
            if (FriendsManager* friends = Friends()) friends->AddFacebookFriend(record);
            tab->numTrys_ = 0;
        }));
}

// The routine runs on the GameManager and not on the tab, so it can outlast the tab. Each call
// starts its own routine, and calls close together simply repeat the layout.
void PanelSocialFriends::ShowWait() {
    if (GameManager* gm = GameManager::Instance()) gm->StartRoutine(LayoutRoutine(engine::Ref(this)));
}

// The Ref is taken by value so that it lives in the coroutine's frame across the wait; the tab and
// its grid are looked up only afterwards.
engine::Routine PanelSocialFriends::LayoutRoutine(engine::Ref<PanelSocialFriends> self) {
    co_await engine::WaitForSeconds(kLayoutDelay);
    PanelSocialFriends* tab = self.get();
    engine::UIGrid* grid = tab ? tab->gridFriends.get() : nullptr;
    if (!grid) co_return;
    // The grid is arranged before the scroll view is reset, because the reset has to work with the
    // rows' new places.
    grid->Reposition();
    if (tab->scrollFriends) tab->scrollFriends->ResetPosition();
    int32_t place = 0;
    for (GameObject* child : grid->GetChildList()) {
        // Places count from 1 in the grid's own order. A child without a FriendItem takes no
        // number, so the rows stay numbered without gaps.
        if (auto* row = child->GetComponent<FriendItem>()) row->SetPosition(++place);
    }
}

// Drops the rows whose account is in the social list, along with their stored friends, so that a
// refresh can bring them in anew. Friends from elsewhere keep their rows, and references to rows
// already gone are cleared out. Without a director nothing is removed.
void PanelSocialFriends::DeleteFriendsItems() {
    FacebookDirector* social = Social();
    if (!social) return;
    FriendsManager* friends = Friends();
    std::erase_if(listFriendItems, [&](const engine::Ref<FriendItem>& ref) {
        FriendItem* row = ref.get();
        if (!row) return true;
        const std::string& account = row->playerBasic.idFacebook;
        if (std::find(social->listFriends.begin(), social->listFriends.end(), account) ==
            social->listFriends.end())
            return false;
        // The stored friend goes first, while the row that holds its id still exists.
        if (friends) friends->DeleteFriend(row->playerBasic.idPlayer);
        GameObject::Destroy(row->gameObject());
        return true;
    });
}

void PanelSocialFriends::RefreshFriends() {
    DeleteFriendsItems();
    // Only the first of several overlapping refreshes raises the overlay, to match the single hide
    // in FinishGetFriends.
    if (!refreshing_ && PlayerManager::hooks.showWaitOverlay) PlayerManager::hooks.showWaitOverlay();
    refreshing_ = true;
    // Removing before adding keeps one subscription when the button is tapped again during a
    // refresh.
    EventsManager::OnChangeFriends.Remove(this, &PanelSocialFriends::FinishGetFriends);
    EventsManager::OnChangeFriends.Add(this, &PanelSocialFriends::FinishGetFriends);
    // Asked for only after the subscription, so that even an immediate answer ends the refresh.
    if (FacebookDirector* social = Social()) social->GetFriends();
    ShowWait();
    // A failed friends request raises no change of the friends: the overlay must not stay up for good.
    if (GameManager* gm = GameManager::Instance())
        gm->StartRoutine(RefreshWait(engine::Ref(this), ++refreshes_));
}

// The number tells whether this timer still belongs to the latest refresh. If a second tap follows
// the first, refreshes_ is 2, so timer 1 ends without effect and timer 2 alone can close the
// refresh.
engine::Routine PanelSocialFriends::RefreshWait(engine::Ref<PanelSocialFriends> self, uint64_t refresh) {
    co_await engine::WaitForSeconds(kRefreshWaitSeconds);
    PanelSocialFriends* tab = self.get();
    if (!tab || !tab->refreshing_ || tab->refreshes_ != refresh) co_return;
    engine::Log::Warning("PanelSocialFriends: no friends answer came; the refresh ends");
    tab->FinishGetFriends();
}

// Reached from the friends event or from the timeout, whichever comes first. The flag turns a
// later call into nothing, so the overlay is hidden once.
void PanelSocialFriends::FinishGetFriends() {
    EventsManager::OnChangeFriends.Remove(this, &PanelSocialFriends::FinishGetFriends);
    if (!refreshing_) return;
    refreshing_ = false;
    if (ChatDirector* chat = Chat()) chat->RefreshFriendsStatus();
    if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
}

void PanelSocialFriends::FacebookConnect() {
    // The outcome is not awaited here: OnFacebookConnect swaps the login offer for the refresh
    // button when the connected event comes.
    if (FacebookDirector* social = Social()) social->Login();
}

void PanelSocialFriends::ShowActions(FriendItem* friendItem) {
    if (!friendItem) return;
    // Stored before the pop-up is looked up, as its buttons carry no row of their own and rely on
    // this selection.
    friendItemSelected = friendItem;
    if (PanelActionFriend* actions = panelActionFriend.get()) {
        actions->Setup(friendItem);
        actions->DoShow(friendItem->gameObject()->position().y);
    }
}

// Hides the pop-up but keeps friendItemSelected, which ShowMessages still reads after calling
// this.
void PanelSocialFriends::CloseActions() {
    if (panelActionFriend) panelActionFriend->DoHide();
}

void PanelSocialFriends::CloseMessages() {
    if (panelMessageFriends) panelMessageFriends->OnClose();
}

void PanelSocialFriends::ShowMessages() {
    CloseActions();
    PanelMessageFriends* picker = panelMessageFriends.get();
    FriendItem* chosen = friendItemSelected.get();
    if (!picker || !chosen) return;
    if (picker->labPlayerName) picker->labPlayerName->text(chosen->playerBasic.playerName);
    picker->Show(0.0f);
}

// Maintenance and the stadium rule are checked before any state changes, so a refused challenge
// leaves the pop-up open and challengeInProgress as it was.
void PanelSocialFriends::SendChallenge() {
    FriendItem* chosen = friendItemSelected.get();
    GameManager* gm = GameManager::Instance();
    if (!chosen || !gm) return;
    if (gm->isInMaintenance) {
        SocialNotice("AdviseGameOff");
        return;
    }
    // Both players must be on the same side of kBundleStadium, and a missing profile counts as 0.
    // If the limit were 10, own 12 against 8 gives MessageFriendBundle2, own 8 against 12 gives
    // MessageFriendBundle1, and 12 against 15 goes ahead.
    const int32_t own = gm->playerManager ? gm->playerManager->max_stadium : 0;
    const int32_t theirs = chosen->playerBasic.maxStadium;
    const char* refusal = nullptr;
    if (theirs < kBundleStadium && own >= kBundleStadium) refusal = "MessageFriendBundle2";
    if (theirs >= kBundleStadium && own < kBundleStadium) refusal = "MessageFriendBundle1";
    if (refusal) {
        if (gm->panelMessagesDirector)
            gm->panelMessagesDirector->ShowMessage1Button(
                EasyLocalizationDataBase::Text("TiendaErrorTitulo"), EasyLocalizationDataBase::Text(refusal),
                EasyLocalizationDataBase::Text("ButtonOK"), nullptr);
        return;
    }
    CloseActions();
    // Set before the message goes out, so anything the sending triggers already sees the challenge
    // as running. EndChallenge undoes both fields.
    challengeInProgress = true;
    challengeTo = chosen->playerBasic.idPlayer;
    if (ChatDirector* chat = Chat()) chat->SendPrivateMessage(std::to_string(challengeTo), "#2");
    if (PanelMessageFromUser* notice = PanelMessageFromUser::Instance())
        notice->ShowChallengeSend(challengeTo);
}

void PanelSocialFriends::EndChallenge() {
    challengeInProgress = false;
    challengeTo = -1;
}

// A row can still be listed after its object was destroyed, so such rows are passed over and the
// player counts as having none. If several rows match, the last one is returned.
FriendItem* PanelSocialFriends::FindRow(int32_t idPlayer) const {
    FriendItem* found = nullptr;
    for (const engine::Ref<FriendItem>& ref : listFriendItems) {
        FriendItem* row = ref.get();
        if (row && !row->gameObject()->IsDestroyed() && row->playerBasic.idPlayer == idPlayer) found = row;
    }
    return found;
}
