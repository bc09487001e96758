// The file chooser over stand-in chooser programs: small scripts named like
// the system's, found on a PATH that holds only them.
#include "platform/mac/FileChooser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/WaitBound.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory named after the process id, and PATH is set to hold only that
// directory, so openFileChooser can find only the programs the test writes. TearDown puts PATH
// back and deletes the directory.
struct ChooserPrograms : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zarnet-choosers-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const char* path = std::getenv("PATH");
        // If PATH was unset, it is restored as an empty string.
        savedPath = path ? path : "";
        setenv("PATH", dir.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(dir);
    }
    // A chooser program that records its arguments, then runs `body`.
    void program(const std::string& name, const std::string& body) {
        const fs::path file = dir / name;
        // The script resets its own PATH so commands in `body` such as sleep are found. It writes
        // each argument on its own line to name.args and then runs `body`. The temporary ofstream
        // closes at the end of the statement, so the file is complete before chmod.
        std::ofstream(file) << "#!/bin/sh\nPATH=/usr/bin:/bin\nfor a in \"$@\"; do echo \"$a\"; done > '"
                            << (dir / (name + ".args")).string() << "'\n"
                            << body << "\n";
        ::chmod(file.c_str(), 0755);
    }
    std::string arguments(const std::string& name) {
        std::ifstream in(dir / (name + ".args"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Polls until the chooser is answered, or the wait's safety bound passes.
    mac::FileChooser::State waitFor(mac::FileChooser& chooser, std::string& path) {
        // Each poll overwrites `state`, and the result of the last poll is returned.
        mac::FileChooser::State state{};
        waitUntil([&] {
            state = chooser.poll(path);
            return state != mac::FileChooser::State::Open;
        });
        return state;
    }
    mac::FileChooserOptions options() {
        mac::FileChooserOptions o;
        o.clientName = "Zarnet";
        o.message = "Locate legacy (Premiere-format) Zarnet preset file";
        return o;
    }

    fs::path dir;
    std::string savedPath;
};

TEST_F(ChooserPrograms, AChosenPathComesBackAtAPollAndStaysThere) {
    // The printed path holds spaces, a semicolon and a dollar sign, and must come back exactly as
    // printed, minus echo's newline.
    program("zenity", "echo '/home/me/My Old Preset;rm -rf $HOME'");
    auto chooser = mac::openFileChooser(options());
    ASSERT_NE(chooser, nullptr);
    std::string path;
    EXPECT_EQ(waitFor(*chooser, path), mac::FileChooser::State::Chosen);
    EXPECT_EQ(path, "/home/me/My Old Preset;rm -rf $HOME");
    // zenity receives the message as its title.
    EXPECT_EQ(arguments("zenity"),
              "--file-selection\n--title=Locate legacy (Premiere-format) Zarnet preset file\n");
    // Polling again after the answer gives the same state and path.
    path.clear();
    EXPECT_EQ(chooser->poll(path), mac::FileChooser::State::Chosen);
    EXPECT_EQ(path, "/home/me/My Old Preset;rm -rf $HOME");
}

TEST_F(ChooserPrograms, CancelAndFailureChooseNothing) {
    program("zenity", "exit 1");
    auto cancelled = mac::openFileChooser(options());
    ASSERT_NE(cancelled, nullptr);
    std::string path;
    EXPECT_EQ(waitFor(*cancelled, path), mac::FileChooser::State::Cancelled);
    EXPECT_TRUE(path.empty());

    // Exiting with 0 while printing nothing also counts as cancelled.
    program("zenity", "exit 0");  // a success that names nothing
    auto empty = mac::openFileChooser(options());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(waitFor(*empty, path), mac::FileChooser::State::Cancelled);
}

TEST_F(ChooserPrograms, KdialogStandsInAndWithNeitherNothingOpens) {
    // With no chooser programs in the directory, openFileChooser returns null.
    EXPECT_EQ(mac::openFileChooser(options()), nullptr);
    // A zenity that cannot run counts as none.
    std::ofstream(dir / "zenity") << "not a program\n";
    ::chmod((dir / "zenity").c_str(), 0644);
    EXPECT_EQ(mac::openFileChooser(options()), nullptr);
    // With no runnable zenity, kdialog is used; it gets the client name as its title, not the
    // message.
    program("kdialog", "echo /tmp/chosen");
    auto chooser = mac::openFileChooser(options());
    ASSERT_NE(chooser, nullptr);
    std::string path;
    EXPECT_EQ(waitFor(*chooser, path), mac::FileChooser::State::Chosen);
    EXPECT_EQ(path, "/tmp/chosen");
    EXPECT_EQ(arguments("kdialog"), "--title\nZarnet\n--getopenfilename\n.\n*\n");
}

TEST_F(ChooserPrograms, DisposingAnOpenChooserEndsItsProgram) {
    // exec makes the shell itself become the sleep process.
    program("zenity", "exec sleep 30");
    auto chooser = mac::openFileChooser(options());
    ASSERT_NE(chooser, nullptr);
    std::string path;
    // The chooser reports Open while its program still runs.
    EXPECT_EQ(chooser->poll(path), mac::FileChooser::State::Open);
    chooser->bringToFront();
    const auto start = std::chrono::steady_clock::now();
    chooser.reset();
    // Disposing must end the program well before the 30-second sleep would finish.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
