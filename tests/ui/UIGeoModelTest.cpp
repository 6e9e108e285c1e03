// Drag-to-turn of a menu model, driven through the pointer in screen pixels: on a 360 x 640 screen showing
// the 720 x 1280 menu one pixel is two UI units, so 50 pixels to the right are 100 UI units and turn the
// pivot by -50 degrees; a vertical drag turns nothing; the pivot's width follows the angle.
#include "ui/UIGeoModel.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "tests/support/RewardsFixture.h"

namespace {

class UIGeoModelTest : public rewards_test::RewardsTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 360;
        c.screenHeight = 640;
        return c;
    }
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(720, 1280);
        engine::GameObject* surface = engine::GameObject::Create("GeoModel", uiRoot);
        surface->AddComponent<engine::UIWidget>()->SetDimensions(400, 400);
        surface->AddComponent<engine::UIBoxCollider>();
        model = surface->AddComponent<UIGeoModel>();
        model->geoRot = engine::GameObject::Create("GeoRot", surface);
        model->SetAngleY(180.0f);
        Frame();
    }
    // A drag from the screen's centre by `by` pixels, in three moves.
    void Drag(engine::Vector2 by) {
        engine::UISystem* ui = engine::UISystem::Get();
        const engine::Vector2 from{180.0f, 320.0f};
        ui->PointerDown(from);
        Frame();
        for (int i = 1; i <= 3; ++i) {
            ui->PointerMove(from + by * (static_cast<float>(i) / 3.0f));
            Frame();
        }
        ui->PointerUp(from + by);
        Frame();
    }

    UIGeoModel* model = nullptr;
};

TEST_F(UIGeoModelTest, AHorizontalDragTurnsHalfADegreePerUiUnitAndAVerticalOneNot) {
    Drag({0.0f, 60.0f});
    EXPECT_FLOAT_EQ(model->angleY(), 180.0f);
    Drag({50.0f, 0.0f});
    EXPECT_NEAR(model->angleY(), 130.0f, 1e-3f);
    Drag({-25.0f, 30.0f});
    EXPECT_NEAR(model->angleY(), 155.0f, 1e-3f);
}

TEST_F(UIGeoModelTest, ThePivotIsDrawnAsWideAsTheAngleShowsIt) {
    const struct {
        float angle;
        float width;
    } cases[] = {{0.0f, 1.0f}, {60.0f, 0.5f}, {90.0f, 0.0f}, {180.0f, -1.0f}};
    for (const auto& c : cases) {
        model->SetAngleY(c.angle);
        EXPECT_NEAR(model->geoRot->localScale().x, c.width, 1e-5f) << c.angle;
        EXPECT_FLOAT_EQ(model->geoRot->localScale().y, 1.0f);
    }
}

}  // namespace
