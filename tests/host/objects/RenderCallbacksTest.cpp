// The adaptor's default render callbacks driven by the simulated host's
// real-time engine on its own thread, built from the adaptor's description.
#include <atomic>
#include <chrono>
#include <memory>

#include "platform/protools/host/PtRealtime.h"
#include "tests/host/objects/ObjectsFixture.h"

namespace {

using protools::HostConnection;
using protools::RenderWord;

// Each test builds one adaptor and runs the simulated engine from that adaptor's own description.
// The members are destroyed in reverse order, so the engine goes first, then the adaptor, then the
// process.
class RenderTest : public ObjectsTest {
protected:
    // `Describe` has to run before `prepare`, because `prepare` builds the engine's record from
    // what the registry logged for the plug-in.
    void build(protools::RenderCallback callback = nullptr) {
        adaptor = std::make_unique<CAdaptorPlugIn>(&identity, &process, process.inTable.data(),
                                                   process.outTable.data(), callback);
        adaptor->Describe();
        void* plugIn = registry.findPlugIn(identity);
        ASSERT_EQ(plugIn, adaptor.get());
        ASSERT_TRUE(engine.prepare(registry, plugIn, 64));
        // Sample s of input i is filled with (i+1)*(s+1), so input 1, sample 0 holds 2.0 and input
        // 0, sample 31 holds 32.0.
        for (int32_t i = 0; i < engine.inputCount(); ++i) {
            for (int s = 0; s < 64; ++s) engine.inputBuffer(i)[s] = static_cast<float>(i + 1) * (s + 1);
        }
        engine.start();
    }
    // Hands the engine's connection records to the process, as the host's
    // connection calls would.
    void connectAll() {
        // Only the regular ports are connected; an extra input is connected by the test that has
        // one.
        for (int32_t i = 0; i < process.inputs; ++i) process.inTable[static_cast<size_t>(i)] = engine.inputConnection(i);
        for (int32_t k = 0; k < process.outputs; ++k) process.outTable[static_cast<size_t>(k)] = engine.outputConnection(k);
    }
    // Writes the host's copy directly, bypassing the adaptor's fields, as the host would.
    void setShared(int32_t protools::RTASCustomData::*field, int32_t value) {
        static_cast<protools::RTASCustomData*>(adaptor->CustomData().HostStorage())->*field = value;
    }
    // True only if every output points at the engine's replacement buffer, which is where a block
    // is left when the callback does not render.
    bool outputsRedirected() {
        for (int32_t k = 0; k < engine.outputCount(); ++k) {
            if (engine.outputPointer(k) != engine.replacementBuffer()) return false;
        }
        return true;
    }

    TestAdaptedProcess process;
    std::unique_ptr<CAdaptorPlugIn> adaptor;
    protools::host::RealtimeEngine engine;
};

TEST_F(RenderTest, DefaultCallbackRendersOnTheEngineThreadInBlocksOf32) {
    build();
    connectAll();
    // With no callback given and no property 38, the engine is handed the default callback from
    // the description.
    EXPECT_EQ(engine.callback(), &DefaultRenderCallback);
    engine.renderBlock(64);   // the host's count is not used without property 48
    EXPECT_EQ(process.renders, 1);
    EXPECT_NE(process.renderThread, std::this_thread::get_id());
    // The default callback passes a count of 0 and 32 frames to the process, even though the
    // engine handed over 64.
    EXPECT_EQ(process.countSeen, 0);
    EXPECT_EQ(process.framesSeen, 32);
    EXPECT_TRUE(process.metersUpdated);
    // Output 0, sample 31 is 0.5 × 32, and output 1, sample 0 is 0.5 × 2. Sample 32 stays 0
    // because only 32 frames are written.
    EXPECT_EQ(engine.outputPointer(1), engine.outputBuffer(1));
    EXPECT_EQ(engine.outputBuffer(0)[31], 0.5f * 32.0f);
    EXPECT_EQ(engine.outputBuffer(1)[0], 0.5f * 2.0f);
    EXPECT_EQ(engine.outputBuffer(1)[32], 0.0f);
    // Outputs carry no frame count of their own in the default callback.
    EXPECT_EQ(engine.outputConnection(0)->frames, 0);

    // Runs repeat: stop, start again, one block per hand-over.
    engine.stop();
    // After a stop and a start, the engine keeps counting, so three hand-overs give three renders.
    engine.start();
    engine.renderBlock(16);
    engine.renderBlock(16);
    EXPECT_EQ(process.renders, 3);
    EXPECT_EQ(engine.blocksRendered(), 3);
}

TEST_F(RenderTest, HostFrameCountIsUsedWhenTheTypeAsksAndTheEngineAgrees) {
    process.properties[48] = 1;
    // The engine framework is not loaded here, so 'vqta' is not answered
    // and the adaptor keeps its fixed blocks; force the host's count on.
    build();
    connectAll();
    setShared(&protools::RTASCustomData::useHostFrameCount, 1);
    // With the shared flag forced on, the host's 48 frames reach the process.
    engine.renderBlock(48);
    EXPECT_EQ(process.framesSeen, 48);
    // Counts of zero or below skip the process entirely.
    engine.renderBlock(0);
    engine.renderBlock(-5);
    EXPECT_EQ(process.renders, 1);   // no frames, no render
}

TEST_F(RenderTest, FailuresLeaveEveryOutputOnTheReplacementBuffer) {
    build();
    // A missing output connection: the process is not asked.
    process.inTable[0] = engine.inputConnection(0);
    process.inTable[1] = engine.inputConnection(1);
    process.outTable[0] = engine.outputConnection(0);
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 0);
    EXPECT_TRUE(outputsRedirected());

    connectAll();
    // When the process fails, it has still been called once, but its outputs are redirected.
    process.result = -1;
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 1);
    EXPECT_TRUE(outputsRedirected());

    process.result = 0;
    // A throw from the process is caught in the callback, the outputs are redirected and the
    // meters are left unset.
    process.throws = true;
    process.metersUpdated = false;
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 2);
    EXPECT_TRUE(outputsRedirected());
    EXPECT_FALSE(process.metersUpdated);

    // Once the process works again, output 0, sample 0 renders as 0.5 × 1.
    process.throws = false;
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 3);
    EXPECT_EQ(engine.outputPointer(0), engine.outputBuffer(0));
    EXPECT_EQ(engine.outputBuffer(0)[0], 0.5f);
}

TEST_F(RenderTest, SharedCountsThatDisagreeOrOverflowTheTablesRenderNothing) {
    struct Case {
        int32_t protools::RTASCustomData::*field;
        int32_t value;
    };
    // Each case puts one shared value out of range of the two ports or the tables. The value is
    // restored after each case, and the final render checks that the restore brings rendering
    // back.
    const Case cases[] = {
        {&protools::RTASCustomData::inputCount, 3},       // more than the ports
        {&protools::RTASCustomData::inputCount, -1},
        {&protools::RTASCustomData::outputCount, 1000},
        {&protools::RTASCustomData::extraInputNumber, 49},
        {&protools::RTASCustomData::extraInputNumber, -3},
    };
    build();
    connectAll();
    for (const Case& c : cases) {
        const int32_t saved = static_cast<protools::RTASCustomData*>(adaptor->CustomData().HostStorage())->*c.field;
        setShared(c.field, c.value);
        engine.renderBlock(32);
        EXPECT_EQ(process.renders, 0) << c.value;
        EXPECT_TRUE(outputsRedirected()) << c.value;
        setShared(c.field, saved);
    }
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 1);
}

// Tables of one entry are shorter than the two ports, so the callback refuses rather than reading
// past them.
TEST_F(RenderTest, TablesSmallerThanThePortsAreNotRead) {
    process.inTable.resize(1);
    process.outTable.resize(1);
    build();
    process.inTable[0] = engine.inputConnection(0);
    process.outTable[0] = engine.outputConnection(0);
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 0);
    EXPECT_TRUE(outputsRedirected());
}

TEST_F(RenderTest, TolerantCallbackSkipsMissingInputsAndNeedsOutputOne) {
    process.properties[38] = 1;
    build();
    EXPECT_EQ(engine.callback(), &TolerantRenderCallback);
    // The tolerant callback passes the engine's count of 9 through to the process.
    engine.setCount(9);
    process.inTable[0] = engine.inputConnection(0);
    process.outTable[1] = engine.outputConnection(1);
    engine.renderBlock(32);
    // Input 1 missing is tolerated, but the process is not called until table entry 0, the first
    // output, is connected.
    EXPECT_EQ(process.renders, 0);   // output 1 is not connected
    EXPECT_TRUE(outputsRedirected());

    process.outTable[0] = engine.outputConnection(0);
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 1);
    EXPECT_EQ(process.countSeen, 9);
    // Unlike the default callback, the tolerant one sets the output's frame count to 32. Output 0,
    // sample 3 is 0.5 × 4.
    EXPECT_EQ(engine.outputConnection(0)->frames, 32);
    EXPECT_EQ(engine.outputPointer(0), engine.outputBuffer(0));
    EXPECT_EQ(engine.outputBuffer(0)[3], 0.5f * 4.0f);
}

TEST_F(RenderTest, ExtraInputTakesTheWordAfterTheRegularInputs) {
    process.inputs = 2;
    process.properties[5] = 3;
    build();
    connectAll();
    // The extra input sits at table index 2, right after the two regular inputs.
    process.inTable[2] = engine.inputConnection(2);
    ASSERT_EQ(engine.inputCount(), 3);
    engine.renderBlock(32);
    EXPECT_EQ(process.renders, 1);
    EXPECT_EQ(engine.inputConnection(2)->buffer, engine.inputBuffer(2));
    EXPECT_EQ(engine.inputConnection(2)->frames, 32);
    // Outputs follow the three input words.
    EXPECT_EQ(engine.outputConnection(0)->buffer, engine.outputBuffer(0));
}

TEST_F(RenderTest, StaleAndForeignRecordsAreRefused) {
    build();
    connectAll();
    engine.renderBlock(32);
    ASSERT_EQ(process.renders, 1);

    // A record whose custom data is not a live adaptor's: nothing is read
    // or written.
    std::vector<RenderWord> foreign(engine.record(), engine.record() + 3 + 4);
    // The first three words and the four connection words of the live record are copied, and word
    // 2 is replaced with custom data that no adaptor owns. Both callbacks refuse it, and so does a
    // null record.
    protools::RTASCustomData madeUp{};
    madeUp.inputCount = 2;
    madeUp.outputCount = 2;
    foreign[2] = reinterpret_cast<RenderWord>(&madeUp);
    DefaultRenderCallback(foreign.data(), engine.context());
    TolerantRenderCallback(foreign.data(), engine.context());
    DefaultRenderCallback(nullptr, engine.context());
    EXPECT_EQ(process.renders, 1);

    engine.stop();
    adaptor.reset();
    engine.start();
    // The record still names the deleted adaptor, so the block is neither rendered nor redirected,
    // and output 0 keeps its own buffer.
    engine.renderBlock(32);   // the host still has the record of the deleted adaptor
    EXPECT_EQ(process.renders, 1);
    EXPECT_EQ(engine.outputPointer(0), engine.outputBuffer(0));
}

// These flags are atomic because the render thread and the test thread share them. They are
// globals so that the capture-less hook can reach them.
std::atomic<bool> gRenderEntered{false};
std::atomic<bool> gRenderRelease{false};

TEST_F(RenderTest, DeletingTheAdaptorWaitsForTheBlockInFlight) {
    build();
    connectAll();
    gRenderEntered = false;
    gRenderRelease = false;
    // The hook signals that the render has entered, then spins until it is released, which holds a
    // block in flight.
    process.onRender = [] {
        gRenderEntered = true;
        while (!gRenderRelease) std::this_thread::yield();
    };
    std::thread host([this] { engine.renderBlock(32); });
    while (!gRenderEntered) std::this_thread::yield();
    std::atomic<bool> deleted{false};
    // The adaptor is reset on another thread while the render is held, because the reset has to
    // wait for the block to finish.
    std::thread remover([this, &deleted] {
        adaptor.reset();
        deleted = true;
    });
    // After 50 ms the deletion has still not finished. This shows only that it waited at least
    // that long, and the release then lets both threads finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(deleted);
    gRenderRelease = true;
    remover.join();
    host.join();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(process.renders, 1);
}

}  // namespace
