// kickvale-encipher: writes the shipped (enciphered) form of a game data file from its plain JSON source,
// e.g. data/gamedata/Info.json -> data/Info. Run by the "shipped-data" build target after a data edit.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/CryptManager.h"
#include "platform/Json.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kickvale-encipher SOURCE.json OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kickvale-encipher: cannot read '%s'\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = platform::ParseJson(text.str());
    if (!parsed) {
        std::fprintf(stderr, "kickvale-encipher: '%s' is not JSON: %s\n", argv[1], parsed.Error().c_str());
        return 1;
    }
    // The shipped form carries the compact text, as the game-data service sends it.
    std::string cipher = CryptManager::EncryptString(platform::DumpJson(parsed.Value()));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << cipher;
    if (!out) {
        std::fprintf(stderr, "kickvale-encipher: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
