/*
 * Finds the label and its style once on waking, then sets the font and after it the text on each
 * change of language. The subscription to the language event lasts from OnEnable to OnDisable.
 */
#include "core/LabelConfig.h"

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/FontLanguage.h"
#include "core/GameManager.h"
#include "core/LanguageAsset.h"
#include "engine/ui/UILabel.h"

void LabelConfig::Awake() {
    uiLabel = GetComponent<engine::UILabel>();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->textTypes) {
        // The style is copied; when the table has none for textType, data keeps what it held.
        if (const TextTypes::TextData* style = gm->textTypes->Get(textType)) data = *style;
    }
    lab = GetComponent<engine::UILabel>();
    ChangeLanguage();
    // Until this is set, OnEnable skips its refresh, since the label and style are not looked up
    // yet.
    isSetted = true;
}

void LabelConfig::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &LabelConfig::ChangeLanguage);
    if (isSetted) ChangeLanguage();
}

void LabelConfig::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &LabelConfig::ChangeLanguage);
}

void LabelConfig::ChangeLanguage() {
    ChangeFont();
    // The font is already set here, so a label without a translation still follows the language's
    // font.
    if (!hasTranslation || !lab) return;
    EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance();
    if (!table) return;
    lab->text(LanguageAsset::WithBreaks(table->GetTextValue(keyTranslation), hasBreakLine));
}

void LabelConfig::ChangeFont() {
    GameManager* gm = GameManager::Instance();
    if (!gm || gm->currentLanguage.empty() || !gm->fontLanguages || !uiLabel) return;
    // With no font for this language and type, the label keeps its present one.
    if (engine::UIFont* font = gm->fontLanguages->FontFor(gm->currentLanguage, data.fontType))
        uiLabel->font(font);
}
