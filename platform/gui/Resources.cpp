/*
 * Loads a named resource from the folder set by setResourceFolder or, when none is set, from the
 * compiled-in table by exact name.
 */
#include "platform/gui/Resources.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace gui {

namespace {
std::string& folderOverride() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string setResourceFolder(const std::string& folder) {
    std::string old = folderOverride();
    folderOverride() = folder;
    return old;
}

bool loadResource(const char* fileName, std::vector<unsigned char>& out) {
    out.clear();
    // Null, empty and slash-containing names are refused, so only files directly in the folder can
    // be read.
    if (!fileName || !*fileName || std::strchr(fileName, '/')) return false;
    const std::string& folder = folderOverride();
    // While a folder is set, a file missing there fails even if the table has it.
    if (!folder.empty()) {
        std::ifstream in(folder + "/" + fileName, std::ios::binary);
        if (!in) return false;
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return static_cast<bool>(in) || in.eof();
    }
    size_t count = 0;
    const EmbeddedResource* table = embeddedResources(&count);
    for (size_t i = 0; i < count; ++i) {
        if (std::strcmp(table[i].fileName, fileName) == 0) {
            // When several table entries share a name, the first match wins.
            out.assign(table[i].data, table[i].data + table[i].size);
            return true;
        }
    }
    return false;
}

}  // namespace gui
