// The include rules of the source tree: which folder may include which. The layers point down: the
// engine knows nothing above it, the platform only the engine core, the wire formats only the platform,
// the services only those three, and the game never the services. Inside the game, the core reaches
// the later subsystems only through the hub's events or its hook interfaces, a game header includes
// only the core, the lower layers and its own folder, and a game folder includes no folder above it in
// the order core, widget kit, pitch, the match (match, cards, bot), the meta-game, the menus. The shared
// test fixtures include no folder's fixture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace include_rules {

struct Violation {
    std::string file;     // from the root, e.g. "core/GameManager.cpp"
    int line = 0;         // 1-based
    std::string include;  // as written between the quotes
    std::string rule;     // why it is forbidden
};

// An include that breaks a rule and may stay for now: file and include exactly as they stand.
struct Allowed {
    std::string file;
    std::string include;
};

// Why `file` may not include `included` (both from the root), or nothing when it may.
[[nodiscard]] std::optional<std::string> Judge(std::string_view file, std::string_view included);

// Every quoted include of the sources under root (tests and benchmarks aside, the shared fixtures kept) that
// breaks a rule and is not in `allowed`. An include that names no file from the root is a violation too: it
// would escape the rules.
[[nodiscard]] std::vector<Violation> CheckTree(const std::filesystem::path& root,
                                               const std::vector<Allowed>& allowed = {});

// The entries of `allowed` whose line no longer stands in the tree, or stands and breaks no rule any more
// (so the entry can go).
[[nodiscard]] std::vector<Allowed> StaleEntries(const std::filesystem::path& root,
                                                const std::vector<Allowed>& allowed);

// The allow-list kept in a text file: one "file include" pair a line, '#' starts a comment line.
[[nodiscard]] std::vector<Allowed> ReadAllowList(const std::filesystem::path& file);

}  // namespace include_rules
