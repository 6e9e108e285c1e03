// One club of the search results: crest, name, members and total cups. The row's object is named for
// its total cups, so the result grid, which orders rows by name, lists the clubs with the most cups
// first. A tap opens the club info panel.
#pragma once

#include "core/ClubManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}
class CrestCustomizer;

class ClubItem : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "UI/ClubItem";
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 110;

    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<engine::UILabel> labName;
    engine::Ref<engine::UILabel> labMembers;
    engine::Ref<engine::UILabel> labCups;
    engine::Ref<engine::UILabel> labFriendInClub;
    // The answer's record, as received.
    Club club;

    static void RegisterTemplate();

    void Setup(const Club& club);
    void OnClick();
    // Marks the club as asked to join, so opening it again shows the grey button.
    void ActiveRequest();
};
