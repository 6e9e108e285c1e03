#include "match/PanelInfoMatch.h"

#include <exception>
#include <string>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/PlayerController.h"
#include "platform/Numbers.h"

namespace {

std::string TwoDigits(int32_t n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

void SetFlag(engine::UISprite* sprite, bool shown, const std::string& flag) {
    if (!sprite) return;
    sprite->gameObject()->SetActive(shown);
    if (shown) sprite->spriteName("flag (" + flag + ")");
}

}  // namespace

void PanelInfoMatch::Setup() {
    int32_t step = 1;
    try {
        if (containerPlayer) posInitPlayer = containerPlayer->localPosition();
        if (containerOpp) posInitOpp = containerOpp->localPosition();
        if (VS) posInitVS = VS->localPosition();
        step = 2;
        PlayerManager* profile = match::Profile();
        const int32_t stadium = profile ? profile->pStadium() : 0;
        if (labNameField)
            labNameField->text(CorvathUtils::GetTextFromSmartLoc("Estadio" + TwoDigits(stadium)));
        if (labNumStadium) {
            labNumStadium->text(CorvathUtils::GetTextFromSmartLoc("EstadioNumber") + " " +
                                std::to_string(stadium));
        }
        step = 3;
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        PlayerController* me = scene ? scene->playerMe.get() : nullptr;
        PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
        if (me) {
            if (labPlayer) labPlayer->text(me->playerName);
            if (labLevelMe) labLevelMe->text(std::to_string(me->level));
        }
        step = 4;
        leagueMe = profile ? profile->pLeague() : -1;
        const std::optional<int64_t> league =
            opp ? platform::ParseInteger(opp->onlineData.league) : std::nullopt;
        leagueOpp = league ? static_cast<int32_t>(*league) : -1;
        step = 5;
        const bool firstMatch = match::ProfileWins() == 1;
        SetFlag(flagMe.get(), !firstMatch, profile ? std::to_string(profile->idflag) : "0");
        SetFlag(flagOpp.get(), !firstMatch, opp ? opp->onlineData.flag : "0");
        step = 6;
        if (opp) {
            if (labOpp) labOpp->text(opp->playerName);
            if (labLevelOpp) labLevelOpp->text(std::to_string(opp->level));
        }
        step = 7;
        // No social-network pictures are loaded on this device: the shipped pictures stand in.
        if (imageFBMe) imageFBMe->spriteName("ImageNoFB");
        GameManager* gm = GameManager::Instance();
        GameDirector* director = GameDirector::Current();
        const bool coach = (gm && gm->tutorialMenuActive) ||
                           (director && director->matchOpponentType == Structs::MatchOpponentType::Practice);
        if (imageFBOpp) imageFBOpp->spriteName(coach ? "Coach" : "ImageNoFB");
        step = 9;
        if (containerPlayer) containerPlayer->SetLocalPosition(posInitPlayer);
        if (containerOpp) containerOpp->SetLocalPosition(posInitOpp);
        if (VS) VS->SetActive(false);
    } catch (const std::exception& e) {
        engine::Log::Error("PanelInfoMatch.Setup: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}

void PanelInfoMatch::ShowAndHidePlayersName() {
    StopAllRoutines();
    StartRoutine(Intro());
}

engine::Routine PanelInfoMatch::Intro() {
    if (containerPlayer) containerPlayer->SetLocalPosition(posInitPlayer);
    if (containerOpp) containerOpp->SetLocalPosition(posInitOpp);
    if (containerLabStadium) containerLabStadium->SetLocalScale(engine::Vector3::zero());
    if (containerInfoStadium) containerInfoStadium->alpha(0.0f);
    if (labKickOff) labKickOff->gameObject()->SetLocalScale(engine::Vector3::zero());
    co_await engine::WaitForSeconds(0.5f);
    if (containerInfoStadium) engine::DOFade(containerInfoStadium.get(), 1.0f, 0.2f);
    if (containerLabStadium)
        engine::DOScale(containerLabStadium.get(), 1.0f, 0.7f).SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds(1.0f);
    if (containerInfoStadium) engine::DOFade(containerInfoStadium.get(), 0.0f, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    if (containerPlayer)
        engine::DOLocalMoveX(containerPlayer.get(), 0.0f, 0.3f).SetEase(engine::Ease::OutQuad);
    if (containerOpp) engine::DOLocalMoveX(containerOpp.get(), 0.0f, 0.3f).SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds(0.3f);
    if (VS) {
        VS->SetActive(true);
        VS->SetLocalScale(engine::Vector3::one());
        VS->SetLocalPosition(engine::Vector3(0.0f, -80.0f, 0.0f));
        engine::DOPunchScale(VS.get(), engine::Vector3(0.4f, 0.4f, 0.4f), 0.3f, 5, 1.0f);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (containerPlayer) engine::DOLocalMoveX(containerPlayer.get(), posInitPlayer.x, 0.5f);
    if (containerOpp) engine::DOLocalMoveX(containerOpp.get(), posInitOpp.x, 0.5f);
    if (VS) engine::DOScale(VS.get(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
    co_await engine::WaitForSeconds(0.4f);
    if (labKickOff) {
        engine::GameObject* kickOff = labKickOff->gameObject();
        kickOff->SetLocalScale(engine::Vector3::one());
        labKickOff->alpha(1.0f);
        engine::DOPunchScale(kickOff, engine::Vector3(1.5f, 1.5f, 1.5f), 0.4f, 1, 1.0f);
    }
    co_await engine::WaitForSeconds(0.8f);
    if (labKickOff) engine::DOFade(labKickOff.get(), 0.0f, 0.3f);
}

PanelInfoMatch* PanelInfoMatch::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("PanelInfoMatch", parent);
    auto* popup = root->AddComponent<PanelInfoMatch>();
    popup->panel = root->AddComponent<engine::UIPanel>();
    auto label = [](engine::GameObject* under, const std::string& name, engine::Vector3 pos) {
        engine::GameObject* o = engine::GameObject::Create(name, under);
        o->SetLocalPosition(pos);
        return o->AddComponent<engine::UILabel>();
    };
    auto sprite = [](engine::GameObject* under, const std::string& name, engine::Vector3 pos) {
        engine::GameObject* o = engine::GameObject::Create(name, under);
        o->SetLocalPosition(pos);
        return o->AddComponent<engine::UISprite>();
    };
    engine::GameObject* me = engine::GameObject::Create("ContainerPlayer", root);
    me->SetLocalPosition(engine::Vector3(-200.0f, 150.0f, 0.0f));
    engine::GameObject* opp = engine::GameObject::Create("ContainerOpp", root);
    opp->SetLocalPosition(engine::Vector3(200.0f, -150.0f, 0.0f));
    popup->containerPlayer = me;
    popup->containerOpp = opp;
    popup->labPlayer = label(me, "LabPlayer", engine::Vector3(0.0f, -90.0f, 0.0f));
    popup->labLevelMe = label(me, "LabLevel", engine::Vector3(0.0f, -130.0f, 0.0f));
    popup->flagMe = sprite(me, "Flag", engine::Vector3(-80.0f, 60.0f, 0.0f));
    popup->imageFBMe = sprite(me, "Picture", engine::Vector3());
    popup->labOpp = label(opp, "LabOpp", engine::Vector3(0.0f, -90.0f, 0.0f));
    popup->labLevelOpp = label(opp, "LabLevel", engine::Vector3(0.0f, -130.0f, 0.0f));
    popup->flagOpp = sprite(opp, "Flag", engine::Vector3(80.0f, 60.0f, 0.0f));
    popup->imageFBOpp = sprite(opp, "Picture", engine::Vector3());
    engine::UILabel* vs = label(root, "VS", engine::Vector3());
    vs->text("VS");
    popup->VS = vs->gameObject();
    engine::GameObject* stadium = engine::GameObject::Create("ContainerInfoStadium", root);
    stadium->SetLocalPosition(engine::Vector3(0.0f, 400.0f, 0.0f));
    popup->containerInfoStadium = stadium->AddComponent<engine::UIWidget>();
    engine::GameObject* caption = engine::GameObject::Create("ContainerLabStadium", stadium);
    popup->containerLabStadium = caption;
    popup->labNameField = label(caption, "LabNameField", engine::Vector3());
    popup->labNumStadium = label(caption, "LabNumStadium", engine::Vector3(0.0f, -50.0f, 0.0f));
    popup->labKickOff = label(root, "LabKickOff", engine::Vector3(0.0f, -400.0f, 0.0f));
    popup->labKickOff->text("KICK OFF");
    root->SetActive(false);
    return popup;
}
