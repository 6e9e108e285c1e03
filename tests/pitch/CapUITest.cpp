// The cap's world display: bar widgets per bar count, the charge preview, and floating numbers shown in
// their colours 0.1 s after the first and 0.5 s apart.
#include <gtest/gtest.h>

#include "core/CorvathUtils.h"
#include "engine/Log.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/ActionStamina.h"
#include "pitch/CapEvents.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/FXSettings.h"
#include "pitch/FX_TYPE.h"
#include "pitch/WorldLabel.h"
#include "tests/pitch/PitchInputFixture.h"

namespace pitch_test {
namespace {

class CapUITest : public PitchInputTest {
  protected:
    // The widgets exist from the start and are switched on or off, so the count goes by their
    // active state and not by the length of the list.
    static int ActiveBars(const CapUI* ui) {
        int n = 0;
        for (ActionStamina* bar : ui->listActions) n += bar->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(CapUITest, ShowsOneWidgetPerBarAndPlacesTheDisplay) {
    CapController* cap = Cap(1, 0);
    CapUI* ui = cap->capUI;
    ASSERT_EQ(ui->listActions.size(), 4u);
    struct Case {
        int32_t bars;
        float x;
    };
    // The x position follows the number of bars, so that the row suits its width, while the y
    // position follows the cap's size.
    const Case cases[] = {{1, ui->posXSmall}, {2, ui->posXMedium}, {3, ui->posXBig}, {4, ui->posXEnormous}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        // The bar count has to be in place before Setup, which reads it from the stamina
        // component. Setup takes the side, level and size as arguments.
        cap->capStamina->maxTurns = c.bars;
        ui->Setup(cap, true, 7, Structs::CapSize::Medium);
        EXPECT_EQ(ActiveBars(ui), c.bars);
        EXPECT_FLOAT_EQ(ui->parentUI->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(ui->parentUI->localPosition().y, ui->posYMedium);
        EXPECT_EQ(ui->labLevel->text(), "7");
        EXPECT_EQ(ui->backLevel->spriteName, ui->levelMine);
        EXPECT_FLOAT_EQ(ui->listActions[0]->fillFraction(), 1.0f);
    }
    ui->Setup(cap, false, 3, Structs::CapSize::Big);
    EXPECT_EQ(ui->backLevel->spriteName, ui->levelOpp);
    EXPECT_FLOAT_EQ(ui->parentUI->localPosition().y, ui->posYBig);
}

TEST_F(CapUITest, BarFillIsClampedAndEmptiesAtZero) {
    CapController* cap = Cap(1, 0);
    cap->capStamina->maxStaminaTurn = 10.0f;
    ActionStamina* bar = cap->capUI->listActions[0];
    // Switching the pulse off on a bar that never pulsed leaves it at scale one.
    bar->ActivateUsing(false, false);
    EXPECT_EQ(bar->gameObject()->localScale(), engine::Vector3::one());
    const struct {
        float value;
        float fraction;
    } cases[] = {{10.0f, 1.0f}, {5.0f, 0.5f}, {0.01f, 0.2f}, {25.0f, 1.0f}, {0.0f, 0.0f}, {-3.0f, 0.0f}};
    for (const auto& c : cases) {
        // Bars are numbered from one, so bar 1 is listActions[0]. That is why 0 and 9 below match
        // no widget.
        cap->capUI->UpdateStamina(1, c.value);
        EXPECT_FLOAT_EQ(bar->fillFraction(), c.fraction) << c.value;
        EXPECT_EQ(bar->empty->gameObject()->activeSelf(), c.value <= 0.0f);
    }
    cap->capUI->UpdateStamina(0, 1.0f);  // no bar 0: nothing happens
    cap->capUI->UpdateStamina(9, 1.0f);
}

TEST_F(CapUITest, ChargePreviewPulsesTheCurrentBarOrTheExtraShotShield) {
    CapController* cap = Cap(1, 0);
    CapUI* ui = cap->capUI;
    const int32_t top = cap->capStamina->maxTurns;
    ASSERT_GE(top, 1);
    // Bar 0 stands for no bar, so asking for its preview must not make any widget pulse.
    ui->UpdateUsingStamina(0, true);
    for (ActionStamina* bar : ui->listActions) EXPECT_FALSE(bar->isUsing());
    ui->UpdateUsingStamina(1, true);
    EXPECT_TRUE(ui->listActions[0]->isUsing());
    EXPECT_TRUE(ui->listActions[0]->overlay->gameObject()->activeSelf());
    ui->UpdateUsingStamina(1, false);
    EXPECT_FALSE(ui->listActions[0]->isUsing());

    // One number tells both kinds of call apart: each "on" adds 1 and each "off" takes 10. Two of
    // each, as at the end of this test, give 2 - 20 = -18.
    int prepared = 0;
    cap->capEvents->OnPrepareExtraShot.Add(this, "extra",
                                           [&](CapController*, bool on) { prepared += on ? 1 : -10; });
    cap->capStamina->hasExtraShot = true;
    // With an extra shot the pulse belongs to the top bar, whatever bar number is passed in. The
    // calls below pass 1, but the shield is looked up here.
    ActionStamina* topBar = ui->listActions[static_cast<size_t>(top - 1)];
    {
        // No shield effect on the bar: the failure is logged and nothing pulses.
        engine::LogCapture log;
        ui->UpdateUsingStamina(1, true);
        EXPECT_TRUE(log.ContainsError("ActionStamina.ActivateUsing"));
    }
    // The event goes out even though the pulse failed, so listeners do not depend on the effect
    // being there.
    EXPECT_EQ(prepared, 1);
    Frames(5);
    for (ActionStamina* bar : ui->listActions)
        EXPECT_EQ(bar->gameObject()->localScale(), engine::Vector3::one());
    ui->UpdateUsingStamina(1, false);

    // The pulse goes to the last shield effect among the bar's children, inactive ones included.
    auto attach = [&](const char* name, FX_TYPE type, bool active) {
        engine::GameObject* object = engine::GameObject::Create(name, topBar->gameObject());
        object->SetActive(active);
        object->AddComponent<FXSettings>()->type = type;
        return object;
    };
    // The order of creation matters. Shield is the later of the two with the shield type and wins
    // although it is inactive; Glow comes after it but has another type and must be passed over.
    engine::GameObject* oldShield = attach("OldShield", FX_TYPE::FX_ABILITY_CLEO_BAR_SHIELD, true);
    engine::GameObject* shield = attach("Shield", FX_TYPE::FX_ABILITY_CLEO_BAR_SHIELD, false);
    engine::GameObject* glow = attach("Glow", FX_TYPE::FX_ABILITY_CLEO_BAR, true);
    ui->UpdateUsingStamina(1, true);
    EXPECT_TRUE(topBar->isUsing());
    Frames(5);
    EXPECT_GT(shield->localScale().x, 1.0f);
    EXPECT_EQ(oldShield->localScale(), engine::Vector3::one());
    EXPECT_EQ(glow->localScale(), engine::Vector3::one());
    EXPECT_EQ(topBar->gameObject()->localScale(), engine::Vector3::one());
    ui->UpdateUsingStamina(1, false);
    // Ending the preview has to put the scale back to one, or the shield would keep the size the
    // pulse had reached.
    EXPECT_EQ(shield->localScale(), engine::Vector3::one());
    EXPECT_EQ(prepared, 2 - 10 - 10);
    cap->capEvents->OnPrepareExtraShot.Remove(this, "extra");
}

// The turns come at 0.1, 0.6 and 1.1 s. The Shoot number uses up its turn at 0.6 s without adding
// a label, so the count stays at 1 until the Heal number brings it to 2.
TEST_F(CapUITest, FloatingNumbersAreSpacedInTimeAndColouredByReason) {
    CapController* cap = Cap(1, 0);
    CapUI* ui = cap->capUI;
    ui->AddStaminaMessage("5", Structs::StaminaUseType::Hit);
    ui->AddStaminaMessage("7", Structs::StaminaUseType::Shoot);
    ui->AddStaminaMessage("3", Structs::StaminaUseType::Heal);
    const double dt = 0.05;
    // Times (game seconds after the first number was queued) at which the shown count changes.
    struct Step {
        double until;
        size_t shown;
    };
    const Step steps[] = {{0.05, 0}, {0.15, 1}, {0.55, 1}, {0.65, 1}, {1.05, 1}, {1.15, 2}};
    double t = 0.0;
    for (const Step& s : steps) {
        // The small margin absorbs the rounding of repeatedly adding 0.05, which could otherwise
        // run one frame too many.
        while (t + 1e-9 < s.until) {
            Frame(dt);
            t += dt;
        }
        EXPECT_EQ(ui->shownLabels().size(), s.shown) << "at " << t;
    }
    ASSERT_EQ(ui->shownLabels().size(), 2u);
    WorldLabel* hit = ui->shownLabels()[0].get();
    WorldLabel* heal = ui->shownLabels()[1].get();
    ASSERT_TRUE(hit && heal);
    EXPECT_EQ(hit->text(), "5");
    EXPECT_EQ(heal->text(), "3");
    EXPECT_EQ(hit->color().r, CorvathUtils::HexToColor("#FFF002").r);
    EXPECT_EQ(heal->color().g, CorvathUtils::HexToColor("#A6FF26").g);
    EXPECT_TRUE(ui->staminaMessages.empty());
    // The numbers rise, fade and are gone 3 s after they appeared.
    Frames(20, 0.1);
    // The clock is now near 3.15 s. The hit label, shown at 0.1 s, has already had its 3 s, so the
    // rise is checked on the heal label, which lasts until about 4.1 s.
    EXPECT_GT(heal->gameObject()->localPosition().y, 1.0f);
    Frames(20, 0.1);
    // The list keeps its entries after the labels are destroyed and their pointers turn null. Code
    // that walks it must check each one.
    EXPECT_EQ(ui->shownLabels()[0].get(), nullptr);
    EXPECT_EQ(ui->shownLabels()[1].get(), nullptr);
}

TEST_F(CapUITest, ColoursOfTheUseTypes) {
    EXPECT_EQ(CapUI::GetColorStaminaUseType(Structs::StaminaUseType::Shoot).a, 1.0f);
    // A value outside the known use types gets a fully transparent colour instead of failing.
    EXPECT_EQ(CapUI::GetColorStaminaUseType(static_cast<Structs::StaminaUseType>(9)).a, 0.0f);
}

}  // namespace
}  // namespace pitch_test
