/*
 * Forwards the ball's hit on a post to the match, provided it has a director, is against the bot
 * and OpenScene() holds.
 */
#include "pitch/StickCollision.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "pitch/PitchMatch.h"

void StickCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Structs::TagBall)) return;
    PitchMatch& match = PitchMatch::Current();
    if (!match.HasDirector() || !match.vsIA() || isGoalP1) return;
    if (match.OpenScene()) match.BotStickHitted();
}
