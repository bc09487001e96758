// zarnet-pthost: loads a module with a Pro Tools face the way the host does
// and reports what it can learn of it.
//
//   zarnet-pthost [--plugin PATH] [--frameworks DIR] --describe
//
// Without --plugin it loads Zarnet.so from the top of the build tree; the
// simulated host frameworks come from the build tree unless --frameworks
// names another folder ("" loads none).
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/protools/host/PtHost.h"

namespace {

using protools::host::PtModule;
namespace calls = protools::host::calls;

std::string fourCCText(uint32_t code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((code >> shift) & 0xFF);
        text += (c >= 32 && c < 127) ? c : '?';
    }
    return text;
}

std::string pascalText(const char* buffer) {
    const auto length = static_cast<unsigned char>(buffer[0]);
    return std::string(buffer + 1, length);
}

int usage() {
    std::fprintf(stderr, "usage: zarnet-pthost [--plugin PATH] [--frameworks DIR] --describe\n");
    return 2;
}

void describe(const PtModule& module) {
    std::printf("NewMachOPlugIn: %d\n", module.loadResult());
    const PtModule::Counts counts = module.counts();
    std::printf("routines: %d implemented, %d stubs, %d unmapped, %d unexpected\n", counts.implemented,
                counts.stubs, counts.unmapped, counts.unexpected);
    if (module.loadResult() != 0) return;

    char name[256] = {};
    if (module.call<calls::GetManufacturerName>(255u, name) == 0) {
        std::printf("manufacturer: %s\n", pascalText(name).c_str());
    }
    int16_t types = 0;
    const int32_t counted = module.call<calls::CountTypes>(&types);
    std::printf("types: %d (answer %d)\n", types, counted);
    for (int32_t index = 1; index <= types && index <= 256; ++index) {
        uint32_t type = 0, product = 0, manufacturer = 0;
        const int32_t answer =
            module.call<calls::GetIndexedTypeIDs>(static_cast<uint32_t>(index), &type, &product, &manufacturer);
        if (answer != 0) {
            std::printf("type %d: answer %d\n", index, answer);
            continue;
        }
        std::printf("type %d: '%s' product '%s' manufacturer '%s'\n", index, fourCCText(type).c_str(),
                    fourCCText(product).c_str(), fourCCText(manufacturer).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string plugin = std::string(ZARNET_BUILD_DIR) + "/Zarnet.so";
    protools::host::PtHostOptions options;
    options.frameworksFolder = ZARNET_SIM_DIR;
    bool describeWanted = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--plugin") && i + 1 < argc) {
            plugin = argv[++i];
        } else if (!std::strcmp(argv[i], "--frameworks") && i + 1 < argc) {
            options.frameworksFolder = argv[++i];
        } else if (!std::strcmp(argv[i], "--describe")) {
            describeWanted = true;
        } else {
            return usage();
        }
    }
    if (!describeWanted) return usage();

    std::string error;
    auto module = PtModule::load(plugin, options, &error);
    if (!module) {
        std::fprintf(stderr, "zarnet-pthost: %s\n", error.c_str());
        return 1;
    }
    std::printf("module: %s\n", plugin.c_str());
    describe(*module);
    module.reset();
    return 0;
}
