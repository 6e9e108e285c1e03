#include "social/PanelNews.h"

#include "core/PersistentDataObject.h"
#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"
#include "ui/AndroidBack.h"

namespace {
engine::Ref<PanelNews> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelNews* PanelNews::Instance() {
    if (instance) return instance.get();
    RegisterEmptyTemplate<PanelNews>(kTemplatePath, TypeTransitions::Fade);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

void PanelNews::Awake() {
    if (!instance) instance = this;
}

void PanelNews::Show(float delay) {
    PanelTransitions::Show(delay);
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::commonScreen, "partidas_news");
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelNews::OnClose);
}

void PanelNews::OnClose() {
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelNews::OnClose);
    Hide();
}
