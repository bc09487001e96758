// The plug-in objects the host's real-time engine knows through its object
// registry: a plug-in with numbered input and output ports, a worker that
// carries a render callback and lists what that callback uses, and data
// blocks whose values live in storage the host provides. Every object tells
// the registry when it is created and deleted (HostRegistry.h); a plug-in
// describes itself and its parts on demand as runs of description words.
//
// Construction, description and destruction run on the host's main thread.
// The framework's errors here are thrown as bare 16-bit codes (int16_t):
// -1 no memory for a description or set, -9060 no fallback object or no
// declared fields, -9006 no memory for data values, -7152/-7153 a port
// count that cannot change, -9013 a missing port.
#pragma once

#include <cstdint>
#include <vector>

#include "host/core/CSet.h"
#include "host/core/CSmartStructure.h"
#include "platform/protools/ProToolsAbi.h"

class CPlugIn;
class CPlugInData;
class CPlugInWorker;

// A growing list of description words, flattened into the record the
// registry reads. Pointers, 16- and 32-bit values each take one word.
class CPlugInDescription {
public:
    CPlugInDescription();
    ~CPlugInDescription();
    CPlugInDescription(const CPlugInDescription&) = delete;
    CPlugInDescription& operator=(const CPlugInDescription&) = delete;

    void Append(const void* object);
    void Append(int16_t value);
    void Append(int32_t value);
    // A word as it is (pointer-sized values such as a callback's address).
    void AppendWord(protools::DescriptionWord word);

    // A fresh flat record over a copy of the words (an earlier one is
    // freed); owned by the description. Out of memory throws -1.
    protools::FlatDescription* Flatten();
    const std::vector<protools::DescriptionWord>& Words() const { return words; }

private:
    void freeFlat();

    std::vector<protools::DescriptionWord> words;
    protools::FlatDescription* flat = nullptr;
};

// A numbered port of a plug-in. Leaves its owner's port set when deleted.
class CPlugInPort {
public:
    virtual ~CPlugInPort();                                               // 0, 1
    virtual bool IsConnected();                                           // 2
    virtual int32_t Reserved3();                                          // 3: 1
    virtual int32_t Connect(uint32_t word);                               // 4
    virtual int32_t Disconnect();                                         // 5
    // Sets each given out to 0; answers -9007.
    virtual int32_t GetFormat(int32_t* a, int32_t* b);                    // 6
    virtual int32_t Reserved7();                                          // 7: 0
    virtual int32_t Reserved8();                                          // 8..14: -9007
    virtual int32_t Reserved9();
    virtual int32_t Reserved10();
    virtual int32_t Reserved11();
    virtual int32_t Reserved12();
    virtual int32_t Reserved13();
    virtual int32_t Reserved14();
    virtual int32_t Reserved15();                                         // 15: 0
    virtual void Reserved16();                                            // 16
    // [1, owner, number, format] under this port.
    virtual void Describe();                                              // 17

    CPlugInPort(const CPlugInPort&) = delete;
    CPlugInPort& operator=(const CPlugInPort&) = delete;

    CPlugIn* Owner() const { return owner; }
    int32_t Number() const { return number; }
    uint32_t Connection() const { return connection; }

protected:
    CPlugInPort(CPlugIn* owner, int32_t number);
    friend class CPlugIn;   // lets a plug-in that goes first detach its ports

    uint32_t connection = 0;
    CPlugIn* owner;
    int32_t number;
    uint32_t format = 0;
};

class CPlugInInput : public CPlugInPort {
public:
    // Number 0 takes the owner's input count + 1. Joins the owner's inputs.
    CPlugInInput(CPlugIn* owner, int32_t number);
    ~CPlugInInput() override;
};

class CPlugInOutput : public CPlugInPort {
public:
    CPlugInOutput(CPlugIn* owner, int32_t number);
    ~CPlugInOutput() override;
};

// A block of values declared at run time. Typed access allocates the
// private copy on first use; with host storage, gets read it (refreshing the
// private copy) and sets write both copies. Byte access keeps the plain
// record's answers (255, nothing stored).
class CPlugInData : public CSmartStructure {
public:
    CPlugInData();
    ~CPlugInData() override;

    int32_t GetInt(const int32_t* offset) override;
    int32_t GetLong(const int32_t* offset) override;
    float GetFloat(const int32_t* offset) override;
    double GetDouble(const int32_t* offset) override;
    void SetInt(const int32_t* offset, int32_t value) override;
    void SetLong(const int32_t* offset, int32_t value) override;
    void SetFloat(const int32_t* offset, float value) override;
    void SetDouble(const int32_t* offset, double value) override;
    void* GetPointer(const int32_t* offset) override;
    void SetPointer(const int32_t* offset, void* value) override;

    virtual int32_t GetDataType();
    // [1, data type, declared length, address of the host-storage pointer]
    // under this block; when the host set new storage meanwhile, the values
    // are copied there.
    virtual void Describe();
    // Copies the declared bytes from the private values to the host storage
    // when both exist.
    virtual void CopyToHostStorage();

    void* HostStorage() const { return hostStorage; }

protected:
    void* hostStorage = nullptr;
    uint8_t* privateValues = nullptr;

private:
    // The value's place in the private copy (allocated on demand); a field
    // outside the declared bytes throws -9060.
    uint8_t* privateField(const int32_t* offset, int32_t size);
    template <typename T>
    T get(const int32_t* offset);
    template <typename T>
    void set(const int32_t* offset, T value);
};

// Carries a render callback and the data blocks and ports it uses.
class CPlugInWorker {
public:
    // Joins `owner`'s workers.
    CPlugInWorker(CPlugIn* owner, protools::RenderCallback callback, void* userData);
    virtual ~CPlugInWorker();                                              // 0, 1
    // [6, callback, 4, each set as count and members, user pointer, last word].
    virtual void Describe();                                               // 2

    CPlugInWorker(const CPlugInWorker&) = delete;
    CPlugInWorker& operator=(const CPlugInWorker&) = delete;

    CSet<CPlugInData> dataBlocks;
    CSet<CPlugInInput> inputs;
    CSet<CPlugInOutput> outputs;
    CSet<void> fourthSet;   // stays empty
    CPlugIn* owner;
    protools::RenderCallback renderCallback;
    void* userData;
    uint32_t lastWord = 0;
};

// A text the reserved operations clear: n characters at `text`, room for n + 1.
struct CPlugInText {
    int32_t length;
    char* text;
};

// A plug-in object. The operations are in the order of the table slots
// the host framework fixes; the reserved ones have no caller here and keep
// their default bodies.
class CPlugIn {
public:
    explicit CPlugIn(const protools::PlugInIdentity* identity);
    virtual ~CPlugIn();                                                    // 0, 1

    virtual protools::PlugInIdentity GetIdentity();                        // 2
    virtual int32_t GetNumInputs();
    // Only the current count (or a negative one) succeeds unless the
    // plug-in can change its count; success re-describes the plug-in.
    virtual int32_t SetNumInputs(int32_t count);
    // 1-based, in set order; none falls back (which throws -9060 here).
    virtual CPlugInPort* GetInput(int32_t number);
    virtual int32_t GetNumOutputs();
    virtual int32_t SetNumOutputs(int32_t count);                          // 7
    virtual CPlugInPort* GetOutput(int32_t number);
    virtual int32_t GetNumDataBlocks();
    virtual CPlugInData* GetDataBlock(int32_t number);                     // 10
    virtual CPlugInWorker* GetWorker();
    virtual int32_t Reserved12();                                          // 12
    virtual int32_t Reserved13();
    virtual void Reserved14(int32_t, CPlugInText* text);
    virtual void Reserved15(unsigned char* name);                          // 15
    virtual int32_t Reserved16();
    virtual int32_t Reserved17();
    virtual int32_t Reserved18();
    virtual void Reserved19();
    virtual void Reserved20();                                             // 20
    virtual void Reserved21();
    virtual void Reserved22();
    virtual void Reserved23();
    virtual void Reserved24();
    virtual int32_t Reserved25();                                          // 25
    virtual int32_t Reserved26();
    virtual int32_t Reserved27();
    virtual int32_t Reserved28();
    virtual int32_t Reserved29();
    virtual int32_t Reserved30();                                          // 30
    virtual int32_t Reserved31();
    virtual intptr_t Reserved32(intptr_t value);
    virtual int32_t Reserved33();
    virtual int32_t Reserved34();
    virtual int32_t Reserved35();                                          // 35
    virtual void Reserved36(int32_t, CPlugInText* text);
    virtual int32_t Reserved37();
    virtual int32_t Reserved38();
    virtual int32_t Reserved39();
    virtual int32_t Reserved40();                                          // 40
    virtual void Reserved41();
    virtual int32_t Reserved42();
    virtual uint32_t Reserved43();
    virtual void Reserved44(int32_t, CPlugInText* text);
    virtual int32_t Reserved45();                                          // 45
    virtual int32_t Reserved46();
    virtual int32_t Reserved47();
    virtual int32_t Reserved48();
    virtual int32_t Reserved49();
    virtual int32_t Reserved50();                                          // 50
    virtual int32_t Reserved51();
    virtual int32_t Reserved52();
    virtual int32_t Reserved53();
    virtual int32_t Reserved54();
    virtual int32_t Reserved55();                                          // 55
    // Describes the ports, workers and the workers' data blocks, then the
    // plug-in itself, bracketed by the begin and end words.
    virtual void Describe();                                               // 56
    virtual void SendDescriptionBracket(bool begin);
    virtual int32_t Reserved58(int32_t, int32_t* out);
    virtual int32_t Reserved59(int32_t, int32_t* out);
    virtual int32_t Reserved60();                                          // 60
    virtual int32_t Reserved61(protools::SFicPlugInSpec* plugInSpec);
    virtual int32_t Reserved62(int32_t* out);
    virtual CPlugInPort* GetFallbackPort();
    virtual CPlugInData* GetFallbackDataBlock();
    virtual CPlugInWorker* GetFallbackWorker();                            // 65
    virtual bool CanChangeNumInputs();
    virtual CPlugInPort* NewInput(int32_t number);
    virtual bool CanChangeNumOutputs();
    virtual CPlugInPort* NewOutput(int32_t number);                        // 69

    CPlugIn(const CPlugIn&) = delete;
    CPlugIn& operator=(const CPlugIn&) = delete;

    CSet<CPlugInInput> inputs;
    CSet<CPlugInOutput> outputs;
    CSet<CPlugInData> dataBlocks;
    CSet<CPlugInWorker> workers;

protected:
    protools::PlugInIdentity identity;
    CPlugIn* fallbackOwner = nullptr;   // never set here
    CPlugInWorker* worker = nullptr;    // owned; never set here
};
