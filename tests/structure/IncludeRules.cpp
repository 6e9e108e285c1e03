/*
 * Walks the source folders of a repository, reads the quoted #include lines and tells which of
 * them cross the layering of the program. Classify turns a path into a place (layer, folder,
 * engine library, header or not) by its text alone, and Judge compares the places of the including
 * and the included file, answering with the broken rule or with nothing. CheckTree applies Judge
 * to the whole tree and leaves out the pairs on the allow list, which ReadAllowList loads from a
 * text file. StaleEntries makes the same walk to find entries of that list that excuse nothing any
 * more, so the list can be kept as short as the tree permits. Paths are relative to the root with
 * forward slashes throughout; an entry spelled otherwise matches no include.
 */
#include "tests/structure/IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace include_rules {
namespace {

namespace fs = std::filesystem;

// Values are compared for equality alone, so their order carries no meaning; what each layer may
// include is spelled out in Judge.
enum class Layer { Engine, Platform, Protocol, Services, Game, App, TestsOrBench, Unknown };

// The game folders in their order. A folder includes the folders of its own rank and below; it reaches a
// folder above it only through its own events or a small interface that the higher folder installs.
struct GameFolder {
    std::string_view name;
    // Folders of equal rank may include each other from their .cpp files: match/ and cards/ are
    // both 3, so neither is above the other.
    int rank;
    // Appears in messages only; the verdict comes from rank.
    std::string_view role;
};
constexpr std::array<GameFolder, 13> kGameFolders = {{{"core", 0, "the core"},
                                                      {"ui", 1, "the widget kit"},
                                                      {"pitch", 2, "the pitch"},
                                                      {"match", 3, "the match"},
                                                      {"cards", 3, "the match"},
                                                      {"bot", 3, "the match"},
                                                      {"rewards", 4, "the meta-game"},
                                                      {"leagues", 4, "the meta-game"},
                                                      {"social", 4, "the meta-game"},
                                                      {"shop", 4, "the meta-game"},
                                                      {"tutorial", 4, "the meta-game"},
                                                      {"menu", 5, "the menus"},
                                                      {"devtools", 5, "the menus"}}};

// The pointer goes into the constant table and stays valid. Null means the name is no game folder,
// which Classify uses as its membership test.
const GameFolder* FindGameFolder(std::string_view name) {
    for (const GameFolder& g : kGameFolders) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

// The engine's libraries, lowest first; a module may include its own library and those below it.
struct EngineModule {
    std::string_view folder;  // empty: the files directly in engine/
    // The number decides, the name is for messages. Modules with the same number form one library
    // and may include each other, as physics and input do.
    int library;
    std::string_view libraryName;
};
constexpr std::array<EngineModule, 8> kEngineModules = {{{"", 0, "engine_core"},
                                                         {"physics", 1, "engine_physics"},
                                                         {"input", 1, "engine_physics"},
                                                         {"ui", 2, "engine_ui"},
                                                         {"tween", 2, "engine_ui"},
                                                         {"audio", 2, "engine_ui"},
                                                         {"particles", 2, "engine_ui"},
                                                         {"window", 3, "engine_window"}}};

// What Judge needs to know of one path. The folder is a view into the path given to Classify, so
// that text must outlive the Place.
struct Place {
    Layer layer = Layer::Unknown;
    std::string_view folder;  // first path element
    // Set for engine paths alone, and null even there when the subfolder is not in the table;
    // check it before reading the library.
    const EngineModule* module = nullptr;
    bool header = false;
};

// Empty when there is no slash. Classify relies on this twice: a bare file name falls into no
// layer, and the rest of "engine/GameObject.h" yields "", the table's key for files directly in
// engine/.
std::string_view FirstElement(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

Place Classify(std::string_view path) {
    Place place;
    place.folder = FirstElement(path);
    // Without a dot rfind gives npos, which min cuts to the length, so substr returns an empty
    // extension instead of throwing.
    const std::string_view ext = path.substr(std::min(path.size(), path.rfind('.')));
    place.header = ext == ".h" || ext == ".hpp";
    const std::string_view folder = place.folder;
    if (folder == "engine") {
        place.layer = Layer::Engine;
        // The folder is non-empty only if a slash followed it, so skipping its length plus one
        // stays inside the path.
        const std::string_view rest = path.substr(folder.size() + 1);
        const std::string_view sub = FirstElement(rest);
        for (const EngineModule& m : kEngineModules) {
            if (m.folder == sub) place.module = &m;
        }
    } else if (folder == "platform") {
        place.layer = Layer::Platform;
    } else if (folder == "protocol") {
        place.layer = Layer::Protocol;
    } else if (folder == "services") {
        place.layer = Layer::Services;
    } else if (folder == "app") {
        place.layer = Layer::App;
    } else if (folder == "tests" || folder == "bench") {
        place.layer = Layer::TestsOrBench;
    } else if (FindGameFolder(folder)) {
        place.layer = Layer::Game;
    }
    return place;
}

bool IsEngineCore(const Place& p) {
    return p.layer == Layer::Engine && p.module && p.module->library == 0;
}

std::string Folder(std::string_view folder) {
    return std::string(folder) + "/";
}

}  // namespace

// Returns the text of the broken rule, or nothing if the include is permitted. The checks before
// the switch hold whatever the including layer is, and they guarantee that an engine target has a
// module by the time the switch reads it. The disk is not consulted; CheckTree tests existence
// first.
std::optional<std::string> Judge(std::string_view file, std::string_view included) {
    const Place from = Classify(file);
    const Place to = Classify(included);
    // Tests and benchmarks may include anything, so they leave before the general checks. The
    // exception is tests/support/, which may not include from elsewhere in tests/.
    if (from.layer == Layer::TestsOrBench) {
        const bool support = file.starts_with("tests/support/");
        if (support && included.starts_with("tests/") && !included.starts_with("tests/support/"))
            return "tests/support/ includes no folder's fixture";
        return std::nullopt;
    }
    if (to.layer == Layer::TestsOrBench) return "only tests and benchmarks include tests/ and bench/";
    if (to.layer == Layer::Unknown) return "'" + std::string(included) + "' is in no source folder";
    if (to.layer == Layer::Engine && !to.module)
        return "'" + std::string(included) + "' belongs to no engine library";
    if (to.layer == Layer::App && from.layer != Layer::App)
        return "nothing includes app/, the program's main";

    switch (from.layer) {
        case Layer::Engine:
            if (!from.module)
                return Folder(file.substr(0, file.rfind('/'))) + " belongs to no engine library";
            if (to.layer != Layer::Engine)
                return "engine/ includes nothing of the game, the platform, the wire formats or the services";
            // Example: a file in engine/input/ (library 1) including engine/ui/UISprite.h (library
            // 2) is refused since 2 > 1; the reverse passes.
            if (to.module->library > from.module->library)
                return Folder(file.substr(0, file.rfind('/'))) + " (" +
                       std::string(from.module->libraryName) + ") cannot include " +
                       std::string(to.module->libraryName) + ", a library above it";
            return std::nullopt;
        case Layer::Platform:
            if (to.layer == Layer::Platform || IsEngineCore(to)) return std::nullopt;
            return "platform/ includes only the engine core";
        case Layer::Protocol:
            if (to.layer == Layer::Protocol || to.layer == Layer::Platform) return std::nullopt;
            return "protocol/ includes only platform/";
        case Layer::Services:
            if (to.layer == Layer::Services || to.layer == Layer::Protocol || to.layer == Layer::Platform ||
                IsEngineCore(to))
                return std::nullopt;
            return "services/ include only protocol/, platform/ and the engine core, never game code";
        case Layer::Game:
            if (to.layer == Layer::Services) return "no game folder includes services/";
            // Engine, platform and protocol targets pass here, as does a folder's own file. What
            // follows deals with two different game folders.
            if (to.layer != Layer::Game || to.folder == from.folder) return std::nullopt;
            if (from.folder == "core")
                return "core/ reaches " + Folder(to.folder) +
                       " only through the hub's events or a hook interface in core/";
            // Headers are held tighter than .cpp files, whatever the ranks: a menu/ header may not
            // include social/, although menu/ (5) is above social/ (4), while a menu/ .cpp may.
            if (from.header && to.folder != "core")
                return "a header of " + Folder(from.folder) + " includes only core/, the lower layers and " +
                       Folder(from.folder) + "(forward-declare the rest)";
            // Both lookups succeed, because Classify gives the Game layer only to folders in the
            // table. Example: match/ (3) to rewards/ (4) is refused, rewards/ to match/ passes.
            if (const GameFolder* low = FindGameFolder(from.folder), *high = FindGameFolder(to.folder);
                high->rank > low->rank)
                return Folder(from.folder) + " (" + std::string(low->role) + ") reaches " +
                       Folder(to.folder) + " (" + std::string(high->role) +
                       ") only through its own events or an interface the higher folder installs";
            return std::nullopt;
        case Layer::App:
            return std::nullopt;
        case Layer::TestsOrBench:
        // A file outside the known folders has met the checks above the switch and has no rule of
        // its own.
        case Layer::Unknown:
            return std::nullopt;
    }
    return std::nullopt;
}

namespace {

// The quoted file of an #include line, or nothing.
std::optional<std::string> QuotedInclude(std::string_view line) {
    // Blanks are allowed before the '#', after it and before the quote. Angle-bracket includes
    // give nothing, so system and library headers are never judged.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos || line.substr(i, 7) != "include") return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string_view::npos || line[i] != '"') return std::nullopt;
    const size_t end = line.find('"', i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(i + 1, end - i - 1));
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Calls f(file, line number, included) for each quoted include, with the file relative to root and
// lines counted from 1. Files lying directly in root and folders of no known layer are passed
// over.
template <class F>
void ForEachInclude(const fs::path& root, F&& f) {
    std::vector<fs::path> files;
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory()) continue;
        // The "/x" is needed because FirstElement finds a folder only before a slash; "engine"
        // alone would classify as Unknown.
        const Layer layer = Classify(top.path().filename().string() + "/x").layer;
        if (layer == Layer::Unknown) continue;
        fs::path walked = top.path();
        if (layer == Layer::TestsOrBench) {
            // Of the tests, only the shared fixtures keep a rule: they include no folder's fixture.
            if (top.path().filename() != "tests") continue;
            walked /= "support";
            if (!fs::is_directory(walked)) continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(walked)) {
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes reports come out the same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // Forward slashes on every platform, as Classify and the allow list expect.
        const std::string file = fs::relative(path, root).generic_string();
        std::ifstream in(path);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (auto included = QuotedInclude(text)) f(file, number, *included);
        }
    }
}

bool IsAllowed(const std::vector<Allowed>& allowed, std::string_view file, std::string_view included) {
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const Allowed& a) { return a.file == file && a.include == included; });
}

}  // namespace

std::vector<Violation> CheckTree(const fs::path& root, const std::vector<Allowed>& allowed) {
    std::vector<Violation> out;
    ForEachInclude(root, [&](const std::string& file, int line, const std::string& included) {
        // A listed pair is skipped before the existence test too, so an entry can also excuse an
        // include that names no file from the root.
        if (IsAllowed(allowed, file, included)) return;
        std::optional<std::string> rule;
        if (!fs::exists(root / included)) {
            rule = "names no file from the repository root (write includes from the root)";
        } else {
            rule = Judge(file, included);
        }
        if (rule) out.push_back({file, line, included, *rule});
    });
    return out;
}

std::vector<Allowed> StaleEntries(const fs::path& root, const std::vector<Allowed>& allowed) {
    // Starts with every entry and strikes out those whose include is met during the walk; what
    // remains no longer occurs in the walked files.
    std::vector<Allowed> stale = allowed;
    ForEachInclude(root, [&](const std::string& file, int, const std::string& included) {
        std::erase_if(stale, [&](const Allowed& a) { return a.file == file && a.include == included; });
    });
    // An entry whose include stands but breaks no rule any more is stale too.
    for (const Allowed& a : allowed) {
        const bool gone = std::any_of(stale.begin(), stale.end(), [&](const Allowed& s) {
            return s.file == a.file && s.include == a.include;
        });
        // Entries already found stale are not added twice. An include that names no file from the
        // root still breaks CheckTree's first rule, so its entry stays useful even if Judge has no
        // objection.
        if (!gone && fs::exists(root / a.include) && !Judge(a.file, a.include)) stale.push_back(a);
    }
    return stale;
}

// One entry per line: the including file, blanks, then the included path. Lines that are empty,
// start with '#' or hold a single word are skipped, and a file that cannot be opened gives an
// empty list.
std::vector<Allowed> ReadAllowList(const fs::path& file) {
    std::vector<Allowed> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const size_t gap = line.find_first_of(" \t", start);
        if (gap == std::string::npos) continue;
        const size_t second = line.find_first_not_of(" \t", gap);
        if (second == std::string::npos) continue;
        // Trims trailing blanks and the '\r' of Windows line ends, which would otherwise keep the
        // entry from matching: "ui/A.cpp  shop/B.h \r" becomes "ui/A.cpp" and "shop/B.h".
        const size_t end = line.find_last_not_of(" \t\r");
        out.push_back({line.substr(start, gap - start), line.substr(second, end + 1 - second)});
    }
    return out;
}

}  // namespace include_rules
