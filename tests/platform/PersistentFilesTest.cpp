/*
 * Checks that files are written, read, listed and deleted by names relative to the data folder,
 * and that names leading out of it are refused by each operation. A TempFolder is created first in
 * each test, since it decides where PersistentFiles works.
 */
#include "platform/PersistentFiles.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace platform {
namespace {

TEST(PersistentFilesTest, WriteReadListDeleteUnderTheDataFolder) {
    testing::TempFolder folder;
    PersistentFiles files;
    // The length of 9 keeps the zero byte and the text after it, which a plain literal would cut
    // off. The Images folder does not exist yet, so the write has to create it.
    ASSERT_TRUE(files.Write("Images/123.png", std::string("\x89PNG\0data", 9)));
    ASSERT_TRUE(files.Write("Images/123.png", "new"));  // replaced
    ASSERT_TRUE(files.Write("profile.json", "{}"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Images" / "123.png"));
    auto read = files.Read("Images/123.png");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), "new");
    auto list = files.List("Images");
    ASSERT_TRUE(list);
    EXPECT_EQ(list.Value(), std::vector<std::string>{"123.png"});  // no temporary files left behind
    EXPECT_TRUE(files.Exists("profile.json"));
    EXPECT_TRUE(files.Delete("profile.json"));
    EXPECT_FALSE(files.Exists("profile.json"));
    EXPECT_TRUE(files.Delete("profile.json"));  // already gone is fine
    EXPECT_FALSE(files.Read("missing.txt"));
}

TEST(PersistentFilesTest, NamesThatLeaveTheFolderAreRejected) {
    testing::TempFolder folder;
    PersistentFiles files;
    // Images/.. ends at the data folder itself and is refused too. The length of 3 keeps the zero
    // byte inside the name, where a C string would end after the a.
    const std::string names[] = {
        "",   "/etc/passwd", "../outside.txt", "Images/../../x", "a/../../b", std::string("a\0b", 3),
        "..", "Images/.."};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Resolve(name));
        auto written = files.Write(name, "x");
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.Error().empty());
        EXPECT_FALSE(files.Read(name));
        EXPECT_FALSE(files.Delete(name));
        EXPECT_FALSE(files.Exists(name));
    }
    EXPECT_FALSE(files.List("../"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.txt"));
    // Dots inside names are fine.
    EXPECT_TRUE(files.Write("a..b/..c", "ok"));
}

}  // namespace
}  // namespace platform
