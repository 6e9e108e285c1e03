/*
 * Builds the popup that introduces a match, fills it from the profile and the two player
 * controllers, and plays its timed intro. Create lays out the parts and leaves the popup inactive.
 * Setup then records where the two halves rest and writes names, levels, leagues, flags, pictures
 * and crests. ShowAndHidePlayersName starts Intro, which slides the halves in and sends them back
 * to the recorded places, so Setup has to run before it.
 */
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
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "leagues/StadiumIcon.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/PlayerController.h"
#include "social/CrestCustomizer.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// Pads only 0 to 9: 7 gives "07", 12 gives "12", and a negative number stays as it is.
std::string TwoDigits(int32_t n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

// The sprite name is built from the flag's text, so "34" gives "flag (34)". A hidden flag keeps
// its previous picture.
void SetFlag(engine::UISprite* sprite, bool shown, const std::string& flag) {
    if (!sprite) return;
    sprite->gameObject()->SetActive(shown);
    if (shown) sprite->spriteName("flag (" + flag + ")");
}

}  // namespace

void PanelInfoMatch::Setup() {
    // Names the section being worked on, so that the log line in the catch block tells how far the
    // set-up came.
    int32_t step = 1;
    try {
        // These become the places the intro returns the halves to, so Setup must run while they
        // are at rest, not while a slide is moving them.
        if (containerPlayer) posInitPlayer = containerPlayer->localPosition();
        if (containerOpp) posInitOpp = containerOpp->localPosition();
        if (VS) posInitVS = VS->localPosition();
        step = 2;
        PlayerManager* profile = match::Profile();
        // Without a profile the stadium is 0, which looks up the text "Estadio00".
        const int32_t stadium = profile ? profile->pStadium() : 0;
        if (labNameField)
            labNameField->text(CorvathUtils::GetTextFromSmartLoc("Estadio" + TwoDigits(stadium)));
        if (labNumStadium) {
            labNumStadium->text(CorvathUtils::GetTextFromSmartLoc("EstadioNumber") + " " +
                                std::to_string(stadium));
        }
        if (stadiumIcon && profile) stadiumIcon->ChangeStadium(stadium, profile->pDivision());
        step = 3;
        // The scene may be missing. Then both controllers are null, and the parts that need them
        // keep what they showed before.
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        PlayerController* me = scene ? scene->playerMe.get() : nullptr;
        PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
        if (me) {
            if (labPlayer) labPlayer->text(me->playerName);
            if (labLevelMe) labLevelMe->text(std::to_string(me->level));
        }
        step = 4;
        leagueMe = profile ? profile->pLeague() : -1;
        // The opponent's league arrives as published text. A missing opponent, like a text that is
        // no number, gives -1.
        leagueOpp = opp ? match::PublishedNumber(opp->onlineData.league, -1) : -1;
        CorvathUtils::SetupProfile(leagueMe, backProfilePlayer.get(), overProfilePlayer.get(), kFrameScale,
                                   kFrameOffset);
        CorvathUtils::SetupProfile(leagueOpp, backProfileOpp.get(), overProfileOpp.get(), kFrameScale,
                                   kFrameOffset);
        step = 5;
        // Both flags are hidden while the win count is exactly 1 and shown for any other count.
        const bool firstMatch = match::ProfileWins() == 1;
        SetFlag(flagMe.get(), !firstMatch, profile ? std::to_string(profile->idflag) : "0");
        SetFlag(flagOpp.get(), !firstMatch, opp ? opp->onlineData.flag : "0");
        step = 6;
        if (opp) {
            if (labOpp) labOpp->text(opp->playerName);
            if (labLevelOpp) labLevelOpp->text(std::to_string(opp->level));
        }
        step = 7;
        match::ShowPicture(imageFBMe.get(), match::OwnPicture(), "ImageNoFB");
        GameManager* gm = GameManager::Instance();
        GameDirector* director = GameDirector::Current();
        // The opponent is drawn as the coach in the menu walkthrough and in practice matches; no
        // picture is passed then, and "Coach" is the fallback name.
        const bool coach = (gm && gm->tutorialMenuActive) ||
                           (director && director->matchOpponentType == Structs::MatchOpponentType::Practice);
        match::ShowPicture(imageFBOpp.get(), coach ? nullptr : match::OpponentPicture(),
                           coach ? "Coach" : "ImageNoFB");
        step = 8;
        // Narrower than the coach test above: a practice match outside the walkthrough still shows
        // both crests.
        const bool walkthrough = gm && gm->tutorialMenuActive;
        if (crestMe) {
            if (profile) match::SetupCrest(crestMe.get(), match::OwnCrest(*profile));
            crestMe->gameObject()->SetActive(!walkthrough);
        }
        if (crestOpp) {
            if (opp) {
                const PlayerController::OnlineData& d = opp->onlineData;
                // The crest fields are published as text too. An unreadable club becomes -1, the
                // other parts become 0.
                match::SetupCrest(crestOpp.get(),
                                  {match::PublishedNumber(d.idclub, -1), match::PublishedNumber(d.ids, 0),
                                   match::PublishedNumber(d.idcs, 0), match::PublishedNumber(d.idp, 0),
                                   match::PublishedNumber(d.idcp, 0), match::PublishedNumber(d.idf, 0)});
            }
            crestOpp->gameObject()->SetActive(!walkthrough);
        }
        step = 9;
        if (containerPlayer) containerPlayer->SetLocalPosition(posInitPlayer);
        if (containerOpp) containerOpp->SetLocalPosition(posInitOpp);
        // The mark stays hidden until the intro has brought the halves together.
        if (VS) VS->SetActive(false);
    } catch (const std::exception& e) {
        // The exception ends here, so the caller carries on with a partly filled popup. Everything
        // after the failing step keeps its earlier state.
        engine::Log::Error("PanelInfoMatch.Setup: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}

// Stops a running intro first; two of them would move the same objects against each other.
void PanelInfoMatch::ShowAndHidePlayersName() {
    StopAllRoutines();
    StartRoutine(Intro());
}

// The waits add up to kIntroTime: 0.5 + 1.0 + 0.5 + 0.3 + 1.0 + 0.4 + 0.8 = 4.5 s. The tweens run
// alongside the waits, so changing a wait shifts everything after it. The caption's last fade of
// 0.3 s only starts as the routine ends.
engine::Routine PanelInfoMatch::Intro() {
    // Puts every animated part except the "VS" mark into its starting state, so the intro can be
    // played again after an earlier run.
    if (containerPlayer) containerPlayer->SetLocalPosition(posInitPlayer);
    if (containerOpp) containerOpp->SetLocalPosition(posInitOpp);
    if (containerLabStadium) containerLabStadium->SetLocalScale(engine::Vector3::zero());
    if (containerInfoStadium) containerInfoStadium->alpha(0.0f);
    if (labKickOff) labKickOff->gameObject()->SetLocalScale(engine::Vector3::zero());
    co_await engine::WaitForSeconds(0.5f);
    if (containerInfoStadium) engine::DOFade(containerInfoStadium.get(), 1.0f, 0.2f);
    if (containerLabStadium)
        engine::DOScale(containerLabStadium.get(), 1.0f, 0.7f).SetEase(engine::Ease::OutBack);
    // Counted from the start of the fade-in: the name finishes growing after 0.7 s and then stands
    // still for 0.3 s.
    co_await engine::WaitForSeconds(1.0f);
    if (containerInfoStadium) engine::DOFade(containerInfoStadium.get(), 0.0f, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    // Only x changes. The halves keep their heights of 180 and -260, so at x 0 they stand one
    // above the other.
    if (containerPlayer)
        engine::DOLocalMoveX(containerPlayer.get(), 0.0f, 0.3f).SetEase(engine::Ease::OutQuad);
    if (containerOpp) engine::DOLocalMoveX(containerOpp.get(), 0.0f, 0.3f).SetEase(engine::Ease::OutQuad);
    // As long as the slide, so the mark appears when the halves arrive.
    co_await engine::WaitForSeconds(0.3f);
    if (VS) {
        VS->SetActive(true);
        // An earlier run shrank the mark to 0, so its scale is restored before the punch.
        VS->SetLocalScale(engine::Vector3::one());
        VS->SetLocalPosition(engine::Vector3(0.0f, -80.0f, 0.0f));
        engine::DOPunchScale(VS.get(), engine::Vector3(0.4f, 0.4f, 0.4f), 0.3f, 5, 1.0f);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (containerPlayer) engine::DOLocalMoveX(containerPlayer.get(), posInitPlayer.x, 0.5f);
    if (containerOpp) engine::DOLocalMoveX(containerOpp.get(), posInitOpp.x, 0.5f);
    if (VS) engine::DOScale(VS.get(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
    // Shorter than the 0.5 s the halves need to leave: the kick-off caption appears 0.1 s before
    // they are back, when the mark is already gone.
    co_await engine::WaitForSeconds(0.4f);
    if (labKickOff) {
        engine::GameObject* kickOff = labKickOff->gameObject();
        // The start of the intro scaled the caption to 0 and an earlier run faded it out; both
        // have to be undone for it to be seen.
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
    popup->panel->depth(45);
    engine::UIAtlas* match = engine::UIResources::GetAtlas(kAtlas);
    engine::UIAtlas* frames = engine::UIResources::GetAtlas(kFrameAtlas);
    using Type = UIBasicSpriteMOD::Type;
    ui_build::Sprite(root, "Backdrop", match, "HudBlack", 1080, 1500, 1, engine::Vector3(), Type::Sliced);
    // One player's half: league frames behind the picture (the front one rings it), flag and crest
    // above, name and level below.
    struct Half {
        // Plain pointers used only while Create runs; the popup keeps the parts it needs in its
        // own references.
        engine::GameObject* root;
        UISpriteMOD* back;
        UISpriteMOD* over;
        UISpriteMOD* picture;
        UISpriteMOD* flag;
        CrestCustomizer* crest;
        UILabelMOD* name;
        UILabelMOD* level;
    };
    // Builds both sides alike, so a change here shows on the player and on the opponent. All parts
    // hang under the half's root, which lets the intro move a side by moving one object.
    auto half = [&](const char* name, engine::Vector3 at) {
        Half h{};
        h.root = engine::GameObject::Create(name, root);
        h.root->SetLocalPosition(at);
        h.back = ui_build::Sprite(h.root, "BackProfile", frames, "", 420, 420, 2, {}, Type::Simple);
        // At depth 3 the picture lies over both frames at depth 2. It is 190 wide against 230 for
        // the front frame, which as built leaves 20 units of frame visible on each side.
        h.picture = ui_build::Sprite(h.root, "Picture", match, "ImageNoFB", 190, 190, 3, {}, Type::Simple);
        h.over =
            ui_build::Sprite(h.root, "OverProfile", frames, "LeagueProfile00", 230, 230, 2, {}, Type::Simple);
        h.flag = ui_build::Sprite(h.root, "Flag", match, "flag (0)", 84, 56, 5, {-150.0f, 120.0f, 0.0f},
                                  Type::Simple);
        engine::GameObject* crestObject = engine::GameObject::Create("Crest", h.root);
        crestObject->SetLocalPosition(engine::Vector3(150.0f, 120.0f, 0.0f));
        h.crest = crestObject->AddComponent<CrestCustomizer>();
        h.crest->back = ui_build::Sprite(crestObject, "Back", engine::UIResources::GetAtlas(kCrestAtlas),
                                         "CrestSample", 70, 80, 5, {}, Type::Simple);
        h.name = ui_build::Label(h.root, "LabName", 460, 60, 48, 6, {0.0f, -160.0f, 0.0f});
        h.level = ui_build::Label(h.root, "LabLevel", 200, 50, 38, 6, {0.0f, -215.0f, 0.0f});
        return h;
    };
    // The halves are offset to opposite sides; Setup reads these positions as their resting
    // places.
    const Half me = half("ContainerPlayer", engine::Vector3(-270.0f, 180.0f, 0.0f));
    const Half opp = half("ContainerOpp", engine::Vector3(270.0f, -260.0f, 0.0f));
    popup->containerPlayer = me.root;
    popup->containerOpp = opp.root;
    popup->labPlayer = me.name;
    popup->labLevelMe = me.level;
    popup->flagMe = me.flag;
    popup->imageFBMe = me.picture;
    popup->backProfilePlayer = me.back;
    popup->overProfilePlayer = me.over;
    popup->crestMe = me.crest;
    popup->labOpp = opp.name;
    popup->labLevelOpp = opp.level;
    popup->flagOpp = opp.flag;
    popup->imageFBOpp = opp.picture;
    popup->backProfileOpp = opp.back;
    popup->overProfileOpp = opp.over;
    popup->crestOpp = opp.crest;
    UILabelMOD* vs =
        ui_build::Label(root, "VS", 240, 130, 110, 7, {}, engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    vs->text("VS");
    popup->VS = vs->gameObject();
    engine::GameObject* stadium = engine::GameObject::Create("ContainerInfoStadium", root);
    stadium->SetLocalPosition(engine::Vector3(0.0f, 600.0f, 0.0f));
    // A widget, because the intro fades the whole stadium block through its alpha. The caption is
    // a separate child that is scaled on its own: the icon created under the block fades with it
    // but does not grow with the name.
    popup->containerInfoStadium = stadium->AddComponent<engine::UIWidget>();
    engine::GameObject* caption = engine::GameObject::Create("ContainerLabStadium", stadium);
    popup->containerLabStadium = caption;
    popup->labNameField = ui_build::Label(caption, "LabNameField", 900, 90, 72, 8, {});
    popup->labNumStadium = ui_build::Label(caption, "LabNumStadium", 600, 60, 44, 8, {0.0f, -80.0f, 0.0f});
    popup->stadiumIcon = StadiumIcon::Create(stadium, 150, 8);
    popup->stadiumIcon->gameObject()->SetLocalPosition(engine::Vector3(250.0f, -180.0f, 0.0f));
    popup->labKickOff = ui_build::Label(root, "LabKickOff", 900, 120, 96, 8, {0.0f, -640.0f, 0.0f},
                                        engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    popup->labKickOff->text("KICK OFF");
    // Neither Setup nor the intro activates the root; whoever shows the popup has to.
    root->SetActive(false);
    return popup;
}
