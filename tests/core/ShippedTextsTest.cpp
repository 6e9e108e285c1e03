// The texts, fonts and text styles the game ships, and the text keys its code uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/EasyLocalizationDataBase.h"
#include "core/FontLanguage.h"
#include "core/TextTypes.h"
#include "engine/Resources.h"
#include "engine/ui/UIFont.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// The source folders of the game, whose text keys must all be in the shipped table.
const char* const kGameFolders[] = {"core",    "ui",      "pitch",  "match", "cards",    "bot",
                                    "rewards", "leagues", "social", "shop",  "tutorial", "app"};

// The ways the code names a text key: a lookup, a label bound to a key, and the core's one-button
// messages (title, text and button keys) handed to the message boxes. A new way of passing keys
// belongs here too. A lookup of a key made from a prefix ("Estadio" + a number) names no key itself.
const std::regex kLookup(
    R"re((?:GetTextValue|GetTextFromSmartLoc|EasyLocalizationDataBase::Text)\s*\(\s*"([^"]*)"\s*\))re");
// The text between the quotes is group 1. A comparison such as keyTranslation == "X" does not
// match, since a quote must follow the first equals sign.
const std::regex kBinding(R"(keyTranslation\s*=\s*"([^"]*)\")");
// Captures three keys per match, so all three leading arguments must be string literals; a call
// with a variable among them is skipped whole. The \s parts also accept line breaks, which lets a
// call spread over several lines match.
const std::regex kMessage(
    R"((?:showMessage\s*\(|Message\s+\w+\s*\{)\s*"([^"]*)\"\s*,\s*"([^"]*)\"\s*,\s*"([^"]*)\")");

// One key found in the sources; where is "path:line", with the path relative to the repository.
struct Use {
    std::string key;
    std::string where;
};

// Runs the patterns over the raw text of each .h and .cpp file under the game folders. A key used
// twice appears twice, once per place, and text inside comments is scanned as well.
std::vector<Use> KeysUsedInCode(const fs::path& repo) {
    std::vector<Use> uses;
    for (const char* folder : kGameFolders) {
        // The recursive iterator throws on a path that does not exist, so an absent folder is
        // passed over first.
        if (!fs::exists(repo / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(repo / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            // The file is read whole, not line by line, because a message call may run over
            // several lines.
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex* pattern : {&kLookup, &kBinding, &kMessage}) {
                for (auto it = std::sregex_iterator(source.begin(), source.end(), *pattern);
                     it != std::sregex_iterator(); ++it) {
                    const size_t line = 1 + std::count(source.begin(), source.begin() + it->position(), '\n');
                    // Group 0 is the whole match, so keys start at 1: one for a lookup or a
                    // binding, three for a message.
                    for (size_t g = 1; g < it->size(); ++g) {
                        uses.push_back({(*it)[g].str(), fs::relative(entry.path(), repo).string() + ":" +
                                                            std::to_string(line)});
                    }
                }
            }
        }
    }
    return uses;
}

class ShippedTextsTest : public testing_support::EngineTest {};

// Keys and texts are parallel lists: the text at position i of a language belongs to the key at
// position i of the table. The keys are checked first, then each language against them.
TEST_F(ShippedTextsTest, EveryShippedLanguageHasATextForEveryKey) {
    EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance();
    ASSERT_NE(table, nullptr);
    std::set<std::string> seen;
    for (const std::string& key : table->entries) {
        EXPECT_FALSE(key.empty()) << "the shipped table has no free positions";
        // insert reports false in second when the key is already in the set, which is how a
        // repetition shows.
        EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
        EXPECT_EQ(key.find_first_of(" \t\n"), std::string::npos) << "white space in key '" << key << "'";
    }
    // With no languages the loop below would check nothing and the test would pass.
    ASSERT_FALSE(table->languages.empty());
    for (const std::string& code : table->languages) {
        std::optional<EasyLanguageDataBase> texts = EasyLanguageDataBase::Load(code);
        ASSERT_TRUE(texts) << "no texts for " << code;
        EXPECT_EQ(texts->language, code);
        // This has to stop the test, because the loop below uses positions of the texts to index
        // the keys; a longer text list would read past the end of the table.
        ASSERT_EQ(texts->entries.size(), table->entries.size()) << code << " is not aligned with the keys";
        for (size_t i = 0; i < texts->entries.size(); ++i) {
            EXPECT_FALSE(texts->entries[i].empty()) << code << " has no text for " << table->entries[i];
        }
    }
    for (const char* needed : {"en", "es"}) {
        EXPECT_TRUE(std::count(table->languages.begin(), table->languages.end(), needed)) << needed;
    }
}

TEST_F(ShippedTextsTest, EveryTextKeyUsedInTheCodeIsInTheTable) {
    EasyLocalizationDataBase* table = EasyLocalizationDataBase::Instance();
    ASSERT_NE(table, nullptr);
    const std::set<std::string> keys(table->entries.begin(), table->entries.end());
    // The repository root is taken to be the parent of the data folder.
    const std::vector<Use> uses = KeysUsedInCode(fs::path(KICKVALE_DATA_DIR).parent_path());
    // Guards against an empty pass: KeysUsedInCode skips absent folders, so a wrong root would
    // give no uses and nothing missing.
    ASSERT_GE(uses.size(), 10u) << "the scan finds the keys of the message boxes at least";
    std::string missing;
    for (const Use& use : uses) {
        // Missing keys are gathered rather than failed one by one, so one run lists them all with
        // their places.
        if (!keys.count(use.key)) missing += "\n  \"" + use.key + "\" at " + use.where;
    }
    EXPECT_TRUE(missing.empty()) << "keys used in code that the table does not hold:" << missing;
}

TEST_F(ShippedTextsTest, TextStylesAndFontsCoverEveryStyleAndLanguage) {
    std::shared_ptr<TextTypes> styles = TextTypes::Load();
    ASSERT_TRUE(styles);
    ASSERT_EQ(styles->textTypes.size(), 39u);
    for (size_t i = 0; i < styles->textTypes.size(); ++i) {
        // The list is indexed by the enum value: 39 styles must carry the types 0 to 38 in that
        // order.
        EXPECT_EQ(static_cast<size_t>(styles->textTypes[i].type), i) << styles->textTypes[i].Name;
        // Looking the name up must lead back to the same position, so two styles sharing a name
        // would fail here.
        EXPECT_EQ(TextTypes::TypeByName(styles->textTypes[i].Name), static_cast<int32_t>(i));
    }
    std::shared_ptr<FontLanguage> fonts = FontLanguage::Load();
    ASSERT_TRUE(fonts);
    ASSERT_EQ(fonts->fontLanguages.size(), 10u);
    // The order matters: the position of each code must equal the value of its language in the
    // enum, from 0 for "es" to 9 for "zh".
    const char* codes[] = {"es", "en", "pt", "fr", "it", "de", "ru", "ja", "ko", "zh"};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(static_cast<size_t>(fonts->fontLanguages[i].language), i) << codes[i];
        for (auto kind : {TextTypes::FONT_TYPE::TITLE, TextTypes::FONT_TYPE::BODY}) {
            engine::UIFont* font = fonts->FontFor(codes[i], kind);
            // Stops the test before font is dereferenced below.
            ASSERT_NE(font, nullptr) << codes[i];
            EXPECT_TRUE(font->valid()) << codes[i] << " " << font->path();
        }
    }
}

}  // namespace
