/*
 * Looks up the key's text on start and on each language event, and writes it to the label found in
 * Start.
 */
#include "core/LanguageAsset.h"

#include <algorithm>

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "engine/ui/UILabel.h"

std::string LanguageAsset::WithBreaks(std::string text, bool breaks) {
    if (breaks) std::replace(text.begin(), text.end(), '#', '\n');
    return text;
}

void LanguageAsset::Start() {
    lab = GetComponent<engine::UILabel>();
    ChangeLanguage();
}

void LanguageAsset::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &LanguageAsset::ChangeLanguage);
}

void LanguageAsset::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &LanguageAsset::ChangeLanguage);
}

void LanguageAsset::ChangeLanguage() {
    // A change that arrives before Start has found the label is ignored; Start then applies the
    // current language itself.
    if (!lab) return;
    lab->text(WithBreaks(EasyLocalizationDataBase::Text(keyTranslation), hasBreakLine));
}
