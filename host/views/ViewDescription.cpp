/*
 * Turns a view description's text into a linked tree of tokens and hands out its groups. A
 * registry, filled on first use, maps each word to a keyword value, a function number or a view
 * class factory. ParseViewDescription resets the parser, scans the text once into tokens whose
 * cost and string bytes share one pool, replaces function tokens by the strings they give, and
 * checks the shape. Only after a successful parse may TakeFirstGroup be called, then TakeGroup for
 * each later group; each group's tokens are read in order through RequireToken, OptionalToken and
 * NextToken.
 */
#include "host/views/ViewDescription.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/PlugInResources.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacResources.h"

// ---- the registry ------------------------------------------------------------------

namespace {

// In the order of their values.
constexpr const char* kKeywordNames[] = {
    "left",     "right",     "top",     "bottom",       "center",     "default",    "reverse",
    "cyclical", "plate",     "normal",  "clicked",      "disabled",   "inversePlate", "editable",
    "horizontal", "vertical", "round",  "square",       "frame",      "green",      "darkGreen",
    "red",      "darkRed",   "blue",    "darkBlue",     "amber",      "darkAmber",  "ASCII",
};
// RegisterStandardViewSymbols indexes this table by keyword value, so it needs exactly one name
// for each value from 0 to kViewKeywordASCII.
static_assert(sizeof kKeywordNames / sizeof kKeywordNames[0] == kViewKeywordASCII + 1);

struct FunctionName {
    const char* name;
    int32_t number;
};
// Registered with kind kViewTokenFunction; the number picks the case in EvaluateViewFunctions.
constexpr FunctionName kFunctionNames[] = {
    {"getList", kViewFunctionGetList},
    {"getString", kViewFunctionGetString},
    {"shortVersion", kViewFunctionShortVersion},
    {"longVersion", kViewFunctionLongVersion},
};

// Function-local statics exist as soon as they are first called, whatever order the static objects
// of other files are built in.
ViewRegistryMap& registryMap() {
    static ViewRegistryMap map;
    return map;
}

bool registryFilled = false;

// View class names in the order they were first registered; registering a name again keeps its
// first place.
std::vector<std::string>& classOrder() {
    static std::vector<std::string> names;
    return names;
}

void RegisterStandardViewSymbols() {
    for (int32_t value = 0; value <= kViewKeywordASCII; ++value)
        RegisterViewKeyword(kKeywordNames[value], kViewTokenKeyword, value);
    for (const FunctionName& function : kFunctionNames)
        RegisterViewKeyword(function.name, kViewTokenFunction, function.number);
}

}  // namespace

// Keywords go in before classes, so a class registered under a keyword's name takes over that
// entry.
void InitViewRegistry() {
    if (registryFilled) return;
    // Set first: the registrations below come back through ViewRegistry().
    registryFilled = true;
    RegisterStandardViewSymbols();
    RegisterStandardViewClasses();
}

ViewRegistryMap& ViewRegistry() {
    InitViewRegistry();
    return registryMap();
}

// A null name is ignored. Any earlier entry of the same name becomes a class, and the name is
// added to the order only if it is not there yet.
void RegisterViewClass(const char* name, ViewFactory factory) {
    if (!name) return;
    ViewRegistryEntry& entry = ViewRegistry()[name];
    if (entry.kind != kViewTokenViewClass) {
        std::vector<std::string>& order = classOrder();
        if (std::find(order.begin(), order.end(), name) == order.end()) order.emplace_back(name);
    }
    entry.kind = kViewTokenViewClass;
    entry.value = 0;
    entry.factory = factory;
}

// A name registered here as a class and later as a keyword stays in this list, although its entry
// no longer holds a factory.
const std::vector<std::string>& RegisteredViewClassNames() {
    InitViewRegistry();
    return classOrder();
}

// Overwrites any entry of the same name, a class included, and drops its factory.
void RegisterViewKeyword(const char* name, int16_t kind, int32_t value) {
    if (!name) return;
    ViewRegistryEntry& entry = ViewRegistry()[name];
    entry.kind = kind;
    entry.value = value;
    entry.factory = nullptr;
}

// ---- scanning ------------------------------------------------------------------------

namespace {

using Parser = SViewDescParser;

// A comma is a separator, so "1,2" and "1 2" scan alike.
bool isSeparator(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; }
bool isLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
int hexDigit(uint8_t c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The character at the cursor; 0 past the end of the text.
uint8_t peek(const Parser& p) { return p.cursor < p.end ? *p.cursor : 0; }

// A token from the pool, counted at its fixed budget; -7053 when it does
// not fit.
SViewDescToken* newToken(Parser& p, int16_t kind) {
    // Keeps the space left in the pool even. String bytes may leave it odd: with poolEnd 100 and
    // poolNext 7, 93 bytes are left, so poolNext becomes 8.
    if ((p.poolEnd - p.poolNext) & 1) ++p.poolNext;
    // Both the pool's byte budget and the bound of the token array must hold.
    ThrowIfNilValue(p.poolEnd - p.poolNext >= Parser::kTokenCost && p.tokenCount < Parser::kMaxTokens ? 1 : 0);
    p.poolNext += Parser::kTokenCost;
    // The tokens themselves live in p.tokens; the pool only counts their cost against the bytes it
    // shares with strings.
    SViewDescToken* token = &p.tokens[p.tokenCount++];
    token->next = nullptr;
    token->kind = kind;
    token->list = nullptr;
    return token;
}

// currentTail points at the link to fill (the list head or the last token's next), so tokens keep
// their text order and appending takes constant time.
void append(Parser& p, SViewDescToken* token) {
    *p.currentTail = token;
    p.currentTail = &token->next;
}

void appendInteger(Parser& p, int16_t kind, int32_t value) {
    SViewDescToken* token = newToken(p, kind);
    token->integer = value;
    append(p, token);
}

uint8_t escaped(uint8_t c) {
    switch (c) {
        case '\'': return '\'';
        case '\\': return '\\';
        case 'a': return 7;
        case 'b': return 8;
        case 'f': return 12;
        case 'n': return 10;
        case 'r': return 13;
        case 't': return 9;
        case 'v': return 11;
        default: throw CDAEError(kDAEConditionFalse);
    }
}

// Reads the literal at the cursor (its opening quote is the delimiter) into
// `buffer` as a length byte and the characters, at most maximum - 1 of them
// (maximum is at most 256). -7400 for an unknown escape, a literal that the
// text or a NUL ends early, or one too long.
void ReadQuotedLiteral(Parser& p, unsigned char* buffer, size_t maximum) {
    // The delimiter is whichever quote opened the literal, so a double quote inside a character
    // literal is a plain character, and the other way round.
    const uint8_t delimiter = *p.cursor++;
    size_t position = 0;
    for (;;) {
        if (p.cursor >= p.end || *p.cursor == 0) throw CDAEError(kDAEConditionFalse);
        uint8_t c = *p.cursor++;
        if (c == delimiter) break;
        if (c == '\\') {
            // A backslash as the last byte of the text cannot start an escape.
            if (p.cursor >= p.end) throw CDAEError(kDAEConditionFalse);
            c = escaped(*p.cursor++);
        }
        // Characters are counted from 1 so that buffer[0] is left for the length. With maximum 5,
        // four characters fit and a fifth throws.
        if (++position >= maximum) throw CDAEError(kDAEConditionFalse);
        buffer[position] = c;
    }
    buffer[0] = static_cast<unsigned char>(position);
}

// Reads the string literal at the cursor into the pool at its allocation
// point and moves that point past it.
const unsigned char* ReadStringIntoPool(Parser& p) {
    // The bytes left in the pool; a string needs its length byte plus its characters.
    const size_t space = p.poolEnd - p.poolNext;
    ThrowIfNilValue(space > 0 ? 1 : 0);
    unsigned char* at = p.strings + p.poolNext;
    // A limit of space stores at most space - 1 characters, so the string with its length byte
    // fills at most the rest of the pool. Example: 10 bytes left allow 9 characters. It is never
    // more than 255 characters.
    ReadQuotedLiteral(p, at, space < 256 ? space : 256);
    p.poolNext += 1 + size_t{at[0]};
    return at;
}

// The string takes its pool bytes before newToken counts the token's cost, which then realigns the
// pool.
void AppendStringToken(Parser& p) {
    const unsigned char* text = ReadStringIntoPool(p);
    SViewDescToken* token = newToken(p, kViewTokenString);
    token->string = text;
    append(p, token);
}

// The five-byte buffer allows up to four characters. '' gives 0, one character gives its byte,
// four make an OSType with the first character in the high byte, and two or three throw.
void AppendCharacterLiteral(Parser& p) {
    unsigned char buffer[5];
    ReadQuotedLiteral(p, buffer, sizeof buffer);
    switch (buffer[0]) {
        case 0: appendInteger(p, kViewTokenChar, 0); break;
        case 1: appendInteger(p, kViewTokenChar, buffer[1]); break;
        case 4:
            appendInteger(p, kViewTokenOSType,
                          static_cast<int32_t>(uint32_t{buffer[1]} << 24 | uint32_t{buffer[2]} << 16 |
                                               uint32_t{buffer[3]} << 8 | uint32_t{buffer[4]}));
            break;
        default: throw CDAEError(kDAEConditionFalse);
    }
}

// Integers wrap in 32 bits (unsigned arithmetic); a point makes a float whose
// every further digit is added in double and rounded to float. A second
// point has no defined value and is refused.
void AppendNumber(Parser& p) {
    bool negative = false;
    // Separators may stand between the sign and the digits, so "- 5" gives -5, while "-x" throws.
    if (peek(p) == '-') {
        negative = true;
        ++p.cursor;
        while (p.cursor < p.end && isSeparator(*p.cursor)) ++p.cursor;
        const uint8_t c = peek(p);
        if (!isDigit(c) && c != '.') throw CDAEError(kDAEConditionFalse);
    }
    uint32_t value = 0;
    // Only a lowercase x starts hex; "0x" with no digits gives 0.
    if (p.end - p.cursor >= 2 && p.cursor[0] == '0' && p.cursor[1] == 'x') {
        p.cursor += 2;
        for (int d; p.cursor < p.end && (d = hexDigit(*p.cursor)) >= 0; ++p.cursor)
            value = value * 16u + static_cast<uint32_t>(d);
    } else {
        bool isFloat = false;
        float real = 0.0f;
        double step = 0.1;
        for (; p.cursor < p.end; ++p.cursor) {
            const uint8_t c = *p.cursor;
            if (isDigit(c)) {
                const int d = c - '0';
                if (!isFloat) {
                    value = value * 10u + static_cast<uint32_t>(d);
                } else {
                    // Example "1.25": the integer part 1 gives 1.0f, the digit 2 adds 0.2 to make
                    // 1.2f, and the digit 5 adds 0.05 in double, which rounds to 1.25f.
                    real = static_cast<float>(static_cast<double>(real) + d * step);
                    step *= 0.1;
                }
            } else if (c == '.') {
                if (isFloat) throw CDAEError(kDAEConditionFalse);
                isFloat = true;
                real = static_cast<float>(static_cast<int32_t>(value));
            } else {
                break;
            }
        }
        if (isFloat) {
            // The sign is set by setting the float's sign bit, so "-0.0" gives negative zero and
            // "-1.5" gives -1.5.
            if (negative) real = std::bit_cast<float>(std::bit_cast<uint32_t>(real) | 0x80000000u);
            SViewDescToken* token = newToken(p, kViewTokenFloat);
            token->real = real;
            append(p, token);
            return;
        }
    }
    // Negation wraps in unsigned arithmetic: "-0x1" gives -1, and "-2147483648" gives INT32_MIN.
    appendInteger(p, kViewTokenInteger, static_cast<int32_t>(negative ? 0u - value : value));
}

// A registered word appends its token; an unregistered one appends nothing
// and stops the scan right behind it (false).
bool AppendWord(Parser& p) {
    // A word starts with a letter and goes on over letters and digits.
    const uint8_t* begin = p.cursor;
    while (p.cursor < p.end && (isLetter(*p.cursor) || isDigit(*p.cursor))) ++p.cursor;
    const std::string_view word(reinterpret_cast<const char*>(begin), static_cast<size_t>(p.cursor - begin));
    const ViewRegistryMap& registry = ViewRegistry();
    const auto found = registry.find(word);
    if (found == registry.end()) return false;
    SViewDescToken* token = newToken(p, found->second.kind);
    // Class tokens carry the factory; keyword and function tokens carry the registered value.
    if (found->second.kind == kViewTokenViewClass) {
        token->factory = found->second.factory;
    } else {
        token->integer = found->second.value;
    }
    append(p, token);
    return true;
}

// ScanViewDescription and ScanViewList call each other for nested lists.
bool ScanViewList(Parser& p);

// Scans one list level into the current list. True when the scan stopped
// at the level's closing character (not consumed; at the top level the end
// of the text or a NUL).
bool ScanViewDescription(Parser& p) {
    for (;;) {
        while (p.cursor < p.end && isSeparator(*p.cursor)) ++p.cursor;
        const uint8_t c = peek(p);
        // At the top level closingChar is 0, so only the end of the text or a NUL stops the scan
        // here.
        if (p.cursor >= p.end || c == p.closingChar || c == 0) break;
        if (isLetter(c)) {
            if (!AppendWord(p)) break;
        } else if (isDigit(c) || c == '-' || c == '.') {
            AppendNumber(p);
        } else if (c == '!') {
            ++p.cursor;
            appendInteger(p, kViewTokenMarker, -1);
        } else if (c == '"') {
            AppendStringToken(p);
        } else if (c == '\'') {
            AppendCharacterLiteral(p);
        } else if (c == '(' || c == '[') {
            // A failing inner list returns at once without restoring the outer list state;
            // ParseViewDescription then drops the whole result.
            if (!ScanViewList(p)) return false;
        } else {
            // Any other character, such as a ')' at the top level, stops the scan, which then
            // fails unless that character is the level's closing one.
            break;
        }
    }
    // The closing character is left for ScanViewList to consume. A mismatch such as "(1]" fails,
    // because ']' is not ')'.
    return peek(p) == p.closingChar;
}

// The list at the cursor, appended as one list token when it closes with
// its own bracket.
bool ScanViewList(Parser& p) {
    // '(' and '[' both make a plain list token; only the closing bracket has to match the opening
    // one.
    const uint8_t closing = *p.cursor++ == '(' ? ')' : ']';
    // The inner level reuses the parser's list, tail and closing fields, so the outer ones are
    // saved here and restored once the list has closed.
    SViewDescToken* const outerList = p.currentList;
    SViewDescToken** const outerTail = p.currentTail;
    const uint8_t outerClosing = p.closingChar;
    p.currentList = nullptr;
    p.currentTail = &p.currentList;
    p.closingChar = closing;
    if (!ScanViewDescription(p)) return false;
    ++p.cursor;
    SViewDescToken* const inner = p.currentList;
    p.currentList = outerList;
    p.currentTail = outerTail;
    p.closingChar = outerClosing;
    // The list token is made after its members, so in p.tokens it follows them, yet it is linked
    // where the bracket stood.
    SViewDescToken* token = newToken(p, kViewTokenList);
    token->list = inner;
    append(p, token);
    return true;
}

// ---- functions -----------------------------------------------------------------------

constexpr mac::ResType kVersionType = fourCC("vers");
// A 'vers' resource keeps its short version string as a Pascal string at byte 6, and the long
// version string right after it.
constexpr mac::ResID kVersionID = 1;
constexpr size_t kShortVersionOffset = 6;
// The longest text a function may give: with its quotes it must still be
// a literal of at most 255 bytes.
constexpr uint8_t kMaxFunctionText = 253;

// The lookup reads the plug-in's resource file, and the file used before is made current again
// afterwards.
void FetchIndString(unsigned char* text, int16_t listID, int16_t index) {
    const int16_t file = UsePlugInResourceFile();
    mac::GetIndString(text, listID, index);
    RestorePlugInResourceFile(file);
}

// The short or long text of 'vers' 1, each taken only when it lies whole
// inside the resource; empty otherwise. Copied before the map can close.
void FetchVersionText(unsigned char* text, bool longText) {
    text[0] = 0;
    const int16_t file = UsePlugInResourceFile();
    mac::Handle version = mac::Get1Resource(kVersionType, kVersionID);
    const int64_t size = mac::GetHandleSize(version);
    if (version && *version && size > static_cast<int64_t>(kShortVersionOffset)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(*version);
        int64_t at = kShortVersionOffset;
        // The long text starts right after the short one. Example: size 20 and a short length of 3
        // put the long text at offset 10, which is copied only if 11 + bytes[10] <= 20. A short
        // text that overruns the resource leaves the result empty.
        if (longText && at + 1 + bytes[at] <= size) at += 1 + bytes[at];
        else if (longText) at = size;
        if (at < size && at + 1 + bytes[at] <= size) std::memcpy(text, bytes + at, size_t{bytes[at]} + 1);
    }
    RestorePlugInResourceFile(file);
}

// A string token made from a function's text: quoted and read by the
// string-literal rules, so escapes are interpreted and a double quote ends it.
SViewDescToken* NewFunctionResultToken(Parser& p, const unsigned char* text) {
    // Keeps the text with its two quotes within the 255 bytes a literal may have.
    ThrowIfFalse(text[0] <= kMaxFunctionText);
    uint8_t quoted[kMaxFunctionText + 2];
    quoted[0] = '"';
    std::memcpy(quoted + 1, text + 1, text[0]);
    quoted[text[0] + 1] = '"';
    const uint8_t* const cursor = p.cursor;
    const uint8_t* const end = p.end;
    // The scanner is pointed at the quoted copy for this one read and then set back; a throw ends
    // the whole parse anyway.
    p.cursor = quoted;
    p.end = quoted + text[0] + 2;
    const unsigned char* stored = ReadStringIntoPool(p);
    p.cursor = cursor;
    p.end = end;
    SViewDescToken* token = newToken(p, kViewTokenString);
    token->string = stored;
    return token;
}

// Replaces every function token of the list at `link`, and of the lists in
// it, by the string it stands for; getString's argument list goes with it.
void EvaluateViewFunctions(Parser& p, SViewDescToken** link) {
    // link is the pointer that holds the current token, so a function token can be replaced in
    // place.
    while (SViewDescToken* token = *link) {
        if (token->kind == kViewTokenList) {
            EvaluateViewFunctions(p, &token->list);
        } else if (token->kind == kViewTokenFunction) {
            // What follows the function. For getString it is moved past the argument list, which
            // drops that list from the chain.
            SViewDescToken* rest = token->next;
            unsigned char text[256];
            switch (token->integer) {
                case kViewFunctionGetString: {
                    ThrowIfNil(rest);
                    ThrowIfFalse(rest->kind == kViewTokenList);
                    const SViewDescToken* listID = rest->list;
                    ThrowIfNil(listID);
                    ThrowIfFalse(listID->kind == kViewTokenInteger);
                    const SViewDescToken* index = listID->next;
                    ThrowIfNil(index);
                    ThrowIfFalse(index->kind == kViewTokenInteger);
                    // Example: getString(128 3) fetches string 3 of list 128. Both numbers are cut
                    // to 16 bits, and tokens after the index are ignored.
                    FetchIndString(text, static_cast<int16_t>(listID->integer), static_cast<int16_t>(index->integer));
                    rest = rest->next;
                    break;
                }
                case kViewFunctionShortVersion: FetchVersionText(text, false); break;
                case kViewFunctionLongVersion: FetchVersionText(text, true); break;
                // Any other function number, getList included, throws, which makes the parse fail.
                default: throw CDAEError(kDAEConditionFalse);
            }
            SViewDescToken* result = NewFunctionResultToken(p, text);
            // The result takes the function's place; the loop then steps past it, so it is not
            // evaluated again.
            result->next = rest;
            *link = result;
        }
        link = &(*link)->next;
    }
}

// Example of the shape accepted: "! Slider ((1 2) (left))", that is, a marker, a view class, then
// exactly one list, not empty, whose members are all lists, with nothing after it.
bool HasDescriptionShape(const SViewDescToken* first) {
    if (!first || first->kind != kViewTokenMarker) return false;
    const SViewDescToken* viewClass = first->next;
    if (!viewClass || viewClass->kind != kViewTokenViewClass) return false;
    const SViewDescToken* groups = viewClass->next;
    if (!groups || groups->kind != kViewTokenList || !groups->list || groups->next) return false;
    for (const SViewDescToken* group = groups->list; group; group = group->next)
        if (group->kind != kViewTokenList) return false;
    return true;
}

}  // namespace

// Every parser field is reset and the pool starts again at 0, so one parser can be reused for
// several descriptions.
bool ParseViewDescription(SViewDescParser& p) {
    p.currentList = nullptr;
    p.currentTail = &p.currentList;
    p.closingChar = 0;
    p.currentGroup = nullptr;
    p.poolNext = 0;
    p.poolEnd = SViewDescParser::kPoolSize;
    p.tokenCount = 0;
    // A null item and every throw from scanning or evaluating end in false with currentList
    // cleared.
    try {
        ThrowIfNil(p.item);
        p.cursor = p.item->text;
        p.end = p.cursor + p.item->textLength;
        // Fails when the scan stops early, for example on a stray character or an unbalanced
        // bracket.
        if (!ScanViewDescription(p)) {
            p.currentList = nullptr;
            return false;
        }
        EvaluateViewFunctions(p, &p.currentList);
    } catch (...) {
        p.currentList = nullptr;
        return false;
    }
    if (!HasDescriptionShape(p.currentList)) {
        p.currentList = nullptr;
        return false;
    }
    return true;
}

// ---- reading the groups ------------------------------------------------------------

const SViewDescToken& SViewDescGroup::RequireToken(int16_t kind) {
    // Throws when the group is used up or the next token is of another kind, and moves on only
    // when it succeeds.
    ThrowIfNil(element);
    ThrowIfFalse(element->kind == kind);
    const SViewDescToken* token = element;
    element = element->next;
    return *token;
}

// A token is treated as absent only at the end of the group; a token of another kind throws and is
// not skipped.
const SViewDescToken* SViewDescGroup::OptionalToken(int16_t kind) {
    if (!element) return nullptr;
    ThrowIfFalse(element->kind == kind);
    const SViewDescToken* token = element;
    element = element->next;
    return token;
}

// Gives the next token of any kind, or nullptr at the end without moving.
const SViewDescToken* SViewDescGroup::NextToken() {
    const SViewDescToken* token = element;
    if (element) element = element->next;
    return token;
}

void SViewDescGroup::ExpectGroupEnd() const { ThrowIfFalse(element == nullptr); }

// Counts on the shape checked by ParseViewDescription: marker, class, then the list of groups. It
// sets currentGroup to the second group, which TakeGroup needs; each call to TakeGroup gives the
// next group and throws once they are used up.
SViewDescGroup TakeFirstGroup(SViewDescParser& parser) {
    const SViewDescToken* marker = parser.currentList;
    ThrowIfNil(marker);
    ThrowIfNil(marker->next);
    const SViewDescToken* groups = marker->next->next;
    ThrowIfNil(groups);
    ThrowIfFalse(groups->kind == kViewTokenList);
    const SViewDescToken* first = groups->list;
    ThrowIfNil(first);
    parser.currentGroup = first->next;
    return SViewDescGroup(first);
}

SViewDescGroup TakeGroup(SViewDescParser& parser) {
    const SViewDescToken* group = parser.currentGroup;
    ThrowIfNil(group);
    parser.currentGroup = group->next;
    return SViewDescGroup(group);
}

// out must hold the length byte plus up to 255 characters.
void CopyTokenString(const SViewDescToken& token, unsigned char* out) {
    ThrowIfFalse(token.kind == kViewTokenString && token.string != nullptr);
    std::memcpy(out, token.string, size_t{token.string[0]} + 1);
}
