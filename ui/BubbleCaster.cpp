/*
 * A tap looks up GameManager's bubble director and asks for a bubble that closes at the next
 * press, as the final false says; without a director it only logs a warning.
 */
#include "ui/BubbleCaster.h"

#include "core/EasyLocalizationDataBase.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "ui/BubbleInfoDirector.h"

void BubbleCaster::OnClick() {
    GameManager* gm = GameManager::Instance();
    BubbleInfoDirector* director = gm ? gm->bubbleInfoDirector.get() : nullptr;
    if (!director) {
        engine::Log::Warning("BubbleCaster: no bubble director for \"" + translateId + "\"");
        return;
    }
    director->ShowBubble(EasyLocalizationDataBase::Text(translateId), target ? target.get() : gameObject(),
                         false);
}
