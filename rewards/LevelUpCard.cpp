/*
 * Plays the upgrade of a card as one timed routine, from the draining progress bar to the redrawn
 * stats panel. AddStat queues the growing stats beforehand, Show starts the routine, which walks
 * through that queue, and Hide clears it along with its particles. The routine holds a blocking
 * collider enabled until its end, and it fetches widgets anew after waits because they may be gone
 * by then.
 */
#include "rewards/LevelUpCard.h"

#include <algorithm>
#include <string>

#include "cards/CardItem.h"
#include "cards/CharacterAnimator.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIEventListener.h"
#include "pitch/FXBarFull.h"
#include "rewards/CollectionRules.h"
#include "rewards/PanelCardStats.h"
#include "rewards/PanelPlayerLevel.h"
#include "rewards/ProgressCard.h"
#include "rewards/ShowParticles.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

void Play(const engine::Ref<ShowParticles>& fx) {
    if (ShowParticles* p = fx.get()) p->Play();
}

void Stop(const engine::Ref<ShowParticles>& fx) {
    if (ShowParticles* p = fx.get()) p->Stop();
}

void Alpha(const engine::Ref<UISpriteMOD>& sprite, float value) {
    if (UISpriteMOD* s = sprite.get()) s->alpha(value);
}

}  // namespace

// The endStat argument is the gain, while the field of that name holds the final value: 100 with a
// gain of 10 is stored as 100 and 110. Without a particle template the stat still counts up, just
// without its effect.
void LevelUpCard::AddStat(UILabelMOD* labStat, float initStat, float endStat) {
    if (!labStat) return;
    UpgradeStat stat;
    stat.labStat = labStat;
    stat.initStat = initStat;
    stat.endStat = initStat + endStat;
    if (engine::GameObject* copy = particleStatUpgrade.empty()
                                       ? nullptr
                                       : engine::Resources::Instantiate(particleStatUpgrade, gameObject())) {
        copy->SetPosition(labStat->gameObject()->position());
        copy->SetActive(true);
        stat.particleStat = copy->GetComponent<ShowParticles>();
    }
    listUpgradeStat.push_back(stat);
}

void LevelUpCard::Hide() {
    if (engine::UIBoxCollider* blocker = boxCollider.get()) blocker->SetEnabled(false);
    Alpha(cardWhite, 0.0f);
    Alpha(cardUpLevel, 0.0f);
    Stop(particleCards);
    Stop(particleCardsMove);
    // The particle copies were made for this one upgrade, so they are destroyed and the list
    // emptied; otherwise the next card would count up these stats again.
    for (UpgradeStat& stat : listUpgradeStat) {
        if (ShowParticles* p = stat.particleStat.get()) engine::GameObject::Destroy(p->gameObject());
    }
    listUpgradeStat.clear();
}

void LevelUpCard::Show(bool playerLevelUp, int32_t nextUpgradeSkill) {
    gameObject()->SetActive(true);
    running_ = true;
    StartRoutine(ShowRoutine(playerLevelUp, nextUpgradeSkill));
}

engine::Routine LevelUpCard::ShowRoutine(bool playerLevelUp, int32_t nextUpgradeSkill) {
    // Scales the bar, flash and stat steps together; the short fixed waits of 0.1 s and 0.2 s stay
    // as they are.
    const float T = timeMultiplier;
    PanelCardStats* panel = panelCardStats.get();

    // 1. The bar drains by the cards spent while the card whitens.
    Play(nextUpgradeSkill > 0 ? fxCardNewSkill : fxCardLevelUp);
    if (engine::UIBoxCollider* blocker = boxCollider.get()) blocker->SetEnabled(true);
    if (panel && panel->buttonUpgrade) panel->buttonUpgrade->gameObject()->SetActive(false);
    Alpha(cardWhite, 0.0f);
    Play(particleCards);
    Play(particleCardsMove);
    if (ShowParticles* moving = particleCardsMove.get()) {
        engine::GameObject* go = moving->gameObject();
        const float y = particleCards ? particleCards->gameObject()->localPosition().y : 0.0f;
        go->SetLocalPosition({posInitFXCard, y, 0.0f});
        engine::DOLocalMoveX(go, posEndFXCard, timeBarDown * T);
    }
    ProgressCard* bar = progress.get();
    // Both numbers are taken once, before the drain, so each frame is worked out from the same
    // start and rounding does not build up.
    const int32_t count = bar ? bar->amountCards : 0;
    const int32_t need = bar ? bar->needCards : 0;
    if (bar && bar->fxBarFull) bar->fxBarFull->Stop();
    const float drain = timeBarDown * T;
    for (float t = 0.0f; t < drain;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        const float k = drain > 0.0f ? std::min(1.0f, t / drain) : 1.0f;
        Alpha(cardWhite, k);
        if (ProgressCard* b = progress.get()) {
            // With 25 cards and 20 needed, the halfway point shows 25 - 10 = 15 cards and a
            // half-full bar; the end shows 5 and an empty bar.
            b->UpdateTextExternaly(count - static_cast<int32_t>(static_cast<float>(need) * k));
            b->UpdateBarExternaly(1.0f - k);
        }
    }
    // Written once more after the loop, which does not run at all when the drain time is 0.
    if (ProgressCard* b = progress.get()) {
        b->UpdateTextExternaly(count - need);
        b->UpdateBarExternaly(0.0f);
    }
    co_await engine::WaitForSeconds(0.1f);

    // 2. The card flashes to its new level.
    Stop(particleCards);
    Stop(particleCardsMove);
    Alpha(cardWhite, 0.0f);
    Alpha(cardUpLevel, 1.0f);
    panel = panelCardStats.get();
    if (panel && panel->character) {
        if (auto* animator = panel->character->GetComponentInChildren<CharacterAnimator>())
            animator->DoUpgradeUI();
    }
    if (panel && panel->cardItem)
        engine::DOPunchScale(panel->cardItem->gameObject(), engine::Vector3::one() * 0.4f, 0.3f);
    co_await engine::WaitForSeconds(0.5f * T);

    // 3. Each growing stat counts up.
    const float perStat = timeUpgradeStat * T;
    for (size_t i = 0; i < listUpgradeStat.size(); ++i) {
        // A copy, not a reference: Hide may empty the list during the waits below. The loop also
        // checks the size anew on each pass for that reason.
        const UpgradeStat stat = listUpgradeStat[i];
        Play(stat.particleStat);
        if (UILabelMOD* label = stat.labStat.get()) {
            engine::GameObject* go = label->gameObject();
            go->SetLocalScale(engine::Vector3::one());
            // Three punches of a third each fill the time of one stat: at 0.6 s they last 0.2 s
            // apiece.
            auto punch = engine::DOPunchScale(go, engine::Vector3::one() * 0.2f, perStat / 3.0f);
            punch.SetLoops(3);
        }
        for (float t = 0.0f; t < perStat;) {
            co_await engine::NextFrame();
            t += engine::Time::deltaTime();
            const float k = perStat > 0.0f ? std::min(1.0f, t / perStat) : 1.0f;
            // From 100 to 110, the label stands at 105 halfway. The label's object name goes to
            // CountText with the value, so renaming a label can change its text.
            if (UILabelMOD* label = stat.labStat.get()) {
                label->text(CollectionRules::CountText(label->gameObject()->name(),
                                                       stat.initStat + (stat.endStat - stat.initStat) * k));
            }
        }
        // Sets the exact final value, also when the time per stat is 0 and no frame was counted.
        if (UILabelMOD* label = stat.labStat.get())
            label->text(CollectionRules::CountText(label->gameObject()->name(), stat.endStat));
    }

    // 4. A new skill lights up.
    panel = panelCardStats.get();
    // Zero or less means no new skill, so index 0 of the skill lists is never lit here.
    if (nextUpgradeSkill > 0) {
        if (panel && static_cast<size_t>(nextUpgradeSkill) < panel->listWidgetSkills.size()) {
            engine::GameObject* marker = panel->listWidgetSkills[static_cast<size_t>(nextUpgradeSkill)].get();
            if (ShowParticles* fx = fxNewSkill.get(); fx && marker)
                fx->gameObject()->SetPosition(marker->position());
        }
        Play(fxNewSkill);
        engine::AudioSystem::Post("UI_SkillUnlock", gameObject());
    }
    co_await engine::WaitForSeconds(0.2f);

    // 5. The panel is drawn again and every widget of the card follows.
    GameManager* gm = GameManager::Instance();
    if (gm && gm->tutorialMenuActive && gm->tutorialMenuDirector)
        gm->tutorialMenuDirector->NextPhase(true, true);
    // The collider is released before the check for the panel, so a panel that has gone does not
    // leave the input blocked.
    running_ = false;
    if (engine::UIBoxCollider* blocker = boxCollider.get()) blocker->SetEnabled(false);
    panel = panelCardStats.get();
    if (!panel) co_return;
    if (panel->buttonUpgrade) panel->buttonUpgrade->gameObject()->SetActive(true);
    // Setup comes before the copy, so the event carries the card as the redrawn panel holds it.
    // Handlers get a pointer to the local copy, which ends with this routine, so they must not
    // keep it.
    panel->Setup();
    CardPlayer changed = panel->cardPlayer;
    EventsManager::CastChangeCardPlayer(&changed);
    // A player level-up takes precedence: its popup opens, and the new skill's button is pressed
    // only when there was none.
    if (playerLevelUp) {
        if (PanelPlayerLevel* popup = PanelPlayerLevel::Instance()) popup->Setup();
    } else if (nextUpgradeSkill > 0 &&
               static_cast<size_t>(nextUpgradeSkill) < panel->listButtonSkills.size()) {
        if (UISpriteMOD* button = panel->listButtonSkills[static_cast<size_t>(nextUpgradeSkill)].get())
            panel->OnButtonSkill(button->gameObject());
    }
}
