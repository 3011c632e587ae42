#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Resources.h"
#include "support/AppTest.h"

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

/// Runs the built programs as a user would.
class ProgramTest : public AppTest {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    /// `$GAME` and `$PLAYTEST` are the programs, on this test's resources and data folder.
    Outcome Shell(const std::string& command) const {
        const std::string folders =
            " --resources " + options.resources.string() + " --data-dir " + options.dataFolder.string();
        const std::string line = "cd " + BuildFolder().string() + "; GAME='./shambletown" + folders +
                                 "'; PLAYTEST='./playtest" + folders +
                                 "'; export XDG_RUNTIME_DIR=/nonexistent SDL_AUDIODRIVER=dummy; (" + command + ") 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        return {WEXITSTATUS(pclose(pipe)), output};
    }
};

TEST_F(ProgramTest, BadInputGetsOneLineAndAFailingStatus) {
    SetResource("Scenes/Broken.json", R"({"/Outer": {"/Inner": {"Sprite": {"picture": "Nothing"}}}})");
    const std::pair<const char*, const char*> cases[] = {
        {"$GAME --frobnicate", "--frobnicate"},
        {"./shambletown --resources /no/such/folder", "/no/such/folder"},
        {"$GAME --set nonesuch=1", "nonesuch"},
        {"$GAME --scene Nowhere", "Nowhere"},
        {"$GAME --scene Broken", "Scenes/Broken.json at Broken/Outer/Inner"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $GAME", "no display"},
        {"printf 'wait 0.1\\nclick nothing\\n' | $PLAYTEST", "line 2: click nothing"},
        {"$PLAYTEST /no/such/script", "/no/such/script"},
    };
    for (const auto& [command, reason] : cases) {
        const auto [status, output] = Shell(command);
        EXPECT_EQ(status, 1) << command;
        EXPECT_THAT(output, testing::AllOf(HasSubstr(reason), MatchesRegex("[^\n]*\n"))) << command;
    }
}

TEST_F(ProgramTest, HelpAndVersionWork) {
    EXPECT_THAT(Shell("./shambletown --help").output, HasSubstr("--data-dir"));
    EXPECT_THAT(Shell("./shambletown --version").output, MatchesRegex("shambletown [0-9.]+\n"));
}

TEST_F(ProgramTest, TheRealGameDrawsAndEndsCleanlyOnSigterm) {
    // The store is first written during loading, some sixty drawn frames after the start.
    const std::string store = options.dataFolder / "store.json";
    const auto [status, output] = Shell("SDL_VIDEODRIVER=offscreen $GAME & until [ -f " + store +
                                        " ] || ! kill -0 $!; do sleep 0.1; done; kill -TERM $!; wait $!");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(engine::ReadTextFile(store).value_or(""), HasSubstr("KEY_MS_Target"));
}

TEST_F(ProgramTest, AnUnwritableDataFolderIsReportedAndTheGamePlaysOn) {
    std::ofstream(options.dataFolder) << "a file where the folder should be";
    const auto [status, output] = Shell("printf 'wait 8\\nexpect distance > 0\\n' | $PLAYTEST");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("cannot write"));
}

}  // namespace
