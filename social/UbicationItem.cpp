/*
 * Builds the location picker's rows and hands a tapped row's location to the form in use.
 * RegisterTemplate puts BuildRow under the template path, BuildRow creates the widgets and wires
 * the click, and Setup then fills them for one id. OnClick sends the id that Setup stored, and the
 * social page's selected tab decides which form gets it.
 */
#include "social/UbicationItem.h"

#include "core/EasyLocalizationDataBase.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubTexts.h"
#include "social/PanelCountryClub.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialCreateClub.h"
#include "social/PanelSocialSearch.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

void BuildRow(engine::GameObject& root) {
    using W = MenuWidgets;
    auto* row = root.AddComponent<UbicationItem>();
    UISpriteMOD* back = W::Sprite(&root, "Background", "ClubField", {0, 0, 0}, UbicationItem::kWidth,
                                  UbicationItem::kHeight - 6, 2, true, "Club");
    W::Button(back)->onClick.Add(row, "pick", [row] { row->OnClick(); });
    row->iconFlag =
        W::Sprite(&root, "IconFlag", "ClubFlag000", {-250.0f, 0.0f, 0.0f}, 60, 40, 3, false, "Club");
    UILabelMOD* name = W::Label(&root, "LabName", {30.0f, 0.0f, 0.0f}, 460, 44, 30, 3);
    name->alignment(engine::UILabel::Alignment::Left);
    row->labName = name;
}

}  // namespace

void UbicationItem::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildRow);
}

void UbicationItem::Setup(int32_t id) {
    idUbication = id;
    // One key names both the localised text and the flag sprite; the any-location row takes only
    // its sprite from it.
    const std::string key = club_texts::LocationKey(id);
    if (id == -1) {
        gameObject()->SetName("AnyItem");
        if (labName) labName->text(EasyLocalizationDataBase::Text("ClubSearchAny"));
    } else {
        const std::string name = EasyLocalizationDataBase::Text(key);
        if (labName) labName->text(name);
        // In character order "AnyItem" comes before every "Item" name, and after that prefix the
        // digits of ids 0 to 6 come before letters. The other names follow the current language,
        // so their order can change with it.
        gameObject()->SetName("Item" + (id <= 6 ? club_texts::Digits(id, 3) : name));
    }
    if (iconFlag) iconFlag->spriteName(key);
}

void UbicationItem::OnClick() {
    PanelSocial* social = PanelSocial::Instance();
    if (!social) return;
    switch (social->socialTabSelected) {
        case Structs::SocialTabs::Club:
        case Structs::SocialTabs::CreateClub:
            if (social->panelSocialCreateClub) social->panelSocialCreateClub->ChangeLocationText(idUbication);
            break;
        case Structs::SocialTabs::Search:
            if (social->panelSocialSearch) social->panelSocialSearch->ChangeLocationText(idUbication);
            break;
        default:
            break;
    }
    // Reached on every tab, so the picker closes even where no form took the location.
    if (social->panelCountryClub) social->panelCountryClub->OnClose();
}
