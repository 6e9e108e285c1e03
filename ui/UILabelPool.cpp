/*
 * Makes further pool labels from this one: Generate builds an inactive object with this label's
 * name, layer and transform, then CopyTo fills in the text settings.
 */
#include "ui/UILabelPool.h"

#include "engine/GameObject.h"
#include "menu/MenuDirector.h"
#include "rewards/PanelShowResources.h"

CorvathPool::IPooleableObject* UILabelPool::Generate() {
    engine::GameObject* parent = gameObject()->parent();
    if (MenuDirector* menu = MenuDirector::Instance()) {
        if (PanelShowResources* panel = menu->panelShowResources.get()) parent = panel->gameObject();
    }
    engine::GameObject* go = engine::GameObject::Create(gameObject()->name(), parent);
    go->SetActive(false);
    go->SetLayer(gameObject()->layer());
    // Local values are copied unchanged, so under another parent the copy can stand elsewhere in
    // the world.
    go->SetLocalPosition(gameObject()->localPosition());
    go->SetLocalRotation(gameObject()->localRotation());
    go->SetLocalScale(gameObject()->localScale());
    auto* copy = go->AddComponent<UILabelPool>();
    CopyTo(*copy);
    return copy;
}

void UILabelPool::DestroyObject() {
    engine::GameObject::Destroy(gameObject());
}

// Writes the fields directly, hence the single MarkAsChanged at the end; a setting not listed here
// keeps its default in new labels.
void UILabelPool::CopyTo(UILabelPool& copy) const {
    copy.mText = mText;
    copy.mFont = mFont;
    copy.mFontSize = mFontSize;
    copy.mOverflow = mOverflow;
    copy.mAlignment = mAlignment;
    copy.mSpacingX = mSpacingX;
    copy.mSpacingY = mSpacingY;
    copy.mEncoding = mEncoding;
    copy.mMaxLines = mMaxLines;
    copy.mEffectStyle = mEffectStyle;
    copy.mEffectColor = mEffectColor;
    copy.mEffectDistance = mEffectDistance;
    copy.mColor = mColor;
    copy.mPivot = mPivot;
    copy.mWidth = mWidth;
    copy.mHeight = mHeight;
    copy.mDepth = mDepth;
    copy.mDrawRegion = mDrawRegion;
    copy.MarkAsChanged();
}
