/*
 * Turns an element's type and id into the look of its sprite, and on a tap passes the same pair to
 * the crest editor, if there still is one.
 */
#include "social/ClubCrestElement.h"

#include "core/CorvathUtils.h"
#include "social/PanelCrestClub.h"
#include "ui/UISpriteMOD.h"

void ClubCrestElement::Setup() {
    UISpriteMOD* sprite = sprElement.get();
    if (!sprite) return;
    using Type = Structs::ClubCrestElement;
    const std::string digits = CorvathUtils::TwoDigits(id);
    switch (typeElement) {
        case Type::Background:
            sprite->spriteName("ClubCrestBack" + digits);
            break;
        case Type::Pattern:
            sprite->spriteName("ClubCrestPattern" + digits);
            break;
        case Type::Foreground:
            sprite->spriteName("ClubCrestSticker" + digits);
            break;
        // Both colour types index one table, listColorClub. An id outside it leaves the sprite's
        // colour as it was.
        case Type::BackgroundColor:
        case Type::PatternColor:
            // The swatch keeps its picture, tinted with the colour.
            if (id >= 0 && static_cast<size_t>(id) < Structs::listColorClub.size())
                sprite->color(Structs::listColorClub[static_cast<size_t>(id)]);
            break;
    }
}

void ClubCrestElement::OnClick() {
    if (PanelCrestClub* panel = panelCrest.get()) panel->Change(typeElement, id);
}
