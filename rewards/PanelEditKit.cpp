/*
 * Builds the kit editor and runs it for the deck chosen when it opens. Show reads that deck's
 * pattern and colours, lists the owned character cards, creates the preview and, after a delay,
 * starts the two carousels. From then on a page that comes to the centre changes the choice, the
 * team colours and the plain cap at once, but the deck itself is written only by SaveKit. Closing
 * dresses the team again from the player's data. A single instance is kept for the process and
 * comes from a template registered on demand.
 */
#include "rewards/PanelEditKit.h"

#include <algorithm>
#include <string>

#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "core/AssetBundleDirector.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "pitch/TeamColorsSetter.h"
#include "rewards/CosmeticCarousel.h"
#include "rewards/KitItem.h"
#include "rewards/KitScroll.h"
#include "ui/UIBuild.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UIGeoModel.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;

engine::Ref<PanelEditKit> instance;
// kReset is there for its initializer, which registers the hook that empties instance, so a
// process reset does not leave a panel from before it in place.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

// World units of a character model to UI units.
constexpr float kPreviewScale = 70.0f;
constexpr float kModelY = 250.0f;
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 130;
constexpr float kPageStep = 130.0f;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void Activate(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Puts the preview on the preview's layer.
void SetLayerAll(GameObject* go) {
    go->SetLayer(PanelEditKit::kPreviewLayer);
    for (GameObject* child : go->children()) SetLayerAll(child);
}

UISpriteMOD* Swatch(GameObject* parent, const std::string& name, engine::Vector3 at, int w, int h,
                    int depth) {
    return ui_build::Sprite(parent, name, engine::UIResources::GetAtlas("Common"), "White", w, h, depth, at,
                            UIBasicSpriteMOD::Type::Simple);
}

void BuildPanel(GameObject& root) {
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(40);
    auto* editor = root.AddComponent<PanelEditKit>();
    editor->panel = uiPanel;
    editor->type = PanelTransitions::TypeTransitions::Punch;
    ui_build::DimCover(&root);
    engine::UIAtlas* panels = engine::UIResources::GetAtlas("Panels");
    engine::UIAtlas* collection = engine::UIResources::GetAtlas("Collection");
    engine::UIAtlas* art = engine::UIResources::GetAtlas("MatchTab");
    ui_build::Sprite(&root, "Background", panels, "Spr_MessageBack", 680, 1100, 1);
    ui_build::Caption(&root, "LabTitle", "KitEditorTitle", 560, 56, 40, 4, {0.0f, 500.0f, 0.0f},
                      engine::Color::FromBytes(255, 214, 90));
    engine::Ref<PanelEditKit> self(editor);
    UISpriteMOD* close = ui_build::Sprite(&root, "ButtonClose", panels, "Spr_ButtonClose", 76, 76, 5,
                                          {300.0f, 500.0f, 0.0f}, UIBasicSpriteMOD::Type::Simple);
    ui_build::Tap(close->gameObject(), [self] {
        if (self) self->Close();
    });

    // The model: its circle, and the surface whose drag turns the pivot the preview stands under.
    ui_build::Sprite(&root, "ModelCircle", collection, "ModelCircle", 340, 340, 2, {0.0f, kModelY, 0.0f},
                     UIBasicSpriteMOD::Type::Simple);
    GameObject* geo = GameObject::Create("GeoModel", &root);
    geo->SetLocalPosition({0.0f, kModelY, 0.0f});
    auto* surface = geo->AddComponent<engine::UIWidget>();
    surface->SetDimensions(360, 360);
    surface->depth(3);
    geo->AddComponent<engine::UIBoxCollider>();
    auto* model = geo->AddComponent<UIGeoModel>();
    // The cap sprites and a loaded character are both children of geoRot, so one rotation turns
    // whichever of them is the preview.
    model->geoRot = GameObject::Create("GeoRot", geo);
    editor->geoModel = model;
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    GameObject* pivot = model->geoRot.get();
    // The plain cap is three circles on one centre, 250, 190 and 140 wide, with the pattern on
    // top; the rising depths keep the smaller ones visible. PaintCap gives them the chosen
    // colours.
    editor->capBody =
        ui_build::Sprite(pivot, "CapBody", common, "Circle", 250, 250, 4, {}, UIBasicSpriteMOD::Type::Simple);
    editor->capRing =
        ui_build::Sprite(pivot, "CapRing", common, "Circle", 190, 190, 5, {}, UIBasicSpriteMOD::Type::Simple);
    editor->capCentre = ui_build::Sprite(pivot, "CapCentre", common, "Circle", 140, 140, 6, {},
                                         UIBasicSpriteMOD::Type::Simple);
    editor->capPattern = ui_build::Sprite(pivot, "CapPattern", art, KitItem::SpriteName(0), 84, 84, 7, {},
                                          UIBasicSpriteMOD::Type::Simple);
    UISpriteMOD* prior = ui_build::Sprite(&root, "ButtonPrior", collection, "Spr_ButtonYellow", 70, 90, 5,
                                          {-250.0f, kModelY, 0.0f});
    ui_build::Label(prior->gameObject(), "Lab", 60, 60, 44, 6, {}, engine::Color::white())->text("<");
    ui_build::Tap(prior->gameObject(), [self] {
        if (self) self->OnPriorCharacter();
    });
    editor->buttonPrior = prior->gameObject();
    UISpriteMOD* next = ui_build::Sprite(&root, "ButtonNext", collection, "Spr_ButtonYellow", 70, 90, 5,
                                         {250.0f, kModelY, 0.0f});
    ui_build::Label(next->gameObject(), "Lab", 60, 60, 44, 6, {}, engine::Color::white())->text(">");
    ui_build::Tap(next->gameObject(), [self] {
        if (self) self->OnNextCharacter();
    });
    editor->buttonNext = next->gameObject();

    // The patterns, one page per kit of the game data.
    ui_build::Caption(&root, "LabPatterns", "KitEditorPatterns", 560, 36, 28, 4, {0.0f, 20.0f, 0.0f});
    CosmeticCarousel patterns =
        CosmeticCarousel::Build(&root, "Patterns", -70.0f, kRowWidth, kRowHeight, kPageStep, 3);
    editor->centerPattern = patterns.center;
    editor->gridPattern = patterns.layout;
    editor->scrollPattern = patterns.view;
    const GameInfoManager* data = GameInfoManager::Instance();
    const size_t kits = data ? data->listKits.size() : 0;
    for (size_t k = 0; k < kits; ++k) {
        GameObject* go = patterns.AddPage("Kit" + CorvathUtils::TwoDigits(static_cast<int32_t>(k)), int(k));
        auto* page = go->AddComponent<KitScroll>();
        // The page's place in listPatterns equals its kit id, and InitPattern relies on that when
        // it looks a page up by idKit.
        page->idKit = static_cast<int32_t>(k);
        page->kitSprite = ui_build::Sprite(go, "Sprite", art, KitItem::SpriteName(page->idKit), 96, 96, 5, {},
                                           UIBasicSpriteMOD::Type::Simple);
        editor->listPatterns.emplace_back(page);
    }

    // The colour sets, one page per entry of the kit colour table.
    ui_build::Caption(&root, "LabColors", "KitEditorColors", 560, 36, 28, 4, {0.0f, -170.0f, 0.0f});
    CosmeticCarousel colours =
        CosmeticCarousel::Build(&root, "Colors", -260.0f, kRowWidth, kRowHeight, kPageStep, 3);
    editor->centerColor = colours.center;
    editor->gridColor = colours.layout;
    editor->scrollColor = colours.view;
    if (Structs::listKitColors.empty()) Structs::CreateKitColors();
    for (size_t k = 0; k < Structs::listKitColors.size(); ++k) {
        GameObject* go = colours.AddPage("Color" + CorvathUtils::TwoDigits(static_cast<int32_t>(k)), int(k));
        auto* page = go->AddComponent<ColorKitItem>();
        page->idColor = static_cast<int32_t>(k);
        page->color1 = Swatch(go, "Color1", {0.0f, 12.0f, 0.0f}, 84, 46, 5);
        page->color2 = Swatch(go, "Color2", {-21.0f, -30.0f, 0.0f}, 40, 36, 5);
        page->color3 = Swatch(go, "Color3", {21.0f, -30.0f, 0.0f}, 40, 36, 5);
        page->Setup(page->idColor);
        editor->listColors.emplace_back(page);
    }

    UISpriteMOD* save = ui_build::Sprite(&root, "ButtonSave", collection, "Spr_ButtonYellow", 260, 90, 4,
                                         {0.0f, -450.0f, 0.0f});
    ui_build::Caption(save->gameObject(), "LabSave", "KitEditorSave", 240, 60, 34, 5);
    ui_build::Tap(save->gameObject(), [self] {
        if (self) self->SaveKit();
    });
    root.SetActive(false);
}

}  // namespace

PanelEditKit::PanelEditKit() {
    // Show starts this by name through Invoke, so the string here and the ones in Show must stay
    // the same.
    DefineOperation("InitCarousels", [this] {
        InitPattern();
        InitColor();
    });
}

void PanelEditKit::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildPanel);
}

PanelEditKit* PanelEditKit::Instance(GameObject* parent) {
    // A null parent asks only for a panel that already exists, so nothing is created in that case.
    if (!instance && !parent) return nullptr;
    RegisterTemplate();
    return CreateOnFirstUse(instance, kTemplatePath, parent);
}

bool PanelEditKit::isValid() {
    return static_cast<bool>(instance);
}

void PanelEditKit::Wire(UICenterOnChildMOD* center, void (PanelEditKit::*handler)(GameObject*), bool on) {
    if (!center) return;
    // Removing first makes the call repeatable: wiring twice still leaves one subscription, so a
    // centred page is handled once.
    center->onCenter.Remove(this, handler);
    if (on) center->onCenter.Add(this, handler);
}

void PanelEditKit::Show(float delay) {
    // The carousels choose again only once they are centred on the deck's kit.
    canChangePattern = canChangeColor = false;
    Wire(centerPattern.get(), &PanelEditKit::CenterOnPattern, false);
    Wire(centerColor.get(), &PanelEditKit::CenterOnColor, false);
    PanelTransitions::Show(delay);
    PlayerManager* player = Player();
    // The deck is fixed here for as long as the editor is open; SaveKit writes to this one.
    idDeck = player ? player->deckselected : 0;
    // deck stays null without a player or when idDeck is outside listCardsSlots, and the editor
    // then opens on pattern 0 and colour 0.
    const DeckSlots* deck =
        player && idDeck >= 0 && static_cast<size_t>(idDeck) < player->listCardsSlots.size()
            ? &player->listCardsSlots[static_cast<size_t>(idDeck)]
            : nullptr;
    idKit = deck ? deck->idKits : 0;
    idColor = deck ? deck->idKitColor : 0;
    for (size_t k = 0; k < listPatterns.size(); ++k)
        if (KitScroll* page = listPatterns[k].get()) page->Setup(static_cast<int32_t>(k));
    for (size_t k = 0; k < listColors.size(); ++k)
        if (ColorKitItem* page = listColors[k].get()) page->Setup(static_cast<int32_t>(k));

    listIDChars.clear();
    const GameInfoManager* data = GameInfoManager::Instance();
    if (player && data) {
        for (const CardPlayer& owned : player->cardsManager.listCards) {
            const int32_t id = owned.idCard;
            // idCard is used as an index into the card table, so ids past its end are skipped, and
            // so are ids of 0 or less.
            if (id <= 0 || static_cast<size_t>(id) >= data->listCards.size()) continue;
            if (data->listCards[static_cast<size_t>(id)].cardType == Structs::CardType::Character)
                listIDChars.push_back(id);
        }
    }
    // Without a character card the list is empty and the preview is the plain cap.
    const auto count = static_cast<int32_t>(listIDChars.size());
    // idxCard is kept from the last showing and may be too large for the new list: 5 with three
    // characters becomes 2. The count test must come first, as clamp needs an upper bound that is
    // not below the lower one.
    idxCard = count > 0 ? std::clamp(idxCard, 0, count - 1) : 0;
    idCard = count > 0 ? listIDChars[static_cast<size_t>(idxCard)] : -1;
    ShowCharacterButtons();
    CreateCharacter();
    // A second Show within the delay would otherwise leave two pending starts.
    CancelInvoke("InitCarousels");
    Invoke("InitCarousels", kInitDelay);
}

void PanelEditKit::ShowCharacterButtons() {
    // The count is made signed so that count - 1 is -1 for an empty list and not a huge number;
    // both buttons are then hidden, as they are for a single character.
    const auto count = static_cast<int32_t>(listIDChars.size());
    Activate(buttonNext, idxCard < count - 1);
    Activate(buttonPrior, idxCard > 0);
}

// Replaces the preview with a model of the card in idCard, and falls back to the plain cap when
// there is no card, no path or no model. Show and StepCharacter set idCard before they call this.
void PanelEditKit::CreateCharacter() {
    GameObject* old = preview_.get();
    // The old preview is destroyed only when it is a loaded model. The plain cap is part of the
    // panel and is used again, so destroying it would leave nothing to fall back to.
    if (old && (!capBody || old != capBody->gameObject())) GameObject::Destroy(old);
    preview_ = nullptr;
    GameObject* pivot = geoModel && geoModel->geoRot ? geoModel->geoRot.get() : nullptr;
    if (!pivot) return;
    const GameInfoManager* data = GameInfoManager::Instance();
    // idCard picks the card and the card's idType picks the model, so the two numbers are not
    // interchangeable; -1 stands for no card and skips the load.
    idChar = idCard >= 0 && data && static_cast<size_t>(idCard) < data->listCards.size()
                 ? data->listCards[static_cast<size_t>(idCard)].idType
                 : -1;
    GameObject* made = nullptr;
    if (idChar >= 0) {
        if (auto path = AssetBundleDirector::LoadCharacter(idChar))
            made = engine::Resources::Instantiate(*path, pivot);
    }
    if (made) {
        made->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->SetLocalRotation(0.0f);
        made->SetLocalScale(engine::Vector3::one() * kPreviewScale);
        SetLayerAll(made);
        if (auto* character = made->GetComponent<CharacterBase>()) {
            if (character->characterAnimator) character->characterAnimator->DoForceUIIdle();
            // The character wears the player's kit colours, which the editor sets as the choice changes.
            if (character->renderElement)
                character->renderElement->tintTexture = TeamColorsSetter::kPlayerColors;
        }
        preview_ = made;
    } else if (capBody) {
        // Without a character card the plain cap is the preview.
        preview_ = capBody->gameObject();
    }
    PaintCap();
    // The character's tint comes from the shared player colours, so these must hold the current
    // choice, including one that is not saved yet.
    if (TeamColorsSetter* setter = TeamColorsSetter::Instance()) setter->SetPlayer(idKit, idColor);
}

void PanelEditKit::PaintCap() {
    ColorKitItem::Tint(capBody.get(), capRing.get(), capCentre.get(), idColor);
    if (UISpriteMOD* pattern = capPattern.get()) pattern->spriteName(KitItem::SpriteName(idKit));
}

// The order matters: the grid lays out the pages and the view is reset before CenterOn, which
// needs their final positions. The handler is already wired by then, but centring on the deck's
// own pattern changes nothing, since CenterOnPattern ignores a page whose id equals idKit.
void PanelEditKit::InitPattern() {
    canChangePattern = true;
    Wire(centerPattern.get(), &PanelEditKit::CenterOnPattern, true);
    if (engine::UIGrid* grid = gridPattern.get()) grid->Reposition();
    if (engine::UIScrollView* view = scrollPattern.get()) view->ResetPosition();
    // A kit id without a page leaves the carousel at its reset position and idKit as it is, until
    // another page is centred.
    if (idKit >= 0 && static_cast<size_t>(idKit) < listPatterns.size() && centerPattern &&
        listPatterns[static_cast<size_t>(idKit)])
        centerPattern->CenterOn(listPatterns[static_cast<size_t>(idKit)]->gameObject());
}

// Same steps and the same dependence on order as InitPattern, for the colour pages, where the
// index is idColor.
void PanelEditKit::InitColor() {
    canChangeColor = true;
    Wire(centerColor.get(), &PanelEditKit::CenterOnColor, true);
    if (engine::UIGrid* grid = gridColor.get()) grid->Reposition();
    if (engine::UIScrollView* view = scrollColor.get()) view->ResetPosition();
    if (idColor >= 0 && static_cast<size_t>(idColor) < listColors.size() && centerColor &&
        listColors[static_cast<size_t>(idColor)])
        centerColor->CenterOn(listColors[static_cast<size_t>(idColor)]->gameObject());
}

void PanelEditKit::CenterOnPattern(GameObject* centered) {
    if (!canChangePattern || !centered) return;
    const KitScroll* page = centered->GetComponent<KitScroll>();
    // A report for the page already chosen stops here, without a repaint or a sound.
    if (!page || page->idKit == idKit) return;
    idKit = page->idKit;
    if (TeamColorsSetter* setter = TeamColorsSetter::Instance()) setter->SetPlayerPattern(idKit);
    PaintCap();
    engine::AudioSystem::Post("UI_Tap_Edit", gameObject());
}

// Works like CenterOnPattern but replaces only the colour half of the kit, so the pattern chosen
// so far stays.
void PanelEditKit::CenterOnColor(GameObject* centered) {
    if (!canChangeColor || !centered) return;
    const ColorKitItem* page = centered->GetComponent<ColorKitItem>();
    if (!page || page->idColor == idColor) return;
    idColor = page->idColor;
    if (TeamColorsSetter* setter = TeamColorsSetter::Instance()) setter->SetPlayerColor(idColor);
    PaintCap();
    engine::AudioSystem::Post("UI_Tap_Edit", gameObject());
}

void PanelEditKit::SaveKit() {
    // The deck is written before Close, because Close dresses the team from the stored kit; the
    // other way round the team would return to the old one.
    if (PlayerManager* player = Player()) player->UpdateKitDeck(idDeck, idKit, idColor);
    EventsManager::CastChangeKit(idKit, idColor);
    Close();
}

// Also the way out without saving: the carousels have already changed the team's colours, and
// SetTeamPlayer puts back those of the stored deck.
void PanelEditKit::Close() {
    Hide();
    if (PlayerManager* player = Player()) player->SetTeamPlayer();
}

void PanelEditKit::OnNextCharacter() {
    StepCharacter(1);
}

void PanelEditKit::OnPriorCharacter() {
    StepCharacter(-1);
}

void PanelEditKit::StepCharacter(int32_t step) {
    const int32_t next = idxCard + step;
    // The steps do not wrap: at either end, and with an empty list, the call returns with nothing
    // changed.
    if (next < 0 || next >= static_cast<int32_t>(listIDChars.size())) return;
    idxCard = next;
    ShowCharacterButtons();
    idCard = listIDChars[static_cast<size_t>(idxCard)];
    CreateCharacter();
}
