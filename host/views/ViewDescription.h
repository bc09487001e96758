// The view-description language of dialog item texts. A text such as
//     !Slider (('gain' 4 plate) (...))
// names a registered view class after the marker "!" and gives one
// bracketed list of groups, one group per class level of the view, from
// CCustomView up to the most derived class. Words are looked up in the
// registry (keywords, view classes, functions); numbers, character and
// string literals and nested lists make up the rest. Any other text is an
// ordinary caption: a failed parse is never an error for the window.
//
// Host user-interface thread only; nothing is locked. The registry is filled
// on its first use (the standard names and the standard view classes), so
// it is complete before any text is parsed, and is only read afterwards
// except by explicit registration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <string_view>

#include "host/views/DialogItem.h"

class CCustomView;

// Makes a new view of a registered class (the caller owns it).
using ViewFactory = CCustomView* (*)();

// Token kinds; registry entries use kinds 3 to 5.
enum ViewTokenKind : int16_t {
    kViewTokenMarker = 0,     // "!", value -1
    kViewTokenChar = 1,       // '' or 'c': the character code (0 when empty)
    kViewTokenOSType = 2,     // 'abcd': the four-character code
    kViewTokenKeyword = 3,    // a registered keyword: its value
    kViewTokenViewClass = 4,  // a registered view class: its factory
    kViewTokenFunction = 5,   // a registered function; never left after a parse
    kViewTokenString = 6,     // "text" or a function's result: a Str255 in the pool
    kViewTokenInteger = 7,    // 32-bit, wrapping
    kViewTokenFloat = 8,      // 32-bit IEEE
    kViewTokenList = 9,       // ( ... ) or [ ... ]: the first token inside, null when empty
};

// The keywords' values.
enum ViewKeyword : int32_t {
    kViewKeywordLeft = 0, kViewKeywordRight, kViewKeywordTop, kViewKeywordBottom,
    kViewKeywordCenter, kViewKeywordDefault, kViewKeywordReverse, kViewKeywordCyclical,
    kViewKeywordPlate, kViewKeywordNormal, kViewKeywordClicked, kViewKeywordDisabled,
    kViewKeywordInversePlate, kViewKeywordEditable, kViewKeywordHorizontal, kViewKeywordVertical,
    kViewKeywordRound, kViewKeywordSquare, kViewKeywordFrame, kViewKeywordGreen,
    kViewKeywordDarkGreen, kViewKeywordRed, kViewKeywordDarkRed, kViewKeywordBlue,
    kViewKeywordDarkBlue, kViewKeywordAmber, kViewKeywordDarkAmber, kViewKeywordASCII,
};

// The functions' numbers.
enum ViewFunction : int32_t {
    kViewFunctionGetList = 0,       // not available: a text using it is a caption
    kViewFunctionGetString = 1,     // getString (list index): a string of a 'STR#'
    kViewFunctionShortVersion = 2,  // the short text of 'vers' 1
    kViewFunctionLongVersion = 3,   // the long text of 'vers' 1
};

struct ViewRegistryEntry {
    int16_t kind = 0;            // kViewTokenKeyword, kViewTokenViewClass or kViewTokenFunction
    int32_t value = 0;           // keyword value or function number
    ViewFactory factory = nullptr;   // view classes
};

// The program-wide map from names (compared byte by byte, case-sensitive)
// to entries, with the standard keywords, functions and view classes in it.
// Looked up by std::string_view, so a lookup allocates nothing.
using ViewRegistryMap = std::map<std::string, ViewRegistryEntry, std::less<>>;
ViewRegistryMap& ViewRegistry();
// Fills the registry with the standard names if that has not happened yet;
// every use of the registry does this first.
void InitViewRegistry();
// Registers a name; a name registered again keeps the later kind and value.
void RegisterViewClass(const char* name, ViewFactory factory);
// The names registered as view classes, in the order of their first
// registration (a name registered again keeps its place).
const std::vector<std::string>& RegisteredViewClassNames();
void RegisterViewKeyword(const char* name, int16_t kind, int32_t value);
// The view classes of the standard set ("Background" and the others each
// class brings); called once by InitViewRegistry.
void RegisterStandardViewClasses();

struct SViewDescToken {
    SViewDescToken* next;   // the next token of the same list; null at the end
    int16_t kind;           // ViewTokenKind
    union {
        int32_t integer;               // marker, characters, four-character codes, keywords, integers
        float real;                    // kViewTokenFloat
        ViewFactory factory;           // kViewTokenViewClass
        SViewDescToken* list;          // kViewTokenList
        const unsigned char* string;   // kViewTokenString: a Str255 inside the parser's pool
    };
    uint32_t osType() const { return static_cast<uint32_t>(integer); }
};

// One parse of one item text, and the reading of its groups. The pool is a
// budget of 4096 bytes: every token counts 12 bytes (after a pad byte when
// the space left is odd) and every string its length plus one, whatever
// size the tokens have in memory; a parse takes nothing from the heap.
// Token values (strings above all) live as long as the parser.
struct SViewDescParser {
    static constexpr size_t kPoolSize = 4096;
    static constexpr size_t kTokenCost = 12;
    static constexpr size_t kMaxTokens = kPoolSize / kTokenCost;

    // The item whose text is parsed; set before ParseViewDescription.
    const DialogItem* item = nullptr;
    // While scanning: the list being filled and the character that closes it
    // (0 at the top level). After a successful parse: the description's
    // first token (the marker).
    SViewDescToken* currentList = nullptr;
    SViewDescToken** currentTail = nullptr;
    uint8_t closingChar = 0;
    // The group the next class level takes (see TakeGroup); null when none.
    const SViewDescToken* currentGroup = nullptr;
    const uint8_t* cursor = nullptr;
    const uint8_t* end = nullptr;
    size_t poolNext = 0;
    size_t poolEnd = kPoolSize;
    size_t tokenCount = 0;
    SViewDescToken tokens[kMaxTokens];
    unsigned char strings[kPoolSize];
};

// Parses the text of `parser.item`. True when it is a view description:
// the marker, a registered view class, and one non-empty list whose every
// element is a list (a group, possibly empty), nothing after. Nothing
// escapes: a failed parse or any error answers false.
bool ParseViewDescription(SViewDescParser& parser);

// The elements of one class level's group, read in order. Errors are
// thrown as CDAEError: -7053 for a missing group or element, -7400 for an
// element of the wrong kind or one left over.
class SViewDescGroup {
public:
    explicit SViewDescGroup(const SViewDescToken* groupToken) : element(groupToken ? groupToken->list : nullptr) {}
    // The next element, which must exist (-7053) and be of `kind` (-7400).
    const SViewDescToken& RequireToken(int16_t kind);
    // The next element when one is left (it must be of `kind`, -7400);
    // null when the group is used up.
    const SViewDescToken* OptionalToken(int16_t kind);
    // The next element of any kind; null when the group is used up.
    const SViewDescToken* NextToken();
    // -7400 when an element is left.
    void ExpectGroupEnd() const;

private:
    const SViewDescToken* element;
};

// The CCustomView level's group: the first of the description's group list;
// the parser's current group becomes the second (null when there is none).
SViewDescGroup TakeFirstGroup(SViewDescParser& parser);
// Every further level's group: the current group, which must exist (-7053);
// the current group moves on to the next one.
SViewDescGroup TakeGroup(SViewDescParser& parser);
// Copies a string token's text out of the pool as a Str255 (-7400 for a
// token of another kind); `out` holds 256 bytes.
void CopyTokenString(const SViewDescToken& token, unsigned char* out);
