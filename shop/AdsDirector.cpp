#include "shop/AdsDirector.h"

#include "core/GameManager.h"
#include "engine/Log.h"

void AdsDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->adsDirector = this;
}

void AdsDirector::ShowAd(Structs::VideoType type, std::function<void()> onReward) {
    if (!rewardedVideo) {
        engine::Log::Info("AdsDirector: no rewarded video available for " + Structs::ToString(type));
        return;
    }
    isShowingAd = true;
    engine::Ref<AdsDirector> self(this);
    rewardedVideo(type, [self, onReward = std::move(onReward)](bool rewarded) {
        if (self) self->isShowingAd = false;
        if (rewarded && onReward) onReward();
    });
}

void AdsDirector::PrepareRewardRequest(Structs::VideoType type) {
    engine::Log::Info("AdsDirector: video offered for " + Structs::ToString(type));
}
