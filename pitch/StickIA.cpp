/*
 * Records a post hit only in its own pitch's record, so worlds stepped on other threads stay
 * separate.
 */
#include "pitch/StickIA.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "pitch/SimulationPitch.h"

void StickIA::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Structs::TagBall)) return;
    if (!isGoalP1 && pitch) pitch->record.stickHitted = true;
}
