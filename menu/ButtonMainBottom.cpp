/*
 * Runs the switch from one bottom tab to another. The bar's buttonSelected is the shared state:
 * the newly selected tab reads it to unselect the former one, then stores itself there. The
 * isActive_ flag lets Select and Unselect act only on a real change, so a repeated tap does not
 * restart the tweens. The bar and the menu are looked up among the parents on each call, and the
 * steps that need a missing one are left out.
 */
#include "menu/ButtonMainBottom.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "menu/BottomButtons.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "pitch/FXBarFull.h"
#include "platform/Preferences.h"
#include "shop/PanelShop.h"
#include "ui/SpriteAnimationMod.h"
#include "ui/UICenterOnChildMOD.h"

namespace {

void FadeTo(engine::UIWidget* widget, float alpha, float duration) {
    if (widget) engine::TweenAlpha::Begin(widget->gameObject(), duration, alpha);
}

void ArrowIn(engine::UISprite* arrow) {
    if (!arrow) return;
    FadeTo(arrow, 1.0f, ButtonMainBottom::kArrowTime);
    // The punch is delayed by the length of the fade, so the arrow pops only once it has faded in.
    engine::DOPunchScale(arrow->gameObject(), {1.0f, 1.0f, 1.0f}, ButtonMainBottom::kArrowTime, 0, 1.0f)
        .SetDelay(ButtonMainBottom::kArrowTime);
}

void MoveLine(engine::UISprite* line, int x) {
    if (line) engine::DOLocalMoveX(line->gameObject(), static_cast<float>(x), ButtonMainBottom::kLineTime);
}

}  // namespace

void ButtonMainBottom::Setup() {
    // Hidden at once, without a tween; Select fades it in.
    if (labButton) labButton->alpha(0.0f);
}

void ButtonMainBottom::Select() {
    if (isActive_) return;
    isActive_ = true;
    PanelMenu* menu = gameObject()->GetComponentInParent<PanelMenu>();
    BottomButtons* bar = gameObject()->GetComponentInParent<BottomButtons>();
    if (bar) {
        MoveLine(bar->line1.get(), posLine1);
        MoveLine(bar->line2.get(), posLine2);
        MoveLine(bar->line3.get(), posLine3);
        MoveLine(bar->line4.get(), posLine4);
    }
    if (icon) icon->Play();
    FadeTo(backSelected.get(), 1.0f, kBackTime);
    ArrowIn(leftArrow.get());
    ArrowIn(rightArrow.get());
    FadeTo(labButton.get(), 1.0f, kLabelTime);
    if (bar) {
        // The former tab must be read before buttonSelected is overwritten below. The test against
        // this keeps the tab from switching itself off when the bar already names it.
        if (ButtonMainBottom* previous = bar->buttonSelected.get(); previous && previous != this)
            previous->Unselect();
        bar->buttonSelected = this;
    }
    if (mainScreen == Structs::MainScreens::tienda) {
        if (bar && bar->fxBarFullShop) bar->fxBarFullShop->Stop();
        GameManager* gm = GameManager::Instance();
        const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
        const std::optional<int32_t> firstOffer = player ? player->FirstOfferId() : std::nullopt;
        platform::Preferences& prefs = platform::Preferences::Current();
        // Written only when the id differs from the stored one; -1 is what the read gives when
        // nothing is stored.
        if (firstOffer && *firstOffer != prefs.GetInt(PanelShop::kKeyLastOffer, -1)) {
            prefs.SetInt(PanelShop::kKeyLastOffer, *firstOffer);
        }
    }
    if (menu && menu->panelScreens) menu->panelScreens->SetCurrentPanel(mainScreen);
}

void ButtonMainBottom::Unselect() {
    if (!isActive_) return;
    isActive_ = false;
    if (icon) icon->PlayReversed();
    FadeTo(backSelected.get(), 0.0f, kBackTime);
    FadeTo(leftArrow.get(), 0.0f, kArrowTime);
    FadeTo(rightArrow.get(), 0.0f, kArrowTime);
    FadeTo(labButton.get(), 0.0f, kLabelTime);
}

void ButtonMainBottom::OnClick() {
    // On the tab already selected this returns at once, yet the page is still centred below.
    Select();
    PanelMenu* menu = gameObject()->GetComponentInParent<PanelMenu>();
    PanelScreens* screens = menu ? menu->panelScreens.get() : nullptr;
    if (!screens || !screens->centerChild) return;
    if (engine::GameObject* page = screens->PageOf(mainScreen)) screens->centerChild->CenterOn(page);
}
