// kickvale-realtime as its own process.
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RawRoomClient.h"

namespace {

using namespace protocol;

// Port 0 lets the system pick a free port, so the test has to learn the real one from the
// program's output.
TEST(RealtimeProgramTest, ServesOnItsPortAndReportsRooms) {
    testing_support::ChildProcess program(KICKVALE_REALTIME_BIN,
                                          {"--port", "0", "--set", "realtime.clockScale=0.001"});
    ASSERT_TRUE(program.started());
    auto serving = program.WaitForText("kickvale-realtime: serving on 127.0.0.1:");
    ASSERT_TRUE(serving) << program.Output();
    auto port = platform::ParseInteger(serving->substr(serving->rfind(':') + 1));
    ASSERT_TRUE(port);

    testing_support::RawRoomClient client(static_cast<int>(*port));
    ASSERT_TRUE(client.Hello("Ann#1"));
    RoomOptions options;
    // At the scale set above, 60000 ms pass in about 60 ms, so the removal is seen quickly.
    options.emptyRoomTtlMs = 60000;
    client.Send(CreateRoomRequest{"room_517.2843", Lobby{"kickvaleLobby", LobbyType::SqlLobby}, options, {}});
    ASSERT_TRUE(client.Expect<JoinedRoomMessage>());
    EXPECT_TRUE(program.WaitForText("room 'room_517.2843' created in lobby 'kickvaleLobby'"))
        << program.Output();
    client.Send(LeaveRoomRequest{false});
    // Sixty seconds of empty room at a clock scale of 0.001.
    EXPECT_TRUE(program.WaitForText("room 'room_517.2843' removed")) << program.Output();
    EXPECT_EQ(program.Stop(), 0);
}

// The four cases are no arguments, a port above 65535, a port that is no number, and an unknown
// switch after a valid port. The program must end by itself with exit code 2.
TEST(RealtimeProgramTest, RefusesABadCommandLine) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--port", "70000"}, {"--port", "x"}, {"--port", "0", "--what"}}) {
        testing_support::ChildProcess program(KICKVALE_REALTIME_BIN, args);
        EXPECT_EQ(program.WaitExit(), 2) << program.Output();
    }
}

}  // namespace
