/*
 * Runs the game and the playtest program through a shell and judges them by exit status and
 * printed text. The helper builds one command line with both programs set up for the test's own
 * folders, and returns what they printed together with the status of the last command. The cases
 * cover bad arguments, a clean end on a signal, two copies on one data folder, and a folder that
 * cannot be written.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/Resources.h"
#include "support/AppTest.h"

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

namespace fs = std::filesystem;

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
        // The shell variables are used unquoted, so that they split into a program and its
        // options; a folder with a space in its path would be split as well. The parentheses let
        // the redirection catch the error output of the whole command.
        const std::string line = "cd " + BuildFolder().string() + "; GAME='./shambletown" + folders +
                                 "'; PLAYTEST='./playtest" + folders +
                                 "'; export XDG_RUNTIME_DIR=/nonexistent SDL_AUDIODRIVER=dummy; (" + command + ") 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        // An int can tell EOF from a byte of value 255. The loop ends once no process holds the
        // pipe open any more, background ones included.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        return {WEXITSTATUS(pclose(pipe)), output};
    }
};

TEST_F(ProgramTest, BadInputGetsOneLineAndAFailingStatus) {
    SetResource("Scenes/Broken.json", R"({"/Outer": {"/Inner": {"Sprite": {"picture": "Nothing"}}}})");
    // A case that passes its own folder, or needs none, names the program directly, since $GAME
    // already carries both folder options.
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
        // The pattern must match the whole output, so a second line fails the case even when the
        // reason is there.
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
    // The loop also ends when the game has died, or an early crash would leave it waiting for a
    // store that never comes. The final wait hands on the game's own status: 0 if it handled the
    // signal, 143 (128 + 15) if the signal killed it.
    const auto [status, output] = Shell("SDL_VIDEODRIVER=offscreen $GAME & until [ -f " + store +
                                        " ] || ! kill -0 $!; do sleep 0.1; done; kill -TERM $!; wait $!");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(engine::ReadTextFile(store).value_or(""), HasSubstr("KEY_MS_Target"));
}

TEST_F(ProgramTest, ASecondCopyOnTheSameFolderStopsAtOnceAndTheFirstPlaysOn) {
    // The script's own files go beside the data folder, because a file inside it would upset the
    // comparison of listings.
    const fs::path scratch = options.dataFolder.parent_path();
    // The first copy takes its commands from a pipe, and answers each `state` with a line.
    const std::string script = R"sh(
        answered() { until [ "$(wc -l < "$S/first")" -ge $1 ] || ! kill -0 $first; do sleep 0.05; done; }
        mkfifo "$S/commands"
        $PLAYTEST < "$S/commands" > "$S/first" & first=$!
        exec 3> "$S/commands"
        echo state >&3; answered 1
        ls -la --full-time "$DATA" > "$S/before"
        echo 'wait 1' | $PLAYTEST; echo "second playtest $?"
        SDL_VIDEODRIVER=offscreen timeout 10 $GAME; echo "second game $?"
        ls -la --full-time "$DATA" | cmp -s - "$S/before" && echo "folder untouched"
        printf 'wait 1\nstate\n' >&3; answered 2
        kill -KILL $first; wait $first
        echo 'wait 1' | $PLAYTEST > /dev/null; echo "after a crash $?"
    )sh";
    // Descriptor 3 keeps the pipe open between commands, or the first copy would read the end of
    // its input after one echo. Its first answer shows that it is up before the second copies try
    // the folder. After the kill, a new copy must be able to start, so a lock may not outlive its
    // process.
    const auto [status, output] =
        Shell("S=" + scratch.string() + "; DATA=" + options.dataFolder.string() + "; " + script);
    EXPECT_EQ(status, 0) << output;
    const std::string refused = "the game is already running on " + options.dataFolder.string() + "\n";
    EXPECT_THAT(output, HasSubstr("playtest: " + refused + "second playtest 1\n"));
    EXPECT_THAT(output, HasSubstr("shambletown: " + refused + "second game 1\n"));
    EXPECT_THAT(output, HasSubstr("folder untouched\n"));
    // The second answer was asked for after both refusals, so two lines prove that the first copy
    // was still playing.
    EXPECT_EQ(std::ranges::count(engine::ReadTextFile(scratch / "first").value_or(""), '\n'), 2);
    EXPECT_THAT(output, HasSubstr("after a crash 0\n"));
}

TEST_F(ProgramTest, AnUnwritableDataFolderIsReportedAndTheGamePlaysOn) {
    std::ofstream(options.dataFolder) << "a file where the folder should be";
    const auto [status, output] = Shell("printf 'wait 8\\nexpect distance > 0\\n' | $PLAYTEST");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("cannot write"));
}

}  // namespace
