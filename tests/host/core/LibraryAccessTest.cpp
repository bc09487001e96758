// Finding, loading and calling the host frameworks through the plug-in's
// library access and stubs, against the simulated frameworks.
#include <climits>
#include <cstring>
#include <fstream>
#include <thread>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "tests/host/core/SimFrameworks.h"

namespace {

using LibraryAccess = SimFrameworksTest;

// Reads a length-prefixed name: byte 0 gives the length, and the characters follow it.
std::string pascalText(const unsigned char* name) { return std::string(reinterpret_cast<const char*>(name + 1), name[0]); }

// Places `library` as the executable of a "DAE.framework" folder in `folder`.
void placeFramework(const std::filesystem::path& folder, const char* library) {
    std::filesystem::create_directories(folder / "DAE.framework");
    // The framework's executable is a symlink to a built simulation library, so the same library
    // can appear in several folders.
    std::filesystem::create_symlink(library, folder / "DAE.framework" / "DAE");
}

// provideEngine makes the engine known by its bundle identifier, so the sparse library placed
// beside the host is not the one loaded. The FicMain slot, which that library lacks, resolves.
TEST_F(LibraryAccess, AnEngineKnownByIdentifierIsUsedWithoutLookingOnDisk) {
    ASSERT_NE(provideEngine(), nullptr);
    placeFramework(root / "app", SIM_ENGINE_SPARSE);   // would lack FicMain
    EXPECT_EQ(LoadDAELibAccess(), 0);
    ASSERT_NE(gDAELibAccess, nullptr);
    EXPECT_STREQ(mac::CFBundleGetIdentifier(gDAELibAccess->Bundle()), protools::kDAEBundleIdentifier);
    EXPECT_NE(gDAELibAccess->GetSlot(kSlotFicMain), nullptr);
    EXPECT_EQ(LoadDAELibAccess(), 0);   // loaded once
}

TEST_F(LibraryAccess, AnEngineUnknownByIdentifierIsLookedForBesideTheHostThenInTheSystemFolder) {
    // Each case places a working or unloadable DAE.framework and says where, if anywhere, the
    // engine must be found. An unloadable copy beside the host is passed over for the system
    // folder. With no loadable copy, the load answers kDAEFrameworkNotFound.
    struct Case {
        const char* name;
        bool besideHost, besideHostBroken, inSystem;
        int32_t result;
        const char* foundIn;
    };
    const Case cases[] = {
        {"beside the host", true, false, true, 0, "app"},
        {"system folder only", false, false, true, 0, "system"},
        {"unloadable beside the host", false, true, true, 0, "system"},
        {"nowhere", false, false, false, kDAEFrameworkNotFound, nullptr},
        {"unloadable beside the host, nothing in the system folder", false, true, false, kDAEFrameworkNotFound,
         nullptr},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh folders each time: a library path once loaded is never reused.
        const std::filesystem::path folders = root / std::to_string(++caseNumber);
        std::filesystem::create_directories(folders / "app");
        std::filesystem::create_directories(folders / "system");
        // The host's executable is set inside folders/app, which makes that the folder searched as
        // beside the host.
        mac::setMainExecutablePath((folders / "app" / "host").c_str());
        mac::setSystemFrameworksFolder((folders / "system").c_str());
        if (c.besideHost) placeFramework(folders / "app", SIM_ENGINE);
        if (c.besideHostBroken) {
            std::filesystem::create_directories(folders / "app" / "DAE.framework");
            // A plain text file stands where the library would be, so the framework exists but
            // cannot load.
            std::ofstream(folders / "app" / "DAE.framework" / "DAE") << "not a library";
        }
        if (c.inSystem) placeFramework(folders / "system", SIM_ENGINE);

        EXPECT_EQ(LoadDAELibAccess(), c.result);
        if (c.foundIn) {
            ASSERT_NE(gDAELibAccess, nullptr);
            char path[mac::kCFPathCapacity];
            // CFBundleCopyBundleURL hands back a URL the caller owns, so it is released once its
            // path has been read.
            mac::CFURLRef url = mac::CFBundleCopyBundleURL(gDAELibAccess->Bundle());
            ASSERT_TRUE(mac::CFURLGetFileSystemRepresentation(url, path, sizeof path));
            mac::CFRelease(url);
            EXPECT_EQ(std::filesystem::path(path), folders / c.foundIn / "DAE.framework");
            // A found engine must also answer calls: FicIsAlive gives 1 and FicMain gives 0
            // through the loaded library.
            EXPECT_EQ(FicIsAlive(), 1);
            EXPECT_EQ(FicMain(), 0);
        } else {
            EXPECT_EQ(gDAELibAccess, nullptr);
        }
        // Each case lets go of the engine, so the next LoadDAELibAccess searches again.
        FreeDAELibAccess();
    }
}

// Only an empty DAE.framework folder is on disk and no DSI was provided. InitSADriver answers
// kDAEFrameworkNotLoadable and leaves gDSILibAccess null. Every DSI call after that answers
// kDAEFrameworkNotLoaded, and the manager getters give null.
TEST_F(LibraryAccess, ADSIUnknownByIdentifierIsNeverSearchedOnDisk) {
    std::filesystem::create_directories(root / "app" / "DAE.framework");
    EXPECT_EQ(InitSADriver(), kDAEFrameworkNotLoadable);
    EXPECT_EQ(gDSILibAccess, nullptr);
    protools::DSIDSP dsp = nullptr;
    EXPECT_EQ(GetDSPList(&dsp), kDAEFrameworkNotLoaded);
    EXPECT_EQ(DsiSendLo24of32(nullptr, 1, 0), kDAEFrameworkNotLoaded);
    EXPECT_EQ(DsiDoHostCommandOnEmptyHostPort(nullptr, 1, 0), kDAEFrameworkNotLoaded);
    EXPECT_EQ(DsiDoHostCommandWithDataList(nullptr, 1, 1, 0, nullptr, 0, nullptr), kDAEFrameworkNotLoaded);
    EXPECT_EQ(GetDSPManager(), nullptr);
    EXPECT_EQ(GetDSPManagerInterface(), nullptr);
}

// Without a loaded engine, each stub answers its own fallback: 1 from FicIsAlive, 4 for the
// status, null handles, and kDAEFrameworkNotLoaded from calls that return a status. The gestalt
// answer is left at 7.
TEST_F(LibraryAccess, AnEngineThatIsNotLoadedAnswersTheStubsOwnValues) {
    EXPECT_EQ(FicIsAlive(), 1);
    EXPECT_EQ(FicPrepareForConnectionsStatus(nullptr), 4);
    EXPECT_EQ(FicNewServer(), nullptr);
    EXPECT_EQ(FicNewObject(nullptr, 1), nullptr);
    EXPECT_EQ(FicCreateCriticalSection(), nullptr);
    FicPersonalityDoIdle();
    intptr_t answer = 7;
    EXPECT_EQ(FicGestalt(fourCC("pisi"), &answer), kDAEFrameworkNotLoaded);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(FicFindStandardType(nullptr, 56), kDAEFrameworkNotLoaded);
    EXPECT_EQ(FicDelete(nullptr), kDAEFrameworkNotLoaded);
    EXPECT_EQ(FicEnterCriticalSection(nullptr), kDAEFrameworkNotLoaded);
    EXPECT_EQ(GetHostServices(), nullptr);
    EXPECT_EQ(FicMain(), kDAEFrameworkNotFound);   // nothing on disk either
}

// The sparse engine and the bare DSI load but lack some functions. InitSADriver and FicMain answer
// kDAEFrameworkFunctionMissing, yet gDAELibAccess stays set and the functions that are present
// still work.
TEST_F(LibraryAccess, MissingFunctionsAnswerMinus2802OrTheStubsOwnValues) {
    ASSERT_NE(provideEngine(SIM_ENGINE_SPARSE), nullptr);
    ASSERT_NE(provideDSI(SIM_DSI_BARE), nullptr);
    EXPECT_EQ(InitSADriver(), kDAEFrameworkFunctionMissing);
    EXPECT_EQ(FicMain(), kDAEFrameworkFunctionMissing);
    ASSERT_NE(gDAELibAccess, nullptr);
    EXPECT_EQ(FicIsAlive(), 1);
    // This missing status function answers 14, unlike the 4 given when no engine is loaded at all.
    EXPECT_EQ(FicPrepareForConnectionsStatus(nullptr), 14);
    FicPersonalityDoIdle();
    // Handles are null, never an error code taken for a handle.
    EXPECT_EQ(FicNewServer(), nullptr);
    EXPECT_EQ(FicNewObject(reinterpret_cast<void*>(1), 1), nullptr);
    EXPECT_EQ(FicCreateCriticalSection(), nullptr);
    intptr_t answer = 0;
    EXPECT_EQ(FicGestalt(fourCC("vqta"), &answer), 0);   // present
    EXPECT_NE(answer, 0);

    // Each host command answers kDAEFrameworkFunctionMissing, and the empty log below shows that
    // no DSI function was called in its place.
    EXPECT_EQ(DsiWaitHostBit(nullptr, 2, 1, 0), kDAEFrameworkFunctionMissing);
    EXPECT_EQ(DsiDoHostCommandOnEmptyHostPort(nullptr, 3, 0), kDAEFrameworkFunctionMissing);
    uint32_t words[] = {1};
    EXPECT_EQ(DsiDoHostCommandWithDataList(nullptr, 3, 1, 0, nullptr, 1, words), kDAEFrameworkFunctionMissing);
    EXPECT_EQ(log(dsi->script), "");   // nothing reached the DSI
}

// FicMain calls InitSADriver first and drops its -36, then returns the engine's own -7. A later
// InitSADriver reuses the loaded DSI and returns -36, for two calls in all.
TEST_F(LibraryAccess, FicMainInitialisesTheDSIFirstAndIgnoresItsResult) {
    ASSERT_NE(provideEngine(), nullptr);
    ASSERT_NE(provideDSI(), nullptr);
    dsi->script.setAnswer("InitSADriver", -36);
    engine->script.setAnswer("FicMain", -7);
    EXPECT_EQ(FicMain(), -7);
    EXPECT_EQ(log(dsi->script), "InitSADriver\n");
    EXPECT_EQ(log(engine->script), "FicMain\n");
    EXPECT_EQ(InitSADriver(), -36);   // loaded already: only the call again
    EXPECT_EQ(dsi->script.callCount("InitSADriver"), 2);
}

TEST_F(LibraryAccess, NameTablesAnswerOnlyTheirSlotsAndNameWhatTheFrameworksExport) {
    CDAELibAccess engineAccess;
    CDSILibAccess dsiAccess;
    CDSPMgrLibAccess managerAccess;
    unsigned char name[256] = {0};
    // Slots outside a table or without a name answer -1: 529 and 532 for the engine, 141, 157 and
    // 225 for the DSI, 1 for the manager, and -1, INT_MAX and INT_MIN.
    for (int32_t slot : {529, -1, 532, INT_MAX, INT_MIN}) EXPECT_EQ(engineAccess.GetFunctionName(slot, name), -1) << slot;
    for (int32_t slot : {141, 157, -1, 225}) EXPECT_EQ(dsiAccess.GetFunctionName(slot, name), -1) << slot;
    EXPECT_EQ(managerAccess.GetFunctionName(1, name), -1);
    // DSI slots 0 and 1 both carry the name InitSADriver.
    for (int32_t slot : {0, 1}) {
        ASSERT_EQ(dsiAccess.GetFunctionName(slot, name), 0);
        EXPECT_EQ(pascalText(name), "InitSADriver");
    }
    ASSERT_EQ(engineAccess.GetFunctionName(302, name), 0);
    EXPECT_EQ(pascalText(name), "FicGestalt");
    ASSERT_EQ(dsiAccess.GetFunctionName(224, name), 0);
    EXPECT_EQ(pascalText(name), "DsiDoHostCommandWithDataList");

    // Every named slot resolves in the full simulated frameworks.
    ASSERT_NE(provideEngine(), nullptr);
    ASSERT_NE(provideDSI(), nullptr);
    ASSERT_NE(provideManager(), nullptr);
    ASSERT_EQ(LoadDAELibAccess(), 0);
    ASSERT_EQ(LoadDSILibAccess(), 0);
    ASSERT_EQ(LoadDSPMgrLibAccess(), 0);
    // The named-slot counts of 37, 56 and 1 are checked by walking every slot. A named slot must
    // resolve in the full frameworks, an unnamed one must stay null, and no name is longer than 37
    // characters.
    const std::pair<UDigiLibAccess*, int> loaded[] = {{gDAELibAccess, 37}, {gDSILibAccess, 56}, {gDSPMgrLibAccess, 1}};
    for (const auto& [access, named] : loaded) {
        int count = 0;
        for (int32_t slot = 0; slot < access->SlotCount(); ++slot) {
            if (access->GetFunctionName(slot, name) != 0) {
                EXPECT_EQ(access->GetSlot(slot), nullptr);
                continue;
            }
            ++count;
            EXPECT_LE(name[0], 37);
            EXPECT_NE(access->GetSlot(slot), nullptr) << pascalText(name);
        }
        EXPECT_EQ(count, named);
    }
}

TEST_F(LibraryAccess, HostCommandsTheDSILacksAreDoneWithItsSimplerCalls) {
    // Each case loads one DSI variant and may make one call fail with -3 on a given call number.
    // It then checks the exact calls DsiDoHostCommandWithDataList makes in place of the missing
    // one.
    struct Case {
        const char* library;
        uint8_t sendFirst;
        const char* failing;   // call made to fail, with its number
        int32_t failingCall;
        const char* log;
    };
    const char* send5 = "DsiSendLo24of32 5 1000000000\n";
    const char* send6 = "DsiSendLo24of32 6 1000000000\n";
    const char* command = "DsiDoHostCommandOnEmptyHostPort 9 1000000000\n";
    const char* waitCommand = "DsiWaitHostBit 2 1 1000000000\nDsiDoHostCommand 9 1000000000\n";
    const char* receive = "DsiGetLo24ofS32 1000000000\n";
    const auto join = [](std::initializer_list<const char*> parts) {
        std::string all;
        for (const char* part : parts) all += part;
        return all;
    };
    // Without the data-list call, the two words are sent one at a time around
    // DsiDoHostCommandOnEmptyHostPort: before it when sendFirst is 1, after it when 0. One word is
    // then read. The older variant instead waits with DsiWaitHostBit and then calls
    // DsiDoHostCommand. A failing call ends the sequence right there.
    const std::string expected[] = {
        join({send5, send6, command, receive}),
        join({command, send5, send6, receive}),
        join({send5, send6}),
        join({send5, send6, waitCommand, receive}),
        join({send5, send6, "DsiWaitHostBit 2 1 1000000000\n"}),
    };
    const Case cases[] = {
        {SIM_DSI_NODATALIST, 1, nullptr, 0, expected[0].c_str()},
        {SIM_DSI_NODATALIST, 0, nullptr, 0, expected[1].c_str()},
        {SIM_DSI_NODATALIST, 1, "DsiSendLo24of32", 2, expected[2].c_str()},
        {SIM_DSI_OLD, 1, nullptr, 0, expected[3].c_str()},
        {SIM_DSI_OLD, 1, "DsiWaitHostBit", 1, expected[4].c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.library) + (c.failing ? c.failing : ""));
        ASSERT_NE(provideDSI(c.library), nullptr);
        ASSERT_EQ(LoadDSILibAccess(), 0);
        if (c.failing) dsi->script.setAnswerForCall(c.failing, c.failingCall, -3);
        // One word, 42, is queued for the DSI to hand back when read.
        dsi->queueReceivedWord(42);
        const uint32_t sent[] = {5, 6};
        int32_t received[2] = {0, -1};
        // Command 9 sends the two words in sent and asks for one word back into received. A
        // failure at any step returns that call's -3.
        EXPECT_EQ(DsiDoHostCommandWithDataList(nullptr, 9, c.sendFirst, 1, received, 2, sent), c.failing ? -3 : 0);
        EXPECT_EQ(log(dsi->script), c.log);
        if (!c.failing) {
            EXPECT_EQ(received[0], 42);
        }
        EXPECT_EQ(received[1], -1);   // no more than asked for
        // The DSI is let go, its identifier forgotten and its library closed, so the next case's
        // provideDSI loads its own variant.
        FreeDSILibAccess();
        forgetIdentifiers();
        dlclose(dsiLibrary);
        dsiLibrary = nullptr;
    }
}

// When the DSI has both host-command functions, each call reaches it once with its arguments
// unchanged.
TEST_F(LibraryAccess, TheDSIsOwnHostCommandsAreUsedWhenItHasThem) {
    ASSERT_NE(provideDSI(), nullptr);
    ASSERT_EQ(LoadDSILibAccess(), 0);
    int32_t received[1];
    EXPECT_EQ(DsiDoHostCommandWithDataList(nullptr, 9, 1, 1, received, 0, nullptr), 0);
    EXPECT_EQ(DsiDoHostCommandOnEmptyHostPort(nullptr, 4, 10), 0);
    EXPECT_EQ(log(dsi->script), "DsiDoHostCommandWithDataList 9 1 1 0\nDsiDoHostCommandOnEmptyHostPort 4 10\n");
}

TEST_F(LibraryAccess, TheDSPManagerInterfaceIsCachedWithoutAReferenceOfItsOwn) {
    ASSERT_NE(provideManager(), nullptr);
    // With no manager installed, only GetDSPManager is asked, and the result is null.
    EXPECT_EQ(GetDSPManagerInterface(), nullptr);   // no manager yet
    EXPECT_EQ(log(manager->script), "GetDSPManager\n");

    manager->installManager(true);
    manager->script.clearLog();
    // The first QueryInterface is made to fail with -1. The manager is released, its count goes
    // back to 1, and null is returned, so the next call asks anew.
    manager->script.setAnswerForCall("QueryInterface", 1, -1);
    EXPECT_EQ(GetDSPManagerInterface(), nullptr);   // refused: asked again next time
    EXPECT_EQ(log(manager->script), "GetDSPManager\nQueryInterface\nRelease\n");
    EXPECT_EQ(manager->managerReferences(), 1);

    manager->script.clearLog();
    protools::IDSPManager* face = GetDSPManagerInterface();
    ASSERT_NE(face, nullptr);
    // On success, two Release calls are logged while the manager's count stays at 1. The interface
    // is then kept and returned again without asking.
    EXPECT_EQ(log(manager->script), "GetDSPManager\nQueryInterface\nRelease\nRelease\n");
    EXPECT_EQ(manager->managerReferences(), 1);
    EXPECT_EQ(GetDSPManagerInterface(), face);
    EXPECT_EQ(manager->script.callCount("GetDSPManager"), 3);   // cached: not asked a fourth time
    // The cached interface still reaches the manager: StartProcess is recorded once.
    face->StartProcess(nullptr);
    EXPECT_EQ(manager->script.callCount("StartProcess"), 1);
}

TEST_F(LibraryAccess, HostServicesAreAskedForUntilTheEngineAnswersAndThenKept) {
    ASSERT_NE(provideEngine(), nullptr);
    ASSERT_EQ(LoadDAELibAccess(), 0);
    // With this gestalt failing with -5551, each GetHostServices returns null and asks again, so
    // two tries make two calls. After the reset, the first success is kept and asked for only
    // once.
    engine->setGestalt(fourCC("pisi"), -5551, 0);
    EXPECT_EQ(GetHostServices(), nullptr);
    EXPECT_EQ(GetHostServices(), nullptr);
    EXPECT_EQ(engine->script.callCount("FicGestalt"), 2);
    engine->script.reset();   // the default table again
    protools::HostServices* services = GetHostServices();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(GetHostServices(), services);
    EXPECT_EQ(engine->script.callCount("FicGestalt"), 1);
    EXPECT_EQ(services->ServicesAvailable(), 1);

    // Its try-enter works on the engine's critical sections.
    protools::CriticalSection section = FicCreateCriticalSection();
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(FicEnterCriticalSection(section), 0);
    EXPECT_EQ(FicEnterCriticalSection(section), 0);   // recursive
    uint8_t enteredElsewhere = 9;
    // Another thread cannot take the section while this thread holds it twice, so
    // TryEnterCriticalSection answers 0.
    std::thread([&] { enteredElsewhere = services->TryEnterCriticalSection(section); }).join();
    EXPECT_EQ(enteredElsewhere, 0);
    EXPECT_EQ(FicLeaveCriticalSection(section), 0);
    EXPECT_EQ(FicLeaveCriticalSection(section), 0);
    EXPECT_NE(FicLeaveCriticalSection(section), 0);   // not held
    // Once both holds are given back, the other thread gets the section, answering 1, and leaves
    // it again before the join.
    std::thread([&] {
        enteredElsewhere = services->TryEnterCriticalSection(section);
        if (enteredElsewhere) FicLeaveCriticalSection(section);
    }).join();
    EXPECT_EQ(enteredElsewhere, 1);
    EXPECT_EQ(FicDeleteCriticalSection(section), 0);
    // Deleting the section leaves the engine with no live handles.
    EXPECT_EQ(engine->liveHandles(), 0);

    FreeDAELibAccess();   // the services belong to the engine let go
    EXPECT_EQ(GetHostServices(), nullptr);
}

// The engine counts the handles it hands out. An object is made only from a server, a second
// FicDelete answers kUnknownHandle, and the count returns to 0.
TEST_F(LibraryAccess, TheSimulatedEngineMakesServersObjectsAndSpecs) {
    ASSERT_NE(provideEngine(), nullptr);
    ASSERT_EQ(LoadDAELibAccess(), 0);
    protools::EngineServer server = FicNewServer();
    ASSERT_NE(server, nullptr);
    const int32_t listenerType = FicFindStandardType(server, 56);
    EXPECT_EQ(listenerType, protools::sim::kListenerType);
    EXPECT_EQ(FicFindStandardType(server, 57), protools::sim::kEngineObjectType);
    protools::EngineObject object = FicNewObject(server, static_cast<int16_t>(listenerType));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(engine->objectType(object), listenerType);
    EXPECT_EQ(FicNewObject(object, 1), nullptr);   // not a server
    EXPECT_EQ(FicDelete(object), 0);
    EXPECT_EQ(FicDelete(object), protools::sim::kUnknownHandle);
    EXPECT_EQ(FicDelete(server), 0);
    EXPECT_EQ(engine->liveHandles(), 0);

    struct Gestalt {
        uint32_t selector;
        int32_t result;
        bool nonZero;
    };
    // Each row gives a gestalt selector's status and whether its answer is non-zero; the last
    // selector answers -5551.
    const Gestalt table[] = {{fourCC("hsds"), 0, true},  {fourCC("vqta"), 0, true},
                             {fourCC("fshw"), 0, false}, {fourCC("cmvc"), 0, false},
                             {fourCC("prec"), 0, true},  {fourCC("none"), -5551, false}};
    for (const Gestalt& g : table) {
        intptr_t answer = 0;
        EXPECT_EQ(FicGestalt(g.selector, &answer), g.result) << g.selector;
        EXPECT_EQ(answer != 0, g.nonZero) << g.selector;
    }
    intptr_t precision = 0;
    ASSERT_EQ(FicGestalt(fourCC("prec"), &precision), 0);
    // The answer for this selector is a function address, and calling it gives 24.
    EXPECT_EQ(reinterpret_cast<protools::EnginePrecisionProc>(precision)(), 24);

    protools::SFicPlugInSpec plugInSpec;
    // Filling the spec with 0xEE shows which bytes FicCreatePlugInSpec leaves alone.
    std::memset(&plugInSpec, 0xEE, sizeof plugInSpec);
    EXPECT_EQ(FicCreatePlugInSpec(fourCC("Zrnt"), fourCC("Prod"), fourCC("Type"), &plugInSpec), 0);
    uint32_t words[4];
    // The first 16 bytes of engine are read as four words: the second holds the first code passed
    // and the fourth holds the third code.
    std::memcpy(words, plugInSpec.engine, sizeof words);
    EXPECT_EQ(words[1], fourCC("Zrnt"));
    EXPECT_EQ(words[3], fourCC("Type"));
    EXPECT_EQ(plugInSpec.manufacturerID, 0xEEEEEEEEu);   // bytes from 32 on are the caller's
    // The MIDI client service is offered, but a registration needs a node block.
    EXPECT_EQ(FicRegisterDirectMIDIClient(1, nullptr, &plugInSpec, nullptr), protools::sim::kUnknownHandle);
    EXPECT_EQ(FicPrepareForConnections(nullptr, 1), 0);
    EXPECT_EQ(FicPrepareForConnectionsStatus(nullptr), 0);
    // The prepare call is logged together with its argument.
    EXPECT_EQ(log(engine->script).find("FicPrepareForConnections 1\n") != std::string::npos, true);
}

}  // namespace
