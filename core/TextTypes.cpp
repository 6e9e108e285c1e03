/*
 * Turns the shipped JSON list of text styles into a table that is looked up by enum member. Load
 * fetches the resource text and hands it to Parse, which builds one TextData per row and appends
 * it in list order. Get later uses the member's number as an index into that order, so the
 * sequence of rows matters. The name list below links the enum to its spelling in the JSON and has
 * to stay in step with it.
 */
#include "core/TextTypes.h"

#include <array>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace {

// A name's position here is its enum number: "Header1" stands at index 6, as Header1 = 6. A new
// member needs its name at the same position and a higher kTextTypeCount; with too few names the
// array would end in empty entries.
constexpr std::array<std::string_view, TextTypes::kTextTypeCount> kNames = {
    "TopBar",
    "BodyText",
    "OpenChest",
    "NumberWhite",
    "ButtonGreen",
    "TextTransp",
    "Header1",
    "ElixirCard",
    "LevelCard",
    "ProgressText",
    "TextButtonSmall",
    "BodyTextOutline",
    "BodyTextSmallDark",
    "TapToContinue",
    "Header3",
    "UpgradeNotification",
    "NewCardNotification",
    "PlayerLevelUp",
    "LevelBig",
    "BasePlayers",
    "BodyTextOutlineRed",
    "BodyTextSmallLight",
    "Header3Blue",
    "Header2",
    "TextSmallChatOther",
    "TextSmallChatYou",
    "BodyTextSmallRed",
    "GoalPlayer",
    "GoalOpp",
    "Gems",
    "Coins",
    "Header1Green",
    "PositionRanking",
    "NewsTitle",
    "NewsBody",
    "Message",
    "Header4",
    "Smallfont",
    "NewCard",
};

// A colour written "#rrggbb" or "#rrggbbaa"; anything else keeps the fallback.
engine::Color ParseColor(const std::string& text, engine::Color fallback) {
    // The length test comes first, so text[0] is read only when there is a character. The search
    // starts at 1 to skip the '#'.
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    return wellFormed ? CorvathUtils::HexToColor(text) : fallback;
}

}  // namespace

// Looks up by row position, not by the row's own type field. The pointer goes into the vector, so
// it lasts only while the table lives and its list is unchanged.
const TextTypes::TextData* TextTypes::Get(TEXT_TYPES type) const {
    // A negative value becomes a huge index here, so the single bound check below covers both
    // ends.
    const auto index = static_cast<size_t>(type);
    return index < textTypes.size() ? &textTypes[index] : nullptr;
}

int32_t TextTypes::TypeByName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // Exact, case-sensitive match: "Gems" gives 29, "gems" gives -1.
        if (kNames[i] == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// An unknown text type or font type fails the whole table, while a malformed colour only keeps its
// default.
platform::Result<TextTypes> TextTypes::Parse(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail(parsed.Error());
    const platform::Json& j = parsed.Value();
    auto list = j.find("textTypes");
    if (!j.is_object() || list == j.end() || !list->is_array())
        return platform::Fail("no \"textTypes\" list");
    TextTypes table;
    for (const auto& row : *list) {
        // A fresh object per row, so a field that a row leaves out falls back to the header's
        // default and not to the previous row's value.
        TextData data;
        platform::Read(row, "Name", data.Name);
        std::string typeName;
        if (platform::Read(row, "type", typeName)) {
            const int32_t t = TypeByName(typeName);
            if (t < 0) return platform::Fail("unknown text type \"" + typeName + "\"");
            data.type = static_cast<TEXT_TYPES>(t);
        }
        platform::Read(row, "fontAsset", data.fontAsset);
        std::string fontType;
        if (platform::Read(row, "fontType", fontType)) {
            // Once this check has passed, anything that is not TITLE must be BODY.
            if (fontType != "TITLE" && fontType != "BODY")
                return platform::Fail("unknown font type " + fontType);
            data.fontType = fontType == "TITLE" ? FONT_TYPE::TITLE : FONT_TYPE::BODY;
        }
        platform::Read(row, "fontSize", data.fontSize);
        platform::Read(row, "fontStyle", data.fontStyle);
        platform::Read(row, "modifier", data.modifier);
        std::string color;
        // The fallback is the field's own default: white here, black for effectColor below.
        if (platform::Read(row, "color", color)) data.color = ParseColor(color, data.color);
        platform::Read(row, "effect", data.effect);
        if (platform::Read(row, "effectColor", color)) data.effectColor = ParseColor(color, data.effectColor);
        platform::Read(row, "effectX", data.effectX);
        platform::Read(row, "effectY", data.effectY);
        platform::Read(row, "spacingX", data.spacingX);
        platform::Read(row, "spacingY", data.spacingY);
        table.textTypes.push_back(std::move(data));
    }
    return table;
}

std::shared_ptr<TextTypes> TextTypes::Load() {
    auto text =
        engine::Resources::LoadText(std::string(EasyLocalizationDataBase::kResourceFolder) + kResourceName);
    // A missing resource returns null without a log entry; a table that cannot be parsed is logged
    // first.
    if (!text) return nullptr;
    auto parsed = Parse(*text);
    if (!parsed) {
        engine::Log::Error("TextTypes: the shipped text styles cannot be read: " + parsed.Error());
        return nullptr;
    }
    return std::make_shared<TextTypes>(std::move(parsed).Value());
}
