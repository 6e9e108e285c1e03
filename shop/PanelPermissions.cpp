/*
 * Picks one of six built-in languages and writes the panel's title, explanation and two button
 * texts in it, then passes an accept on to the permissions manager. LanguageCode turns the system
 * language name into a code, and that code is the key into four maps that FillTranslates loads on
 * the first Show. The codes it returns and the keys of the maps have to stay in step.
 */
#include "shop/PanelPermissions.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "shop/PermissionsManager.h"

// The comparison is exact and case-sensitive, and a name that is not listed falls back to English:
// "German" gives "de", "Japanese" gives "en-US".
std::string PanelPermissions::LanguageCode(std::string_view systemLanguage) {
    if (systemLanguage == "Basque" || systemLanguage == "Catalan" || systemLanguage == "Spanish")
        return "es-ES";
    if (systemLanguage == "French") return "fr";
    if (systemLanguage == "German") return "de";
    if (systemLanguage == "Italian") return "it";
    if (systemLanguage == "Portuguese") return "pt-PT";
    return "en-US";
}

void PanelPermissions::Show(float delay) {
    PanelTransitions::Show(delay);
    // dictTitle stands for all four maps, since FillTranslates assigns them together; a later Show
    // finds it filled and skips the work.
    if (dictTitle.empty()) FillTranslates();
    currentLanguage = LanguageCode(GameManager::SystemLanguage());
    // operator[] adds an empty entry for a key it lacks, so a code without a row in one of the
    // maps would give a blank label, not an error.
    if (labTitle) labTitle->text(dictTitle[currentLanguage]);
    if (labInfo) labInfo->text(dictInfo[currentLanguage]);
    if (labSettings) labSettings->text(dictSettings[currentLanguage]);
    if (labAccept) labAccept->text(dictAccept[currentLanguage]);
}

void PanelPermissions::CheckPermision() {
    Hide();
    // The panel's object is inactive now; the manager's object runs the delayed request.
    if (permissionsManager) {
        // The method is named by a string, so the compiler does not notice if RequestPermission is
        // renamed. Without a manager the panel just closes and nothing is requested.
        permissionsManager->Invoke("RequestPermission", kRequestDelay);
    }
}

void PanelPermissions::GoSettings() {
    engine::Log::Warning("PanelPermissions.GoSettings: this platform has no settings page for the app");
}

void PanelPermissions::FillTranslates() {
    dictTitle = {{"es-ES", "Permisos"}, {"pt-PT", "Permissões"},  {"fr", "Les permissions"},
                 {"it", "Permessi"},    {"de", "Berechtigungen"}, {"en-US", "Permissions"}};
    dictAccept = {{"es-ES", "Aceptar"}, {"pt-PT", "Aceitar"},  {"fr", "Accepter"},
                  {"it", "Accettare"},  {"de", "Akzeptieren"}, {"en-US", "Accept"}};
    dictSettings = {{"es-ES", "Ir a Ajustes"},       {"pt-PT", "Vá para Configurações"},
                    {"fr", "Aller aux paramètres"},  {"it", "Vai a Impostazioni"},
                    {"de", "Gehe zu Einstellungen"}, {"en-US", "Go to settings"}};
    // Adjacent literals are joined with nothing between them, so a piece that breaks off in
    // mid-sentence has to keep its trailing space.
    dictInfo = {
        {"es-ES",
         "Kickvale necesita permisos para guardar el progreso del juego. Si anteriormente has seleccionado "
         "Denegar siempre tienes que aceptarlo desde Ajustes de Sistema -> Aplicaciones -> Kickvale"},
        {"pt-PT",
         "O Kickvale precisa de permissões para salvar o progresso do jogo. Se você selecionou previamente "
         "Always Deny você tem que aceitá-lo em Configurações do Sistema -> Aplicativos -> Kickvale"},
        {"fr",
         "Kickvale a besoin d'autorisations pour enregistrer la progression du jeu. Si vous avez déjà "
         "sélectionné Toujours refuser, vous devez l'accepter dans Paramètres système -> Applications -> "
         "Kickvale."},
        {"it",
         "Kickvale ha bisogno di permessi per salvare i progressi del gioco. Se hai precedentemente "
         "selezionato Nega sempre devi accettarlo da Impostazioni di sistema -> Applicazioni -> Kickvale"},
        {"de",
         "Kickvale benötigt Berechtigungen, um den Fortschritt des Spiels zu speichern. Wenn Sie zuvor Immer "
         "verweigern ausgewählt haben, müssen Sie dies über Systemeinstellungen -> Anwendungen -> Kickvale "
         "akzeptieren"},
        {"en-US",
         "Kickvale requires permission in order to save your in game progression. You must manually allow "
         "access in Settings -> Apps-> Kickvale in case you chose Always block"},
    };
}
