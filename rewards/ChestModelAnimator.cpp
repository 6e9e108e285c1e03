/*
 * Plays one clip at a time on the chest model: a trigger is recorded, the running clip is killed
 * and a new sequence is built for the name. The card and go-out events are callbacks at the clip's
 * end, so a trigger that cuts a clip short also drops its event. A name outside the four leaves an
 * empty sequence.
 */
#include "rewards/ChestModelAnimator.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "rewards/ChestAnimator.h"

void ChestModelAnimator::Start() {
    if (engine::GameObject* model = body.get()) {
        const engine::Vector3 rest = model->localPosition();
        model->SetLocalPosition(rest + engine::Vector3(0.0f, 400.0f, 0.0f));
        engine::DOLocalMove(model, rest, kFallTime).SetEase(engine::Ease::OutBounce);
    }
}

void ChestModelAnimator::SetTrigger(const std::string& name) {
    triggers_.push_back(name);
    engine::GameObject* model = body.get();
    engine::GameObject* top = lid.get();
    // The callbacks hold their own copy of the reference and test it when they fire, at the end of
    // the clip.
    engine::Ref<ChestAnimator> target = events;
    clip_.Kill();
    clip_ = engine::Tweens::Sequence();
    if (name == "DoIn") {
        if (model) {
            const engine::Vector3 rest = model->localPosition();
            model->SetLocalPosition(rest + engine::Vector3(0.0f, 400.0f, 0.0f));
            clip_.Append(engine::DOLocalMove(model, rest, kFallTime).SetEase(engine::Ease::OutBounce));
        }
    } else if (name == "DoOpen") {
        if (model) clip_.Insert(0.0f, engine::DOPunchScale(model, {0.12f, -0.12f, 0.0f}, kOpenTime, 4, 0.6f));
        if (top) {
            clip_.Insert(0.0f, engine::DOLocalMoveY(top, top->localPosition().y + 70.0f, kOpenTime));
            clip_.Insert(0.0f, engine::DOLocalRotate(top, 25.0f, kOpenTime));
        }
        // Placed at 0.5 s, where the lid's tweens end, so the card comes out of an open chest.
        clip_.InsertCallback(kOpenTime, [target] {
            if (target) target->ShowCard();
        });
    } else if (name == "DoTap") {
        if (model) clip_.Insert(0.0f, engine::DOPunchScale(model, {0.08f, -0.08f, 0.0f}, kTapTime, 6, 0.5f));
        clip_.InsertCallback(kTapTime, [target] {
            if (target) target->ShowCard();
        });
    } else if (name == "DoOut") {
        if (model) clip_.Insert(0.0f, engine::DOScale(model, 0.0f, kOutTime).SetEase(engine::Ease::InBack));
        clip_.InsertCallback(kOutTime, [target] {
            if (target) target->GoOut();
        });
    }
    clip_.SetTarget(gameObject());
}
