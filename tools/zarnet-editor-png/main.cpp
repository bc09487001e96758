// zarnet-editor-png: draws the editor's window headless and writes it as a
// PNG: no host, no display. The picture is the one a host window shows.
//
//   zarnet-editor-png [--program INDEX|NAME] [--page main|machine]
//                     [--param N=VALUE]... OUT.png
//
// Errors and exit codes as tools/common/CommandLine.h says: 1 the editor
// could not open or the file could not be written, 2 a bad command line, a
// program or parameter the effect does not have included.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/ZrnEditor.h"
#include "effect/AZrn.h"
#include "platform/gui/CControls.h"
#include "platform/gui/CFrame.h"
#include "tools/common/CommandLine.h"
#include "tools/common/ModuleNames.h"

namespace {

using namespace zarnet::tools;

const char kUsage[] =
    "usage: zarnet-editor-png [--program INDEX|NAME] [--page main|machine]\n"
    "                         [--param N=VALUE]... OUT.png\n"
    "  --program P       program by index (0-based), by name or by the beginning of\n"
    "                    one (default: 0)\n"
    "  --page PAGE       main (default) or machine\n"
    "  --param N=VALUE   parameter N (index, name or slider caption) to VALUE, 0 to 1;\n"
    "                    repeatable\n"
    "  --help, --version this text, or the version\n"
    "The program is selected before the parameters are set.\n";

struct Options {
    std::optional<std::string> program;
    bool machinePage = false;
    std::vector<std::pair<std::string, float>> params;
    std::string out;
};

// The effect asks its host a few things; this host has nothing to tell.
VstIntPtr silentHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? kVstVersion : 0;
}

Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    readCommandLine(argc, argv, &positional, [&](OptionArgument& option) {
        const std::string& name = option.name;
        if (name == "--program") {
            o.program = option.nonEmptyValue("an index or a name");
        } else if (name == "--page") {
            const std::string page = option.value();
            if (page != "main" && page != "machine")
                throw UsageError(name, "expected main or machine, got \"" + page + "\"");
            o.machinePage = page == "machine";
        } else if (name == "--param") {
            o.params.push_back(parseParamOption(name, option.value()));
        } else {
            option.unknown();
        }
    });
    takeFiles(positional, nullptr, false, nullptr, &o.out);
    return o;
}

// A text the effect answers through its VST dispatcher, as a host gets it.
std::string dispatchedText(AZrn& effect, VstInt32 opcode, VstInt32 index) {
    char text[512] = {};
    effect.dispatcher(opcode, index, -1, text, 0.0f);
    text[sizeof text - 1] = 0;
    return text;
}

// The records of the chunk the effect hands a host: the bank, or the
// current program.
std::vector<RecordTexts> chunkTexts(AZrn& effect, bool program, int records) {
    void* data = nullptr;
    const VstIntPtr size = effect.dispatcher(effGetChunk, program ? 1 : 0, 0, &data, 0.0f);
    if (!data || size <= 0) return {};
    return chunkRecordTexts(static_cast<const unsigned char*>(data), static_cast<size_t>(size), records);
}

int run(const Options& options) {
    auto effect = std::make_unique<AZrn>(silentHost);
    auto* editor = new ZrnEditor(effect.get());  // the effect owns it
    effect->dispatcher(effOpen, 0, 0, nullptr, 0.0f);

    if (options.program) {
        // As a VST host shows them, and as the bank holds them in full.
        std::vector<std::string> shown;
        for (VstInt32 i = 0; i < kNumPrograms; ++i) shown.push_back(dispatchedText(*effect, effGetProgramNameIndexed, i));
        const std::vector<RecordTexts> stored = chunkTexts(*effect, false, kNumPrograms);
        std::vector<NamedEntry> programs = programEntries(shown, stored);
        const auto program = static_cast<VstInt32>(
            pickEntry(*options.program, programs, programRules("zarnet-render --list shows them")));
        effect->dispatcher(effBeginSetProgram, 0, 0, nullptr, 0.0f);
        effect->dispatcher(effSetProgram, 0, program, nullptr, 0.0f);
        effect->dispatcher(effEndSetProgram, 0, 0, nullptr, 0.0f);
    }
    if (!options.params.empty()) {
        std::vector<std::string> shown;
        for (VstInt32 i = 0; i < kNumSliders; ++i) shown.push_back(dispatchedText(*effect, effGetParamName, i));
        const std::vector<RecordTexts> current = chunkTexts(*effect, true, 1);
        const std::vector<NamedEntry> parameters =
            parameterEntries(kNumSliders, shown, current.empty() ? nullptr : &current.front());
        for (const auto& [name, value] : options.params)
            effect->setParameter(static_cast<VstInt32>(pickEntry(name, parameters, parameterRules("--param"))),
                                 value);
    }

    if (!editor->open(nullptr)) return fail("the editor did not open");
    editor->idle();
    if (options.machinePage) {
        gui::COnOffButton* toMachine = editor->getMachinePageButton();
        toMachine->setValue(1.0f);
        editor->valueChanged(nullptr, toMachine);
        editor->idle();
    }
    const std::vector<unsigned char> png = editor->getFrame()->pngBytes();
    editor->close();
    std::string error;
    if (png.empty()) return fail("drawing " + options.out + " failed: no picture came out");
    if (!writeWholeFile(options.out, png.data(), png.size(), &error)) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    return toolMain(
        "zarnet-editor-png", kUsage, [&] { options = parse(argc, argv); }, [&] { return run(options); });
}
