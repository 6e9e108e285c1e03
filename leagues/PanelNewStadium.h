// The popup of a stadium reached for the first time (below the seasons), opened by the match tab's chain:
// the previous stadium darkened, then, at a scripted step, the new one with its unlocked cards (the
// stadium-change event is raised there), the congratulation texts, the unlock notice and the stadium pack
// offer with a button to the shop. On the first arrival at stadium 4 it downloads the content packs and
// shows the close button only once they are in, or once their download has failed.
#pragma once

#include <functional>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class StadiumItem;
class UILabelMOD;
namespace engine {
class UIProgressBar;
class UITexture;
class UIWidget;
}  // namespace engine

class PanelNewStadium : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNewStadium";
    // The stadium whose arrival needs the content packs.
    static constexpr int32_t kDownloadStadium = 4;

    // Opens the shop tab; the menu fills it.
    static inline std::function<void()> openShop;

    // The popup, made on first use under the menu panel; null without a menu.
    [[nodiscard]] static PanelNewStadium* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<StadiumItem> stadiumItem;
    engine::Ref<engine::UITexture> iconOffer;
    engine::Ref<engine::GameObject> waiting;
    engine::Ref<engine::GameObject> sectionTitle;
    engine::Ref<engine::GameObject> congratLab;
    engine::Ref<UILabelMOD> labStadiumName;
    engine::Ref<UILabelMOD> labUnlock;
    engine::Ref<engine::GameObject> table;
    engine::Ref<engine::UIWidget> sectionOffer;
    engine::Ref<engine::GameObject> labTitle;
    engine::Ref<engine::GameObject> labGet;
    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::UIWidget> containerDownload;
    engine::Ref<engine::UIProgressBar> progressDownload;

    PanelNewStadium();

    void Open();
    // Open() after delay seconds.
    void OpenWithDelay(float delay);
    // The scripted action: the new stadium with its cards, and the stadium-change event.
    void ChangeStadium();
    // Hides the popup and lets the match tab's chain go on.
    void Close();
    // The offer's button: only once the packs are in, closes the popup and opens the shop.
    void GoToOffer();

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine ProgressRoutine();
    engine::Routine OpenAfter(float delay);
    void ShowCloseAtOnce();
};
