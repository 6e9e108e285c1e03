/*
 * Setup does the bookkeeping at once and leaves the presentation to a timed routine. It picks the
 * unlock line, notes a chest in the rescue list, advances the career claim, works out the stat
 * gains and then starts LevelUpRoutine, which reveals the hidden parts one after another and ends
 * with the OK button. OnClose finishes what Setup began, using the level, the career step and the
 * rescue position Setup stored, so Setup has to come first. The popup is kept in one shared
 * reference and reused, which is why Setup clears what an earlier showing left behind.
 */
#include "rewards/PanelPlayerLevel.h"

#include <cmath>
#include <cstdio>

#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "rewards/CollectionRules.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/ShowParticles.h"
#include "shop/RescuePurchase.h"
#include "social/PanelCommunity.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

engine::Ref<PanelPlayerLevel> instance;
// The initialiser runs at program start and registers the hook that drops the reference on a
// process reset.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

// Null while there is no game manager, so callers have to check the result.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

RescuePurchase* Rescue() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->rescuePurchase.get() : nullptr;
}

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 123 stays "123". The buffer holds
// the longest 32-bit number with its sign.
std::string TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

std::string Text(const char* key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Turns a widget reference into its object, or null when the widget is gone, which SetActive above
// accepts.
template <class W>
engine::GameObject* Go(const engine::Ref<W>& widget) {
    W* w = widget.get();
    return w ? w->gameObject() : nullptr;
}

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundEven(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// A punch with no vibration and elasticity 1.
void PunchScale(engine::GameObject* go, float size, float duration) {
    if (go) engine::DOPunchScale(go, engine::Vector3::one() * size, duration, 0, 1.0f);
}

}  // namespace

PanelPlayerLevel::PanelPlayerLevel() {
    type = TypeTransitions::Fade;
    FadeTime = 0.2f;
}

PanelPlayerLevel* PanelPlayerLevel::Instance() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelPlayerLevel::isValid() {
    return static_cast<bool>(instance);
}

// Without a player or game data it returns before touching anything, and the popup is not shown.
void PanelPlayerLevel::Setup() {
    PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!player || !data) return;
    const int32_t level = player->pLevel();
    // Kept for OnClose, which must act on the level that was shown even if the player's level has
    // moved on since.
    level_ = level;

    // The unlock line.
    if (level == 2) {
        if (labUnlocked) labUnlocked->text(Text("ClubAvailable"));
    } else if (level == 3) {
        player->GetOnlyLeagues(false);
        if (labUnlocked) labUnlocked->text(Text("LeagueAvailable"));
        if (iconLeage) iconLeage->spriteName("League00");
        if (labLeague) labLeague->text(Text("LeagueName00"));
    } else {
        if (labUnlocked) labUnlocked->text(Text("PlayerLevelUPReward"));
        // The step is looked up with 0 experience, the start of the level, and copied, so OnClose
        // can still read its reward. With no step there is no chest to save or to open.
        const GameInfoManager::Career* step = data->GetCareerByLevelExp(level, 0);
        career = step ? std::optional<GameInfoManager::Career>(*step) : std::nullopt;
        if (career) {
            // Kept in the rescue list until the popup is closed, so a stop of the game loses no chest.
            if (RescuePurchase* rescue = Rescue())
                rescueAt_ = rescue->SaveListContent({{Structs::ShopContentType::Chest, career->idReward, 1}});
            // The reward id picks the picture: id 3 gives "ChestTexture_03".
            if (chestIcon) chestIcon->spriteName("ChestTexture_" + TwoDigits(career->idReward));
        }
    }

    // The career passes the new level's own step.
    const auto& steps = data->listCareer;
    // The claim is an index into the career list. It moves on by one only when it stands exactly
    // on this level's step with 0 experience; if it still points at an earlier step, it stays
    // there, so that step is not skipped.
    const int32_t claim = player->career_claim;
    if (claim >= 0 && static_cast<size_t>(claim) < steps.size() &&
        steps[static_cast<size_t>(claim)].level == level && steps[static_cast<size_t>(claim)].exp == 0) {
        player->career_claim = claim + 1;
        player->SaveUser(true, {PlayerManager::UserFields::career_claim});
        if (PlayerManager::hooks.updateExp) PlayerManager::hooks.updateExp();
    }

    // The label and the league icon are hidden by alpha, the crest and the chest by switching
    // their objects off. The routine has to undo each in the same way.
    if (labUnlocked) labUnlocked->alpha(0.0f);
    if (iconLeage) iconLeage->alpha(0.0f);
    SetActive(crestCustom.get(), false);
    SetActive(Go(chestIcon), false);

    // The basic cap's stats before and after.
    CardsManager rules;
    if (!data->listCardCharacters.empty()) {
        // Both calculations work on clones, so the shared card data keeps its base values.
        prevStats = data->listCardCharacters[0].Clone();
        (void)rules.CalculateCharacterProgress(0, level - 1, prevStats);
        afterStats = data->listCardCharacters[0].Clone();
        (void)rules.CalculateCharacterProgress(0, level, afterStats);
        // From here on afterStats is read as the gain over prevStats, not as the new total.
        afterStats.SetDiferenceStats(prevStats);
    }
    // The old level stays on show until the routine replaces it.
    if (labLevel) labLevel->text(std::to_string(level - 1));

    // The copies belong to the popup and would outlive the list, so they are destroyed before it
    // is cleared.
    for (LevelUpCard::UpgradeStat& stat : listUpgradeStat) {
        if (ShowParticles* p = stat.particleStat.get()) engine::GameObject::Destroy(p->gameObject());
    }
    listUpgradeStat.clear();
    const struct {
        UILabelMOD* label;
        float before;
        float gain;
    } rows[] = {
        {labStamina.get(), prevStats.stamina, afterStats.stamina},
        {labPower.get(), prevStats.force, afterStats.force},
        {labTackle.get(), prevStats.hitPlayer, afterStats.hitPlayer},
        {labShot.get(), prevStats.shotBall, afterStats.shotBall},
        {labResistence.get(), prevStats.resistencePlayer, afterStats.resistencePlayer},
    };
    // The order of the rows is also the order in which the routine counts them up. A row joins the
    // list only if it grows and has a label; the rest just show their text.
    for (const auto& row : rows) {
        const CollectionRules::StatText shown =
            row.gain > 0.0f ? CollectionRules::UpgradeStat(row.before, row.gain)
                            : CollectionRules::StatText{std::to_string(RoundEven(row.before))};
        if (row.label) row.label->text(shown.text);
        if (!shown.grows || !row.label) continue;
        LevelUpCard::UpgradeStat stat;
        stat.labStat = row.label;
        stat.initStat = shown.from;
        stat.endStat = shown.from + shown.gain;
        if (!particleStatUpgrade.empty()) {
            if (engine::GameObject* copy =
                    engine::Resources::Instantiate(particleStatUpgrade, gameObject())) {
                // The copy hangs from the popup but is placed by world position, so the later
                // punch of the label does not scale the particles.
                copy->SetPosition(row.label->gameObject()->position());
                copy->SetActive(true);
                stat.particleStat = copy->GetComponent<ShowParticles>();
            }
        }
        listUpgradeStat.push_back(stat);
    }

    // Hidden before Show, so the parts that the routine reveals later do not flash up in the first
    // frame.
    SetActive(containerStats.get(), false);
    SetActive(buttonOk.get(), false);
    SetActive(Go(labLevelUp), false);
    Show(0.0f);
    StartRoutine(LevelUpRoutine(level));
}

// The new number appears after 2.4 seconds and the counting starts after 3.7. Three growing stats
// take about 1.5 seconds more, and the button follows 1 second later, at roughly 6.2.
engine::Routine PanelPlayerLevel::LevelUpRoutine(int32_t level) {
    engine::AudioSystem::Post("UI_LevelUp", gameObject());
    co_await engine::WaitForSeconds(0.3f);
    if (ShowParticles* fx = fxLevelUpParticle.get()) fx->Play();
    co_await engine::WaitForSeconds(2.1f);

    if (labLevel) {
        labLevel->text(std::to_string(level));
        PunchScale(labLevel->gameObject(), 0.5f, 0.4f);
    }
    if (labLevelUp) {
        labLevelUp->gameObject()->SetActive(true);
        PunchScale(labLevelUp->gameObject(), 0.5f, 0.4f);
    }
    co_await engine::WaitForSeconds(1.0f);

    SetActive(containerStats.get(), true);
    PunchScale(containerStats.get(), 0.1f, 0.2f);
    co_await engine::WaitForSeconds(0.3f);

    for (size_t i = 0; i < listUpgradeStat.size(); ++i) {
        // Copied on purpose: the loop waits for frames, and a Setup call in between clears the
        // list, which would leave a reference dangling.
        const LevelUpCard::UpgradeStat stat = listUpgradeStat[i];
        if (ShowParticles* p = stat.particleStat.get()) p->Play();
        if (UILabelMOD* label = stat.labStat.get()) {
            auto punch =
                engine::DOPunchScale(label->gameObject(), engine::Vector3::one() * 0.2f, 1.0f / 6.0f);
            // Three punches of a sixth of a second last as long as the half second of counting.
            punch.SetLoops(3);
        }
        constexpr float kCount = 0.5f;
        for (float t = 0.0f; t < kCount;) {
            co_await engine::NextFrame();
            t += engine::Time::deltaTime();
            // The cap makes the last step land exactly on endStat. From 40 to 45, half way gives
            // 42.5, which is shown as 42.
            const float k = std::min(1.0f, t / kCount);
            if (UILabelMOD* label = stat.labStat.get())
                label->text(std::to_string(RoundEven(stat.initStat + (stat.endStat - stat.initStat) * k)));
        }
    }

    if (UILabelMOD* unlocked = labUnlocked.get()) engine::DOFade(unlocked, 1.0f, 0.3f);
    co_await engine::WaitForSeconds(0.5f);

    engine::GameObject* shown = nullptr;
    if (level == 2) {
        shown = crestCustom.get();
    } else if (level == 3) {
        if (iconLeage) {
            iconLeage->alpha(1.0f);
            shown = iconLeage->gameObject();
        }
    } else {
        shown = Go(chestIcon);
    }
    // A missing widget leaves this null; the waits still run and the button still appears.
    if (shown) {
        shown->SetActive(true);
        // Starting from zero, OutBack carries the scale slightly past 1 before it settles.
        shown->SetLocalScale(engine::Vector3::zero());
        engine::DOScale(shown, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(0.5f);

    SetActive(buttonOk.get(), true);
    PunchScale(buttonOk.get(), 0.1f, 0.2f);
}

void PanelPlayerLevel::OnClose() {
    PlayerManager* player = Player();
    const int32_t level = level_;
    // The career is assigned only in the chest branch of Setup, so at level 2 or 3 it can still
    // hold an earlier step. The level test keeps that step's chest from being opened.
    if (career && level > 3) {
        // Its own entry goes, whatever older entries the list still holds.
        if (RescuePurchase* rescue = Rescue())
            rescue->RemoveItemAt(rescueAt_, {Structs::ShopContentType::Chest, career->idReward, 1});
        if (PanelOpenChest* show = PanelOpenChest::Instance())
            show->ShowChest(static_cast<Structs::ChestType>(career->idReward),
                            player ? player->pStadium() : 0, false);
        platform::Preferences::Current().Save();
    }
    // The even levels from 4 to 12; level 2 and those from 14 on do not open the community panel.
    if (level == 4 || level == 6 || level == 8 || level == 10 || level == 12)
        PanelCommunity::ShowCommunity(false);
    Hide();
}
