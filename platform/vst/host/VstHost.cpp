/*
 * Loads a VST 2.4 module with dlopen, takes an AEffect from its entry point and drives it the way
 * a host does. Set-up, editor, program and text requests go through the dispatcher. Parameters and
 * audio use the record's direct entries, and hostCallback answers the effect's requests. After
 * loading, the host is stored in the effect's resvd1 so the callback can find it; during the entry
 * call a thread-local pointer serves that purpose. render cuts buffers into blocks, and before
 * each block it refreshes the time info and delivers queued MIDI. Callbacks can be recorded under
 * a mutex for later inspection.
 */
#include "platform/vst/host/VstHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// The host being created: an effect may call the host from inside the
// entry point, before the host knows its record.
thread_local VstPlugin* loadingHost = nullptr;

// Writes at most maxChars bytes of text, then a NUL, so dst needs maxChars + 1 bytes. Callers pass
// the interface limit minus one, so the text and its NUL fill at most the published field size.
void copyBounded(void* dst, const std::string& text, std::size_t maxChars) {
    std::size_t n = std::min(text.size(), maxChars);
    std::memcpy(dst, text.data(), n);
    static_cast<char*>(dst)[n] = 0;
}

// Only ASCII A to Z are folded. Every other byte, including UTF-8, must match exactly, and strings
// of different lengths never match.
bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// On success the effect has been sent effOpen and carries this host in resvd1. On each failure
// after dlopen, the library is closed either directly or by the VstPlugin destructor, and *error
// says why.
std::unique_ptr<VstPlugin> VstPlugin::load(const std::string& path, const VstHostConfig& config,
                                           std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<VstPlugin> {
        if (error) *error = why;
        return nullptr;
    };
    // The module stays mapped once loaded (closing drops only our
    // reference): the libraries it draws with (cairo, pixman, FreeType,
    // fontconfig) keep process-wide caches that would be lost memory if they
    // were unloaded with it, and a plug-in cannot safely reset them in a
    // host process that may use them too.
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!lib) {
        const char* why = dlerror();
        return fail(std::string("cannot load plug-in: ") + (why ? why : path.c_str()));
    }
    auto entry = reinterpret_cast<VstPluginMainProc>(dlsym(lib, "VSTPluginMain"));
    // main is only tried when VSTPluginMain is absent.
    if (!entry) entry = reinterpret_cast<VstPluginMainProc>(dlsym(lib, "main"));
    if (!entry) {
        dlclose(lib);
        return fail(path + " is not a VST plug-in: it exports neither VSTPluginMain nor main");
    }

    std::unique_ptr<VstPlugin> host(new VstPlugin);
    host->hostConfig = config;
    host->library = lib;
    loadingHost = host.get();
    AEffect* e = entry(&VstPlugin::hostCallback);
    loadingHost = nullptr;
    if (!e) {
        // Nothing was made; the host's destructor unloads the library.
        return fail(path + ": the plug-in refused to load");
    }
    // A record without the magic or a dispatcher is not touched again. aeffect is cleared so the
    // destructor sends it no effClose and only unloads the library.
    if (e->magic != kEffectMagic || !e->dispatcher) {
        host->aeffect = nullptr;
        return fail(path + ": the entry point did not return a VST effect");
    }
    host->aeffect = e;
    // From here on, hostCallback finds this host through resvd1 rather than loadingHost.
    e->resvd1 = reinterpret_cast<VstIntPtr>(host.get());
    host->time.sampleRate = host->rate;
    host->dispatch(effOpen);
    return host;
}

// A running effect is suspended before effClose. The library is closed last because the effect's
// code lives in it.
VstPlugin::~VstPlugin() {
    if (aeffect) {
        if (running) suspend();
        dispatch(effClose);
        aeffect = nullptr;
    }
    if (library) dlclose(library);
}

// Needs a loaded effect, because aeffect is not checked here.
VstIntPtr VstPlugin::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                              float opt) {
    return aeffect->dispatcher(aeffect, opcode, index, value, ptr, opt);
}

// ---- set-up -----------------------------------------------------------------

void VstPlugin::setSampleRate(float newRate) {
    rate = newRate;
    // The time record follows the new rate, so later time info and ppq positions use it.
    time.sampleRate = newRate;
    dispatch(effSetSampleRate, 0, 0, nullptr, newRate);
}

void VstPlugin::setBlockSize(VstInt32 size) {
    block = size;
    dispatch(effSetBlockSize, 0, size);
}

void VstPlugin::resume() {
    // effMainsChanged with 1 starts processing and with 0 stops it. running remembers which was
    // sent last, so the destructor knows whether to suspend.
    dispatch(effMainsChanged, 0, 1);
    running = true;
}

void VstPlugin::suspend() {
    dispatch(effMainsChanged, 0, 0);
    running = false;
}

// ---- editor ------------------------------------------------------------------------

bool VstPlugin::editorRect(ERect& out) {
    ERect* rect = nullptr;
    // Fails when the effect answers 0 or leaves the pointer null. The rectangle is copied out
    // because the pointer refers to the effect's memory.
    if (dispatch(effEditGetRect, 0, 0, &rect) == 0 || !rect) return false;
    out = *rect;
    return true;
}

bool VstPlugin::openEditor(unsigned long parentWindow) {
    // The X11 window id travels in the pointer argument, widened through uintptr_t.
    return dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(parentWindow))) != 0;
}

void VstPlugin::editorIdle() { dispatch(effEditIdle); }

void VstPlugin::closeEditor() { dispatch(effEditClose); }

bool VstPlugin::editorKey(bool down, VstInt32 character, unsigned char virt, unsigned char modifiers) {
    // The character goes in index, the virtual key in value and the modifiers as the float opt.
    // The result is true when the effect answered nonzero.
    return dispatch(down ? effEditKeyDown : effEditKeyUp, character, virt, nullptr, static_cast<float>(modifiers)) != 0;
}

// ---- programs and parameters ---------------------------------------------------

bool VstPlugin::setProgram(VstInt32 index) {
    // The change is bracketed by begin and end program. Success is judged by reading the program
    // back, so an index the effect ignores answers false.
    dispatch(effBeginSetProgram);
    dispatch(effSetProgram, 0, index);
    dispatch(effEndSetProgram);
    return program() == index;
}

VstInt32 VstPlugin::program() {
    return static_cast<VstInt32>(dispatch(effGetProgram));
}

std::string VstPlugin::textQuery(VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                 VstIntPtr* answer) {
    // Far more room than any limit allows; what the effect writes is cut at
    // the first NUL, or at the end of the buffer.
    char buffer[512] = {};
    // The buffer is zero-filled, so an effect that writes nothing yields an empty string.
    const VstIntPtr result = dispatch(opcode, index, value, buffer);
    if (answer) *answer = result;
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::string VstPlugin::programName(VstInt32 index) {
    // The effect's return code is dropped here, so a failure cannot be told from an empty name;
    // the overload below reports it.
    return textQuery(effGetProgramNameIndexed, index, -1);
}

bool VstPlugin::programName(VstInt32 index, std::string* name) {
    VstIntPtr answer = 0;
    std::string text = textQuery(effGetProgramNameIndexed, index, -1, &answer);
    if (name) *name = std::move(text);
    return answer != 0;
}

namespace {

// The index of `name` among the names: an exact match first, else the only
// match without regard to case, else the only name that the interface cut to
// `cut` characters and that starts `name`; -1 when none or several match.
VstInt32 matchName(const std::vector<std::string>& names, const std::string& name,
                   std::size_t cut) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<VstInt32>(i);
    // Answers the index of the single match, -1 for none and -2 for several. The caller can
    // therefore tell a missing name from an ambiguous one.
    auto unique = [&](auto&& matches) -> VstInt32 {
        VstInt32 found = -1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!matches(names[i])) continue;
            if (found >= 0) return -2;
            found = static_cast<VstInt32>(i);
        }
        return found;
    };
    VstInt32 folded = unique([&](const std::string& n) { return equalNoCase(n, name); });
    // The prefix rule runs only when no name folds equal. Several folded matches end the search
    // with -1.
    if (folded != -1) return folded < 0 ? -1 : folded;
    VstInt32 prefix = unique([&](const std::string& n) {
        // With cut 8, a stored name "Bright P" matches the query "Bright Pad": it is exactly 8
        // characters and starts the query. A stored name shorter than cut never matches by prefix.
        return n.size() == cut && name.size() > cut && name.compare(0, cut, n) == 0;
    });
    return prefix < 0 ? -1 : prefix;
}

}  // namespace

VstInt32 VstPlugin::findProgram(const std::string& name) {
    std::vector<std::string> names;
    // Each search fetches every name again, with one dispatcher call per program.
    for (VstInt32 i = 0; i < numPrograms(); ++i) names.push_back(programName(i));
    return matchName(names, name, kVstMaxProgNameLen);
}

VstInt32 VstPlugin::findParameter(const std::string& name) {
    std::vector<std::string> names;
    for (VstInt32 i = 0; i < numParams(); ++i) names.push_back(paramName(i));
    return matchName(names, name, kVstMaxParamStrLen);
}

std::vector<unsigned char> VstPlugin::chunk(bool program) {
    // Only effects that declare program chunks are asked; any other effect gives an empty result.
    if (!(aeffect->flags & effFlagsProgramChunks)) return {};
    void* data = nullptr;
    const VstIntPtr size = dispatch(effGetChunk, program ? 1 : 0, 0, &data);
    // A null pointer, a size of zero or less, or one over kMaxChunkBytes gives an empty result.
    // Otherwise the bytes are copied, because the pointer refers to the effect's own buffer.
    if (!data || size <= 0 || static_cast<std::size_t>(size) > kMaxChunkBytes) return {};
    const auto* bytes = static_cast<const unsigned char*>(data);
    return std::vector<unsigned char>(bytes, bytes + size);
}

std::string VstPlugin::effectName() {
    return textQuery(effGetEffectName);
}
std::string VstPlugin::vendorString() {
    return textQuery(effGetVendorString);
}
std::string VstPlugin::productString() {
    return textQuery(effGetProductString);
}
std::string VstPlugin::paramName(VstInt32 index) {
    return textQuery(effGetParamName, index);
}
std::string VstPlugin::paramLabel(VstInt32 index) {
    return textQuery(effGetParamLabel, index);
}
std::string VstPlugin::paramDisplay(VstInt32 index) {
    return textQuery(effGetParamDisplay, index);
}

void VstPlugin::setParameter(VstInt32 index, float value) {
    // Parameters go through the record's direct entries, not the dispatcher.
    aeffect->setParameter(aeffect, index, value);
}

float VstPlugin::getParameter(VstInt32 index) {
    return aeffect->getParameter(aeffect, index);
}

VstIntPtr VstPlugin::canDo(const std::string& text) {
    // The interface takes a non-const pointer, but nothing may be written through it, since it
    // points into the std::string.
    return dispatch(effCanDo, 0, 0, const_cast<char*>(text.c_str()));
}

// ---- MIDI ---------------------------------------------------------------------

VstMidiEvent VstPlugin::midiEvent(uint8_t status, uint8_t data1, uint8_t data2,
                                  VstInt32 deltaFrames) {
    VstMidiEvent ev;
    // Zeroing first clears every field not set below, including the unused MIDI byte and any
    // padding.
    std::memset(&ev, 0, sizeof ev);
    ev.type = kVstMidiType;
    ev.byteSize = sizeof(VstMidiEvent);
    ev.deltaFrames = deltaFrames;
    ev.midiData[0] = static_cast<char>(status);
    ev.midiData[1] = static_cast<char>(data1);
    ev.midiData[2] = static_cast<char>(data2);
    return ev;
}

void VstPlugin::queueMidi(uint8_t status, uint8_t data1, uint8_t data2, VstInt32 deltaFrames) {
    pendingMidi.push_back(midiEvent(status, data1, data2, deltaFrames));
}

VstIntPtr VstPlugin::sendMidi(const std::vector<VstMidiEvent>& events) {
    // The list is a VstEvents header followed by one pointer per event.
    std::vector<VstMidiEvent> copy = events;
    // The buffer holds the header words and then at least two pointer slots. Three events get
    // three slots, while zero or one event still gets two.
    std::size_t words =
        offsetof(VstEvents, events) / sizeof(VstIntPtr) + std::max<std::size_t>(copy.size(), 2);
    // The list is kept in VstIntPtr words, so the header and the pointer array have pointer
    // alignment.
    eventList.assign(words, 0);
    auto* list = reinterpret_cast<VstEvents*>(eventList.data());
    list->numEvents = static_cast<VstInt32>(copy.size());
    VstEvent** pointers = eventPointers(list);
    for (std::size_t i = 0; i < copy.size(); ++i)
        pointers[i] = reinterpret_cast<VstEvent*>(&copy[i]);
    return dispatch(effProcessEvents, 0, 0, list);
}

void VstPlugin::flushMidi(VstInt32 frames) {
    if (pendingMidi.empty()) return;
    std::vector<VstMidiEvent> events;
    // Swapping empties the queue before the dispatch, so anything queued during it waits for the
    // next block.
    events.swap(pendingMidi);
    // Deltas are clamped into the block: with 256 frames, a delta of 300 becomes 255 and -4
    // becomes 0.
    for (VstMidiEvent& ev : events) ev.deltaFrames = std::clamp(ev.deltaFrames, 0, frames - 1);
    sendMidi(events);
}

// ---- audio --------------------------------------------------------------------

void VstPlugin::updateTimeInfo() {
    // The transport always reports playing. Tempo, ppq and bar fields are marked valid only with a
    // finite positive tempo and a positive rate; otherwise they are zeroed.
    const double tempo = hostConfig.tempo;
    const bool tempoKnown = std::isfinite(tempo) && tempo > 0.0;
    time.sampleRate = rate;
    time.flags = kVstTransportPlaying;
    time.timeSigNumerator = hostConfig.timeSigNumerator;
    time.timeSigDenominator = hostConfig.timeSigDenominator;
    if (hostConfig.timeSigNumerator > 0 && hostConfig.timeSigDenominator > 0)
        time.flags |= kVstTimeSigValid;
    if (tempoKnown && rate > 0.0f) {
        time.tempo = tempo;
        // ppq counts quarter notes. At 48000 Hz and 120 bpm, samplePos 96000 is 2 seconds, which
        // is 4.0 quarters.
        time.ppqPos = time.samplePos / rate * tempo / 60.0;
        time.flags |= kVstTempoValid | kVstPpqPosValid;
        if (time.flags & kVstTimeSigValid) {
            // Bar length is measured in quarters: 3/4 and 6/8 both give 3.0. So ppq 7.5 in 3/4
            // starts its bar at 6.0.
            double barLength = 4.0 * hostConfig.timeSigNumerator / hostConfig.timeSigDenominator;
            time.barStartPos = std::floor(time.ppqPos / barLength) * barLength;
            time.flags |= kVstBarsValid;
        }
    } else {
        time.tempo = 0.0;
        time.ppqPos = 0.0;
        time.barStartPos = 0.0;
    }
}

void VstPlugin::processBlock(float** inputs, float** outputs, VstInt32 frames) {
    // Without this guard, flushMidi's clamp would get the bounds 0 and -1.
    if (frames <= 0) return;
    updateTimeInfo();
    flushMidi(frames);
    // inProcess makes the process-level request answer realtime for callbacks during
    // processReplacing. Only the effect's own call is added to processTime.
    inProcess = true;
    auto start = std::chrono::steady_clock::now();
    aeffect->processReplacing(aeffect, inputs, outputs, frames);
    auto end = std::chrono::steady_clock::now();
    inProcess = false;
    processTime += std::chrono::duration<double>(end - start).count();
    // samplePos advances after the block, so the next block's time info starts where this one
    // ended.
    time.samplePos += frames;
}

void VstPlugin::render(const float* const* inputs, float* const* outputs, std::size_t frames) {
    const VstInt32 ins = std::max(numInputs(), 0);
    const VstInt32 outs = std::max(numOutputs(), 0);
    // The pointer arrays follow the effect's channel counts, clamped at zero, plus one null slot.
    // inputs and outputs must hold at least that many channels.
    std::vector<float*> in(static_cast<std::size_t>(ins) + 1, nullptr);
    std::vector<float*> out(static_cast<std::size_t>(outs) + 1, nullptr);
    // Blocks use the size given to setBlockSize, or 512 when that size is not positive. For
    // example, 1000 frames with a block of 256 go as 256, 256, 256 and 232.
    const std::size_t step = block > 0 ? static_cast<std::size_t>(block) : 512;
    for (std::size_t pos = 0; pos < frames; pos += step) {
        const std::size_t n = std::min(step, frames - pos);
        for (VstInt32 c = 0; c < ins; ++c) in[c] = const_cast<float*>(inputs[c]) + pos;
        for (VstInt32 c = 0; c < outs; ++c) out[c] = outputs[c] + pos;
        processBlock(in.data(), out.data(), static_cast<VstInt32>(n));
    }
}

// ---- requests of the effect ---------------------------------------------------------

VstIntPtr VstPlugin::hostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                  void* ptr, float opt) {
    VstPlugin* host = nullptr;
    if (effect && effect->resvd1) host = reinterpret_cast<VstPlugin*>(effect->resvd1);
    if (!host) host = loadingHost;
    // When neither resvd1 nor a loading host is known, only the version request gets a real
    // answer.
    if (!host) return opcode == audioMasterVersion ? kVstVersion : 0;
    return host->answer(opcode, index, value, ptr, opt);
}

VstIntPtr VstPlugin::answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                            float opt) {
    // Calls are recorded before they are answered. canDo text is copied, reading at most 256
    // bytes, because ptr belongs to the effect.
    if (hostConfig.recordCalls) {
        VstHostCall call{opcode, index, value, opt, {}};
        if (opcode == audioMasterCanDo && ptr)
            call.text.assign(static_cast<const char*>(ptr),
                             strnlen(static_cast<const char*>(ptr), 256));
        std::lock_guard<std::mutex> guard(callsMutex);
        recorded.push_back(std::move(call));
    }
    switch (opcode) {
        case audioMasterVersion:
            // The answer comes from the config, so a host that answers 0 can be imitated;
            // VSTPluginMain then refuses to make an effect.
            return hostConfig.versionAnswer;
        case audioMasterGetTime:
            if (!hostConfig.provideTimeInfo) return 0;
            // The time info is refreshed on each request, and the effect gets a pointer to this
            // host's own record.
            updateTimeInfo();
            return reinterpret_cast<VstIntPtr>(&time);
        case audioMasterProcessEvents:
        case audioMasterIOChanged:
        case audioMasterSizeWindow:
        case audioMasterUpdateDisplay:
        case audioMasterBeginEdit:
        case audioMasterEndEdit:
            // These requests are acknowledged and nothing else is done.
            return 1;
        case audioMasterGetSampleRate:
            // The rate is truncated, so 44100.5 answers 44100.
            return static_cast<VstIntPtr>(rate);
        case audioMasterGetBlockSize:
            return block;
        case audioMasterGetCurrentProcessLevel:
            return inProcess ? kVstProcessLevelRealtime : kVstProcessLevelUser;
        case audioMasterGetAutomationState:
            return kVstAutomationOff;
        case audioMasterGetVendorString:
            if (!ptr) return 0;
            copyBounded(ptr, hostConfig.vendor, kVstMaxVendorStrLen - 1);
            return 1;
        case audioMasterGetProductString:
            if (!ptr) return 0;
            copyBounded(ptr, hostConfig.product, kVstMaxProductStrLen - 1);
            return 1;
        case audioMasterGetVendorVersion:
            return hostConfig.vendorVersion;
        case audioMasterCanDo: {
            if (!ptr) return 0;
            std::string text(static_cast<const char*>(ptr),
                             strnlen(static_cast<const char*>(ptr), 256));
            // The match is exact and case-sensitive.
            for (const std::string& can : hostConfig.canDo)
                if (can == text) return 1;
            return 0;
        }
        case audioMasterGetLanguage:
            return 1;  // English
        case audioMasterIdle:
            // idleHook, when set, runs on the effect's idle request.
            if (idleHook) idleHook();
            return 0;
        default:
            return 0;
    }
}

std::vector<VstHostCall> VstPlugin::calls() const {
    std::lock_guard<std::mutex> guard(callsMutex);
    // Returns a copy, so the caller can read it while more calls are recorded.
    return recorded;
}

std::size_t VstPlugin::countCalls(VstInt32 opcode) const {
    std::lock_guard<std::mutex> guard(callsMutex);
    return static_cast<std::size_t>(
        std::count_if(recorded.begin(), recorded.end(),
                      [&](const VstHostCall& c) { return c.opcode == opcode; }));
}

std::vector<std::pair<VstInt32, float>> VstPlugin::automations() const {
    std::lock_guard<std::mutex> guard(callsMutex);
    std::vector<std::pair<VstInt32, float>> out;
    for (const VstHostCall& c : recorded)
        if (c.opcode == audioMasterAutomate) out.emplace_back(c.index, c.opt);
    return out;
}

void VstPlugin::clearCalls() {
    std::lock_guard<std::mutex> guard(callsMutex);
    recorded.clear();
}
