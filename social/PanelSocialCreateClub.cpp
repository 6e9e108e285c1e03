/*
 * Builds the club form and turns its fields into one Club record for hooks.send. The state lives
 * in plain members such as idclub, currentCups and clubType, and the labels and the crest are
 * redrawn from them; the two text inputs are the exception and are read on submit. ResetForm or
 * SetupClub loads that state before the form is used, and idclub then tells a new club (-1) from a
 * change of an existing one. Both submit buttons end in CreateClub, while the crest editor reports
 * back through callbacks set in ChangeCrest.
 */
#include "social/PanelSocialCreateClub.h"

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubCalls.h"
#include "social/ClubTexts.h"
#include "social/ClubWidgets.h"
#include "social/CrestCustomizer.h"
#include "social/PanelCountryClub.h"
#include "social/PanelCrestClub.h"
#include "social/PanelSocial.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;
constexpr const char* kAtlas = "Club";

// Null while there is no GameManager or it holds no player manager, so callers test the result
// before they read gems, level or cups.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The mode belongs to PanelSocial and not to the form. With no PanelSocial instance the form
// counts as creating.
bool IsModify() {
    PanelSocial* social = PanelSocial::Instance();
    return social && social->isModifyClub;
}

// An id outside the table gives white instead of a read past its end: with 10 colours, 0 to 9 are
// looked up, while -1 and 10 are white.
engine::Color ClubColor(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= Structs::listColorClub.size()) return engine::Color::white();
    return Structs::listColorClub[static_cast<size_t>(id)];
}

UISpriteMOD* Arrow(engine::GameObject* parent, const std::string& name, const char* arrow, float x, float y) {
    UISpriteMOD* button =
        W::Sprite(parent, name, "Spr_ButtonBlueSmall", {x, y, 0.0f}, 60, 52, 4, true, kAtlas);
    W::Sprite(button->gameObject(), "Arrow", arrow, {0, 0, 0}, 24, 24, 5, false, kAtlas);
    return button;
}

// A caption on the left and a value between a lower and an upper button.
engine::UILabel* Chooser(engine::GameObject* parent, PanelSocialCreateClub* form, const char* name,
                         const char* key, float y, void (PanelSocialCreateClub::*prior)(),
                         void (PanelSocialCreateClub::*next)()) {
    W::Label(parent, std::string(name) + "Caption", {-190.0f, y, 0.0f}, 260, 44, 26, 4, key)
        ->alignment(engine::UILabel::Alignment::Left);
    UISpriteMOD* lower = Arrow(parent, std::string("ButtonPrior") + name, "ArrowLeft", 20.0f, y);
    // The form and the member pointer are captured by value, since the lambda runs long after
    // Chooser has returned.
    W::Button(lower)->onClick.Add(lower, "tap", [form, prior] { (form->*prior)(); });
    UISpriteMOD* upper = Arrow(parent, std::string("ButtonNext") + name, "ArrowRight", 280.0f, y);
    W::Button(upper)->onClick.Add(upper, "tap", [form, next] { (form->*next)(); });
    // The value sits at x 150, midway between the arrows at 20 and 280. It gets no text key
    // because ShowCups and ShowType fill it later.
    return W::Label(parent, std::string("Lab") + name, {150.0f, y, 0.0f}, 190, 44, 28, 4);
}

UISpriteMOD* FormButton(engine::GameObject* parent, const char* name, const char* sprite, const char* key,
                        float x, int width) {
    // The caption is 120 narrower than its button, so 200 on the 320 wide button and 140 on the
    // 260 wide ones. Click handlers are left to the caller.
    UISpriteMOD* button = W::Sprite(parent, name, sprite, {x, -330.0f, 0.0f}, width, 84, 4, true, kAtlas);
    W::Label(button->gameObject(), "Label", {0, 0, 0}, width - 120, 64, 32, 5, key,
             TextTypes::TEXT_TYPES::ButtonGreen);
    return button;
}

}  // namespace

// One static set shared by all forms: a replaced hook stays in force until DefaultHooks is
// assigned back.
PanelSocialCreateClub::Hooks PanelSocialCreateClub::hooks = PanelSocialCreateClub::DefaultHooks();

PanelSocialCreateClub::Hooks PanelSocialCreateClub::DefaultHooks() {
    Hooks h;
    h.send = [](const Club& club) {
        // ClubCalls is looked up at the moment of sending, because the hooks themselves are made
        // during static initialisation. With no instance the record is dropped without a message.
        if (ClubCalls* calls = ClubCalls::Instance()) calls->ModifyClub(club);
    };
    h.message = &club_widgets::ShowMessage;
    return h;
}

PanelSocialCreateClub* PanelSocialCreateClub::Build(engine::GameObject* parent, int depth) {
    engine::UIPanel* view = W::Panel(parent, "PanelSocialCreateClub", depth);
    engine::GameObject* root = view->gameObject();
    auto* form = root->AddComponent<PanelSocialCreateClub>();
    form->panel = view;
    form->DesactiveWhenHide = true;

    engine::GameObject* crestGo = engine::GameObject::Create("Crest", root);
    crestGo->SetLocalPosition({-220.0f, 215.0f, 0.0f});
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    crest->back = W::Sprite(crestGo, "Back", "CrestSample", {0, 0, 0}, 130, 150, 4, false, "Collection");
    form->crestCustom = crest;
    UISpriteMOD* change = W::Sprite(root, "ButtonChangeCrest", "Spr_ButtonBlueSmall", {-220.0f, 100.0f, 0.0f},
                                    200, 56, 4, true, kAtlas);
    W::Label(change->gameObject(), "Label", {0, 0, 0}, 180, 44, 24, 5, "ClubCreateCrest",
             TextTypes::TEXT_TYPES::ButtonGreen);
    W::Button(change)->onClick.Add(form, "crest", [form] { form->ChangeCrest(); });

    W::Label(root, "LabNameCaption", {90.0f, 290.0f, 0.0f}, 380, 36, 24, 4, "ClubCreateName")
        ->alignment(engine::UILabel::Alignment::Left);
    form->inputName = club_widgets::Input(root, "InputName", {70.0f, 245.0f, 0.0f}, 340, 64, 20);
    UISpriteMOD* clear = W::Sprite(root, "ButtonClearName", "Spr_ButtonClose", {270.0f, 245.0f, 0.0f}, 46, 46,
                                   5, false, kAtlas);
    W::Button(clear)->onClick.Add(form, "clear", [form] { form->ClearName(); });
    W::Label(root, "LabInfoCaption", {90.0f, 190.0f, 0.0f}, 380, 36, 24, 4, "ClubCreateInfo")
        ->alignment(engine::UILabel::Alignment::Left);
    form->inputInfo = club_widgets::Input(root, "InputInfo", {90.0f, 125.0f, 0.0f}, 380, 96, 120);

    W::Label(root, "LabUbicationCaption", {-190.0f, 10.0f, 0.0f}, 260, 44, 26, 4, "ClubInfoLocation")
        ->alignment(engine::UILabel::Alignment::Left);
    UISpriteMOD* where = W::Sprite(root, "ButtonUbication", "Spr_ButtonBlueSmall", {150.0f, 10.0f, 0.0f}, 320,
                                   56, 4, true, kAtlas);
    W::Button(where)->onClick.Add(form, "where", [form] { form->ChangeLocation(); });
    form->labUbication = W::Label(where->gameObject(), "LabUbication", {0, 0, 0}, 300, 44, 26, 5);
    form->labCups = Chooser(root, form, "Cups", "ClubInfoMinCups", -80.0f, &PanelSocialCreateClub::PriorCups,
                            &PanelSocialCreateClub::NextCups);
    form->labType = Chooser(root, form, "Type", "ClubInfoType", -170.0f, &PanelSocialCreateClub::PriorType,
                            &PanelSocialCreateClub::NextType);

    // Create stands at x 0 on the same row as Change at 150 and Cancel at -150, so they would
    // overlap if shown together. ResetForm and SetupClub switch on one set and switch off the
    // other.
    UISpriteMOD* create = FormButton(root, "ButtonCreate", "Spr_ButtonGreen", "ClubCreateButton", 0.0f, 320);
    // The caption moves left to make room for the gem at x 60 and the price at x 110.
    if (engine::GameObject* caption = create->gameObject()->FindChild("Label"))
        caption->SetLocalPosition({-50.0f, 0.0f, 0.0f});
    W::Sprite(create->gameObject(), "Gem", "Gem", {60.0f, 0.0f, 0.0f}, 44, 44, 6, false, W::kCommonAtlas);
    // The price is written from the constant that the gem checks use, so the label and the check
    // cannot drift apart.
    W::Label(create->gameObject(), "LabPrice", {110.0f, 0.0f, 0.0f}, 70, 56, 32, 6, {},
             TextTypes::TEXT_TYPES::ButtonGreen)
        ->text(std::to_string(ClubManager::kCreateGems));
    W::Button(create)->onClick.Add(form, "create", [form] { form->CreateClub(); });
    form->buttonCreate = create;
    UISpriteMOD* apply = FormButton(root, "ButtonChange", "Spr_ButtonGreen", "ClubChangeButton", 150.0f, 260);
    // The same method as for Create: idclub, not the button pressed, decides between a new club
    // and a change.
    W::Button(apply)->onClick.Add(form, "change", [form] { form->CreateClub(); });
    form->buttonChange = apply->gameObject();
    UISpriteMOD* cancel =
        FormButton(root, "ButtonCancel", "Spr_Button_Red", "ClubCancelButton", -150.0f, 260);
    W::Button(cancel, "Close")->onClick.Add(form, "cancel", [form] { form->CancelUpdate(); });
    form->buttonCancel = cancel->gameObject();

    // The cover is a panel of its own, one depth above the form, and its collider takes the taps
    // that would otherwise reach the fields beneath.
    engine::GameObject* cover = W::Panel(root, "ContainerUnlock", depth + 1)->gameObject();
    W::Sprite(cover, "Back", "ClubCover", {0.0f, -140.0f, 0.0f}, 690, 880, 20, true, kAtlas)
        ->gameObject()
        ->AddComponent<engine::UIBoxCollider>();
    W::Label(cover, "Label", {0.0f, -60.0f, 0.0f}, 560, 120, 36, 21, "ClubUnlockLevel");
    form->containerUnlock = cover;
    root->SetActive(false);
    return form;
}

// In change mode the fields are left alone, because a reset here would wipe the club that
// SetupClub has loaded.
void PanelSocialCreateClub::Show(float delay) {
    PanelTransitions::Show(delay);
    if (!IsModify()) ResetForm();
}

// Gems and level are read afresh on each reset, so what the player has gained or spent since the
// last show is taken into account.
void PanelSocialCreateClub::ResetForm() {
    // A negative id marks a new club; CreateClub applies the price only in that case.
    idclub = -1;
    guid.clear();
    UpdateCrestCustom(0, 0, 0, 0, 0);
    if (inputName) inputName->value("");
    if (inputInfo) inputInfo->value("");
    ChangeLocationText(0);
    currentCups = 0;
    ShowCups();
    clubType = Structs::ClubType::Open;
    ShowType();
    members = 1;
    PlayerManager* me = Profile();
    if (buttonCreate) {
        buttonCreate->gameObject()->SetActive(true);
        // This sets only the look of the button. It still takes taps when grey, and CreateClub
        // checks the gems again and explains the refusal. At a price of 100, 99 gems leave it grey
        // and 100 turn it green.
        canCreate = me && me->gems >= ClubManager::kCreateGems;
        buttonCreate->spriteName(canCreate ? "Spr_ButtonGreen" : "Spr_ButtonGreySmall");
    }
    if (buttonChange) buttonChange->SetActive(false);
    if (buttonCancel) buttonCancel->SetActive(false);
    // The cover appears at exactly level 1; without a profile it stays off.
    if (containerUnlock) containerUnlock->SetActive(me && me->level == 1);
}

void PanelSocialCreateClub::SetupClub(const Club& club) {
    // The base version is called by name so that the form's own Show, with its possible reset,
    // does not run.
    PanelTransitions::Show(0.0f);
    if (containerUnlock) containerUnlock->SetActive(false);
    idclub = club.idclubs;
    guid = club.guid;
    // A change has no price, so the player's gems play no part here.
    canCreate = true;
    UpdateCrestCustom(club.idShape, club.idColorShape, club.idPattern, club.idColorPattern,
                      club.idForeground);
    if (inputName) inputName->value(club.name);
    if (inputInfo) inputInfo->value(club.info);
    ChangeLocationText(club.idUbication);
    currentCups = club.minCups;
    ShowCups();
    clubType = club.type;
    ShowType();
    // The form has no control for members or guid. They are kept so that CreateClub can send them
    // back unchanged.
    members = club.members;
    if (buttonCreate) buttonCreate->gameObject()->SetActive(false);
    if (buttonChange) buttonChange->SetActive(true);
    if (buttonCancel) buttonCancel->SetActive(true);
}

// The single way the five crest ids change, used by the reset, by the club loaded for a change and
// by the crest editor. The ids are stored before the widget is tested, so CreateClub sends the
// right ones even without a crest to draw.
void PanelSocialCreateClub::UpdateCrestCustom(int32_t background, int32_t backgroundColor, int32_t pattern,
                                              int32_t patternColor, int32_t foreground) {
    idBackground = background;
    idBackgroundColor = backgroundColor;
    idPattern = pattern;
    idPatternColor = patternColor;
    idForeground = foreground;
    CrestCustomizer* crest = crestCustom.get();
    if (!crest) return;
    // One flat colour for the background: both ends of its gradient from the top table.
    crest->Crest = "ClubCrestBack" + CorvathUtils::TwoDigits(background);
    crest->CrestTop = crest->CrestBottom = ClubColor(backgroundColor);
    crest->Pattern = "ClubCrestPattern" + CorvathUtils::TwoDigits(pattern);
    crest->PatternColor = ClubColor(patternColor);
    crest->Sticker = "ClubCrestSticker" + CorvathUtils::TwoDigits(foreground);
    crest->ForceRender();
}

// The id and its text change together, so the label shows the same location that CreateClub will
// send.
void PanelSocialCreateClub::ChangeLocationText(int32_t id) {
    idUbication = id;
    if (labUbication) labUbication->text(EasyLocalizationDataBase::Text(club_texts::LocationKey(id)));
}

void PanelSocialCreateClub::ShowType() {
    if (labType) labType->text(EasyLocalizationDataBase::Text(club_texts::TypeKey(clubType)));
}

void PanelSocialCreateClub::ShowCups() {
    if (labCups) labCups->text(std::to_string(currentCups));
}

// Runs its checks in order, profile, gems and name, and each failure returns before a record is
// made. The gems are only compared here; this method does not deduct them.
void PanelSocialCreateClub::CreateClub() {
    PlayerManager* me = Profile();
    if (!me) return;
    // Only a new club is held to the price: with idclub 12 and no gems at all the change goes on,
    // with idclub -1 it stops here.
    if (me->gems < ClubManager::kCreateGems && idclub < 0) {
        canCreate = false;
        if (hooks.message) hooks.message("ClubNoGems");
        return;
    }
    canCreate = true;
    // A name with nothing left once cleaned is refused here rather than sent empty.
    const std::string name = CorvathUtils::RemoveSpecialCharacters(inputName ? inputName->value() : "");
    // Blanks, tabs and line ends count as nothing, so a cleaned name of three spaces is refused,
    // as is an empty one or a missing input.
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        if (hooks.message) hooks.message("ClubNoName");
        return;
    }
    Club club;
    club.idclubs = idclub;
    club.guid = guid;
    club.name = name;
    club.info = CorvathUtils::RemoveSpecialCharacters(inputInfo ? inputInfo->value() : "");
    club.members = members;
    club.idShape = idBackground;
    club.idColorShape = idBackgroundColor;
    club.idPattern = idPattern;
    club.idColorPattern = idPatternColor;
    club.idForeground = idForeground;
    club.idUbication = idUbication;
    club.minCups = currentCups;
    club.totalCups = me->cups;
    club.type = clubType;
    // The form neither closes nor resets itself after sending; the fields keep their values.
    if (hooks.send) hooks.send(club);
}

// Leaving change mode is up to PanelSocial, which holds the isModifyClub flag that Show depends
// on.
void PanelSocialCreateClub::CancelUpdate() {
    if (PanelSocial* social = PanelSocial::Instance()) social->CancelModify();
}

// Lends the crest to the editor: the form's own crest is hidden, the editor gets one callback for
// new ids and one for bringing the crest back, and then it is started with the current ids.
void PanelSocialCreateClub::ChangeCrest() {
    PanelCrestClub* editor = PanelCrestClub::Instance(gameObject());
    if (!editor) return;
    // Hidden only once an editor is known to exist, since without one nothing would call
    // showFormCrest to bring the crest back.
    if (crestCustom) crestCustom->gameObject()->SetActive(false);
    // The callbacks stay stored in the editor and can outlive the form, so they hold a Ref and
    // test it on each call.
    engine::Ref<PanelSocialCreateClub> self(this);
    editor->updateCrestCustom = [self](int32_t b, int32_t bc, int32_t p, int32_t pc, int32_t f) {
        if (PanelSocialCreateClub* form = self.get()) form->UpdateCrestCustom(b, bc, p, pc, f);
    };
    editor->showFormCrest = [self] {
        PanelSocialCreateClub* form = self.get();
        if (form && form->crestCustom) form->crestCustom->gameObject()->SetActive(true);
    };
    // Setup comes last so that both callbacks are in place before the editor starts to work.
    editor->Setup(idBackground, idBackgroundColor, idPattern, idPatternColor, idForeground);
}

void PanelSocialCreateClub::ChangeLocation() {
    PanelSocial* social = PanelSocial::Instance();
    if (social && social->panelCountryClub) social->panelCountryClub->Setup(false);
}

void PanelSocialCreateClub::ClearName() {
    if (inputName) inputName->value("");
}

void PanelSocialCreateClub::PriorCups() {
    if (currentCups > 0) currentCups -= rangeCups;
    ShowCups();
}

// The member changes first and the label follows: with rangeCups at 100, a minimum of 300 becomes
// 400.
void PanelSocialCreateClub::NextCups() {
    currentCups += rangeCups;
    ShowCups();
}

// Steps down through the types and wraps from Open to Private. This relies on Open being the
// lowest and Private the highest of consecutive enum values; a type added outside that range would
// break the cycle.
void PanelSocialCreateClub::PriorType() {
    clubType = clubType == Structs::ClubType::Open
                   ? Structs::ClubType::Private
                   : static_cast<Structs::ClubType>(static_cast<int32_t>(clubType) - 1);
    ShowType();
}

// The mirror of PriorType, wrapping from Private to Open, so a step each way returns to the same
// type.
void PanelSocialCreateClub::NextType() {
    clubType = clubType == Structs::ClubType::Private
                   ? Structs::ClubType::Open
                   : static_cast<Structs::ClubType>(static_cast<int32_t>(clubType) + 1);
    ShowType();
}
