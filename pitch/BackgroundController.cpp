/*
 * Builds the stadium sprites in code and swings the two tunnel doors. RegisterTemplates ties
 * BuildStadium to each shipped stadium path, so those stadiums share one look. BuildStadium stores
 * the sprites it makes in the component's references, and the door methods work through the two
 * door references. Opening and closing both end in TurnDoor, which either snaps a door to its
 * angle or starts a rotation tween.
 */
#include "pitch/BackgroundController.h"

#include <string>

#include "core/AssetBundleDirector.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIResources.h"
#include "pitch/PitchTemplates.h"

namespace {

// The court as the match pitch's walls frame it, and the mouths of its goals.
constexpr float kHalfWidth = PitchTemplates::kHalfWidth;
constexpr float kHalfLength = PitchTemplates::kHalfLength;
constexpr float kGoalHalfWidth = PitchTemplates::kGoalHalfWidth;
constexpr float kGoalDepth = PitchTemplates::kGoalDepth;

engine::SpriteRenderer* Sprite(engine::GameObject& parent, const char* name, const char* sprite,
                               engine::Vector2 at, engine::Vector2 size, engine::Color color, int order) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->SetLocalPosition(engine::Vector3(at.x, at.y, 0.0f));
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->atlas = engine::UIResources::GetAtlas("Common");
    renderer->spriteName = sprite;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

void BackgroundController::TurnDoor(const engine::Ref<engine::SpriteRenderer>& door, float degrees,
                                    float duration) {
    if (!door) return;
    engine::GameObject* object = door->gameObject();
    // A swing still running is ended before either branch, or it would go on turning the door away
    // from the new angle.
    engine::DOKill(object);
    // A zero duration takes effect within the call, without a tween; OpenDoors() relies on this to
    // have both doors open on return.
    if (duration <= 0.0f) {
        object->SetLocalRotation(degrees);
        return;
    }
    engine::DOLocalRotate(object, degrees, duration, engine::RotateMode::Fast);
}

void BackgroundController::OpenDoors() {
    TurnDoor(doorLeft, kLeftOpen, 0.0f);
    TurnDoor(doorRight, kRightOpen, 0.0f);
}

void BackgroundController::OpenDoors(float duration) {
    OpenDoorLeft(duration);
    OpenDoorRight(duration);
}

void BackgroundController::OpenDoorLeft(float duration) {
    TurnDoor(doorLeft, kLeftOpen, duration);
}

void BackgroundController::OpenDoorRight(float duration) {
    TurnDoor(doorRight, kRightOpen, duration);
}

void BackgroundController::CloseDoors() {
    CloseDoorLeft();
    CloseDoorRight();
}

void BackgroundController::CloseDoorLeft() {
    TurnDoor(doorLeft, 0.0f, kCloseTime);
}

void BackgroundController::CloseDoorRight() {
    TurnDoor(doorRight, 0.0f, kCloseTime);
}

void BackgroundController::RegisterTemplates() {
    for (int32_t id = 0; id < AssetBundleDirector::kShippedStadiums; ++id) {
        engine::Resources::RegisterTemplate(AssetBundleDirector::StadiumPath(id),
                                            &BackgroundController::BuildStadium);
    }
}

void BackgroundController::BuildStadium(engine::GameObject& root) {
    // One builder serves every id, so idStadium keeps its default of 0 until Setup stores the real
    // one.
    auto* stadium = root.AddComponent<BackgroundController>();
    const float w = kHalfWidth, h = kHalfLength;
    // The surroundings reach 4 units past each side of the court and 7 past each end. Sorting
    // orders rise from -12 here to -9 for the doors, so later layers draw over earlier ones.
    stadium->enviroment = Sprite(root, "Enviroment", "White", {0.0f, 0.0f}, {2 * w + 8.0f, 2 * h + 14.0f},
                                 engine::Color(0.16f, 0.3f, 0.18f, 1.0f), -12);
    stadium->court =
        Sprite(root, "Court", "Pitch", {0.0f, 0.0f}, {2 * w, 2 * h}, engine::Color::white(), -11);
    const engine::Color net(0.85f, 0.85f, 0.85f, 0.5f);
    // Moving the centre out by half the depth puts the goal's inner edge on the court's end line:
    // with h = 10 and a depth of 2, the centre is at -11 and the net spans -12 to -10.
    stadium->goalDown = Sprite(root, "GoalDown", "White", {0.0f, -(h + kGoalDepth * 0.5f)},
                               {2 * kGoalHalfWidth, kGoalDepth}, net, -10);
    stadium->goalUp = Sprite(root, "GoalUp", "White", {0.0f, h + kGoalDepth * 0.5f},
                             {2 * kGoalHalfWidth, kGoalDepth}, net, -10);
    // The tunnel beside side 1's goal; each door hinges on its outer edge.
    const engine::Color door(0.35f, 0.22f, 0.12f, 1.0f);
    stadium->doorLeft =
        Sprite(root, "DoorLeft", "White", {-kGoalHalfWidth - 3.0f, -h - 2.0f}, {2.0f, 0.3f}, door, -9);
    stadium->doorRight =
        Sprite(root, "DoorRight", "White", {kGoalHalfWidth + 3.0f, -h - 2.0f}, {2.0f, 0.3f}, door, -9);
}
