/*
 * Plays the coach dialog's entrance and exit on parts that may each be missing. ShowDialog stores
 * the tap action, sets the line typing itself and builds the entrance in seqDialog; OnTapDialog
 * later runs the stored action. HideDialog animates the way out, while ForceHide does without the
 * exit. Both switch the tap area off first, then kill seqDialog and stop the idle components, so
 * that no entrance step goes on moving parts that are being put away.
 */
#include "tutorial/DialogTutorial.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "tutorial/CustomDorrikAnimations.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// The byte length of the first `count` UTF-8 characters of text.
size_t Utf8Prefix(const std::string& text, size_t count) {
    // Each pass takes one lead byte and the continuation bytes (10xxxxxx) behind it, so a cut
    // never splits a character. For "aéb" and count 2 the passes end at 1 and 3, and 3 is the
    // result; a count beyond the end gives the whole size.
    size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --count;
    }
    return i;
}

// Counts the bytes that don't continue a character, the same unit Utf8Prefix cuts by: "aéb" has 4
// bytes and 3 characters.
size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

template <class T>
T* On(engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void DialogTutorial::FindPrompt() {
    if (labTapDialog) return;
    const auto prompts = gameObject()->GetComponentsInChildren<CustomDorrikClickMe>(true);
    if (!prompts.empty()) labTapDialog = prompts.front();
}

bool DialogTutorial::isShown() const {
    // Read from the tap area, which a hide switches off first, so this is already false while the
    // exit still plays.
    return backgroundCollider && backgroundCollider->enabled();
}

void DialogTutorial::ShowDialog(const std::string& textureName, const std::string& dialog,
                                std::function<void()> action) {
    UISpriteMOD* picture = charDialog.get();
    engine::GameObject* pictureGo = picture ? picture->gameObject() : nullptr;
    // 1. A hidden picture starts off to the side.
    if (picture && picture->alpha() == 0.0f) {
        // Only a picture at alpha 0 is reset; one left visible slides in from wherever it stands.
        engine::Vector3 p = pictureGo->localPosition();
        p.x = posInitChar;
        pictureGo->SetLocalPosition(p);
        picture->alpha(1.0f);
    }
    // 2.
    FindPrompt();
    tapAction = std::move(action);
    UILabelMOD* label = labDialog.get();
    if (label) label->text("");
    // 3. The typewriter: one second whatever the line's length; not stopped by a hide.
    if (label) {
        // The tween outlives this call, so it holds its own copy of the text and a Ref that it
        // tests before each write.
        engine::Ref<UILabelMOD> labelRef(label);
        const size_t total = Utf8Length(dialog);
        engine::Tweens::Float(0.0f, static_cast<float>(total), kTypewriterSeconds,
                              [labelRef, dialog](float v) {
                                  if (!labelRef) return;
                                  // Adding 0.5 rounds to the nearest character: v = 3.4 shows 3, v
                                  // = 3.5 shows 4, and the last value shows the full line.
                                  const auto shown = static_cast<size_t>(v + 0.5f);
                                  labelRef->text(dialog.substr(0, Utf8Prefix(dialog, shown)));
                              })
            .SetEase(engine::Ease::Linear)
            .SetTarget(label);
    }
    // 4.-6.
    engine::GameObject* box = containerDialog ? containerDialog->gameObject() : nullptr;
    if (box) box->SetLocalScale(engine::Vector3::zero());
    if (picture) {
        picture->spriteName(textureName);
        if (!picture->isValid())
            engine::Log::Warning("DialogTutorial: no coach picture \"" + textureName + "\"");
    }
    if (backgroundCollider) backgroundCollider->SetEnabled(true);
    // 7.
    if (backgroundFull) engine::DOFade(backgroundFull.get(), alphaBlack, durationBlackIn);
    // 8. The entrance.
    seqDialog.Kill();
    seqDialog = engine::Tweens::Sequence();
    seqDialog.SetTarget(gameObject());
    if (pictureGo) {
        seqDialog.Insert(
            0.0f, engine::DOLocalMoveX(pictureGo, posEndChar, durationCharMoveIn).SetEase(easeCharMoveIn));
        // The punch lasts 0.2 s and is placed to end with the slide: a 0.5 s slide is punched from
        // 0.3 s. A slide shorter than 0.2 s would give a negative start, hence the floor at 0.
        seqDialog.Insert(durationCharMoveIn - 0.2f > 0.0f ? durationCharMoveIn - 0.2f : 0.0f,
                         engine::DOPunchScale(pictureGo, punchFinishChar, 0.2f, 0, 1.0f));
    }
    if (box) {
        seqDialog.Insert(delayShowDialog,
                         engine::DOScale(box, 1.0f, durationScaleDialogIn).SetEase(easeScaleDialogIn));
    }
    // 9. Idle animations.
    if (auto* life = On<CustomDorrikCharacterLife>(pictureGo)) life->PlayCharacterLife();
    if (auto* drift = On<CustomDorrikCharacterBouncer>(pictureGo)) drift->startBounce();
    if (auto* life = On<CustomDorrikCharacterLife>(box)) life->PlayCharacterLife();
    if (labTapDialog) labTapDialog->startClickMe();
    // 10.
    engine::AudioSystem::Post("UI_Card_Move", gameObject());
    engine::AudioSystem::Post("UI_Character_Teach_In", gameObject());
    engine::AudioSystem::Post("UI_Tutorial_Text", gameObject());
}

void DialogTutorial::ShowDialog(const std::string& textureName, const std::string& dialog,
                                std::function<void()> action, float delay) {
    StartRoutine(ShowAfter(textureName, dialog, std::move(action), delay));
}

// The strings and the action are taken by value because the coroutine runs on after the caller's
// arguments are gone. The Ref is tested after the waits, as the dialog may have been destroyed
// meanwhile.
engine::Routine DialogTutorial::ShowAfter(std::string textureName, std::string dialog,
                                          std::function<void()> action, float delay) {
    engine::Ref<DialogTutorial> self(this);
    co_await engine::NextFrame();
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (self) self->ShowDialog(textureName, dialog, std::move(action));
}

void DialogTutorial::ChangeDialog(const std::string& dialog) {
    // The new line is set whole, without typing, and the tap action stays the one ShowDialog
    // stored.
    if (labDialog) labDialog->text(dialog);
    if (containerDialog) {
        engine::DOPunchScale(containerDialog->gameObject(), punchDialogChange, durationPunchDialogChange, 0,
                             1.0f)
            .SetEase(easePunchDialogChange);
    }
    engine::AudioSystem::Post("UI_Tutorial_Text", gameObject());
}

void DialogTutorial::StopIdle() {
    FindPrompt();
    engine::GameObject* pictureGo = charDialog ? charDialog->gameObject() : nullptr;
    engine::GameObject* box = containerDialog ? containerDialog->gameObject() : nullptr;
    if (auto* life = On<CustomDorrikCharacterLife>(pictureGo)) life->KillCharacter();
    if (auto* drift = On<CustomDorrikCharacterBouncer>(pictureGo)) drift->stopBounce();
    if (auto* life = On<CustomDorrikCharacterLife>(box)) life->KillCharacter();
    if (labTapDialog) labTapDialog->stopClickMe();
}

void DialogTutorial::HideDialog() {
    if (backgroundCollider) backgroundCollider->SetEnabled(false);
    seqDialog.Kill();
    StopIdle();
    if (containerDialog) {
        engine::DOScale(containerDialog->gameObject(), 0.0f, durationScaleDialogOut)
            .SetEase(easeScaleDialogOut);
    }
    // With the default values the picture leaves from 0.1 to 0.5 s and the dimming fades from 0.2
    // to 0.5 s. The picture's alpha isn't touched, so the next ShowDialog slides it in from where
    // this move left it.
    if (charDialog) {
        engine::DOLocalMoveX(charDialog->gameObject(), posInitChar, durationCharMoveOut)
            .SetEase(easeCharMoveOut)
            .SetDelay(charDelayOut);
    }
    if (backgroundFull) engine::DOFade(backgroundFull.get(), 0.0f, durationBlackOut).SetDelay(blackDelayOut);
    engine::AudioSystem::Post("UI_Card_Move", gameObject());
    engine::AudioSystem::Post("UI_Character_Teach_Out", gameObject());
}

void DialogTutorial::ForceHide() {
    if (backgroundCollider) backgroundCollider->SetEnabled(false);
    seqDialog.Kill();
    StopIdle();
    if (containerDialog) containerDialog->gameObject()->SetLocalScale(engine::Vector3::zero());
    if (backgroundFull) backgroundFull->alpha(0.0f);
}

void DialogTutorial::OnTapDialog() {
    // ShowDialog accepts an empty action; the tap then only makes its sound.
    if (tapAction) tapAction();
    engine::AudioSystem::Post("UI_Tap_Basic", gameObject());
}
