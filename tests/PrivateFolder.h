// A folder of one test's own for the files it writes: made fresh under the
// system's temporary folder with a name no other run can be given
// (mkdtemp), and removed with everything in it when the object goes. Two
// runs of the same tests (two ctest runs in one build folder, a developer's
// beside an editor's) never read or delete each other's files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class PrivateFolder {
public:
    // `stem` starts the folder's name; empty path() when none can be made.
    explicit PrivateFolder(const std::string& stem) {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::string pattern = (base / (stem + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) folder = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
