/*
 * Builds a static tab, an icon above a title, on a panel that starts inactive; Build makes the
 * whole tree and returns the component with its transition panel already set, so the caller only
 * has to show it.
 */
#include "social/PanelSocialClubCup.h"

#include "engine/ui/UIPanel.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

PanelSocialClubCup* PanelSocialClubCup::Build(engine::GameObject* parent, int depth) {
    using W = MenuWidgets;
    engine::UIPanel* view = W::Panel(parent, "PanelSocialClubCup", depth);
    engine::GameObject* root = view->gameObject();
    auto* cup = root->AddComponent<PanelSocialClubCup>();
    cup->panel = view;
    cup->DesactiveWhenHide = true;
    W::Sprite(root, "Icon", "Spr_Icon_Ranking", {0.0f, 80.0f, 0.0f}, 200, 200, 2, false, "Club");
    W::Label(root, "LabTitle", {0.0f, -80.0f, 0.0f}, 600, 80, 40, 3, "SocialClubCupTitle",
             TextTypes::TEXT_TYPES::Header2);
    root->SetActive(false);
    return cup;
}
