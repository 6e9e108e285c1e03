// The named text styles of the game's labels, shipped as "TextTypes": position i of textTypes holds the
// style of TEXT_TYPES member i. Labels read only a style's font kind (title or body) at run time; the
// other fields describe the style's look.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/Result.h"

class TextTypes {
  public:
    static constexpr const char* kResourceName = "TextTypes";

    enum class TEXT_TYPES : int32_t {
        TopBar = 0,
        BodyText = 1,
        OpenChest = 2,
        NumberWhite = 3,
        ButtonGreen = 4,
        TextTransp = 5,
        Header1 = 6,
        ElixirCard = 7,
        LevelCard = 8,
        ProgressText = 9,
        TextButtonSmall = 10,
        BodyTextOutline = 11,
        BodyTextSmallDark = 12,
        TapToContinue = 13,
        Header3 = 14,
        UpgradeNotification = 15,
        NewCardNotification = 16,
        PlayerLevelUp = 17,
        LevelBig = 18,
        BasePlayers = 19,
        BodyTextOutlineRed = 20,
        BodyTextSmallLight = 21,
        Header3Blue = 22,
        Header2 = 23,
        TextSmallChatOther = 24,
        TextSmallChatYou = 25,
        BodyTextSmallRed = 26,
        GoalPlayer = 27,
        GoalOpp = 28,
        Gems = 29,
        Coins = 30,
        Header1Green = 31,
        PositionRanking = 32,
        NewsTitle = 33,
        NewsBody = 34,
        Message = 35,
        Header4 = 36,
        Smallfont = 37,
        NewCard = 38,
    };
    static constexpr int kTextTypeCount = 39;

    enum class FONT_TYPE : int32_t { TITLE = 0, BODY = 1 };
    // Label case modifier and effect, as the toolkit's labels name them.
    enum class Modifier : int32_t { None = 0, ToUppercase = 1, ToLowercase = 2, Custom = 255 };
    enum class Effect : int32_t { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
    enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    struct TextData {
        std::string Name;
        TEXT_TYPES type = TEXT_TYPES::TopBar;
        // File name of the style's font.
        std::string fontAsset;
        FONT_TYPE fontType = FONT_TYPE::BODY;
        int32_t fontSize = 24;
        FontStyle fontStyle = FontStyle::Normal;
        Modifier modifier = Modifier::None;
        engine::Color color = engine::Color::white();
        Effect effect = Effect::None;
        engine::Color effectColor = engine::Color::black();
        float effectX = 1.0f;
        float effectY = 1.0f;
        int32_t spacingX = 0;
        int32_t spacingY = 0;
    };

    std::vector<TextData> textTypes;

    // The style of a member; null when the table has no entry for it.
    [[nodiscard]] const TextData* Get(TEXT_TYPES type) const;

    [[nodiscard]] static platform::Result<TextTypes> Parse(std::string_view json);
    // The shipped table; null when it is missing or cannot be read.
    [[nodiscard]] static std::shared_ptr<TextTypes> Load();
    // The member of that name ("Header1"), or -1.
    [[nodiscard]] static int32_t TypeByName(std::string_view name);
};
