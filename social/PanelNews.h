// The news list popup of the menu: the main news' banner at the head, then one tile per other news in
// the size the news asks for, the community button and the two social pages. A tile opens its full view
// (PanelNewsOpen) inside the popup. Opening the list marks the news as read ("LAST_ID_NEWS") and takes
// the match tab's badge down. The one instance is made on first use from "UI/PanelNews" under the menu.
#pragma once

#include <vector>

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "social/NewsManager.h"

namespace engine {
class UIScrollView;
class UITable;
}  // namespace engine
class NewsItem;
class PanelNewsOpen;

class PanelNews : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNews";
    static constexpr float kRepositionDelay = 0.01f;
    // A social app link counts as opened when the game was left within this time of opening it.
    static constexpr float kAppOpenSeconds = 1.0f;

    static PanelNews* Instance();

    engine::Ref<NewsItem> newsHeader;
    // Tile templates by Structs::NewsSize: Small, Medium, Big.
    std::vector<engine::Ref<NewsItem>> tileTemplates;
    std::vector<engine::Ref<NewsItem>> listNews;
    engine::Ref<engine::UITable> tableNews;
    engine::Ref<engine::UIScrollView> scrollNews;
    engine::Ref<engine::GameObject> buttonCommunity;
    engine::Ref<PanelNewsOpen> panelNewsOpen;

    // Builds the list from the loaded news.
    void Setup();
    using PanelTransitions::Hide;
    void Show(float delay) override;
    void OnClose();
    void OpenCommunity();
    void OpenFacebook();
    void OpenTwitter();
    static void OpenSocialApp(const std::string& app, const std::string& web);
    // An internal news' full view.
    void OpenNews(const NewsManager::News& news);

    void Awake() override;

    static void BuildTemplate(engine::GameObject& root);

  private:
    engine::Routine RepositionDelay();
};
