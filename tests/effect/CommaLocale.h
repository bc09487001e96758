// A locale whose decimal separator is a comma, for the tests that prove our
// number texts do not follow the C library's locale. An installed one is
// taken when there is one; otherwise one is built with localedef (from the
// "locales" package, which scripts/setup.sh installs) into a folder of this
// process's own and found through LOCPATH. Nothing outside that folder is
// changed; the folder goes when the process ends.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zarnet::test {

// Sets LC_NUMERIC to a decimal-comma locale and returns its name, or nullptr
// when none can be had (the caller fails: a skipped locale test tests
// nothing). The caller sets LC_NUMERIC back to "C".
inline const char* useCommaLocale() {
    static const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
    for (const char* name : names) {
        if (std::setlocale(LC_NUMERIC, name)) return name;
    }
    static std::string folder;
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnet-locale-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return nullptr;
        folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return nullptr;
    }
    setenv("LOCPATH", folder.c_str(), 1);
    const char* got = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
    unsetenv("LOCPATH");
    return got;
}

}  // namespace zarnet::test
