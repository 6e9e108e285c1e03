// The full view of one news inside the news list: type, date, title, body and the news' banner.
#pragma once

#include <string>

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "social/NewsManager.h"

namespace engine {
class UIScrollView;
class UITable;
}  // namespace engine
class UILabelMOD;
class UISpriteMOD;

class PanelNewsOpen : public PanelTransitions {
  public:
    static constexpr float kLayoutDelay = 0.01f;

    engine::Ref<UISpriteMOD> imageNews;
    engine::Ref<UILabelMOD> labType;
    engine::Ref<UILabelMOD> labDate;
    engine::Ref<UILabelMOD> labTitle;
    engine::Ref<UILabelMOD> labBody;
    engine::Ref<engine::GameObject> waiting;
    engine::Ref<engine::UITable> tableNews;
    engine::Ref<engine::UIScrollView> scrollNews;

    void Setup(const NewsManager::News& news);
    void SetDesign();
    // The banner of the news, kept or downloaded.
    void SetDesignImage();
    // The view's back button: the list again.
    void DoBack();
    [[nodiscard]] const NewsManager::News& news() const { return newsData; }
    [[nodiscard]] const std::string& shownPicture() const { return shownPicture_; }

  private:
    engine::Routine ResetPositions();

    NewsManager::News newsData;
    std::string shownPicture_;
    bool downloading_ = false;
};
