// The inbox of the profile screen's Mails tab: one MailItem row per unclaimed mail of the player, built
// once per profile screen.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine
class MailItem;

class PanelMails : public engine::Component {
  public:
    static constexpr float kRowHeight = 150.0f;

    engine::Ref<engine::UIGrid> grid;
    engine::Ref<engine::UIScrollView> scroll;
    // The "no mails" line, shown while no row is.
    engine::Ref<engine::GameObject> labEmpty;

    // Builds the rows of the player's mails; later calls do nothing.
    void Setup();
    // Lays the grid out again after a row went away.
    void FinishClaim();
    [[nodiscard]] bool isSetted() const { return isSetted_; }
    // Rows on show (a claimed row hides before it goes).
    [[nodiscard]] int RowsShown() const;

  private:
    void ShowEmptyLine();

    bool isSetted_ = false;
};
