/*
 * Shows the club chat: it turns records arriving on the club channels into bubbles, keeps them
 * sorted by date in listBubbles, and sends the player's own messages and card requests. A record
 * runs from OnMessageClub through AddMessage, which drops repeats and unlisted senders, makes the
 * bubble of its kind and hands it to InsertBubble, which finds its place and lays out the older
 * ones above it. Join and card requests also live in the profile's ClubManager, and
 * AddRequestMessages and AddDonationMessages bring the chat in line with those lists after a
 * replay. Setup must run after the profile's club changes, because the header and the channel
 * names use a copy of it. Calls to the outside go through the replaceable hooks.
 */
#include "social/PanelSocialClub.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "social/ChatDirector.h"
#include "social/ChatMessage.h"
#include "social/ClubCalls.h"
#include "social/ClubChatBubble.h"
#include "social/ClubChatDonation.h"
#include "social/ClubChatPetition.h"
#include "social/CrestCustomizer.h"
#include "social/PanelClubInfo.h"
#include "social/PanelRequestCard.h"
#include "social/PanelSocial.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Kind = Structs::ChatMessageType;
using Record = ChatMessage::ChatMessageText;

// The screen that the static receivers and hooks look up when they are called; Awake sets it and
// OnDestroy clears it.
PanelSocialClub* instance = nullptr;

// Null while there is no GameManager or it holds no profile, so callers test the result before
// use.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Without the text database the key itself is shown, so a label is not left blank.
std::string Text(const char* key) {
    EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
    return texts ? texts->GetTextValue(key) : std::string(key);
}

// A whole decimal number of at most 18 digits; nothing for anything else.
std::optional<int64_t> Number(const std::string& field) {
    // The limit of 18 digits keeps std::stoll from throwing: the largest 18-digit number fits in
    // 64 bits, while some with 19 digits do not. Signs and spaces are refused too, so "-1" gives
    // nothing and "007" gives 7, and a result is never negative.
    if (field.empty() || field.size() > 18) return std::nullopt;
    for (char c : field)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(field);
}

// Empty fields are kept: "7##3" gives "7", "" and "3", and an empty text gives one empty field.
// The result therefore has at least one element, and positions stay fixed when a field is blank.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t end = text.find('#', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return out;
        at = end + 1;
    }
}

// A text that cannot be parsed becomes the default DateTime instead of an error, so the bubble is
// still made.
ClubChatBubble::DateTime ToDate(const std::string& text) {
    auto parsed = CorvathUtils::ParseDateTime(text);
    return parsed ? ClubChatBubble::DateTime(parsed->time_since_epoch()) : ClubChatBubble::DateTime{};
}

}  // namespace

PanelSocialClub::Hooks PanelSocialClub::hooks = PanelSocialClub::DefaultHooks();

// The lambdas capture nothing and look up ClubCalls, the GameManager and the screen when they run,
// so these defaults can be made during static initialisation, before any of those exist.
PanelSocialClub::Hooks PanelSocialClub::DefaultHooks() {
    Hooks h;
    h.sendClubRecord = [](int32_t club, const std::string& record, bool internal) {
        if (ClubCalls::hooks.sendClubRecord) ClubCalls::hooks.sendClubRecord(club, record, internal);
    };
    h.sendPrivate = [](int32_t player, const std::string& text) {
        if (ClubCalls::hooks.sendPrivate) ClubCalls::hooks.sendPrivate(player, text);
    };
    // The JSON is encrypted into the form field "info". The request runs as a routine of the
    // GameManager and not of this panel, so it does not hang on the panel being on screen.
    h.post = [](const std::string& service, const std::string& json,
                std::function<void(std::optional<std::string>)> answer) {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        platform::FormFields form{{"info", CryptManager::EncryptString(json)}};
        gm->StartRoutine(WebRequestDirector::Invoke(
            PlayerManager::ServiceUrl(service), std::move(form), WebRequestDirector::ERROR_TYPES::doDonation,
            [answer = std::move(answer)](int, const std::string& text) {
                // The status number is ignored; an answer that cannot be decrypted reaches the
                // caller as nothing. Without a GameManager the hook returns earlier and the answer
                // function is not called at all.
                auto plain = CryptManager::DecryptString(text);
                if (answer) answer(plain ? std::optional<std::string>(plain.Value()) : std::nullopt);
            }));
    };
    h.notice = [](const std::string& key) { engine::Log::Info("PanelSocialClub: " + key); };
    // The Keyboard object is shared by two sides: OpenInput's submit handler fills it and
    // KeyboardRoutine polls it.
    h.openKeyboard = [] {
        auto keyboard = std::make_shared<Keyboard>();
        if (PanelSocialClub* screen = Instance()) screen->OpenInput(keyboard);
        return keyboard;
    };
    h.onlineUsers = [](const std::string& channel) {
        GameManager* gm = GameManager::Instance();
        return gm && gm->chatDirector ? gm->chatDirector->GetOnlineUsers(channel) : 0;
    };
    h.showCoins = [](int32_t, engine::Vector3) {};
    h.levelUp = [] {};
    return h;
}

// Builds the widgets from the header down and leaves the root inactive, so the panel appears first
// through Show. The request panel sits 10 depths up, over the chat list at 1.
PanelSocialClub* PanelSocialClub::Build(engine::GameObject* parent, int depth) {
    using W = MenuWidgets;
    constexpr float kChatWidth = 640.0f;
    constexpr float kChatHeight = 700.0f;
    engine::UIPanel* view = W::Panel(parent, "PanelSocialClub", depth);
    engine::GameObject* root = view->gameObject();
    auto* screen = root->AddComponent<PanelSocialClub>();
    screen->panel = view;
    screen->DesactiveWhenHide = true;

    UISpriteMOD* header = W::Sprite(root, "Header", "Spr_MessageBack", {0.0f, 390.0f, 0.0f}, 650, 130, 2,
                                    true, W::kPanelsAtlas);
    header->color(engine::Color::FromBytes(40, 70, 130));
    W::Button(header)->onClick.Add(screen, "info", [screen] { screen->OpenInfoClub(); });
    engine::GameObject* crestGo = engine::GameObject::Create("Crest", root);
    crestGo->SetLocalPosition({-255.0f, 390.0f, 0.0f});
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    crest->back = W::Sprite(crestGo, "Back", "CrestSample", {0, 0, 0}, 84, 96, 3, false, "Collection");
    screen->crestCustom = crest;
    screen->labClubName = W::Label(root, "LabClubName", {20.0f, 415.0f, 0.0f}, 420, 46, 34, 3, {},
                                   TextTypes::TEXT_TYPES::Header2);
    // A club's name is free text, so codes in it are not to be interpreted by the label. The cast
    // holds because W::Label makes a UILabelMOD, though the field has the base type.
    static_cast<UILabelMOD*>(screen->labClubName.get())->supportEncoding(false);
    screen->labTotalCups = W::Label(root, "LabTotalCups", {-60.0f, 365.0f, 0.0f}, 200, 36, 26, 3);
    screen->labClubOnlineUsers = W::Label(root, "LabClubOnlineUsers", {150.0f, 365.0f, 0.0f}, 240, 36, 26, 3);

    // The chat: the scroll's origin is the bottom of its area, where the newest bubble stands.
    engine::UIPanel* chatPanel = W::Panel(root, "ScrollChat", depth + 1);
    chatPanel->clipping(engine::UIPanel::Clipping::SoftClip);
    // The region is centred half its height up, so it covers y from 0 to 700 above the scroll's
    // origin. With the origin at -380 the chat ends at 320, just under the header, whose lower
    // edge is at 325.
    chatPanel->baseClipRegion({0.0f, kChatHeight / 2.0f, kChatWidth, kChatHeight});
    chatPanel->clipSoftness({0.0f, 12.0f});
    engine::GameObject* chatGo = chatPanel->gameObject();
    chatGo->SetLocalPosition({0.0f, -380.0f, 0.0f});
    auto* scroll = chatGo->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    screen->scrollChat = scroll;

    UISpriteMOD* write =
        W::Sprite(root, "ButtonWrite", "Spr_ButtonGreenSmall", {-150.0f, -440.0f, 0.0f}, 260, 76, 3, true);
    W::Label(write->gameObject(), "Label", {0, 0, 0}, 240, 60, 28, 4, "ClubChatWrite");
    W::Button(write)->onClick.Add(screen, "write", [screen] { screen->AddMsg(); });
    UISpriteMOD* ask = W::Sprite(root, "ButtonRequestCard", "Spr_ButtonBlueSmall", {150.0f, -440.0f, 0.0f},
                                 260, 76, 3, true);
    W::Label(ask->gameObject(), "Label", {0, 0, 0}, 240, 60, 28, 4, "ClubCardRequestButton");
    W::Button(ask)->onClick.Add(screen, "ask", [screen] { screen->ShowPetitions(); });
    UISpriteMOD* bottom = W::Sprite(root, "ButtonScrollBottom", "Spr_ButtonBlueSmall",
                                    {280.0f, -350.0f, 0.0f}, 64, 64, 6, true);
    W::Button(bottom)->onClick.Add(screen, "bottom", [screen] { screen->RepositionScroll(); });
    // The button starts transparent; FrameStep fades it in once the player has dragged far enough
    // from the newest bubble.
    bottom->alpha(0.0f);
    screen->buttonScrollBottom = bottom;

    engine::GameObject* inputGo = engine::GameObject::Create("InputMessage", root);
    inputGo->SetLocalPosition({0.0f, -360.0f, 0.0f});
    UILabelMOD* inputLabel = W::Label(inputGo, "Label", {0, 0, 0}, 600, 50, 28, 8);
    inputLabel->supportEncoding(false);
    auto* input = inputGo->AddComponent<engine::UIInput>();
    input->label = inputLabel;
    input->characterLimit = 120;
    screen->inputMessage = input;
    // The input stays hidden until OpenInput activates it for a message.
    inputGo->SetActive(false);

    screen->panelRequestCard = PanelRequestCard::Build(root, depth + 10);
    root->SetActive(false);
    return screen;
}

PanelSocialClub* PanelSocialClub::Instance() {
    return instance;
}

// The receivers and hooks are global, so the latest screen to wake owns them. They go through
// Instance instead of capturing this, and find null once the screen is gone.
void PanelSocialClub::Awake() {
    instance = this;
    ChatDirector::receivers.clearChat = [] {
        PanelSocialClub* screen = Instance();
        if (!screen) return;
        screen->ClearChat();
        // A club without history replays nothing: its open card requests are shown all the same.
        PlayerManager* profile = Profile();
        if (profile && profile->current_club >= 0) screen->ScheduleReconcile();
    };
    ChatDirector::receivers.addClubRequests = [] {
        if (PanelSocialClub* screen = Instance()) screen->AddRequestMessages();
    };
    ChatDirector::receivers.addDonationMessages = [] {
        if (PanelSocialClub* screen = Instance()) screen->AddDonationMessages();
    };
    // The id is the bubble's instance id, the value the donation code stores in a request's
    // bubbleChat. Bubbles returns a copy, so removing one inside the loop does not disturb the
    // iteration.
    ClubManager::hooks.removeChatBubble = [](uint64_t id) {
        PanelSocialClub* screen = Instance();
        if (!screen) return;
        for (ClubChatBubble* bubble : screen->Bubbles())
            if (static_cast<uint64_t>(bubble->GetInstanceID()) == id) screen->RemoveChatBubble(bubble);
    };
    // The record handler lives as long as the screen, shown or not.
    EventsManager::OnMessageClub.Add(this, &PanelSocialClub::OnMessageClub);
}

void PanelSocialClub::Start() {
    started_ = true;
}

// These handlers matter while the screen is on, so they are added here and taken off in OnDisable;
// a subscription added to one must be removed in the other, or it would be added again at the next
// enable.
void PanelSocialClub::OnEnable() {
    EventsManager::OnUpdate.Add(this, &PanelSocialClub::FrameStep);
    EventsManager::OnSubscribeUserChannel.Add(this, &PanelSocialClub::OnSubscribeUser);
    EventsManager::OnUnsubscribeUserChannel.Add(this, &PanelSocialClub::OnUnsubscribeUser);
    if (scrollChat) {
        // "drag" and "stopped" are the keys by which OnDisable finds these handlers again.
        scrollChat->onDragStarted.Add(this, "drag", [this] {
            isDraggingScroll = true;
            // A drag of the chat over a card request is no press of its donate button.
            for (ClubChatBubble* b : Bubbles())
                if (auto* d = dynamic_cast<ClubChatDonation*>(b)) d->OnDragStart();
        });
        scrollChat->onStoppedMoving.Add(this, "stopped", [this] { isDraggingScroll = false; });
    }
}

void PanelSocialClub::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelSocialClub::FrameStep);
    EventsManager::OnSubscribeUserChannel.Remove(this, &PanelSocialClub::OnSubscribeUser);
    EventsManager::OnUnsubscribeUserChannel.Remove(this, &PanelSocialClub::OnUnsubscribeUser);
    if (scrollChat) {
        scrollChat->onDragStarted.Remove(this, "drag");
        scrollChat->onStoppedMoving.Remove(this, "stopped");
    }
}

// The message handler is this object's own and is removed in any case. The receivers are cleared
// only if this is still the current screen, since otherwise a newer one has filled them.
void PanelSocialClub::OnDestroy() {
    EventsManager::OnMessageClub.Remove(this, &PanelSocialClub::OnMessageClub);
    if (instance == this) {
        instance = nullptr;
        ChatDirector::receivers.clearChat = nullptr;
        ChatDirector::receivers.addClubRequests = nullptr;
        ChatDirector::receivers.addDonationMessages = nullptr;
        ClubManager::hooks.removeChatBubble = nullptr;
    }
}

// Can run again while the chat has content, as it does when a settings change ends: the list is
// created only if missing, so the bubbles stay.
void PanelSocialClub::Setup() {
    PlayerManager* profile = Profile();
    if (profile) club = profile->clubManager.club;
    if (crestCustom) {
        crestCustom->gameObject()->SetActive(true);
        crestCustom->Setup(club.idclubs, club.idShape, club.idColorShape, club.idColorShape, club.idPattern,
                           club.idColorPattern, club.idForeground, nullptr);
    }
    if (labClubName) labClubName->text(club.name);
    if (labTotalCups) labTotalCups->text(std::to_string(club.totalCups));
    // Comes after the copy of the club, because the channel asked for its online users is named by
    // club.idclubs.
    UpdateOnlineUsers();
    // The alpha and the two flags belong together: FrameStep trusts isButtonScrollShow to match
    // what is on screen.
    if (buttonScrollBottom) buttonScrollBottom->alpha(0.0f);
    isDraggingScroll = false;
    isButtonScrollShow = false;
    if (!listBubbles) listBubbles = std::make_unique<std::vector<engine::Ref<ClubChatBubble>>>();
}

void PanelSocialClub::Show(float delay) {
    PanelTransitions::Show(delay);
    if (crestCustom) crestCustom->gameObject()->SetActive(true);
}

// The crest is switched off at once, before the panel's own transition begins, and Show switches
// it on again.
void PanelSocialClub::Hide(bool instant, float delay) {
    if (crestCustom) crestCustom->gameObject()->SetActive(false);
    PanelTransitions::Hide(instant, delay);
}

void PanelSocialClub::Close() {
    Hide(false, 0.0f);
    if (crestCustom) crestCustom->gameObject()->SetActive(false);
}

// Passes the profile's club and not this screen's copy, which is as old as the last Setup.
void PanelSocialClub::OpenInfoClub() {
    PanelSocial* social = PanelSocial::Instance();
    PlayerManager* profile = Profile();
    if (social && social->panelClubInfo && profile) social->panelClubInfo->Setup(profile->clubManager.club);
}

// The member total comes from the profile's club when there is one, so it follows changes made
// after Setup; the copy is the fallback. With 3 online of 20 the label reads the caption and then
// "3/20".
void PanelSocialClub::UpdateOnlineUsers() {
    PlayerManager* profile = Profile();
    const int32_t members = profile ? profile->clubManager.club.members : club.members;
    const int32_t online =
        hooks.onlineUsers ? hooks.onlineUsers(ChatDirector::kClubChannel + std::to_string(club.idclubs)) : 0;
    if (labClubOnlineUsers)
        labClubOnlineUsers->text(Text("ClubOnline") + " " + std::to_string(online) + "/" +
                                 std::to_string(members));
}

// Without a scroll view the bubbles hang on the panel itself, so callers get a parent either way.
engine::GameObject* PanelSocialClub::ChatRoot() const {
    return scrollChat ? scrollChat->gameObject() : gameObject();
}

// Running moves are ended before their bubbles are destroyed, so no tween is left working on a
// dead object. The stored join and card requests are not touched, which lets their bubbles be made
// anew from the lists.
void PanelSocialClub::ClearChat() {
    engine::Tweens::Kill(kChatTween, true);
    for (engine::GameObject* child : ChatRoot()->children()) engine::GameObject::Destroy(child);
    listBubbles = std::make_unique<std::vector<engine::Ref<ClubChatBubble>>>();
}

// A snapshot that leaves out emptied references. Callers remove bubbles while looping over it,
// which would break an iteration over listBubbles itself.
std::vector<ClubChatBubble*> PanelSocialClub::Bubbles() const {
    std::vector<ClubChatBubble*> out;
    if (!listBubbles) return out;
    for (const auto& ref : *listBubbles)
        if (ref) out.push_back(ref.get());
    return out;
}

// ---- the list ----

int PanelSocialClub::FindBubblePositionToInsert(DateTime date) const {
    if (!listBubbles) return 0;
    for (size_t i = 0; i < listBubbles->size(); ++i) {
        const ClubChatBubble* b = (*listBubbles)[i].get();
        // The list runs from oldest to newest. The strict comparison puts a bubble after those of
        // the same date: with dates 10, 20, 20, 30 a new 20 goes to index 3, so records of one
        // moment keep their order of arrival.
        if (b && b->dateBubble > date) return static_cast<int>(i);
    }
    return static_cast<int>(listBubbles->size());
}

// Positions are centres, so the top edge lies half a height above.
float PanelSocialClub::TopOf(const ClubChatBubble* bubble) {
    return bubble->gameObject()->localPosition().y + bubble->GetHeight() / 2.0f;
}

// Places the bubble at fromId at once and slides the older ones above it to their new heights;
// newer bubbles do not move. An index outside the list is ignored.
void PanelSocialClub::ReorderBubbles(int fromId) {
    if (!listBubbles || fromId < 0 || fromId >= static_cast<int>(listBubbles->size())) return;
    // Running moves end first, so the bubble is placed on where its neighbour is going, not where it is
    // on the way (records replay faster than a move lasts).
    engine::Tweens::Kill(kChatTween, true);
    auto& list = *listBubbles;
    ClubChatBubble* from = list[fromId].get();
    if (!from) return;
    // Heights are of the top edges (a bubble's widget is centred on its object): the newest bubble's top
    // stands its own height above the origin, each older one its own height and the gap above the next.
    const int last = static_cast<int>(list.size()) - 1;
    // Example with a gap of 10: a newest bubble 80 high has its top at 80 and its centre at 40.
    // The next older one, 100 high, gets its top at 80 + 100 + 10 = 190 and its centre at 140, so
    // its lower edge at 90 leaves the gap.
    float top = from->GetHeight();
    // A bubble inserted among others builds on the top of its newer neighbour instead of on the
    // origin.
    if (list.size() > 1 && fromId != last && list[fromId + 1])
        top = TopOf(list[fromId + 1].get()) + from->GetHeight() + offsetBubbles;
    from->gameObject()->SetLocalPosition({0.0f, top - from->GetHeight() / 2.0f, 0.0f});
    for (int i = fromId - 1; i >= 0; --i) {
        ClubChatBubble* b = list[i].get();
        if (!b) continue;
        // The running top grows by each older bubble's height and gap, so the target does not
        // depend on where that bubble stands now.
        top += b->GetHeight() + offsetBubbles;
        engine::DOLocalMoveY(b->gameObject(), top - b->GetHeight() / 2.0f, kMoveSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetId(kChatTween);
    }
}

// The bubble must have its date and its height by now, since the date decides the place and the
// height the layout.
void PanelSocialClub::InsertBubble(ClubChatBubble* bubble) {
    if (!listBubbles) listBubbles = std::make_unique<std::vector<engine::Ref<ClubChatBubble>>>();
    const int at = FindBubblePositionToInsert(bubble->dateBubble);
    listBubbles->insert(listBubbles->begin() + at, engine::Ref<ClubChatBubble>(bubble));
    ReorderBubbles(at);
}

// Starting at the newest lays out the whole list again, because every other bubble is older and
// lies above it.
void PanelSocialClub::ReorderNewest() {
    if (listBubbles && !listBubbles->empty()) ReorderBubbles(static_cast<int>(listBubbles->size()) - 1);
}

// With a single bubble the scroll is put back to its start, so the first one of a chat is in view;
// later ones leave the player's scroll position alone.
void PanelSocialClub::ResetScrollWhenOne() {
    if (BubbleCount() == 1 && scrollChat) scrollChat->ResetPosition();
}

void PanelSocialClub::RemoveChatBubble(ClubChatBubble* bubble) {
    // Ends running moves at their targets first, because the new targets below are counted from
    // the current positions.
    engine::Tweens::Kill(kChatTween, true);
    if (!listBubbles || !bubble) return;
    auto& list = *listBubbles;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == bubble; });
    if (it == list.end()) return;
    const int index = static_cast<int>(it - list.begin());
    // Older bubbles sink by the removed one's height and gap: removing index 2 of height 80 with a
    // gap of 10 lowers indexes 0 and 1 by 90. Newer ones stand below it and stay.
    const float step = bubble->GetHeight() + offsetBubbles;
    for (int i = 0; i < index; ++i) {
        ClubChatBubble* b = list[i].get();
        if (!b) continue;
        engine::DOLocalMoveY(b->gameObject(), b->gameObject()->localPosition().y - step, kMoveSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetId(kChatTween);
    }
    if (bubble->widget) engine::DOFade(bubble->widget.get(), 0.0f, kMoveSeconds);
    // The object outlives its list entry to let the fade play. The reference is tested again after
    // the delay, since ClearChat may have destroyed the object meanwhile.
    engine::Ref<engine::GameObject> go(bubble->gameObject());
    engine::Tweens::DelayedCall(0.3f, [go] {
        if (go) engine::GameObject::Destroy(go.get());
    });
    // Leaving the list at once keeps a fading bubble out of later searches and layouts.
    list.erase(it);
}

// ---- records ----

const PlayerBasicInfo* PanelSocialClub::Member(int32_t idPlayer) {
    PlayerManager* profile = Profile();
    if (!profile) return nullptr;
    for (const PlayerBasicInfo& p : profile->clubManager.listPlayers)
        if (p.idPlayer == idPlayer) return &p;
    return nullptr;
}

void PanelSocialClub::OnMessageClub(const std::string& channel, const std::string& sender,
                                    const std::string& text, bool) {
    PlayerManager* profile = Profile();
    if (!profile || profile->current_club < 0) return;
    // The sender arrives as text and must be a plain player id that fits in 32 bits; otherwise the
    // record is dropped before it is read.
    auto id = Number(sender);
    if (!id || *id > INT32_MAX) return;
    // An exception from one record is logged here, so it does not travel into the event dispatch
    // and stop the records after it.
    try {
        AddMessage(channel, static_cast<int32_t>(*id), text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PanelSocialClub.AddMessage: ") + e.what());
    }
}

// Setup fills the bubble before the insertion, which sorts by its date and measures its height.
ClubChatBubble* PanelSocialClub::AddPetitionBubble(RequestChatRequest& request) {
    auto* bubble = ClubChatPetition::Make(ChatRoot());
    bubble->Setup(request);
    InsertBubble(bubble);
    return bubble;
}

ClubChatDonation* PanelSocialClub::MakeDonationBubble() {
    return ClubChatDonation::Make(ChatRoot());
}

// The steps depend on their order: due join requests are placed, repeats dropped, the sender
// checked, and then the record's kind decides. Cases that set made share the insertion at the end;
// the others change stored data or remove bubbles.
void PanelSocialClub::AddMessage(const std::string& channel, int32_t sender, const std::string& text) {
    auto read = Record::FromJson(text);
    if (!read) return;
    Record record = std::move(*read);
    // The returned date is not used; the call is made for its effect on the record, whose date the
    // cases below read.
    record.GetDate();
    PlayerManager* profile = Profile();
    if (!profile) return;
    ClubManager& clubs = profile->clubManager;
    if (!listBubbles) listBubbles = std::make_unique<std::vector<engine::Ref<ClubChatBubble>>>();

    // Join requests made before this record come first.
    std::vector<RequestChatRequest*> due = clubs.GetIdRequestsByOrder(record.id);
    for (RequestChatRequest* request : due) AddPetitionBubble(*request);
    if (!due.empty()) {
        ReorderNewest();
        ResetScrollWhenOne();
    }

    const bool internal = channel.find(ChatDirector::kInternalChannel) != std::string::npos;
    GameManager* gm = GameManager::Instance();
    ChatDirector* chat = gm ? gm->chatDirector.get() : nullptr;
    // Without a ChatDirector the known ids go into a list that lasts for this one call, so repeats
    // are then not recognised.
    std::vector<std::string> scratch;
    std::vector<std::string>& known = chat ? chat->listIdChats : scratch;
    // Join records and records on an internal channel are handled even when their id is already
    // known.
    if (std::find(known.begin(), known.end(), record.id) != known.end() &&
        record.type != Kind::PlayerWantsJoin && !internal)
        return;
    known.push_back(record.id);

    // Only members act, under the names and roles the member list gives them; a join request comes from
    // a player in no club and carries the name the service gave it.
    // Until the member list is loaded, the chat service's own check stands: it hands on only records the
    // web service took from members.
    const PlayerBasicInfo* member = Member(sender);
    const bool listLoaded = clubs.playersLoaded || !clubs.listPlayers.empty();
    // The player himself and ids found in playersID pass without an entry in listPlayers; the name
    // and role then come from the record.
    const bool listed =
        member || sender == profile->idplayers || !listLoaded ||
        std::find(clubs.playersID.begin(), clubs.playersID.end(), sender) != clubs.playersID.end();
    if (record.type != Kind::PlayerWantsJoin && !listed) return;
    // The name and role are copied here because the leave case removes the member from the list
    // that member points into.
    const std::string nick = member ? member->playerName : record.nickname;
    const Structs::ClubRoles role = member ? member->clubRole : record.role;
    // A name a notice names besides its sender: a listed member's or a pending asker's, else the sender's.
    auto named = [&](const std::string& name) {
        for (const PlayerBasicInfo& p : clubs.listPlayers)
            if (p.playerName == name) return name;
        for (const RequestChatRequest& r : clubs.requests)
            if (r.nickname == name) return name;
        return nick;
    };

    ClubChatBubble* made = nullptr;
    switch (record.type) {
        case Kind::Message: {
            const bool own = sender == profile->idplayers;
            // This cast, like those in the cases below, relies on Make returning the class that
            // belongs to the given kind; the two must change together.
            auto* b = static_cast<ClubChatMessage*>(ClubChatBubble::Make(Kind::Message, ChatRoot()));
            b->Setup(Number(record.id).value_or(0), nick, record.message, record.date, role);
            // The player's own message in the light green of the own bubbles.
            if (own && b->widget) b->widget->color(engine::Color::FromBytes(202, 233, 168));
            made = b;
            break;
        }
        case Kind::PlayerJoined: {
            auto* b = static_cast<ClubChatJoined*>(ClubChatBubble::Make(Kind::PlayerJoined, ChatRoot()));
            b->Setup(named(record.nickname), record.date);
            made = b;
            break;
        }
        case Kind::PlayerAccepted: {
            const std::string accepted = named(record.nickname);
            // The join request is answered, so its petition goes. It is matched by the asker's
            // name, as the record gives no request id here.
            for (ClubChatBubble* b : Bubbles()) {
                auto* petition = dynamic_cast<ClubChatPetition*>(b);
                if (petition && petition->nick == accepted) RemoveChatBubble(petition);
            }
            auto* b = static_cast<ClubChatAccepted*>(ClubChatBubble::Make(Kind::PlayerAccepted, ChatRoot()));
            b->Setup(accepted, nick, record.date);
            made = b;
            break;
        }
        case Kind::PlayerLeave:
            // A leave is handled in two ways by channel. On one whose name begins with the club
            // prefix it becomes a notice; elsewhere it updates the data. There the member is
            // removed before the count is refreshed, so the label shows the smaller total.
            if (channel.find(ChatDirector::kClubChannel) == 0) {
                auto* b = static_cast<ClubChatLeave*>(ClubChatBubble::Make(Kind::PlayerLeave, ChatRoot()));
                b->Setup(nick, record.date);
                made = b;
            } else {
                clubs.RemovePlayer(sender);
                UpdateOnlineUsers();
                clubs.RemoveDonationsFromPlayer(sender);
            }
            break;
        case Kind::PlayerWantsJoin: {
            // For a join record the message holds the request's number. The request is stored
            // first and the petition is made from the stored one; made stays null because
            // AddPetitionBubble inserts the bubble itself.
            auto number = Number(record.message);
            if (!number || *number > INT32_MAX) break;
            RequestChatRequest& request = clubs.AddRequestManual(sender, record.nickname, record.dateString,
                                                                 static_cast<int32_t>(*number), record.id);
            AddPetitionBubble(request);
            break;
        }
        case Kind::PlayerPromote:
        case Kind::PlayerDemote:
        case Kind::PlayerKicked: {
            auto* b = static_cast<ClubChatNotice*>(ClubChatBubble::Make(record.type, ChatRoot()));
            // In these three kinds the affected player's name is in the message, while the sender
            // is the one who acted.
            const std::string target = named(record.message);
            if (record.type == Kind::PlayerPromote)
                static_cast<ClubChatPromoted*>(b)->Setup(nick, target, record.date);
            if (record.type == Kind::PlayerDemote)
                static_cast<ClubChatDemoted*>(b)->Setup(nick, target, record.date);
            if (record.type == Kind::PlayerKicked)
                static_cast<ClubChatKicked*>(b)->Setup(nick, target, record.date);
            made = b;
            break;
        }
        case Kind::RemoveRequest: {
            // The message holds the request's number. If no petition matches, the list is just
            // laid out again.
            auto number = Number(record.message);
            bool removed = false;
            for (ClubChatBubble* b : Bubbles()) {
                auto* petition = dynamic_cast<ClubChatPetition*>(b);
                if (number && petition && petition->request.id == *number) {
                    RemoveChatBubble(petition);
                    removed = true;
                }
            }
            if (!removed) ReorderNewest();
            break;
        }
        case Kind::ChangePlayerRole: {
            // The fields serve another purpose here: nickname carries the target player's id and
            // message the new role. Number refuses signs, so the test against 4 leaves roles 0 to
            // 4.
            auto target = Number(record.nickname);
            auto newRole = Number(record.message);
            if (target && newRole && *target <= INT32_MAX && *newRole <= 4)
                EventsManager::CastChangePlayerRole(static_cast<int32_t>(*target),
                                                    static_cast<Structs::ClubRoles>(*newRole));
            break;
        }
        case Kind::Donation: {
            // The fields are request id, card, one that is not read here, cards received and
            // maximum. "812#45#1#0#10" is request 812 for card 45, with 0 of 10 received.
            const std::vector<std::string> f = Split(record.message);
            if (f.size() < 5) break;
            auto idChat = Number(f[0]);
            auto idCard = Number(f[1]);
            auto received = Number(f[3]);
            auto maximum = Number(f[4]);
            // The limits make the casts to 32 bits below lossless: the maximum is at most 1000 and
            // the received count at most the maximum.
            if (!idChat || !idCard || !received || !maximum || *idCard > INT32_MAX || *maximum > 1000 ||
                *received > *maximum)
                break;
            // A request already known (replayed after the stored requests came in) is not made twice.
            if (std::any_of(clubs.donations.begin(), clubs.donations.end(),
                            [&](const RequestChatDonation& d) { return d.id == *idChat; }))
                break;
            // Made before the request is stored, because the request keeps the bubble's instance
            // id, by which the removal hook finds it later.
            auto* b = MakeDonationBubble();
            RequestChatDonation request;
            request.id = *idChat;
            request.idplayer = sender;
            request.nickname = nick;
            request.role = role;
            request.idcards = static_cast<int32_t>(*idCard);
            request.cardsreceived = static_cast<int32_t>(*received);
            request.cardsmax = static_cast<int32_t>(*maximum);
            request.dateChat = record.dateString;
            request.orderchat = record.id;
            request.bubbleChat = static_cast<uint64_t>(b->GetInstanceID());
            clubs.donations.push_back(request);
            const CardPlayer own = profile->cardsManager.GetCardPlayer(request.idcards);
            b->Setup(request.id, request.id, sender, request.idcards, nick, request.cardsreceived,
                     request.cardsmax, 0, own.amountCards, record.date, Number(record.id).value_or(0));
            made = b;
            break;
        }
        case Kind::CancelDonation: {
            // The message is the rarity, accepted from 0 to 3; the request to cancel is found by
            // the sender and that rarity.
            auto rarity = Number(record.message);
            if (rarity && *rarity <= 3)
                EventsManager::CastCancelDonation(sender, static_cast<int32_t>(*rarity), true);
            break;
        }
        case Kind::AddDonation: {
            const std::vector<std::string> f = Split(record.message);
            auto idChat = f.empty() ? std::nullopt : Number(f[0]);
            // One card a record, whatever the record says.
            if (idChat) EventsManager::CastUpdateDonation(*idChat, sender, 1);
            break;
        }
        default:
            // Kinds without a case make no bubble.
            ReorderNewest();
            break;
    }
    if (made) {
        made->chatType = record.type;
        InsertBubble(made);
    }
    ResetScrollWhenOne();
}

// ---- requests shown after a replay ----

void PanelSocialClub::AddRequestMessages() {
    PlayerManager* profile = Profile();
    if (!profile) return;
    for (RequestChatRequest* request : profile->clubManager.GetIdRequestsNoShowed()) {
        AddPetitionBubble(*request);
        ReorderNewest();
        ResetScrollWhenOne();
    }
}

// Makes the chat agree with the stored card requests. For each one it credits cards that came in
// unseen and then updates its bubble, makes a missing one, or closes the request if it is full and
// the player's own.
void PanelSocialClub::AddDonationMessages() {
    PlayerManager* profile = Profile();
    if (!profile) return;
    ClubManager& clubs = profile->clubManager;
    // A copy: removing a full request changes the list.
    std::vector<int64_t> ids;
    for (const RequestChatDonation& d : clubs.donations) ids.push_back(d.id);
    for (int64_t id : ids) {
        // Looked up again by id on each pass, since an erase in an earlier pass moves the entries;
        // an id no longer there is skipped.
        auto it = std::find_if(clubs.donations.begin(), clubs.donations.end(),
                               [&](const RequestChatDonation& d) { return d.id == id; });
        if (it == clubs.donations.end()) continue;
        RequestChatDonation& request = *it;
        // The test for a full request below is an equality, so a count beyond the maximum must be
        // brought down: 12 of 10 becomes 10 and counts as full.
        request.cardsreceived = std::clamp(request.cardsreceived, 0, request.cardsmax);
        const bool own = request.idplayer == profile->idplayers;
        if (own && request.cardscompleted < request.cardsreceived) {
            const int32_t more = request.cardsreceived - request.cardscompleted;
            // Marked as credited before the call, so the same cards are not credited by a later
            // pass. With 2 completed and 5 received the player gets 3, and the next pass finds 5
            // and 5.
            request.cardscompleted = request.cardsreceived;
            ClubChatDonation::CreditAsker(request.id, request.idcards, more);
        }
        ClubChatDonation* bubble = nullptr;
        for (ClubChatBubble* b : Bubbles()) {
            auto* d = dynamic_cast<ClubChatDonation*>(b);
            if (d && d->idChat == request.id) bubble = d;
        }
        // Links the request to the bubble on screen again, as the stored instance id may belong to
        // one that has been cleared.
        if (bubble) request.bubbleChat = static_cast<uint64_t>(bubble->GetInstanceID());
        const CardPlayer card = profile->cardsManager.GetCardPlayer(request.idcards);
        const int64_t order = Number(request.orderchat).value_or(0);
        // An open request keeps its existing bubble, which is refreshed in place through SetInfo;
        // only a new one goes through the insertion.
        if (request.cardsreceived != request.cardsmax) {
            if (bubble) {
                bubble->SetInfo(request.id, request.id, request.idplayer, request.idcards, request.nickname,
                                request.cardsreceived, request.cardsmax, request.amountDonated,
                                card.amountCards, ToDate(request.dateChat), order);
            } else {
                bubble = MakeDonationBubble();
                request.bubbleChat = static_cast<uint64_t>(bubble->GetInstanceID());
                bubble->Setup(request.id, request.id, request.idplayer, request.idcards, request.nickname,
                              request.cardsreceived, request.cardsmax, request.amountDonated,
                              card.amountCards, ToDate(request.dateChat), order);
                InsertBubble(bubble);
                ReorderNewest();
                ResetScrollWhenOne();
            }
        } else if (own) {
            // A full request is closed by its asker alone; another player's full request is left
            // as it is by this method.
            ClubChatDonation::PostCancel(request.id);
            if (bubble) RemoveChatBubble(bubble);
            clubs.donations.erase(std::find_if(clubs.donations.begin(), clubs.donations.end(),
                                               [&](const RequestChatDonation& d) { return d.id == id; }));
        }
    }
}

// Each call raises the counter and hands the new value to its routine. After two quick calls the
// first routine holds 1, finds 2 when it wakes and stops, so a burst leads to one reload.
void PanelSocialClub::ScheduleReconcile() {
    StartRoutine(Reconcile(++reconciles_));
}

engine::Routine PanelSocialClub::Reconcile(uint64_t generation) {
    co_await engine::WaitForSeconds(kReconcileSeconds);
    // A later gift started its own wait.
    if (generation != reconciles_) co_return;
    PlayerManager* profile = Profile();
    if (!profile || profile->current_club < 0) co_return;
    profile->clubManager.GetOnlyDonations();
    // The profile is fetched again on each frame, because it may go away while the requests are
    // loading. When the loading flag drops, the fresh list is merged into the chat.
    for (PlayerManager* p = Profile(); p && p->clubManager.gettingOnlyDonations; p = Profile())
        co_await engine::NextFrame();
    AddDonationMessages();
}

// ---- sending ----

std::optional<std::string> PanelSocialClub::CleanMessage(const std::string& typed) {
    // The length is counted in bytes before cleaning, so "a" is refused, while a text of two
    // quotes passes here and is refused below as empty. A single character can still remain after
    // the quotes are taken out.
    if (typed.size() < 2) return std::nullopt;
    std::string text;
    for (char c : typed)
        if (c != '"') text += c;
    text = CorvathUtils::RemoveSpecialCharacters(text);
    if (text.empty()) return std::nullopt;
    return text;
}

void PanelSocialClub::AddMsg() {
    std::shared_ptr<Keyboard> keyboard = hooks.openKeyboard ? hooks.openKeyboard() : nullptr;
    if (!keyboard) return;
    // A wait still running from an earlier press is stopped, so one typed message is not watched
    // by two routines.
    if (keyboardRoutine_.IsRunning()) StopRoutine(keyboardRoutine_);
    keyboardRoutine_ = StartRoutine(KeyboardRoutine(std::move(keyboard)));
}

// Takes the shared pointer by value, which keeps the keyboard alive for as long as the routine
// waits on it.
engine::Routine PanelSocialClub::KeyboardRoutine(std::shared_ptr<Keyboard> keyboard) {
    co_await engine::WaitForSeconds(1.0f);
    while (!keyboard->done && !keyboard->cancelled) co_await engine::NextFrame();
    PlayerManager* profile = Profile();
    if (keyboard->done && profile) {
        if (auto text = CleanMessage(keyboard->text)) {
            // No bubble is made here: the player's own text appears when its record comes in
            // through AddMessage, like the messages of others.
            const Record record(Kind::Message, profile->nickname, profile->currentClubRole(), *text);
            if (hooks.sendClubRecord) hooks.sendClubRecord(profile->current_club, record.ToJson(), false);
        }
    }
    // An empty handle tells AddMsg that there is nothing to stop.
    keyboardRoutine_ = {};
}

// Springs back to the newest bubbles. The flag is cleared along with the fade, so FrameStep can
// show the button again on the next drag.
void PanelSocialClub::RepositionScroll() {
    if (scrollChat)
        engine::SpringPanel::Begin(scrollChat->gameObject(), {0.0f, scrollResetPosition, 0.0f}, 15.0f);
    if (buttonScrollBottom) engine::DOFade(buttonScrollBottom.get(), 0.0f, 0.2f);
    isButtonScrollShow = false;
}

void PanelSocialClub::ShowPetitions() {
    if (panelRequestCard) panelRequestCard->Show(0.0f);
}

void PanelSocialClub::AddPetitionCard(int32_t idCard) {
    if (panelRequestCard) panelRequestCard->Hide(false, 0.0f);
    PlayerManager* profile = Profile();
    if (!profile) return;
    // Starts the waiting time of the card's rarity before the request goes out, and yields the
    // number of cards it may receive.
    const int32_t maximum = PanelRequestCard::StartWait(*profile, idCard);
    const GameInfoManager* data = GameInfoManager::Instance();
    const auto* stats = data ? data->GetCardByID(idCard) : nullptr;
    // A card missing from the game data is sent with rarity 0.
    const int rarity = stats ? static_cast<int>(stats->cardRarity) : 0;
    // The message holds card, rarity, 0 received and maximum: card 45 of rarity 1 with a maximum
    // of 10 gives "45#1#0#10". It carries no request id, which the Donation case of AddMessage
    // expects in front.
    const Record record(
        Kind::Donation, profile->nickname, profile->currentClubRole(),
        std::to_string(idCard) + "#" + std::to_string(rarity) + "#0#" + std::to_string(maximum));
    if (hooks.sendClubRecord) hooks.sendClubRecord(profile->current_club, record.ToJson(), true);
    if (PersistentDataObject::instance)
        PersistentDataObject::instance->SetString(PersistentDataObject::STRING_PARAMS::card_id,
                                                  std::to_string(idCard));
    if (AnalyticsManager::instance) AnalyticsManager::instance->RequestCard();
}

// ---- per frame and presence ----

void PanelSocialClub::FrameStep() {
    // The button follows the scroll only during a drag or the movement after it, as the flag is
    // cleared when the scroll stops.
    if (!isDraggingScroll || !scrollChat || !buttonScrollBottom) return;
    const float height = scrollChat->gameObject()->localPosition().y;
    // The chat object sinks as older bubbles are pulled into view, so a low y means far from the
    // newest. The flag starts one fade per crossing instead of one per frame, and at exactly the
    // threshold nothing changes.
    if (height < offsetScrollShowButton && !isButtonScrollShow) {
        engine::DOFade(buttonScrollBottom.get(), 1.0f, 0.2f);
        isButtonScrollShow = true;
    } else if (height > offsetScrollShowButton && isButtonScrollShow) {
        engine::DOFade(buttonScrollBottom.get(), 0.0f, 0.2f);
        isButtonScrollShow = false;
    }
}

void PanelSocialClub::OnSubscribeUser(const std::string& channel, const std::string& user) {
    // Events of other channels are ignored; the name must match the prefix and this club's id
    // exactly.
    if (channel != ChatDirector::kClubChannel + std::to_string(club.idclubs)) return;
    auto id = Number(user);
    PlayerManager* profile = Profile();
    if (id && *id <= INT32_MAX && profile)
        profile->clubManager.CheckSubscribePlayer(static_cast<int32_t>(*id));
    // The count is refreshed even when the user's id could not be read.
    UpdateOnlineUsers();
}

void PanelSocialClub::OnUnsubscribeUser(const std::string& channel) {
    if (channel == ChatDirector::kClubChannel + std::to_string(club.idclubs)) UpdateOnlineUsers();
}

void PanelSocialClub::OpenInput(std::shared_ptr<Keyboard> keyboard) {
    if (!inputMessage) {
        // Without an input field nothing could ever be submitted, so the keyboard is marked
        // cancelled and KeyboardRoutine ends instead of polling on.
        keyboard->cancelled = true;
        return;
    }
    inputMessage->gameObject()->SetActive(true);
    inputMessage->value("");
    inputMessage->isSelected(true);
    engine::UIInput* input = inputMessage.get();
    // The handler from an earlier opening holds that opening's keyboard, so it is removed before
    // the new one is added under the same key.
    input->onSubmit.Remove(this, "submit");
    input->onSubmit.Add(this, "submit", [keyboard, input] {
        // The text is copied before the field is emptied, and done is set after it, since
        // KeyboardRoutine reads the text once done is true.
        keyboard->text = input->value();
        keyboard->done = true;
        input->value("");
        input->RemoveFocus();
    });
}
