// The plug-in objects as the host's registry sees them: creations,
// deletions, description runs, data blocks in host storage, port counts,
// and the adaptor built from a process and its type.
#include <cmath>
#include <cstring>
#include <memory>

#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "tests/host/core/SimFrameworks.h"
#include "tests/host/objects/ObjectsFixture.h"
#include "tests/platform/protools/VirtualSlot.h"

namespace {

using protools::DescriptionWord;
using protools::host::RegistryEvent;
using What = RegistryEvent::What;

// Reinterprets an address as a description word, so the expected word lists below can hold object
// addresses and compare equal to what the registry logged for pointer-valued words.
DescriptionWord word(const void* object) { return reinterpret_cast<DescriptionWord>(object); }

// Builds an adaptor over `process`, passing the addresses of the identity, the process and both of
// its connection tables. A null callback leaves the adaptor to choose its own, which
// `CallbackChoiceAndTypeName` shows is `TolerantRenderCallback` when property 38 is set and
// `DefaultRenderCallback` otherwise.
std::unique_ptr<CAdaptorPlugIn> makeAdaptor(const protools::PlugInIdentity& identity, TestAdaptedProcess& process,
                                            protools::RenderCallback callback = nullptr) {
    return std::make_unique<CAdaptorPlugIn>(&identity, &process, process.inTable.data(), process.outTable.data(),
                                             callback);
}

// The description words the registry logged for `object`, last first.
std::vector<std::vector<DescriptionWord>> descriptionsOf(const std::vector<RegistryEvent>& events, void* object) {
    // Collects the word lists in the order the events were logged, so index 0 is the earliest
    // description of `object`. Events for other objects and non-description events are skipped.
    std::vector<std::vector<DescriptionWord>> found;
    for (const auto& event : events) {
        if (event.what == What::Described && event.object == object) found.push_back(event.words);
    }
    return found;
}

// Pins each operation to a fixed position in its class's virtual table, so adding, removing or
// reordering virtual members in these classes fails here. The three classes number their slots
// independently, so `Describe` sits at 56 in the plug-in, 17 in a port and 2 in the worker.
TEST(PlugInSlots, OperationsSitInTheirTableSlots) {
    EXPECT_EQ(slotOf(&CPlugIn::GetIdentity), 2u);
    EXPECT_EQ(slotOf(&CPlugIn::SetNumOutputs), 7u);
    EXPECT_EQ(slotOf(&CPlugIn::GetWorker), 11u);
    EXPECT_EQ(slotOf(&CPlugIn::Reserved43), 43u);
    EXPECT_EQ(slotOf(&CPlugIn::Describe), 56u);
    EXPECT_EQ(slotOf(&CPlugIn::GetFallbackPort), 63u);
    EXPECT_EQ(slotOf(&CPlugIn::NewOutput), 69u);
    EXPECT_EQ(slotOf(&CPlugInPort::GetFormat), 6u);
    EXPECT_EQ(slotOf(&CPlugInPort::Describe), 17u);
    EXPECT_EQ(slotOf(&CPlugInWorker::Describe), 2u);
}

// Each reserved operation has its own fixed default. For example, `Reserved26` answers -9007,
// `Reserved46` answers -7157 and `Reserved32` hands back its own argument.
TEST_F(ObjectsTest, ReservedOperationsKeepTheirDefaultBodies) {
    CPlugIn plugIn(&identity);
    EXPECT_EQ(plugIn.Reserved12(), 0);
    EXPECT_EQ(plugIn.Reserved26(), -9007);
    EXPECT_EQ(plugIn.Reserved46(), -7157);
    EXPECT_EQ(plugIn.Reserved32(-77), -77);
    EXPECT_EQ(plugIn.Reserved43(), 0x20202020u);
    // With a record length of 4, `Reserved36` zeroes five bytes, indices 0 to 4, and leaves 'f' at
    // index 5. The buffer therefore has to hold one byte more than the length.
    char text[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    CPlugInText record{4, text};
    plugIn.Reserved36(0, &record);
    EXPECT_EQ(std::memcmp(text, "\0\0\0\0\0f", 6), 0);
    // The first byte is a length prefix of 2, and `Reserved15` sets it to 0 so that the name reads
    // as empty.
    unsigned char name[3] = {2, 'x', 'y'};
    plugIn.Reserved15(name);
    EXPECT_EQ(name[0], 0);
    // The out value is preset to 9 so that the test can see the write. `Reserved59` and
    // `Reserved62` both zero it, but they answer 0 and -7026 respectively.
    int32_t out = 9;
    EXPECT_EQ(plugIn.Reserved59(1, &out), 0);
    EXPECT_EQ(out, 0);
    out = 9;
    EXPECT_EQ(plugIn.Reserved62(&out), -7026);
    EXPECT_EQ(out, 0);
    // Filling the spec with 0xAB makes untouched bytes visible. `Reserved61` clears the four ID
    // words and `processID`, but `engine[31]` keeps the fill.
    protools::SFicPlugInSpec plugInSpec;
    std::memset(&plugInSpec, 0xAB, sizeof plugInSpec);
    EXPECT_EQ(plugIn.Reserved61(&plugInSpec), 0);
    EXPECT_EQ(plugInSpec.engine[31], 0xAB);
    EXPECT_EQ(plugInSpec.manufacturerID | plugInSpec.productID | plugInSpec.typeID | plugInSpec.reserved, 0u);
    EXPECT_EQ(plugInSpec.processID, 0);

    // An input port's `GetFormat` answers -9007 and zeroes both outputs, and it accepts null out
    // pointers. The port is connected after any `Connect` and disconnected again after
    // `Disconnect`.
    CPlugInInput input(&plugIn, 0);
    int32_t a = 5, b = 5;
    EXPECT_EQ(input.GetFormat(&a, &b), -9007);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(input.GetFormat(nullptr, nullptr), -9007);
    EXPECT_FALSE(input.IsConnected());
    input.Connect(0x55);
    EXPECT_TRUE(input.IsConnected());
    input.Disconnect();
    EXPECT_FALSE(input.IsConnected());
}

// The default test process has two inputs and two outputs, so the adaptor makes two ports of each
// kind. `GetNth` counts from 1, and each port's number matches its position.
TEST_F(ObjectsTest, StereoAdaptorDescribesOneBracketedRun) {
    TestAdaptedProcess process;
    auto adaptor = makeAdaptor(identity, process, [](protools::RenderWord*, protools::RenderWord*) {});
    ASSERT_EQ(adaptor->inputs.Count(), 2);
    ASSERT_EQ(adaptor->outputs.Count(), 2);
    CPlugInInput* in1 = adaptor->inputs.GetNth(1);
    CPlugInInput* in2 = adaptor->inputs.GetNth(2);
    CPlugInOutput* out1 = adaptor->outputs.GetNth(1);
    CPlugInOutput* out2 = adaptor->outputs.GetNth(2);
    EXPECT_EQ(in1->Number(), 1);
    EXPECT_EQ(in2->Number(), 2);
    EXPECT_EQ(out1->Number(), 1);
    EXPECT_EQ(out2->Number(), 2);

    // Creation order: plug-in, worker, data block, then the ports.
    const auto& created = registry.events();
    // The seven creations arrive in a fixed order with their kinds: 3 for the plug-in, 7 for the
    // worker, 8 for the data block, 4 for each input and 5 for each output.
    ASSERT_EQ(created.size(), 7u);
    const std::pair<void*, int32_t> expectedCreations[] = {
        {adaptor.get(), 3}, {&adaptor->Worker(), 7}, {&adaptor->CustomData(), 8},
        {in1, 4}, {in2, 4}, {out1, 5}, {out2, 5}};
    for (size_t i = 0; i < created.size(); ++i) {
        EXPECT_EQ(created[i].what, What::Created);
        EXPECT_EQ(created[i].object, expectedCreations[i].first) << i;
        EXPECT_EQ(created[i].kind, expectedCreations[i].second) << i;
    }

    // The creation events are cleared so that only the description run is compared below.
    registry.clearEvents();
    adaptor->Describe();
    const auto& run = registry.events();
    // The run has nine descriptions. The plug-in opens with {2} and closes with {3}, and in
    // between come each port, described as {1, owner, number, 0}, then the worker, then the data
    // block, then the plug-in's body listing its port lists and worker.
    ASSERT_EQ(run.size(), 9u);
    void* plugIn = adaptor.get();
    const protools::host::DescribedData* block = registry.data(&adaptor->CustomData());
    ASSERT_NE(block, nullptr);
    // The data block's description carries the address of its host-storage pointer, which the
    // registry keeps as `hostStorageAddress`. That address is known only after `Describe` has run.
    const DescriptionWord storageAddress = word(block->hostStorageAddress);
    // The 40 in the data block's words equals the shared block's length: its last field,
    // `useHostFrameCount`, starts at offset 36 and is 4 bytes long, so 36 + 4 = 40.
    const std::pair<void*, std::vector<DescriptionWord>> expected[] = {
        {plugIn, {2}},
        {in1, {1, word(plugIn), 1, 0}},
        {in2, {1, word(plugIn), 2, 0}},
        {out1, {1, word(plugIn), 1, 0}},
        {out2, {1, word(plugIn), 2, 0}},
        {&adaptor->Worker(),
         {6, reinterpret_cast<DescriptionWord>(adaptor->Worker().renderCallback), 4, 1, word(&adaptor->CustomData()),
          2, word(in1), word(in2), 2, word(out1), word(out2), 0, word(adaptor->TypeName()), 0}},
        {&adaptor->CustomData(),
         {1, 0, 40, storageAddress}},
        {plugIn,
         {1, 0x5A726E74, 0x5A726E50, 0x5A725354, word(&hostReferenceWord), 7, 2, word(in1), word(in2), 2, word(out1),
          word(out2), 1, word(&adaptor->Worker())}},
        {plugIn, {3}},
    };
    for (size_t i = 0; i < run.size(); ++i) {
        EXPECT_EQ(run[i].what, What::Described);
        EXPECT_EQ(run[i].object, expected[i].first) << i;
        EXPECT_EQ(run[i].words, expected[i].second) << i;
    }
    // After the run, the registry resolves the identity to this plug-in, which is how the render
    // tests find it.
    EXPECT_EQ(registry.findPlugIn(identity), plugIn);
    EXPECT_STREQ(adaptor->TypeName(), "Stereo");
}

TEST_F(ObjectsTest, HostStorageSetWhileDescribingGetsTheValuesAtOnce) {
    TestAdaptedProcess process;
    auto adaptor = makeAdaptor(identity, process);
    S_RTASP_CustomDataAdmin& data = adaptor->CustomData();
    // There is no host storage until the block has been described.
    EXPECT_EQ(data.HostStorage(), nullptr);
    // The address the block hands over is that of its host-storage pointer.
    adaptor->Describe();
    const auto described = descriptionsOf(registry.events(), &data);
    ASSERT_EQ(described.size(), 1u);
    // The offsets assume 8-byte pointers for the first three fields (0, 8, 16) and 4-byte integers
    // after them (24 to 36). On a build with 4-byte pointers this check would fail.
    const int32_t expectedOffsets[] = {0, 8, 16, 24, 28, 32, 36};
    const CSmartField* fields[] = {&data.process, &data.inputConnectionTable, &data.outputConnectionTable,
                                   &data.inputCount, &data.outputCount, &data.extraInputNumber,
                                   &data.useHostFrameCount};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(fields[i]->Offset(), expectedOffsets[i]);
    // The block's length must equal the shared struct's size, so that the host's copy and the
    // fields agree on layout.
    EXPECT_EQ(data.Length(), static_cast<int32_t>(sizeof(protools::RTASCustomData)));

    // Word 3 of the block's description is the address the registry later writes the storage
    // pointer through.
    void* storage = registry.storageOf(&data);
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(data.HostStorage(), storage);
    EXPECT_EQ(described[0][3], reinterpret_cast<DescriptionWord>(registry.data(&data)->hostStorageAddress));
    // The values set before `Describe` are in the host's copy as soon as it exists, without any
    // further set.
    const auto* shared = static_cast<const protools::RTASCustomData*>(storage);
    EXPECT_EQ(shared->process, &process.processPart);
    EXPECT_EQ(shared->inputConnectionTable, process.inTable.data());
    EXPECT_EQ(shared->outputConnectionTable, process.outTable.data());
    EXPECT_EQ(shared->inputCount, 2);
    EXPECT_EQ(shared->outputCount, 2);
    EXPECT_EQ(shared->extraInputNumber, 0);
    EXPECT_EQ(shared->useHostFrameCount, 0);

    // Once storage exists, a set writes through to the host's copy, and a get reads it back. The
    // host's value of 6 wins over the earlier set of 5.
    data.outputCount.SetLong(5);
    EXPECT_EQ(shared->outputCount, 5);
    // A get reads the host's copy.
    static_cast<protools::RTASCustomData*>(storage)->outputCount = 6;
    EXPECT_EQ(data.outputCount.GetLong(), 6);

    // Byte access at offset 24, where `inputCount` (a Long field) lives, answers 255. A byte set
    // there leaves the Long value at 2.
    EXPECT_EQ(data.GetByte(&expectedOffsets[3]), 255);
    data.SetByte(&expectedOffsets[3], 1);
    EXPECT_EQ(data.inputCount.GetLong(), 2);
}

TEST_F(ObjectsTest, DataBlockValuesStayPrivateWithoutHostStorage) {
    struct Block : CPlugInData {
        CSmartField small{SmartFieldKind::Byte};
        CSmartField wide{SmartFieldKind::Double};
        CSmartField single{SmartFieldKind::Float};
    } block;
    // Fields are packed with no alignment padding: a byte at 0, a double at 1 and a float at 9,
    // for a length of 1 + 8 + 4 = 13.
    EXPECT_EQ(block.wide.Offset(), 1);
    EXPECT_EQ(block.Length(), 13);
    // `signbit` is used because -0.0 == 0.0 would also pass for a positive zero. A byte field that
    // was never set answers 255.
    block.wide.SetDouble(-0.0);
    block.single.SetFloat(2.5f);
    EXPECT_TRUE(std::signbit(block.wide.GetDouble()));
    EXPECT_EQ(block.single.GetFloat(), 2.5f);
    EXPECT_EQ(block.small.GetByte(), 255);

    // Values set before the host's storage arrives reach it when it does.
    registry.setProvidesStorage(true);
    // Values set before the block has storage are copied in when `Describe` supplies it.
    block.Describe();
    auto* storage = static_cast<uint8_t*>(registry.storageOf(&block));
    ASSERT_NE(storage, nullptr);
    float single = 0;
    // The float sits at the unaligned offset 9, so it is copied out with `memcpy` rather than read
    // through a cast.
    std::memcpy(&single, storage + 9, sizeof single);
    EXPECT_EQ(single, 2.5f);

    // With host storage a set writes both copies, and a get refreshes the
    // private copy from the host's.
    struct Peek : CPlugInData {
        CSmartField value{SmartFieldKind::Long};
        // Reads `privateValues` directly, so the private copy can be checked apart from what
        // `GetLong` returns.
        int32_t own() const {
            int32_t v = 0;
            std::memcpy(&v, privateValues, sizeof v);
            return v;
        }
    } peek;
    peek.Describe();
    auto* hostValue = static_cast<int32_t*>(registry.storageOf(&peek));
    ASSERT_NE(hostValue, nullptr);
    peek.value.SetLong(41);
    EXPECT_EQ(*hostValue, 41);
    EXPECT_EQ(peek.own(), 41);
    *hostValue = 42;
    // A get after the host's write returns 42, and it also refreshes the private copy to 42.
    EXPECT_EQ(peek.value.GetLong(), 42);
    EXPECT_EQ(peek.own(), 42);

    // A block with no fields throws an `int16_t` of -9060 for a get, even at offset 0. The tests
    // catch errors as thrown `int16_t` codes.
    CPlugInData empty;
    const int32_t offset = 0;
    try {
        empty.GetLong(&offset);
        ADD_FAILURE() << "no fields declared";
    } catch (int16_t error) {
        EXPECT_EQ(error, -9060);
    }
}

// With one regular input and property 5 set to 3, a second port is numbered 3 rather than 2.
// `InputPortCount` counts both ports, while the shared `inputCount` keeps the regular count of 1
// and `extraInputNumber` holds 3.
TEST_F(ObjectsTest, ExtraInputTakesItsOwnPortNumber) {
    TestAdaptedProcess process;
    process.inputs = 1;
    process.properties[5] = 3;
    auto adaptor = makeAdaptor(identity, process);
    ASSERT_EQ(adaptor->inputs.Count(), 2);
    EXPECT_EQ(adaptor->inputs.GetNth(1)->Number(), 1);
    EXPECT_EQ(adaptor->inputs.GetNth(2)->Number(), 3);
    EXPECT_EQ(adaptor->InputPortCount(), 2);
    EXPECT_EQ(adaptor->CustomData().inputCount.GetLong(), 1);
    EXPECT_EQ(adaptor->CustomData().extraInputNumber.GetLong(), 3);
}

TEST_F(ObjectsTest, StemsAddPortsAndPadTheInputs) {
    TestAdaptedProcess process;
    process.inputs = 1;
    process.outputs = 2;
    process.properties[41] = 1;
    // Stereo (format 1) counts; a stem that fails or is absent does not.
    process.stems = {{1, 0, 1}, {0, 0, 1}, {-1, 0, 1}};
    auto adaptor = makeAdaptor(identity, process);
    // Property 41 turns stems on. The one stereo stem adds two outputs to the regular two, giving
    // 4.
    EXPECT_EQ(adaptor->OutputPortCount(), 4);
    // 1 + 2 = 3 inputs, padded up to the 4 outputs.
    EXPECT_EQ(adaptor->InputPortCount(), 4);
    // The shared count carries the padded value of 4, not the process's single input.
    EXPECT_EQ(adaptor->CustomData().inputCount.GetLong(), 4);
}

// A failed name lookup (-7125) gives the type name "<unknown>", and property 38 selects the
// tolerant callback. The worker's user data is the address of the type name.
TEST_F(ObjectsTest, CallbackChoiceAndTypeName) {
    TestAdaptedProcess process;
    process.nameResult = -7125;
    process.properties[38] = 1;
    auto tolerant = makeAdaptor(identity, process);
    EXPECT_EQ(tolerant->Worker().renderCallback, &TolerantRenderCallback);
    EXPECT_STREQ(tolerant->TypeName(), "<unknown>");
    EXPECT_EQ(tolerant->Worker().userData, tolerant->TypeName());
    tolerant.reset();

    process.properties.erase(38);
    process.nameResult = 0;
    // An 80-character name is cut to 63 characters.
    process.name = std::string(80, 'n');
    auto plain = makeAdaptor(identity, process);
    EXPECT_EQ(plain->Worker().renderCallback, &DefaultRenderCallback);
    EXPECT_EQ(std::strlen(plain->TypeName()), 63u);

    process.properties[38] = 1;
    const protools::RenderCallback own = [](protools::RenderWord*, protools::RenderWord*) {};
    // A callback passed in is used even when property 38 is set.
    auto given = makeAdaptor(identity, process, own);
    EXPECT_EQ(given->Worker().renderCallback, own);
}

TEST_F(ObjectsTest, PortCountsChangeOnlyToTheCurrentCount) {
    TestAdaptedProcess process;
    auto adaptor = makeAdaptor(identity, process);
    // Asking for a port past the current count throws -9060.
    try {
        adaptor->GetInput(3);
        ADD_FAILURE() << "no third input";
    } catch (int16_t error) {
        EXPECT_EQ(error, -9060);
    }
    EXPECT_EQ(adaptor->GetInput(2), adaptor->inputs.GetNth(2));

    registry.clearEvents();
    // Setting the current count succeeds and still runs a full description, bracketed by {2} and
    // {3}.
    EXPECT_EQ(adaptor->SetNumInputs(2), 0);
    ASSERT_FALSE(registry.events().empty());
    EXPECT_EQ(registry.events().front().words, std::vector<DescriptionWord>{2});
    EXPECT_EQ(registry.events().back().words, std::vector<DescriptionWord>{3});

    registry.clearEvents();
    // The results differ by request. A count of -1 succeeds and logs nothing, while a real change
    // on a plug-in that cannot change its ports throws -7152 for inputs or -7153 for outputs.
    EXPECT_EQ(adaptor->SetNumInputs(-1), 0);
    try {
        adaptor->SetNumInputs(3);
        ADD_FAILURE() << "inputs are fixed";
    } catch (int16_t error) {
        EXPECT_EQ(error, -7152);
    }
    try {
        adaptor->SetNumOutputs(1);
        ADD_FAILURE() << "outputs are fixed";
    } catch (int16_t error) {
        EXPECT_EQ(error, -7153);
    }
    EXPECT_TRUE(registry.events().empty());
}

TEST_F(ObjectsTest, GrowableInputsAddAndDeletePorts) {
    struct Growable : CPlugIn {
        using CPlugIn::CPlugIn;
        // Allowing input changes is all it takes for `SetNumInputs` to add and delete ports.
        bool CanChangeNumInputs() override { return true; }
    } plugIn(&identity);
    // Growing to 3 adds ports numbered after the existing ones, and shrinking deletes them from
    // the end. The registry reports a kind of -1 for the deleted third port.
    EXPECT_EQ(plugIn.SetNumInputs(3), 0);
    ASSERT_EQ(plugIn.GetNumInputs(), 3);
    EXPECT_EQ(plugIn.inputs.GetNth(3)->Number(), 3);
    CPlugInInput* third = plugIn.inputs.GetNth(3);
    EXPECT_EQ(plugIn.SetNumInputs(1), 0);
    EXPECT_EQ(plugIn.GetNumInputs(), 1);
    EXPECT_EQ(registry.kindOf(third), -1);
    plugIn.SetNumInputs(0);
}

TEST_F(ObjectsTest, DestructionLeavesTheRegistryEmpty) {
    TestAdaptedProcess process;
    auto adaptor = makeAdaptor(identity, process);
    adaptor->Describe();
    void* plugIn = adaptor.get();
    void* worker = &adaptor->Worker();
    // Destruction order: the ports are deleted first, then the plug-in is described with empty
    // port lists (the two 0 words), then the data block, the worker and the plug-in are deleted.
    registry.clearEvents();
    adaptor.reset();
    const auto& events = registry.events();
    // Four ports go, the plug-in is described without them, then the data
    // block, the worker and the plug-in go.
    ASSERT_GE(events.size(), 4u + 1u + 3u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(events[i].what, What::Deleted);
    const auto described = descriptionsOf(events, plugIn);
    ASSERT_EQ(described.size(), 3u);
    // `described[1]` is the body between the {2} and {3} brackets.
    EXPECT_EQ(described[1], (std::vector<DescriptionWord>{1, 0x5A726E74, 0x5A726E50, 0x5A725354,
                                                          word(&hostReferenceWord), 7, 0, 0, 1, word(worker)}));
    EXPECT_EQ(events.back().object, plugIn);
    EXPECT_EQ(events.back().what, What::Deleted);
    EXPECT_EQ(registry.liveObjects(), 0);
}

TEST_F(ObjectsTest, WithoutHostCallbackNothingIsAskedAndConstructionSucceeds) {
    // With no host callback, nothing is logged and no registry is fetched. The adaptor is still
    // built, and its shared values stay readable from the private copy.
    gHostCallbackProc.store(nullptr);
    TestAdaptedProcess process;
    auto adaptor = makeAdaptor(identity, process);
    adaptor->Describe();
    EXPECT_TRUE(registry.events().empty());
    EXPECT_EQ(registry.liveObjects(), 0);
    EXPECT_EQ(registryRequests(), 0);
    EXPECT_EQ(adaptor->CustomData().inputCount.GetLong(), 2);
}

TEST_F(ObjectsTest, ARefusedFetchIsNotRepeated) {
    // Scripting request 18 to answer -1 makes the registry fetch fail. Creation, description and
    // deletion together then ask only once.
    protools::host::PtModule::setRequestAnswer(18, -1);
    TestAdaptedProcess process;
    auto adaptor = makeAdaptor(identity, process);
    adaptor->Describe();
    adaptor.reset();
    EXPECT_EQ(registryRequests(), 1);
    EXPECT_TRUE(registry.events().empty());

    // An answer of 0 that leaves no registry is a refusal too.
    ForgetHostRegistry();
    // After the cached refusal is forgotten and the script is cleared, the count starts over, so
    // the 1 below counts only the fetch that answered 0 with no registry.
    protools::host::PtModule::clearScript();
    protools::host::PtModule::serveRegistry(nullptr);
    protools::host::PtModule::setRequestAnswer(18, 0);
    EXPECT_EQ(HostRegistryObjectDeleted(&process), 0);
    EXPECT_EQ(HostRegistryObjectDeleted(&process), 0);
    EXPECT_EQ(registryRequests(), 1);
}

TEST_F(ObjectsTest, UnloadForgetsTheRegistrySoTheNextLoadFetchesItsOwn) {
    int object = 0;
    // The registry fetched once is reused, so the second call makes no request.
    // `RunUnloadTeardowns` drops it, and the next call fetches again.
    EXPECT_EQ(HostRegistryObjectDeleted(&object), 0);
    EXPECT_EQ(HostRegistryObjectDeleted(&object), 0);
    EXPECT_EQ(registryRequests(), 1);
    RunUnloadTeardowns();
    EXPECT_EQ(HostRegistryObjectDeleted(&object), 0);
    EXPECT_EQ(registryRequests(), 2);

    // A refusal is forgotten too.
    RunUnloadTeardowns();
    // A refused fetch is also dropped at unload, so it is asked again instead of being remembered
    // as a refusal.
    protools::host::PtModule::setRequestAnswer(18, -1);
    EXPECT_EQ(HostRegistryObjectDeleted(&object), 0);
    EXPECT_EQ(registryRequests(), 3);
    RunUnloadTeardowns();
    protools::host::PtModule::clearScript();
    EXPECT_EQ(HostRegistryObjectDeleted(&object), 0);
    EXPECT_EQ(registryRequests(), 1);   // the script's record starts again
}

TEST(PlugInDescription, FlattenCopiesTheWordsIntoAFreshRecord) {
    CPlugInDescription description;
    // Every value becomes one full description word, so the `int16_t` -2 reads back as -2.
    // `length` is in bytes: 3 words times the word size.
    description.Append(static_cast<int16_t>(-2));
    description.Append(static_cast<int32_t>(70000));
    int object = 0;
    description.Append(static_cast<const void*>(&object));
    protools::FlatDescription* flat = description.Flatten();
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->readPosition, flat->words);
    EXPECT_EQ(flat->length, static_cast<intptr_t>(3 * sizeof(DescriptionWord)));
    EXPECT_EQ(flat->words[0], -2);
    EXPECT_EQ(flat->words[1], 70000);
    EXPECT_EQ(flat->words[2], word(&object));
    // A later `Flatten` includes words appended after the first one.
    description.Append(static_cast<int32_t>(1));
    flat = description.Flatten();
    EXPECT_EQ(flat->length, static_cast<intptr_t>(4 * sizeof(DescriptionWord)));
}

// The engine's 'vqta' answer decides whether blocks take the host's length.
class AdaptorGestaltTest : public SimFrameworksTest {
protected:
    // Forgetting the registry on tear-down keeps a fetch made in this fixture out of the next
    // test.
    void TearDown() override {
        ForgetHostRegistry();
        SimFrameworksTest::TearDown();
    }
};

TEST_F(AdaptorGestaltTest, HostFrameCountFollowsTheEngine) {
    // Any registry cached by an earlier test is forgotten, so this test's adaptors fetch against
    // the engine it provides.
    ForgetHostRegistry();
    const protools::sim::EngineControl* engine = provideEngine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(LoadDAELibAccess(), 0);
    TestAdaptedProcess process;
    const protools::PlugInIdentity identity{1, 2, 3, nullptr, 4};
    process.properties[48] = 1;
    // With property 48 set and the engine answering 'vqta', the adaptor takes the host's frame
    // count.
    auto asked = makeAdaptor(identity, process);
    EXPECT_EQ(asked->CustomData().useHostFrameCount.GetLong(), 1);

    // When the engine's 'vqta' answer is changed, a new adaptor with property 48 falls back to 0.
    engine->setGestalt(fourCC("vqta"), 0, 0);
    auto refused = makeAdaptor(identity, process);
    EXPECT_EQ(refused->CustomData().useHostFrameCount.GetLong(), 0);

    // Without property 48 the engine is not asked.
    process.properties.erase(48);
    // Without property 48 the value stays 0, whatever the engine would answer.
    engine->setGestalt(fourCC("vqta"), 0, 1);
    auto plain = makeAdaptor(identity, process);
    EXPECT_EQ(plain->CustomData().useHostFrameCount.GetLong(), 0);
}

}  // namespace
