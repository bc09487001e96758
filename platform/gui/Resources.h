// The module's resource layer: fixed files (the editor's pictures) compiled
// into the module and found by file name, as a bundle's resource folder would
// be searched.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gui {

// One compiled-in file.
struct EmbeddedResource {
    const char* fileName;  // "main_background.png"
    const unsigned char* data;
    size_t size;
};

// The compiled-in files, in no particular order (defined by the generated
// resource table the build makes).
const EmbeddedResource* embeddedResources(size_t* count);

// Copies the bytes of the resource file `fileName` into `out`; false (and
// `out` empty) when there is none. UI thread.
bool loadResource(const char* fileName, std::vector<unsigned char>& out);

// Test double: while a folder is set, resources are read from the files in
// that folder and the compiled-in ones are not seen. An empty path goes back
// to the compiled-in files. Returns the folder set before.
std::string setResourceFolder(const std::string& folder);

}  // namespace gui
