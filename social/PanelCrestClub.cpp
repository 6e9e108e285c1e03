/*
 * Runs the crest editor, where five sideways lists pick the background, the pattern, a colour for
 * each, and the sticker, while a preview follows. Setup stores and draws the ids it is given, then
 * schedules the centring of the lists and the opening of canCenterSelect. From then on a list that
 * centres an element calls its handler, which goes through CenterOn and Change to update the
 * stored id and the preview. ApplyChanges hands the five ids to updateCrestCustom and closes,
 * while OnClose by itself hands over nothing.
 */
#include "social/PanelCrestClub.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "social/ClubCrestElement.h"
#include "social/CrestCustomizer.h"
#include "ui/UIBuild.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

engine::Ref<PanelCrestClub> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

using Type = Structs::ClubCrestElement;

// The list geometry: rows of this height and width, elements this far apart.
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 104;
// A row 600 wide holds 600 / 120 = 5 steps: the centred element and two on each side. Elements 84
// wide leave gaps of 36.
constexpr float kElementStep = 120.0f;
constexpr int kElementSize = 84;

// An id outside the table, such as -1, gives white instead of a read past its ends.
engine::Color ClubColor(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= Structs::listColorClub.size()) return engine::Color::white();
    return Structs::listColorClub[static_cast<size_t>(id)];
}

// One scrolling list of `count` elements of that kind, its row at height y; gives its centring.
UICenterOnChildMOD* BuildList(PanelCrestClub& editor, engine::GameObject& root, const char* name,
                              const char* captionKey, Type type, int32_t count, float y,
                              std::vector<engine::Ref<ClubCrestElement>>& elements) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(PanelCrestClub::kAtlas);
    ui_build::Sprite(&root, std::string(name) + "Back", atlas, "CrestListBack", kRowWidth + 20, kRowHeight, 2,
                     {0.0f, y, 0.0f});
    // The list's name in the gap above its row.
    ui_build::Caption(&root, std::string(name) + "Caption", captionKey, kRowWidth, 30, 24, 6,
                      {0.0f, y + kRowHeight / 2.0f + 20.0f, 0.0f}, engine::Color::FromBytes(170, 190, 220));
    engine::GameObject* row = engine::GameObject::Create(name, &root);
    row->SetLocalPosition({0.0f, y, 0.0f});
    auto* clip = row->AddComponent<engine::UIPanel>();
    // One above the editor's own panel so the list draws over its background: 60 + 1 = 61, the
    // same as the fallback. The editor's panel must be set before this runs.
    clip->depth(editor.panel ? editor.panel->depth() + 1 : 61);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    // The visible region is 104 - 8 = 96 high, which keeps 4 units of the backing free above and
    // below.
    clip->baseClipRegion({0.0f, 0.0f, float(kRowWidth), float(kRowHeight - 8)});
    auto* view = row->AddComponent<engine::UIScrollView>();
    view->movement = engine::UIScrollView::Movement::Horizontal;
    view->dragEffect = engine::UIScrollView::DragEffect::None;
    // Holding the content within the row would stop the first and last elements from reaching the
    // centre, and an element is chosen by being centred.
    view->restrictWithinPanel = false;
    engine::GameObject* grid = engine::GameObject::Create("Grid", row);
    auto* center = grid->AddComponent<UICenterOnChildMOD>();
    const bool colour = type == Type::BackgroundColor || type == Type::PatternColor;
    for (int32_t i = 0; i < count; ++i) {
        // Two digits keep the names in number order when sorted as text: Element02 comes before
        // Element10.
        engine::GameObject* go = engine::GameObject::Create("Element" + CorvathUtils::TwoDigits(i), grid);
        // Element 3 stands at 3 * 120 = 360. Its place in the row, its id and its index in the
        // elements list all follow i, and CenterElements relies on that when it uses an id as an
        // index.
        go->SetLocalPosition({kElementStep * float(i), 0.0f, 0.0f});
        auto* element = go->AddComponent<ClubCrestElement>();
        element->id = i;
        element->typeElement = type;
        element->panelCrest = &editor;
        auto* sprite = go->AddComponent<UISpriteMOD>();
        sprite->atlas(atlas);
        sprite->spriteName(colour ? "CrestColorSwatch" : "CrestListBack");
        sprite->type(UIBasicSpriteMOD::Type::Simple);
        sprite->SetDimensions(colour ? 72 : kElementSize, colour ? 72 : kElementSize);
        sprite->depth(3);
        element->sprElement = sprite;
        // The handler keeps a Ref and tests it at the tap, so it does nothing once the element is
        // gone.
        engine::Ref<ClubCrestElement> tapped(element);
        ui_build::Tap(go, [tapped] {
            if (tapped) tapped->OnClick();
        });
        // Lets a drag that begins on an element move the whole list, since the elements cover much
        // of the row.
        go->AddComponent<UIDragScrollViewMOD>();
        elements.emplace_back(element);
    }
    // The frame at the list's centre marks the choice.
    ui_build::Sprite(&root, std::string(name) + "Center", atlas, "CrestListCenter", kElementSize + 12,
                     kElementSize + 12, 7, {0.0f, y, 0.0f});
    // The caller keeps this, as both Listen and CenterElements work on a list through its centring
    // component.
    return center;
}

void BuildPanel(engine::GameObject& root) {
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(60);
    auto* editor = root.AddComponent<PanelCrestClub>();
    editor->panel = uiPanel;
    editor->type = PanelTransitions::TypeTransitions::Punch;
    // A dim cover that also takes the taps meant for the screens below.
    ui_build::DimCover(&root);
    engine::UIAtlas* panels = engine::UIResources::GetAtlas("Panels");
    ui_build::Sprite(&root, "Background", panels, "Spr_MessageBack", 680, 1140, 1);
    ui_build::Caption(&root, "LabTitle", "ClubCrestTitle", 560, 56, 40, 4, {0.0f, 535.0f, 0.0f},
                      engine::Color::FromBytes(255, 214, 90));
    UISpriteMOD* close = ui_build::Sprite(&root, "ButtonClose", panels, "Spr_ButtonClose", 76, 76, 5,
                                          {300.0f, 535.0f, 0.0f}, UIBasicSpriteMOD::Type::Simple);
    engine::Ref<PanelCrestClub> self(editor);
    ui_build::Tap(close->gameObject(), [self] {
        if (self) self->OnClose();
    });

    // The preview: the crest with its pattern and sticker over it.
    engine::GameObject* preview = engine::GameObject::Create("CrestCustom", &root);
    preview->SetLocalPosition({0.0f, 400.0f, 0.0f});
    auto* crest = preview->AddComponent<CrestCustomizer>();
    engine::UIAtlas* art = engine::UIResources::GetAtlas(PanelCrestClub::kAtlas);
    // The 00 sprites only fill the places until Setup names the chosen ones. The depths 3, 4 and 5
    // fix the stacking of the three parts.
    crest->back = ui_build::Sprite(preview, "Back", art, "ClubCrestBack00", 150, 172, 3, {},
                                   UIBasicSpriteMOD::Type::Simple);
    crest->patternSprite = ui_build::Sprite(preview, "Pattern", art, "ClubCrestPattern00", 120, 120, 4, {},
                                            UIBasicSpriteMOD::Type::Simple);
    crest->stickerSprite = ui_build::Sprite(preview, "Sticker", art, "ClubCrestSticker00", 84, 84, 5,
                                            {0.0f, -4.0f, 0.0f}, UIBasicSpriteMOD::Type::Simple);
    editor->crestCustom = crest;

    // The row centres fall at 215, 65, -85, -235 and -385. A step of 150 less the row height of
    // 104 leaves 46 between rows, enough for the caption, 30 high and centred 104 / 2 + 20 = 72
    // above its row's centre.
    const float top = 215.0f, step = 150.0f;
    // Both colour lists are as long as the one shared table, so an id means the same colour for
    // the background and for the pattern.
    const auto colours = static_cast<int32_t>(Structs::listColorClub.size());
    editor->centerBackground =
        BuildList(*editor, root, "ListBackgrounds", "ClubCrestBackground", Type::Background,
                  PanelCrestClub::kBackgrounds, top, editor->listBackgrounds);
    editor->centerBackgroundColor =
        BuildList(*editor, root, "ListBackgroundColors", "ClubCrestBackgroundColor", Type::BackgroundColor,
                  colours, top - step, editor->listBackgroundColors);
    editor->centerPattern = BuildList(*editor, root, "ListPatterns", "ClubCrestPattern", Type::Pattern,
                                      PanelCrestClub::kPatterns, top - 2 * step, editor->listPatterns);
    editor->centerPatternColor =
        BuildList(*editor, root, "ListPatternColors", "ClubCrestPatternColor", Type::PatternColor, colours,
                  top - 3 * step, editor->listPatternColors);
    editor->centerForeground =
        BuildList(*editor, root, "ListForegrounds", "ClubCrestForeground", Type::Foreground,
                  PanelCrestClub::kForegrounds, top - 4 * step, editor->listForegrounds);

    UISpriteMOD* apply = ui_build::Sprite(&root, "ButtonApply", engine::UIResources::GetAtlas("Collection"),
                                          "Spr_ButtonYellow", 260, 90, 4, {0.0f, -500.0f, 0.0f});
    ui_build::Caption(apply->gameObject(), "LabApply", "ClubCrestApply", 240, 60, 34, 5);
    ui_build::Tap(apply->gameObject(), [self] {
        if (self) self->ApplyChanges();
    });
    // Stays inactive until Setup turns it on.
    root.SetActive(false);
}

}  // namespace

PanelCrestClub::PanelCrestClub() {
    // Setup passes these names to Invoke as strings, so a name changed here has to change there
    // too.
    DefineOperation("CenterElements", [this] { CenterElements(); });
    DefineOperation("ChangeCanSelect", [this] { ChangeCanSelect(); });
}

void PanelCrestClub::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildPanel);
}

// The parent counts just for the call that creates the editor; later calls return the existing one
// wherever it hangs.
PanelCrestClub* PanelCrestClub::Instance(engine::GameObject* parent) {
    if (instance) return instance.get();
    RegisterTemplate();
    return CreateOnFirstUse(instance, kTemplatePath, parent);
}

void PanelCrestClub::Awake() {
    if (!instance) instance = this;
}

void PanelCrestClub::OnDestroy() {
    // Takes the handlers off the lists first, so none of them is left pointing at an object that
    // is going away.
    Listen(false);
    // The test stops a second editor from clearing the reference to the first when it is
    // destroyed.
    if (instance == this) instance = nullptr;
}

void PanelCrestClub::Setup(int32_t background, int32_t backgroundColor, int32_t pattern, int32_t patternColor,
                           int32_t foreground) {
    // The template leaves the root inactive, so it is switched on before the elements are set up
    // and the delayed calls are started.
    gameObject()->SetActive(true);
    idBackground = background;
    idBackgroundColor = backgroundColor;
    idPattern = pattern;
    idPatternColor = patternColor;
    idForeground = foreground;
    for (auto* list :
         {&listBackgrounds, &listBackgroundColors, &listPatterns, &listPatternColors, &listForegrounds}) {
        for (const auto& element : *list) {
            if (element) element->Setup();
        }
    }
    // While this is false CenterOn ignores what the lists report, so movement during the opening
    // cannot overwrite the ids just given or play the tap sound.
    canCenterSelect = false;
    // The ids are already stored; these five calls are made for their other effect, which is to
    // put each part into the preview.
    ChangeBackground(idBackground);
    ChangeBackgroundColor(idBackgroundColor);
    ChangePattern(idPattern);
    ChangePatternColor(idPatternColor);
    ChangeForeground(idForeground);
    if (crestCustom) crestCustom->ForceRender();
    Listen(true);
    // The two delayed calls depend on kCenterDelay being the shorter. If the gate opened first,
    // lists could report elements before they stand on the given ids.
    Invoke("CenterElements", kCenterDelay);
    Invoke("ChangeCanSelect", kSelectDelay);
    Show(0.0f);
}

void PanelCrestClub::ApplyChanges() {
    // Sent before OnClose, so the receiver has the new ids by the time showFormCrest brings the
    // form back.
    if (updateCrestCustom)
        updateCrestCustom(idBackground, idBackgroundColor, idPattern, idPatternColor, idForeground);
    OnClose();
}

void PanelCrestClub::OnClose() {
    Hide();
    // A list still gliding after the close can no longer change an id. Ids edited but not applied
    // remain in the fields until the next Setup overwrites them.
    Listen(false);
    if (showFormCrest) showFormCrest();
}

void PanelCrestClub::ChangeBackground(int32_t id) {
    idBackground = id;
    // Sprite names carry a two-digit id counted from 00, so id 3 selects ClubCrestBack03.
    if (crestCustom) crestCustom->Crest = "ClubCrestBack" + CorvathUtils::TwoDigits(id);
}

void PanelCrestClub::ChangeBackgroundColor(int32_t id) {
    idBackgroundColor = id;
    // The preview shows the background in one flat colour.
    if (crestCustom) crestCustom->CrestTop = crestCustom->CrestBottom = ClubColor(id);
}

void PanelCrestClub::ChangePattern(int32_t id) {
    idPattern = id;
    if (crestCustom) crestCustom->Pattern = "ClubCrestPattern" + CorvathUtils::TwoDigits(id);
}

void PanelCrestClub::ChangePatternColor(int32_t id) {
    idPatternColor = id;
    if (crestCustom) crestCustom->PatternColor = ClubColor(id);
}

void PanelCrestClub::ChangeForeground(int32_t id) {
    idForeground = id;
    // What the ids and lists call the foreground is the sticker in the preview; both words mean
    // the same part.
    if (crestCustom) crestCustom->Sticker = "ClubCrestSticker" + CorvathUtils::TwoDigits(id);
}

// Gives CenterOn a single entry for all five kinds, so its checks and its sound are written once.
void PanelCrestClub::Change(Type type, int32_t id) {
    switch (type) {
        case Type::Background:
            ChangeBackground(id);
            break;
        case Type::BackgroundColor:
            ChangeBackgroundColor(id);
            break;
        case Type::Pattern:
            ChangePattern(id);
            break;
        case Type::PatternColor:
            ChangePatternColor(id);
            break;
        case Type::Foreground:
            ChangeForeground(id);
            break;
    }
}

int32_t PanelCrestClub::CurrentId(Type type) const {
    switch (type) {
        case Type::Background:
            return idBackground;
        case Type::BackgroundColor:
            return idBackgroundColor;
        case Type::Pattern:
            return idPattern;
        case Type::PatternColor:
            return idPatternColor;
        case Type::Foreground:
            return idForeground;
    }
    // Reached just for a value outside the five kinds. The 0 is no error mark, as it is also the
    // id of the first element.
    return 0;
}

void PanelCrestClub::CenterOn(Type type, engine::GameObject* centered) {
    ClubCrestElement* element = centered ? centered->GetComponent<ClubCrestElement>() : nullptr;
    // The element is tested before its id is read, so an empty centre or an object without the
    // component ends here. A list that settles back on the current choice also ends here, without
    // a redraw or a sound.
    if (!canCenterSelect || !element || element->id == CurrentId(type)) return;
    Change(type, element->id);
    engine::AudioSystem::Post("UI_Tap_Edit", gameObject());
}

// The event brings just the centred object, so each list has its own handler to supply the kind.
void PanelCrestClub::CenterOnBackground(engine::GameObject* centered) {
    CenterOn(Type::Background, centered);
}

void PanelCrestClub::CenterOnBackgroundColor(engine::GameObject* centered) {
    CenterOn(Type::BackgroundColor, centered);
}

void PanelCrestClub::CenterOnPattern(engine::GameObject* centered) {
    CenterOn(Type::Pattern, centered);
}

void PanelCrestClub::CenterOnPatternColor(engine::GameObject* centered) {
    CenterOn(Type::PatternColor, centered);
}

void PanelCrestClub::CenterOnForeground(engine::GameObject* centered) {
    CenterOn(Type::Foreground, centered);
}

// Moves each list to its stored id and leaves the ids alone. An id outside its list, say 12 in a
// list of 10, leaves that list where it is while the others still move.
void PanelCrestClub::CenterElements() {
    auto centre = [](UICenterOnChildMOD* center, const std::vector<engine::Ref<ClubCrestElement>>& list,
                     int32_t id) {
        if (!center || id < 0 || static_cast<size_t>(id) >= list.size() || !list[static_cast<size_t>(id)])
            return;
        center->CenterOn(list[static_cast<size_t>(id)]->gameObject());
    };
    centre(centerBackground.get(), listBackgrounds, idBackground);
    centre(centerBackgroundColor.get(), listBackgroundColors, idBackgroundColor);
    centre(centerPattern.get(), listPatterns, idPattern);
    centre(centerPatternColor.get(), listPatternColors, idPatternColor);
    centre(centerForeground.get(), listForegrounds, idForeground);
}

// Runs once per Setup as a delayed call and lets the lists change the ids from then on.
void PanelCrestClub::ChangeCanSelect() {
    canCenterSelect = true;
}

void PanelCrestClub::Listen(bool on) {
    // Makes repeated calls harmless. A second Setup without a close would otherwise add every
    // handler twice, and an OnDestroy after OnClose finds nothing left to remove.
    if (on == listening_) return;
    listening_ = on;
    // One helper does both adding and removing, so whatever list is wired when listening starts is
    // also released when it stops. A list that was not built is passed over.
    auto wire = [this, on](UICenterOnChildMOD* center, void (PanelCrestClub::*handler)(engine::GameObject*)) {
        if (!center) return;
        if (on) {
            center->onCenter.Add(this, handler);
        } else {
            center->onCenter.Remove(this, handler);
        }
    };
    wire(centerBackground.get(), &PanelCrestClub::CenterOnBackground);
    wire(centerBackgroundColor.get(), &PanelCrestClub::CenterOnBackgroundColor);
    wire(centerPattern.get(), &PanelCrestClub::CenterOnPattern);
    wire(centerPatternColor.get(), &PanelCrestClub::CenterOnPatternColor);
    wire(centerForeground.get(), &PanelCrestClub::CenterOnForeground);
}
