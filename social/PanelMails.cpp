/*
 * Turns the player's mail list into grid rows once, then keeps the layout and the empty line right
 * as rows are claimed.
 */
#include "social/PanelMails.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "social/MailItem.h"

void PanelMails::Setup() {
    if (isSetted_) return;
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    engine::UIGrid* rows = grid.get();
    if (!player || !rows) return;
    // Set only once player and grid are both found, so a call that came too early can be repeated.
    isSetted_ = true;
    for (const MailPlayer& mail : player->mailsManager.listMails) {
        MailItem* item = MailItem::Create(rows->gameObject());
        // The row gets its panel before its own Setup runs.
        item->panelMails = this;
        item->Setup(mail);
    }
    rows->Reposition();
    if (engine::UIScrollView* view = scroll.get()) view->ResetPosition();
    ShowEmptyLine();
}

void PanelMails::FinishClaim() {
    if (engine::UIGrid* rows = grid.get()) rows->Reposition();
    ShowEmptyLine();
}

// Inactive or destroyed children do not count, so three rows with one just hidden give 2.
int PanelMails::RowsShown() const {
    int shown = 0;
    if (engine::UIGrid* rows = grid.get()) {
        for (engine::GameObject* child : rows->gameObject()->children())
            if (child->activeSelf() && !child->IsDestroyed()) ++shown;
    }
    return shown;
}

void PanelMails::ShowEmptyLine() {
    if (labEmpty) labEmpty->SetActive(RowsShown() == 0);
}
