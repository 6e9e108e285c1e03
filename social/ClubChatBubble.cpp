/*
 * Builds the text bubbles of the club chat and fills them in. Make creates the object, its
 * background and its labels for a kind, and the caller then casts the result to the matching class
 * and calls its Setup. The notices funnel their Setup through ClubChatNotice::Write, which fills
 * names into a localized text, while ClubChatMessage sets several labels and keeps its age label
 * current from the server clock for as long as it is enabled. Both routes call Stamp, which
 * records the date and names the object after it.
 */
#include "social/ClubChatBubble.h"

#include <cstdio>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/LabelConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/UILabelMOD.h"

namespace {

using Kind = Structs::ChatMessageType;
using A = engine::UILabel::Alignment;

// Width of the text area; AddBack makes the background 40 wider, 560 in all.
constexpr int kWidth = 520;
constexpr float kFadeDelay = 0.1f;
constexpr float kFadeSeconds = 0.2f;

// Replaces only the first occurrence of the mark; a text without it comes back unchanged.
std::string Replaced(std::string text, char mark, const std::string& with) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 1, with);
    return text;
}

// A label of a bubble: its text is another player's, drawn as typed.
engine::UILabel* AddLabel(engine::GameObject* parent, const char* name, engine::Vector3 pos, int width,
                          int size, A alignment, TextTypes::TEXT_TYPES style, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(pos);
    auto* label = go->AddComponent<UILabelMOD>();
    // With markup on, a nickname such as "[ff0000]Ann" would colour the text instead of showing
    // its brackets.
    label->supportEncoding(false);
    // The box is 12 taller than the font: size 26 gives a height of 38.
    label->SetDimensions(width, size + 12);
    label->fontSize(size);
    // Above the background, which has depth 1.
    label->depth(3);
    label->alignment(alignment);
    // Another player's text can be of any length, so it is shrunk to the box and cannot spill over
    // its neighbours.
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->color(color);
    go->AddComponent<LabelConfig>()->textType = style;
    return label;
}

// The sprite sits on the bubble's root object. Make stores it as widget, so its height is what
// GetHeight reports and its alpha is what ShowWidget fades.
engine::UISprite* AddBack(engine::GameObject* root, int height, engine::Color color) {
    auto* back = root->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas("Panels"));
    back->spriteName("Spr_MessageBack");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(kWidth + 40, height);
    back->color(color);
    back->depth(1);
    return back;
}

// T has to derive from ClubChatNotice, since labInfo is set here. The notice kinds share this look
// and differ only in their Setup.
template <class T>
T* MakeNotice(engine::GameObject* go) {
    auto* bubble = go->AddComponent<T>();
    bubble->widget = AddBack(go, 56, engine::Color::FromBytes(150, 170, 210));
    bubble->labInfo = AddLabel(go, "LabInfo", {0.0f, 0.0f, 0.0f}, kWidth, 26, A::Center,
                               TextTypes::TEXT_TYPES::BodyText, engine::Color::FromBytes(220, 230, 255));
    return bubble;
}

}  // namespace

float ClubChatBubble::GetHeight() const {
    return widget ? static_cast<float>(widget->height()) : 0.0f;
}

// Alpha is set to 0 at once because the tween waits 0.1 s before it starts; without that the
// bubble would flash up during the delay. It is fully visible after 0.3 s.
void ClubChatBubble::ShowWidget() {
    if (!widget) return;
    widget->alpha(0.0f);
    engine::TweenAlpha::Begin(widget->gameObject(), kFadeSeconds, 1.0f, kFadeDelay);
}

void ClubChatBubble::Stamp(DateTime timeCreated) {
    dateBubble = timeCreated;
    // The formatter's time type is built from a count of milliseconds, so the system clock's finer
    // precision is cut first.
    const auto ms = std::chrono::time_point_cast<std::chrono::milliseconds>(timeCreated);
    std::string text = CorvathUtils::FormatDateTime(CorvathUtils::DateTime(ms.time_since_epoch()));
    // "yyyy-MM-dd HH:mm:ss" to "yyyyMMddHHmmss".
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // Four digits of year and two each for month, day, hour, minute and second make 14. With fixed
    // widths the names sort as text in time order. Bubbles from the same second get the same name.
    gameObject()->SetName("Chat_" + digits.substr(0, 14));
}

// The result is a base pointer, so the caller must cast it to the class that matches kind. The
// labels stay empty until Setup is called.
ClubChatBubble* ClubChatBubble::Make(Structs::ChatMessageType kind, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Chat", parent);
    switch (kind) {
        case Kind::Message: {
            auto* bubble = go->AddComponent<ClubChatMessage>();
            bubble->widget = AddBack(go, 120, engine::Color::FromBytes(255, 255, 255));
            const engine::Color light = engine::Color::FromBytes(235, 240, 250);
            const engine::Color caption = engine::Color::FromBytes(170, 190, 220);
            // The x positions are label centres: the name covers -260 to 40 and the role 80 to
            // 260, which together span the 520 of the message line without overlapping.
            bubble->labPlayer =
                AddLabel(go, "LabPlayer", {-110.0f, 36.0f, 0.0f}, 300, 28, A::Left,
                         TextTypes::TEXT_TYPES::Header3, engine::Color::FromBytes(255, 214, 90));
            bubble->labRole = AddLabel(go, "LabRole", {170.0f, 36.0f, 0.0f}, 180, 22, A::Right,
                                       TextTypes::TEXT_TYPES::BodyText, caption);
            bubble->labMessage = AddLabel(go, "LabMessage", {0.0f, -2.0f, 0.0f}, kWidth, 26, A::Left,
                                          TextTypes::TEXT_TYPES::BodyText, light);
            bubble->labTimeAgo = AddLabel(go, "LabTimeAgo", {170.0f, -40.0f, 0.0f}, 180, 20, A::Right,
                                          TextTypes::TEXT_TYPES::BodyText, caption);
            return bubble;
        }
        case Kind::PlayerJoined:
            return MakeNotice<ClubChatJoined>(go);
        case Kind::PlayerAccepted:
            return MakeNotice<ClubChatAccepted>(go);
        case Kind::PlayerLeave:
            return MakeNotice<ClubChatLeave>(go);
        case Kind::PlayerPromote:
            return MakeNotice<ClubChatPromoted>(go);
        case Kind::PlayerDemote:
            return MakeNotice<ClubChatDemoted>(go);
        case Kind::PlayerKicked:
            return MakeNotice<ClubChatKicked>(go);
        default:
            // The object was created before the kind was checked, so it is destroyed here;
            // otherwise an empty "Chat" would remain under parent.
            engine::GameObject::Destroy(go);
            return nullptr;
    }
}

// A localized text "# let in *" with "Ann" and "Bob" becomes "Ann let in Bob". Notices with a
// single name pass an empty second. Without fade the bubble's alpha is left as it is, so it shows
// immediately.
void ClubChatNotice::Write(const char* key, const std::string& first, const std::string& second,
                           DateTime timeCreated, bool fade) {
    Stamp(timeCreated);
    std::string text = Replaced(EasyLocalizationDataBase::Text(key), '#', first);
    text = Replaced(std::move(text), '*', second);
    if (labInfo) labInfo->text(text);
    if (fade) ShowWidget();
}

void ClubChatJoined::Setup(const std::string& nick, DateTime timeCreated) {
    Write("ClubJoined", nick, "", timeCreated, true);
}

void ClubChatAccepted::Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated) {
    Write("ClubAccepted", nick1, nick2, timeCreated, false);
}

void ClubChatLeave::Setup(const std::string& nick, DateTime timeCreated) {
    Write("ClubLeft", nick, "", timeCreated, true);
}

void ClubChatPromoted::Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated) {
    Write("ClubPromotedText", nick1, nick2, timeCreated, false);
}

void ClubChatDemoted::Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated) {
    Write("ClubDemotedText", nick1, nick2, timeCreated, false);
}

void ClubChatKicked::Setup(const std::string& nick1, const std::string& nick2, DateTime timeCreated) {
    Write("ClubKickText", nick1, nick2, timeCreated, false);
}

// The id is not used. The date goes into both dateBubble, through Stamp, and the member
// timeCreated, which UpdateTimeAgo measures from.
void ClubChatMessage::Setup(int64_t, const std::string& nick, const std::string& msg, DateTime created,
                            Structs::ClubRoles role) {
    Stamp(created);
    timeCreated = created;
    if (labPlayer) labPlayer->text(nick);
    if (labMessage) labMessage->text(msg);
    // Stays blank until the first update at which the server clock is past the message's date.
    if (labTimeAgo) labTimeAgo->text("");
    char digits[8];
    // The localization keys end in a two-digit role number, so role 2 looks up "ClubUserRol02".
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(role));
    if (labRole) labRole->text(EasyLocalizationDataBase::Text(std::string("ClubUserRol") + digits));
    if (widget) widget->UpdateAnchors();
    ShowWidget();
}

// The event keeps a pointer to this bubble, so adding here must stay paired with the removal in
// OnDisable.
void ClubChatMessage::OnEnable() {
    EventsManager::OnUpdate.Add(this, &ClubChatMessage::UpdateTimeAgo);
}

void ClubChatMessage::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &ClubChatMessage::UpdateTimeAgo);
}

void ClubChatMessage::UpdateTimeAgo() {
    GameManager* gm = GameManager::Instance();
    const GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    // A message dated at or after the server clock keeps its present label, so the elapsed time
    // below is always positive.
    if (!version || !labTimeAgo || version->currentTime <= timeCreated) return;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(version->currentTime - timeCreated);
    // For a message 90 seconds old, FormatTime receives 90000 ms and its result takes the place of
    // "#" in the localized text.
    labTimeAgo->text(
        Replaced(EasyLocalizationDataBase::Text("ClubTextoTiempo"), '#', CorvathUtils::FormatTime(elapsed)));
}
