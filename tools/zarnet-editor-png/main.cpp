// zarnet-editor-png: draws the editor's window headless and writes it as a
// PNG: no host, no display. The picture is the one a host window shows.
//
//   zarnet-editor-png [--program INDEX|NAME] [--page main|machine]
//                     [--param N=VALUE]... OUT.png
//
// Exit codes: 0 written, 1 a program or parameter could not be used or the
// file not written, 2 bad command line.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/ZrnEditor.h"
#include "effect/AZrn.h"
#include "platform/gui/CControls.h"
#include "platform/gui/CFrame.h"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: zarnet-editor-png [--program INDEX|NAME] [--page main|machine]\n"
    "                         [--param N=VALUE]... OUT.png\n"
    "  --program P       program by index (0-based) or by name (default: 0)\n"
    "  --page PAGE       main (default) or machine\n"
    "  --param N=VALUE   parameter N (index or name) to VALUE, 0 to 1; repeatable\n"
    "The program is selected before the parameters are set.\n";

struct Options {
    std::string program;
    bool machinePage = false;
    std::vector<std::pair<std::string, float>> params;
    std::string out;
};

// The effect asks its host a few things; this host has nothing to tell.
VstIntPtr silentHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? kVstVersion : 0;
}

bool parseIndex(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [p, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && p == end && !text.empty();
}

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An index within `count`, or the entry whose name `nameOf` gives: exact,
// else the only one equal without regard to case; -1 when none or several.
template <class NameOf>
int32_t pick(const std::string& wanted, int32_t count, NameOf nameOf) {
    int32_t index = -1;
    if (parseIndex(wanted, index)) return index >= 0 && index < count ? index : -1;
    int32_t found = -1, matches = 0;
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = nameOf(i);
        if (name == wanted) return i;
        if (equalNoCase(name, wanted)) found = i, ++matches;
    }
    return matches == 1 ? found : -1;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::string(arg + " wants a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--program") {
            o.program = value();
        } else if (arg == "--page") {
            const std::string page = value();
            if (page != "main" && page != "machine") throw std::string("--page is main or machine");
            o.machinePage = page == "machine";
        } else if (arg == "--param") {
            const std::string v = value();
            const size_t eq = v.find('=');
            float x = 0.0f;
            if (eq == std::string::npos || eq == 0) throw std::string("--param wants N=VALUE, got \"" + v + "\"");
            const char* first = v.data() + eq + 1;
            const char* last = v.data() + v.size();
            auto [p, error] = std::from_chars(first, last, x);
            if (error != std::errc() || p != last || !(x >= 0.0f && x <= 1.0f))
                throw std::string("--param value " + v.substr(eq + 1) + " is not a number from 0 to 1");
            o.params.emplace_back(v.substr(0, eq), x);
        } else if (!arg.empty() && arg[0] == '-') {
            throw std::string("unknown option " + arg);
        } else if (o.out.empty()) {
            o.out = arg;
        } else {
            throw std::string("one output file only");
        }
    }
    if (o.out.empty()) throw std::string("no output file");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::string& message) {
        std::fprintf(stderr, "zarnet-editor-png: %s\n%s", message.c_str(), kUsage);
        return kExitUsage;
    }

    auto effect = std::make_unique<AZrn>(silentHost);
    auto* editor = new ZrnEditor(effect.get());  // the effect owns it
    effect->dispatcher(effOpen, 0, 0, nullptr, 0.0f);

    if (!options.program.empty()) {
        const int32_t program = pick(options.program, kNumPrograms, [&](int32_t i) {
            char name[kVstMaxProgNameLen + 64] = {};
            effect->getProgramNameIndexed(0, i, name);
            return std::string(name);
        });
        if (program < 0) {
            std::fprintf(stderr, "zarnet-editor-png: no program \"%s\"\n", options.program.c_str());
            return kExitError;
        }
        effect->dispatcher(effBeginSetProgram, 0, 0, nullptr, 0.0f);
        effect->dispatcher(effSetProgram, 0, program, nullptr, 0.0f);
        effect->dispatcher(effEndSetProgram, 0, 0, nullptr, 0.0f);
    }
    for (const auto& [name, value] : options.params) {
        const int32_t index = pick(name, kNumSliders, [&](int32_t i) {
            char text[kVstMaxParamStrLen + 64] = {};
            effect->getParameterName(i, text);
            return std::string(text);
        });
        if (index < 0) {
            std::fprintf(stderr, "zarnet-editor-png: no parameter \"%s\"\n", name.c_str());
            return kExitError;
        }
        effect->setParameter(index, value);
    }

    if (!editor->open(nullptr)) {
        std::fprintf(stderr, "zarnet-editor-png: the editor did not open\n");
        return kExitError;
    }
    editor->idle();
    if (options.machinePage) {
        gui::COnOffButton* toMachine = editor->getMachinePageButton();
        toMachine->setValue(1.0f);
        editor->valueChanged(nullptr, toMachine);
        editor->idle();
    }
    if (!editor->getFrame()->writePng(options.out)) {
        std::fprintf(stderr, "zarnet-editor-png: cannot write %s\n", options.out.c_str());
        return kExitError;
    }
    editor->close();
    return 0;
}
