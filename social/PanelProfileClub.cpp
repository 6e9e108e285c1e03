/*
 * Builds the full profile screen in code and adds a club-dependent lower block to the base
 * profile. Instance registers the template and creates the single screen under the menu's UI
 * camera; BuildPanel lays out the widgets and stores them in the screen's fields. Setup lets the
 * base class fill and show the profile, then switches on either the club block or the rank block.
 * In the rank block it works out canPromote, canKick and canDemote, which Promote and Kick check
 * again before they hand the member to ClubCalls.
 */
#include "social/PanelProfileClub.h"

#include "cards/CardItem.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/GameManager.h"
#include "core/LabelConfig.h"
#include "core/PlayerManager.h"
#include "core/PlayerManagerBase.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "leagues/StadiumIcon.h"
#include "menu/MenuDirector.h"
#include "social/ClubCalls.h"
#include "social/ClubTexts.h"
#include "social/CrestCustomizer.h"
#include "social/PlayerImageFB.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace {

// Shared by Instance, Awake and isValid. It is empty until the screen is first made and again
// after a process reset.
engine::Ref<PanelProfileClub> instance;
// The constant exists for its initializer, which registers the reset callback during static
// initialization. Without it, a reset would leave the old screen's reference in place.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr const char* kAtlas = "Panels";

// The label box is 16 units taller than the font, so size 26 gives a height of 42. Text too long
// for the box shrinks instead of spilling over its neighbours. The depth is 3 unless the caller
// raises it afterwards.
engine::UILabel* AddLabel(engine::GameObject* parent, const char* name, engine::Vector3 pos, int width,
                          int size, engine::UILabel::Alignment alignment, TextTypes::TEXT_TYPES style,
                          engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(pos);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetDimensions(width, size + 16);
    label->fontSize(size);
    label->depth(3);
    label->alignment(alignment);
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->color(color);
    go->AddComponent<LabelConfig>()->textType = style;
    return label;
}

const engine::Color kCaption = engine::Color::FromBytes(170, 190, 220);
const engine::Color kValue = engine::Color::FromBytes(255, 255, 255);
const engine::Color kTitle = engine::Color::FromBytes(255, 214, 90);

// One row of a column of statistics: a caption on the left, the value on the right.
engine::UILabel* AddRow(engine::GameObject* parent, const char* name, const char* captionKey, float x,
                        float y) {
    // Caption and value are placed around the column's x: for x = -180 they sit at -210 and -80.
    // The caption text is set here once, while the returned value label stays empty until Setup
    // writes it.
    engine::UILabel* caption =
        AddLabel(parent, "Caption", {x - 30.0f, y, 0.0f}, 170, 26, engine::UILabel::Alignment::Left,
                 TextTypes::TEXT_TYPES::BodyText, kCaption);
    caption->text(EasyLocalizationDataBase::Text(captionKey));
    return AddLabel(parent, name, {x + 100.0f, y, 0.0f}, 110, 28, engine::UILabel::Alignment::Right,
                    TextTypes::TEXT_TYPES::NumberWhite, kValue);
}

// The position is local to the parent and the size is set explicitly, so the sprite's own pixel
// size does not affect the layout.
engine::UISprite* AddSprite(engine::GameObject* parent, const char* name, const char* atlas,
                            const char* sprite, engine::Vector3 at, int w, int h, int depth) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<engine::UISprite>();
    s->atlas(engine::UIResources::GetAtlas(atlas));
    s->spriteName(sprite);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

// Makes a sliced button at a fixed height in its parent, leaving the click handler to the caller.
// Pass a reference in caption when the text must change later, or null when it stays as built.
engine::UISprite* AddButton(engine::GameObject* parent, const char* name, const char* sprite, float x,
                            engine::Ref<engine::UILabel>* caption, const char* key) {
    engine::UISprite* button = AddSprite(parent, name, "Club", sprite, {x, -70.0f, 0.0f}, 240, 76, 4);
    button->type(engine::UIBasicSprite::Type::Sliced);
    button->gameObject()->AddComponent<engine::UIBoxCollider>();
    button->gameObject()->AddComponent<engine::UIButton>();
    engine::UILabel* label =
        AddLabel(button->gameObject(), "Label", {0, 0, 0}, 220, 30, engine::UILabel::Alignment::Center,
                 TextTypes::TEXT_TYPES::ButtonGreen, kValue);
    // AddLabel gives depth 3, but the button sprite is at 4, so the caption has to be raised or it
    // would be drawn behind the button.
    label->depth(5);
    label->text(EasyLocalizationDataBase::Text(key));
    if (caption) *caption = label;
    return button;
}

// Runs as the template's builder. The fields it fills are the ones that Setup of this class and of
// the base write to, so a widget left unassigned here is silently skipped or stays unchanged
// there.
void BuildPanel(engine::GameObject& root) {
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(60);
    auto* screen = root.AddComponent<PanelProfileClub>();
    // The panel and transition type belong to the base transition code, so they are set before
    // anything can show the screen.
    screen->panel = uiPanel;
    screen->type = PanelTransitions::TypeTransitions::Punch;

    // A dim cover that also takes the taps meant for the menu below.
    ui_build::DimCover(&root);

    auto* back = engine::GameObject::Create("Background", &root)->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas(kAtlas));
    back->spriteName("Spr_MessageBack");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(660, 1000);
    back->depth(1);

    engine::GameObject* close = engine::GameObject::Create("ButtonClose", &root);
    close->SetLocalPosition({290.0f, 460.0f, 0.0f});
    auto* closeSprite = close->AddComponent<engine::UISprite>();
    closeSprite->atlas(engine::UIResources::GetAtlas(kAtlas));
    closeSprite->spriteName("Spr_ButtonClose");
    closeSprite->SetDimensions(76, 76);
    closeSprite->depth(4);
    close->AddComponent<engine::UIBoxCollider>();
    // OnClose is declared in PanelProfile, so the pointer is cast to that class to make the object
    // and method types agree.
    close->AddComponent<engine::UIButton>()->onClick.Add(static_cast<PanelProfile*>(screen),
                                                         &PanelProfile::OnClose);

    using A = engine::UILabel::Alignment;
    // The picture in its league frame, the flag, the nickname and the stadium badge's slot.
    screen->profileBack =
        AddSprite(&root, "ProfileBack", "PlayerCard", "LeagueBack01", {-220.0f, 370.0f, 0.0f}, 150, 150, 2);
    screen->imageFB = AddSprite(&root, "ImageFB", "Match", "ImageNoFB", {-220.0f, 370.0f, 0.0f}, 110, 110, 3);
    // The picture component sits on the root but draws into imageFB, which it knows through
    // listTextures. The base Setup asks it for the picture of the shown account.
    auto* picture = root.AddComponent<PlayerImageFB>();
    picture->listTextures.push_back(screen->imageFB);
    screen->playerImageFB = picture;
    screen->profileOver = AddSprite(&root, "ProfileOver", "PlayerCard", "LeagueProfile00",
                                    {-220.0f, 370.0f, 0.0f}, 140, 140, 4);
    screen->flag = AddSprite(&root, "Flag", "Match", "flag (0)", {-150.0f, 310.0f, 0.0f}, 48, 32, 5);
    screen->labPlayer = AddLabel(&root, "LabPlayer", {20.0f, 400.0f, 0.0f}, 300, 44, A::Center,
                                 TextTypes::TEXT_TYPES::Header1, kTitle);
    // Turns off markup in the label, so bracketed colour codes typed into a nickname appear as
    // plain characters instead of changing the text.
    screen->labPlayer->supportEncoding(false);
    screen->labID = AddLabel(&root, "LabID", {20.0f, 350.0f, 0.0f}, 300, 26, A::Center,
                             TextTypes::TEXT_TYPES::BodyText, kCaption);
    engine::GameObject* stadium = engine::GameObject::Create("StadiumIcon", &root);
    stadium->SetLocalPosition({235.0f, 370.0f, 0.0f});
    screen->stadiumIcon = stadium;
    // The badge is a child of the stadium slot, so moving the slot moves the badge with it. Depth
    // 6 puts it above the other header sprites.
    screen->stadiumBadge = StadiumIcon::Create(stadium, 110, 6);

    // Match statistics on the left, the base cap at the player's level on the right.
    const float left = -180.0f;
    const float right = 140.0f;
    // Rows are 45 units apart, from 250 down to -20 on the left and -65 on the right. A new row
    // needs the next step down and must stay clear of the average cost line at -115.
    screen->labLevel = AddRow(&root, "LabLevel", "ProfileLevel", left, 250.0f);
    screen->labNumCups = AddRow(&root, "LabNumCups", "ProfileCups", left, 205.0f);
    screen->labStadium = AddRow(&root, "LabStadium", "ProfileStadium", left, 160.0f);
    screen->labWins = AddRow(&root, "LabWins", "ProfileWins", left, 115.0f);
    screen->labWins3Goals = AddRow(&root, "LabWins3Goals", "ProfileGoals", left, 70.0f);
    screen->labMaxCups = AddRow(&root, "LabMaxCups", "ProfileMaxCups", left, 25.0f);
    screen->labFounded = AddRow(&root, "LabFounded", "ProfileCardsFound", left, -20.0f);
    screen->labStamina = AddRow(&root, "LabStamina", "InventaryStatStamina", right, 250.0f);
    screen->labPower = AddRow(&root, "LabPower", "ProfilePower", right, 205.0f);
    screen->labTackle = AddRow(&root, "LabTackle", "InventaryStatTackle", right, 160.0f);
    screen->labShot = AddRow(&root, "LabShot", "InventaryStatShot", right, 115.0f);
    screen->labResistance = AddRow(&root, "LabResistance", "InventaryStatResistance", right, 70.0f);
    screen->labSize = AddRow(&root, "LabSize", "InventaryStatSize", right, 25.0f);
    screen->labCardUsed = AddRow(&root, "LabCardUsed", "ProfileCardUsed", right, -20.0f);
    screen->labCardGoals = AddRow(&root, "LabCardGoals", "ProfileCardGoals", right, -65.0f);
    screen->labAverageCost = AddLabel(&root, "LabAverageCost", {0.0f, -115.0f, 0.0f}, 560, 32, A::Center,
                                      TextTypes::TEXT_TYPES::BodyText, kValue);
    // Eight cards, 76 units apart and centred on the panel: the first is at -266 and the last at
    // -266 + 7 * 76 = 266. The push order matters, because the base Setup matches slot i to card i
    // of the deck.
    for (int i = 0; i < 8; ++i) {
        CardItem* card = CardItem::Create(&root);
        card->gameObject()->SetName("Card" + std::to_string(i));
        card->gameObject()->SetLocalPosition({-266.0f + 76.0f * static_cast<float>(i), -205.0f, 0.0f});
        card->gameObject()->SetLocalScale(engine::Vector3::one() * 0.36f);
        screen->listCardsDeck.push_back(card);
    }

    // This block and ContainerButtons take up nearly the same area below the deck, so they must
    // not be visible together. Setup turns on exactly one of them.
    engine::GameObject* clubs = engine::GameObject::Create("ContainerClubs", &root);
    clubs->SetLocalPosition({0.0f, -380.0f, 0.0f});
    engine::GameObject* crestGo = engine::GameObject::Create("Crest", clubs);
    crestGo->SetLocalPosition({-200.0f, 0.0f, 0.0f});
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    auto* crestBack = engine::GameObject::Create("Back", crestGo)->AddComponent<UISpriteMOD>();
    crestBack->atlas(engine::UIResources::GetAtlas("Collection"));
    crestBack->spriteName("CrestSample");
    crestBack->SetDimensions(110, 126);
    crestBack->depth(4);
    crest->back = crestBack;
    screen->crestCustomizer = crest;
    AddLabel(clubs, "Caption", {60.0f, 30.0f, 0.0f}, 400, 28, A::Center, TextTypes::TEXT_TYPES::BodyText,
             kCaption)
        ->text(EasyLocalizationDataBase::Text("ProfileClub"));
    screen->labClubName = AddLabel(clubs, "LabClubName", {60.0f, -15.0f, 0.0f}, 400, 36, A::Center,
                                   TextTypes::TEXT_TYPES::Header3, kValue);
    // The club name is player-written text too, so markup is off here as it is for the nickname.
    screen->labClubName->supportEncoding(false);
    screen->containerClubs = clubs;

    engine::GameObject* buttons = engine::GameObject::Create("ContainerButtons", &root);
    buttons->SetLocalPosition({0.0f, -355.0f, 0.0f});
    screen->labRole = AddLabel(buttons, "LabRole", {0.0f, 30.0f, 0.0f}, 560, 36, A::Center,
                               TextTypes::TEXT_TYPES::Header3, kValue);
    // No caption reference is kept, since this text does not change. The other button keeps its
    // label because Setup switches it between kick and demote.
    screen->buttonPromote =
        AddButton(buttons, "ButtonPromote", "Spr_ButtonBlue", -135.0f, nullptr, "ClubPromoteButton");
    screen->buttonPromote->gameObject()->GetComponent<engine::UIButton>()->onClick.Add(
        screen, &PanelProfileClub::Promote);
    screen->buttonKickDemote = AddButton(buttons, "ButtonKickDemote", "Spr_Button_Red", 135.0f,
                                         &screen->labKickDemote, "ClubKickButton");
    screen->buttonKickDemote->gameObject()->GetComponent<engine::UIButton>()->onClick.Add(
        screen, &PanelProfileClub::Kick);
    screen->containerButtons = buttons;
    // The screen is built hidden; Setup switches it on once there is a profile to show.
    root.SetActive(false);
}

}  // namespace

void PanelProfileClub::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildPanel);
}

// Registration comes before creation because the template path must be known by then. Without a
// menu the parent passed on is null.
PanelProfileClub* PanelProfileClub::Instance() {
    if (instance) return instance.get();
    RegisterTemplate();
    MenuDirector* menu = MenuDirector::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, menu ? menu->cameraUI.get() : nullptr);
}

// Keeps the first screen that wakes as the shared one, so a later copy does not replace it.
void PanelProfileClub::Awake() {
    if (!instance) instance = this;
}

bool PanelProfileClub::isValid() {
    return static_cast<bool>(instance);
}

// The base Setup runs first and shows the panel, then the part specific to this screen is decided.
// The profile is held by reference and read again by Promote and Kick, so they act on its state at
// the time of the tap.
void PanelProfileClub::Setup(bool isPlayerClub, PlayerManagerBase& profile) {
    gameObject()->SetActive(true);
    PanelProfile::Setup(profile);
    // The base has just written the player id into this label, but this screen does not display
    // it.
    if (labID) labID->gameObject()->SetActive(false);
    player = &profile;
    // Cleared before the early return below, so a profile opened from outside the club list cannot
    // inherit permissions from the member shown before it.
    canPromote = canKick = canDemote = false;
    if (containerButtons) containerButtons->SetActive(isPlayerClub);
    if (containerClubs) containerClubs->SetActive(!isPlayerClub);
    if (!isPlayerClub) {
        const Club& club = profile.clubManager.club;
        // Club id 0 counts as a real club; only negative ids mean that the player has none. In
        // that case the crest gets -1 as its club id.
        const bool inClub = profile.current_club >= 0;
        if (labClubName)
            labClubName->text(inClub && !club.name.empty() ? club.name
                                                           : EasyLocalizationDataBase::Text("ProfileNoClub"));
        if (crestCustomizer)
            crestCustomizer->Setup(inClub ? club.idclubs : -1, club.idShape, club.idColorShape,
                                   club.idColorShape, club.idPattern, club.idColorPattern, club.idForeground,
                                   nullptr);
        return;
    }
    if (labRole)
        labRole->text(EasyLocalizationDataBase::Text(club_texts::RoleKey(profile.currentClubRole())));
    GameManager* gm = GameManager::Instance();
    const PlayerManager* me = gm ? gm->playerManager.get() : nullptr;
    // Needs a local player who is in a club, the same club on both sides, and two different
    // players. Your own entry in the member list therefore offers no rank actions.
    const bool sameClub = me && me->current_club >= 0 && profile.current_club == me->current_club &&
                          profile.idplayers != me->idplayers;
    if (buttonPromote) buttonPromote->gameObject()->SetActive(sameClub);
    if (buttonKickDemote) buttonKickDemote->gameObject()->SetActive(sameClub);
    const Structs::ClubRoles mine = me ? me->currentClubRole() : Structs::ClubRoles::None;
    const Structs::ClubRoles theirs = profile.currentClubRole();
    canPromote = sameClub && club_rules::CanPromote(mine, theirs);
    if (buttonPromote) {
        buttonPromote->spriteName(canPromote ? "Spr_ButtonBlue" : "Spr_Grey");
        buttonPromote->gameObject()->SetActive(canPromote);
    }
    // One button serves two actions. A plain member can go no lower and is offered the kick; a
    // player with another role is offered a demotion.
    const bool member = theirs == Structs::ClubRoles::Member;
    if (labKickDemote)
        labKickDemote->text(EasyLocalizationDataBase::Text(member ? "ClubKickButton" : "ClubDemotedButton"));
    const bool second =
        sameClub && (member ? club_rules::CanKick(mine, theirs) : club_rules::CanDemote(mine, theirs));
    // At most one of the two flags is true. For a Member whom the rules let you kick, canKick is
    // true and canDemote false; for a higher role that may be demoted it is the reverse.
    canKick = second && member;
    canDemote = second && !member;
    if (buttonKickDemote) {
        buttonKickDemote->spriteName(second ? "Spr_Button_Red" : "Spr_Grey");
        buttonKickDemote->gameObject()->SetActive(second);
    }
}

// Built from the record at the moment of the call, so any change to the role must come before it.
// With no player shown the result keeps its default values.
PlayerBasicInfo PanelProfileClub::Member() const {
    PlayerBasicInfo member;
    if (const PlayerManagerBase* shown = player.get()) {
        member.idPlayer = shown->idplayers;
        member.playerName = shown->nickname;
        member.idClub = shown->current_club;
        member.clubRole = shown->currentClubRole();
    }
    return member;
}

void PanelProfileClub::Promote() {
    PlayerManagerBase* shown = player.get();
    ClubCalls* calls = ClubCalls::Instance();
    if (!canPromote || !shown || !calls) return;
    // Role numbers fall as rank rises, so a promotion from 3 gives 2. The record is changed before
    // Member() reads it, which lets the call carry the new role.
    shown->current_club_role -= 1;
    calls->ChangeRole(Member(), Structs::ChatMessageType::PlayerPromote);
}

// The flags from Setup choose the action, and with neither set the tap does nothing. A kick sends
// the record as it stands, while a demotion first raises the role number by one.
void PanelProfileClub::Kick() {
    PlayerManagerBase* shown = player.get();
    ClubCalls* calls = ClubCalls::Instance();
    if (!shown || !calls) return;
    if (canKick) {
        calls->KickPlayer(Member());
    } else if (canDemote) {
        shown->current_club_role += 1;
        calls->ChangeRole(Member(), Structs::ChatMessageType::PlayerDemote);
    }
}
