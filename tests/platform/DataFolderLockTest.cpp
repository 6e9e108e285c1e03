// One program per data folder: a second hold on a held folder fails naming the folder and the holder, and
// the folder is free again once the first lets go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/Paths.h"
#include "tests/platform/TempFolder.h"

namespace {

TEST(DataFolderLockTest, ASecondHoldIsRefusedUntilTheFirstEnds) {
    platform::testing::TempFolder folder;
    auto first = platform::DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(first.Ok()) << first.Error();

    auto second = platform::DataFolderLock::Take(folder.Path());
    ASSERT_FALSE(second.Ok());
    EXPECT_EQ(second.Error(), "the data folder " + folder.Path().string() +
                                  " is in use by another game (process " + std::to_string(::getpid()) + ")");

    { auto released = std::move(first).Value(); }
    auto third = platform::DataFolderLock::Take(folder.Path());
    EXPECT_TRUE(third.Ok()) << third.Error();
}

}  // namespace
