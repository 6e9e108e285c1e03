// The versus screen shown from the moment a match is asked for until the pitch shows: the local player on
// one side, on the other a reel of pictures that spins until the match authority starts the match, then
// slows down and stops on the opponent, whose name, flag, crest and league frame follow; then a fade into
// the match, with the icon of the match's stadium and division. The player can cancel while the search runs
// (not in the scripted first match).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class UIBoxCollider;
class UILabel;
class UISprite;
class UIWidget;
class ParticleSystem;
}  // namespace engine
class CrestCustomizer;
class StadiumIcon;

// The reel of pictures on the opponent's side: two pictures stacked, moving up and wrapping, fast while
// the search runs, then middle and final speeds, stopping with the opponent's picture in place.
class ImageBlurMatchmaking : public engine::Component {
  public:
    enum class PhaseMatchmaking { None = 0, Fast = 1, Slow = 2, Stop = 3 };

    std::vector<engine::Ref<engine::UISprite>> listImages;
    int32_t heightImage = 200;
    std::vector<std::string> listImageFBBlurTop{"BlurTop1", "BlurTop2", "BlurTop3"};
    std::vector<std::string> listImageFBBlurMid{"BlurMid1", "BlurMid2", "BlurMid3"};
    std::vector<std::string> listImageFBBlurFind{"BlurFind1", "BlurFind2", "BlurFind3"};
    std::string imageNoFB = "ImageNoFB";
    float speedTop = 60.0f;
    float speedMid = 30.0f;
    float speedFind = 12.0f;
    float timeChangeSpeed = 0.5f;
    PhaseMatchmaking phase = PhaseMatchmaking::None;
    // Runs when the reel has stopped on the opponent.
    std::function<void()> onStopped;

    void Setup();
    engine::Routine FindOpp();
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] int32_t idImageStop() const { return idImageStop_; }
    [[nodiscard]] int32_t currentIdImage() const { return currentIdImage_; }
    // The next random picture index of a list of n, never the previous one (n at least 2).
    [[nodiscard]] int32_t NextImage(int32_t n);

  private:
    void Tick();
    void TweenSpeed(float to);
    [[nodiscard]] std::string OpponentPicture() const;

    const std::vector<std::string>* currentList_ = nullptr;
    float currentSpeed_ = 0.0f;
    int32_t idImageStop_ = -1;
    int32_t currentIdImage_ = -1;
    engine::Tween speedTween_;
};

class PanelMatchmaking : public PanelTransitions {
  public:
    // The league frames' scale and its step per outer range, and their atlas.
    static constexpr float kFrameScale = 0.83f;
    static constexpr float kFrameOffset = 0.041f;
    static constexpr const char* kFrameAtlas = "PlayerCard";
    // The crests' base picture is tinted with the club's colour.
    static constexpr const char* kCrestAtlas = "Collection";
    static constexpr const char* kUnknownOpponent = "???????";
    // Seconds the reveal stays before the fade, the longest wait for the opponent's picture and for the
    // room service to confirm a leave after a cancel.
    static constexpr float kRevealTime = 3.0f;
    static constexpr float kPictureWait = 4.0f;
    static constexpr float kLeaveWait = 5.0f;
    static constexpr float kFadeTime = 0.2f;

    engine::Ref<engine::UILabel> labNickP1;
    engine::Ref<engine::UILabel> labNickP2;
    engine::Ref<engine::UISprite> flagP1;
    engine::Ref<engine::UISprite> flagP2;
    engine::Ref<engine::UISprite> imageFBMe;
    engine::Ref<engine::UISprite> backProfilePlayer;
    engine::Ref<engine::UISprite> overProfilePlayer;
    engine::Ref<engine::UISprite> backProfileOpp;
    engine::Ref<engine::UISprite> overProfileOpp;
    engine::Ref<CrestCustomizer> crestCustomMe;
    engine::Ref<CrestCustomizer> crestCustomOpp;
    engine::Ref<engine::ParticleSystem> fxFoundOpp;
    engine::Ref<ImageBlurMatchmaking> imageFBOpp;
    engine::Ref<engine::GameObject> geoImageOpp;
    engine::Ref<engine::GameObject> containerPlayerOpp;
    engine::Ref<engine::UIWidget> labSearching;
    engine::Ref<engine::UIWidget> ballSearching;
    engine::Ref<engine::GameObject> containerTip;
    engine::Ref<engine::UILabel> labTip;
    engine::Ref<engine::UILabel> labNameCardTip;
    engine::Ref<engine::UISprite> buttonCancel;
    engine::Ref<engine::UIBoxCollider> buttonCancelCollider;
    // The match's stadium: the player's stadium and division.
    engine::Ref<StadiumIcon> stadiumIcon;
    // The card the tip shows (0 before one was drawn).
    int32_t idCardTip = 0;

    // The screen: existing, else made on first use under the active scene's UI root.
    static PanelMatchmaking* Instance();
    static bool isValid() { return instance_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    using PanelTransitions::Hide;
    void Show(float delay) override;
    void Hide(bool obligue, float delay) override;
    // The cancel button, also used when the set-up is called off.
    void OnCancelMatchmaking();
    void CancelInitMatch();
    // The match has begun (the hub's begin-match event).
    void FindOpp();
    void DisableButtonCancel();
    void SetTip();
    [[nodiscard]] bool cancelInitMatch() const { return cancelInitMatch_; }
    [[nodiscard]] bool cancelEnabled() const;
    [[nodiscard]] bool leaving() const { return leaving_; }

    // A screen with every part under parent, hidden.
    static PanelMatchmaking* Create(engine::GameObject* parent);
    // The end of the versus screen: the menu and the screen hidden, the match screen shown, and the first
    // match handed to the scripted match, any other started the ordinary way.
    void EnterMatch();

  private:
    engine::Routine WaitPicture();
    engine::Routine Reveal();

    bool cancelInitMatch_ = false;
    bool subscribedFind_ = false;
    bool leaving_ = false;
    engine::Tween twTip_;
    static inline PanelMatchmaking* instance_ = nullptr;
};
