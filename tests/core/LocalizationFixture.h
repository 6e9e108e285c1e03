// A fresh engine whose shipped resources are a temporary folder the test writes its key table, language
// texts, fonts per language and text styles into.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "platform/Json.h"
#include "tests/support/GameCoreFixture.h"

class LocalizationTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::Resources::SetResourcesFolder(resources.path());
        std::filesystem::create_directories(resources.path() + "/localization");
    }

    void WriteResource(const std::string& name, const platform::Json& content) {
        std::ofstream(resources.path() + "/localization/" + name + ".json") << content.dump();
    }
    void WriteKeys(const std::vector<std::string>& keys) {
        WriteResource("EasyLocDataBase", {{"entries", keys}});
    }
    void WriteTexts(const std::string& code, const std::vector<std::string>& texts) {
        WriteResource(code, {{"language", code}, {"entries", texts}});
    }

    testing_support::TempFolder resources;
};
