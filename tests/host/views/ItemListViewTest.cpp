// Item lists built from 'DITL' resources (item kinds, containers, offsets,
// malformed lists), dialogs from 'DLOG' resources with their background
// pattern, and item lists made from descriptions.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "host/views/ItemListView.h"
#include "host/views/MacControlView.h"
#include "host/views/PictureView.h"
#include "host/views/ScrollControlView.h"
#include "host/views/SliderControlEditor.h"
#include "host/views/StaticTextView.h"
#include "tests/host/views/BundleViewFixture.h"

namespace {

using namespace viewtest;
using testres::Bytes;

constexpr mac::Pixel kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu, kBlack = 0x000000FFu;

Bytes item(mac::Rect r, uint8_t type, const std::string& data = "") { return testres::dialogItem(r, type, data); }

class ItemLists : public BundleViewFixture {
protected:
    ItemLists() {
        resources.add(fourCC("PICT"), 300, testres::pict({0, 0, 2, 2}, {kRed, kRed, kRed, kRed}));
    }
    // Adds a resource while the bundle is open.
    void add(const char (&type)[5], int16_t id, Bytes bytes) {
        resources.add(fourCC(type), id, std::move(bytes));
        bundle->reload(resources);
    }
    // An item list at `r` built from 'DITL' `id`.
    static std::unique_ptr<CItemListView> build(int16_t id, mac::Rect r = {0, 0, 100, 100}) {
        auto list = std::make_unique<CItemListView>();
        list->SetViewRect(r);
        list->SetItemListID(id);
        list->Initialize();
        return list;
    }
    static int32_t buildCode(int16_t id) {
        return codeOf([&] { build(id); });
    }
    static std::vector<CPlugInView*> children(const CPlugInView* view) {
        std::vector<CPlugInView*> all;
        for (CPlugInView* child = view->GetFirstSubview(); child; child = child->GetNextSibling()) all.push_back(child);
        return all;
    }
    static mac::Rect rectOf(const CPlugInView* view) {
        mac::Rect r{};
        view->GetViewRect(&r);
        return r;
    }
};

TEST_F(ItemLists, TheFirstWordCountsTheItemsLessOne) {
    add("DITL", 128, testres::ditl({}));
    EXPECT_TRUE(children(build(128).get()).empty());
    add("DITL", 129, testres::ditl({item({0, 0, 10, 10}, 0)}));
    EXPECT_EQ(children(build(129).get()).size(), 1u);
}

TEST_F(ItemLists, EachKindOfItemMakesItsView) {
    const std::string id = testres::itemResourceID(300);
    struct Case {
        uint8_t type;
        std::string data;
        const std::type_info& made;
        bool clickable;
    };
    const Case cases[] = {
        {0, "", typeid(CPlugInView), true},
        {0x80 | 1, "", typeid(CPlugInView), false},
        {4, "OK", typeid(CButtonView), true},
        {5, "Loud", typeid(CCheckBoxView), true},
        {0x80 | 6, "Soft", typeid(CRadioButtonView), false},
        {7, testres::itemResourceID(129), typeid(CResControlView), true},
        {8, "Label", typeid(CStaticTextView), true},
        {0x80 | 16, "Editable", typeid(CStaticTextView), false},
        {32, id, typeid(CIconView), true},
        {64, id, typeid(CPictureView), true},
    };
    std::vector<Bytes> items;
    int16_t left = 0;
    for (const Case& c : cases) {
        items.push_back(item({0, left, 10, static_cast<int16_t>(left + 10)}, c.type, c.data));
        left += 20;
    }
    add("DITL", 128, testres::ditl(items));
    const auto list = build(128);
    const std::vector<CPlugInView*> views = children(list.get());
    ASSERT_EQ(views.size(), std::size(cases));
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(typeid(*views[i]), cases[i].made) << i;
        EXPECT_EQ(views[i]->IsClickable(), cases[i].clickable) << i;
    }
    EXPECT_EQ(static_cast<CButtonView*>(views[2])->GetTitle(), "OK");
    EXPECT_EQ(static_cast<CCheckBoxView*>(views[3])->GetTitle(), "Loud");
    const auto* resourceControl = static_cast<CResControlView*>(views[5]);
    EXPECT_EQ(resourceControl->GetCNTLID(), 129);
    EXPECT_EQ(resourceControl->GetTitle(), "");
    unsigned char text[256];
    static_cast<CStaticTextView*>(views[6])->GetText(text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Label");
    EXPECT_EQ(static_cast<CIconView*>(views[8])->GetIconID(), 300);
    EXPECT_EQ(static_cast<CPictureView*>(views[9])->GetPictureID(kPictureNormal), 300);

    // Kinds outside the table are refused; the items before stay built.
    for (uint8_t type : {12, 24, 128 | 40}) {
        add("DITL", static_cast<int16_t>(200 + type), testres::ditl({item({0, 0, 10, 10}, type, "x")}));
        EXPECT_EQ(buildCode(static_cast<int16_t>(200 + type)), -7400) << int{type};
    }
    auto partial = std::make_unique<CItemListView>();
    add("DITL", 130, testres::ditl({item({0, 0, 10, 10}, 8, "kept"), item({0, 20, 10, 30}, 12, "no")}));
    partial->SetItemListID(130);
    EXPECT_EQ(codeOf([&] { partial->Initialize(); }), -7400);
    EXPECT_EQ(children(partial.get()).size(), 1u);
}

TEST_F(ItemLists, ItemsInsideEarlierItemsNestAndEverythingMovesByTheListsCorner) {
    add("DITL", 128, testres::ditl({
                         item({0, 0, 50, 100}, 0),     // a container
                         item({10, 10, 20, 20}, 0),    // inside it
                         item({60, 0, 70, 10}, 0),     // beside it
                         item({12, 12, 18, 18}, 0),    // inside the nested one
                     }));
    const auto list = build(128, {5, 7, 105, 207});
    const std::vector<CPlugInView*> top = children(list.get());
    ASSERT_EQ(top.size(), 2u);
    EXPECT_TRUE(same(rectOf(top[0]), {5, 7, 55, 107}));
    EXPECT_TRUE(same(rectOf(top[1]), {65, 7, 75, 17}));
    const std::vector<CPlugInView*> inner = children(top[0]);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_TRUE(same(rectOf(inner[0]), {15, 17, 25, 27}));
    ASSERT_EQ(children(inner[0]).size(), 1u);
    EXPECT_TRUE(same(rectOf(children(inner[0])[0]), {17, 19, 23, 25}));

    mac::Rect bounds{};
    list->GetContentBounds(&bounds);
    EXPECT_TRUE(same(bounds, {5, 7, 75, 107}));
    CItemListView empty;
    bounds = {1, 2, 3, 4};
    empty.GetContentBounds(&bounds);
    EXPECT_TRUE(same(bounds, {0, 0, 0, 0}));
}

// Resource bytes are read within their handle: lists and items that
// declare more than they hold are refused.
TEST_F(ItemLists, ListsThatDeclareMoreThanTheyHoldAreRefused) {
    const Bytes one = item({0, 0, 10, 10}, 8, "text");
    struct Case {
        const char* what;
        Bytes bytes;
        int32_t code;
    };
    Bytes twoDeclared = testres::ditl({one});
    twoDeclared[0] = 1;   // the count word in host order: two items
    const Case cases[] = {
        {"no count word", Bytes{0}, -7400},
        {"an item missing", twoDeclared, -7400},
        {"data past the end", testres::truncated(testres::ditl({one}), 2 + 14 + 2), -7400},
        {"a header cut short", testres::truncated(testres::ditl({one}), 2 + 10), -7400},
        {"an icon ID of one byte", testres::ditl({item({0, 0, 10, 10}, 32, "x")}), -7400},
        {"a picture ID of no bytes", testres::ditl({item({0, 0, 10, 10}, 64, "")}), -7400},
        {"a control ID of one byte", testres::ditl({item({0, 0, 10, 10}, 7, "x")}), -7400},
        {"no pad after the last item", testres::truncated(testres::ditl({item({0, 0, 10, 10}, 8, "odd")}), 2 + 14 + 3),
         0},
    };
    int16_t id = 400;
    for (const Case& c : cases) {
        add("DITL", id, c.bytes);
        EXPECT_EQ(buildCode(id), c.code) << c.what;
        ++id;
    }
    // A list that holds a list of its own items, at any depth.
    add("DITL", 500, testres::ditl({item({0, 0, 50, 50}, 8, "!ItemList (('deep') (501))")}));
    add("DITL", 501, testres::ditl({item({0, 0, 40, 40}, 8, "!ItemList (('self') (500))")}));
    EXPECT_EQ(buildCode(500), -7400);
    EXPECT_EQ(buildCode(999), -7053);   // no such resource
    EXPECT_EQ(buildCode(-1), -7053);    // no item list named
    CItemListView list;
    EXPECT_EQ(codeOf([&] { list.BuildFromItemList(nullptr, 0); }), -7053);
}

TEST_F(ItemLists, ADialogTakesItsSizeAndItemsFromItsDLOG) {
    add("DITL", 140, testres::ditl({item({10, 20, 30, 40}, 8, "Hello")}));
    add("DLOG", 7, testres::dlog({40, 60, 240, 360}, 140, "Window"));
    CDialogView dialog;
    dialog.SetClickable(true);
    EXPECT_EQ(dialog.GetDLOGID(), CDialogView::kDefaultDLOGID);
    EXPECT_EQ(dialog.GetBackPatternID(), 1000);
    dialog.SetDLOGID(7);
    dialog.Initialize();
    EXPECT_TRUE(same(dialog.GetRect(), {0, 0, 200, 300}));
    EXPECT_FALSE(dialog.IsClickable());
    EXPECT_EQ(dialog.GetItemListID(), 140);
    ASSERT_EQ(children(&dialog).size(), 1u);
    EXPECT_EQ(typeid(*children(&dialog)[0]), typeid(CStaticTextView));

    // A DLOG shorter than its fields, or none at all.
    add("DLOG", 8, testres::truncated(testres::dlog({0, 0, 10, 10}, 140), 19));
    for (auto [dlogID, code] : {std::pair<int16_t, int32_t>{8, -7400}, {9, -7053}}) {
        CDialogView broken;
        broken.SetDLOGID(dlogID);
        EXPECT_EQ(codeOf([&] { broken.Initialize(); }), code) << dlogID;
        EXPECT_EQ(broken.GetFirstSubview(), nullptr);
    }
}

TEST_F(ItemLists, TheDialogsBackgroundPatternIsLoadedAtTheFirstPortAndKept) {
    add("DITL", 1, testres::ditl({item({10, 10, 20, 20}, 0)}));
    add("DLOG", 1, testres::dlog({0, 0, 80, 120}, 1));
    CDialogView dialog;
    dialog.Initialize();
    // No 'ppat' 1000 yet: no pattern, and the next port tries again.
    dialog.SetGrafPort(port);
    EXPECT_EQ(dialog.GetBackPattern(), nullptr);
    EXPECT_EQ(currentPort(), hostPort);
    dialog.SetGrafPort(nullptr);
    add("ppat", 1000, testres::ppat(1, 1, {kRed}));
    dialog.SetGrafPort(port);
    mac::PixPatHandle pattern = dialog.GetBackPattern();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(currentPort(), hostPort);
    // Every view of the window shares it.
    EXPECT_EQ(dialog.GetFirstSubview()->GetBackPattern(), pattern);
    dialog.SetGrafPort(port);
    EXPECT_EQ(dialog.GetBackPattern(), pattern);
    // The window's background is the pattern.
    dialog.Update(nullptr);
    EXPECT_EQ(pixel(50, 50), kRed);
}

// A dialog class that names its pattern by overriding the accessor, not by
// setting the ID.
class PatternedDialog : public CDialogView {
public:
    int16_t GetBackPatternID() override { return 1005; }
};

TEST_F(ItemLists, TheBackgroundPatternIsTheOneTheDialogNames) {
    add("DITL", 1, testres::ditl({}));
    add("DLOG", 1, testres::dlog({0, 0, 80, 120}, 1));
    add("ppat", 1000, testres::ppat(1, 1, {kBlue}));
    add("ppat", 1005, testres::ppat(1, 1, {kGreen}));
    PatternedDialog dialog;
    dialog.Initialize();
    dialog.SetGrafPort(port);
    dialog.Update(nullptr);
    EXPECT_EQ(pixel(50, 50), kGreen);
    dialog.SetGrafPort(nullptr);
}

// Lists nested through descriptions build inside one another up to a bound,
// so a long run of distinct lists cannot exhaust the stack.
TEST_F(ItemLists, ListsNestOnlyToABoundedDepth) {
    constexpr int16_t kFirst = 700;
    constexpr auto kMax = static_cast<int16_t>(CItemListView::kMaxNestedBuilds);
    // Each list holds the next; the last holds a plain item.
    for (int16_t i = 0; i <= kMax; ++i) {
        const std::string next = "!ItemList (('l" + std::to_string(i % 10) + "  ') (" +
                                 std::to_string(kFirst + i + 1) + "))";
        add("DITL", static_cast<int16_t>(kFirst + i), testres::ditl({item({0, 0, 50, 50}, 8, next)}));
    }
    add("DITL", static_cast<int16_t>(kFirst + kMax + 1), testres::ditl({item({0, 0, 10, 10}, 0)}));
    // kMax lists in all build; one more is refused.
    EXPECT_EQ(buildCode(static_cast<int16_t>(kFirst + 2)), 0);
    EXPECT_EQ(buildCode(static_cast<int16_t>(kFirst + 1)), -7400);
    EXPECT_EQ(buildCode(kFirst), -7400);
}

TEST_F(ItemLists, DescribedItemListsBuildTheirOwnItemsAndNameTheirScrollControls) {
    add("DITL", 150, testres::ditl({item({0, 0, 10, 10}, 0), item({20, 0, 30, 10}, 0)}));
    add("DITL", 151, testres::ditl({
                         item({10, 10, 50, 60}, 8, "!ItemList (('list') (150 'hscr' 'vscr'))"),
                         item({60, 10, 70, 60}, 8, "!ItemList (('one1') (150))"),
                         item({80, 10, 90, 60}, 8, "!ItemList (('two2') (150 'hscr'))"),
                     }));
    const auto dialog = build(151, {0, 0, 100, 100});
    const std::vector<CPlugInView*> views = children(dialog.get());
    ASSERT_EQ(views.size(), 3u);
    auto* list = dynamic_cast<CItemListView*>(views[0]);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetID(), fourCC("list"));
    EXPECT_EQ(list->GetScrollControlID(kScrollHorizontal), fourCC("hscr"));
    EXPECT_EQ(list->GetScrollControlID(kScrollVertical), fourCC("vscr"));
    // Its items, relative to its corner, end in the port's coordinates.
    ASSERT_EQ(children(list).size(), 2u);
    EXPECT_TRUE(same(rectOf(children(list)[1]), {30, 10, 40, 20}));
    // The IDs name no view: the links stay null, and releasing them is harmless.
    EXPECT_EQ(list->GetScrollControl(kScrollHorizontal), nullptr);
    EXPECT_EQ(list->GetScrollControl(kScrollVertical), nullptr);
    list->ReleaseLinks();
    EXPECT_EQ(list->GetScrollControl(kScrollVertical), nullptr);

    auto* alone = dynamic_cast<CItemListView*>(views[1]);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetScrollControlID(kScrollHorizontal), kNoViewID);
    EXPECT_EQ(alone->GetScrollControlID(kScrollVertical), kNoViewID);

    // One scroll ID alone is rejected: the item is the label it reads as.
    auto* label = dynamic_cast<CStaticTextView*>(views[2]);
    ASSERT_NE(label, nullptr);
    unsigned char text[256];
    label->GetText(text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "!ItemList (('two2') (150 'hscr'))");

    struct Case {
        const char* text;
        int32_t code;
    };
    for (const Case& c : {Case{"!ItemList (('lst1') (150 'hscr'))", -7053}, Case{"!ItemList (('lst1') ())", -7053},
                          Case{"!ItemList (('lst1'))", -7053}, Case{"!ItemList (('lst1') ('hscr'))", -7400},
                          Case{"!ItemList (('lst1') (150 'hscr' 3))", -7400},
                          Case{"!ItemList (('lst1') (150 'hscr' 'vscr' 'wscr'))", -7400}}) {
        bool made = true;
        EXPECT_EQ(describe(c.text, {0, 0, 10, 10}, 8, &made), nullptr) << c.text;
        EXPECT_FALSE(made) << c.text;
        // The same reading, with its code.
        const testres::Bytes bytes = testres::dialogItem({0, 0, 10, 10}, 8, c.text);
        DialogItem described;
        ReadDialogItem(bytes.data(), bytes.size(), &described);
        SViewDescParser parser;
        parser.item = &described;
        ASSERT_TRUE(ParseViewDescription(parser)) << c.text;
        CItemListView reader;
        EXPECT_EQ(codeOf([&] { reader.ReadDescription(parser); }), c.code) << c.text;
    }
}

// ---- scroll controls --------------------------------------------------------------

// A list at `r` whose contents are one plain view at `content`, without a port.
std::unique_ptr<CItemListView> listOver(mac::Rect r, mac::Rect content) {
    auto list = std::make_unique<CItemListView>();
    list->SetViewRect(r);
    auto* plain = new CPlugInView;
    plain->SetViewRect(content);
    list->AddSubview(plain, false);
    return list;
}

TEST_F(ItemLists, ScrollControlsCountPagesOfTheVisibleSize) {
    struct Case {
        int16_t contentHeight;
        int32_t pages;
    };
    for (const Case& c : {Case{250, 3}, Case{200, 2}, Case{201, 3}, Case{100, 1}, Case{40, 1}}) {
        auto list = listOver({10, 0, 110, 50}, {10, 0, static_cast<int16_t>(10 + c.contentHeight), 50});
        CScrollControlView control;
        control.SetValue(12345);
        control.AttachToScrolledView(list.get(), kScrollVertical);
        EXPECT_EQ(control.GetNumSteps(), c.pages) << c.contentHeight;
        EXPECT_EQ(control.GetValue(), INT32_MIN) << c.contentHeight;
        EXPECT_EQ(list->GetScrollControl(kScrollVertical), &control);

        // Unbound, the value and the pages stay as they were.
        control.SetValue(777);
        control.AttachToScrolledView(nullptr, kScrollVertical);
        EXPECT_EQ(control.GetNumSteps(), c.pages);
        EXPECT_EQ(control.GetValue(), 777);
        EXPECT_EQ(control.GetScrolledView(), nullptr);
        EXPECT_EQ(list->GetScrollControl(kScrollVertical), nullptr);
    }
    // A list with no height has nothing to scroll and no page to divide by.
    auto flat = listOver({10, 0, 10, 50}, {10, 0, 60, 50});
    CScrollControlView control;
    control.AttachToScrolledView(flat.get(), kScrollVertical);
    EXPECT_EQ(control.GetNumSteps(), 1);
}

// Values and positions map both ways, inversely: a value moves the contents
// to its position, and binding again reads the same value back.
TEST_F(ItemLists, ScrollValuesAndPositionsMapBothWays) {
    for (int16_t orientation : {kScrollVertical, kScrollHorizontal}) {
        const bool vertical = orientation == kScrollVertical;
        // 100 visible of 250: positions 0 to 150.
        auto list = vertical ? listOver({10, 20, 110, 70}, {10, 20, 260, 70})
                             : listOver({20, 10, 70, 110}, {20, 10, 70, 260});
        CScrollControlView control;
        control.AttachToScrolledView(list.get(), orientation);
        for (int32_t position : {0, 1, 75, 149, 150, 3}) {
            const int32_t value = IntRangeToLong(position, 0, 150);
            control.SetValue(value);
            mac::Rect content{};
            list->GetContentBounds(&content);
            EXPECT_EQ(vertical ? content.top : content.left, 10 - position) << position;
            EXPECT_EQ(vertical ? content.left : content.top, vertical ? 20 : 20);
            EXPECT_EQ(LongToIntRange(control.GetValue(), 0, 150), position);
            CScrollControlView again;
            again.AttachToScrolledView(list.get(), orientation);
            EXPECT_EQ(again.GetValue(), value) << position;
            control.AttachToScrolledView(list.get(), orientation);
        }
    }
}

// Scrolled to the end, the last item sits at the list's edge; back at the
// start, the layout is the one built, a margin before the first item
// included; every position between maps to a value and back, and a control
// bound later reads the same value. Contents built before the list's edge
// start scrolled.
TEST_F(ItemLists, ScrollingToTheEndAndBackKeepsTheLayoutAsBuilt) {
    struct Case {
        int16_t first, last;   // the contents along the axis, from the list's edge
        int32_t pages;
        int32_t endPosition;
        int16_t firstAtStart;
    };
    const Case cases[] = {
        {0, 250, 3, 150, 0},     // no margin
        {10, 250, 3, 150, 10},   // a margin of 10
        {37, 240, 3, 140, 37},
        {10, 105, 2, 5, 10},     // only the margin makes them overflow
        {-30, 200, 3, 130, 0},   // built 30 into the extent
    };
    // A list 100 by 100 with its top-left corner at (h 10, v 20).
    constexpr int16_t kTop = 20, kLeft = 10;
    for (int16_t orientation : {kScrollVertical, kScrollHorizontal}) {
        const bool vertical = orientation == kScrollVertical;
        const int16_t edge = vertical ? kTop : kLeft;
        for (const Case& c : cases) {
            const std::string where = (vertical ? "vertical " : "horizontal ") + std::to_string(c.first);
            const auto first = static_cast<int16_t>(edge + c.first), last = static_cast<int16_t>(edge + c.last);
            auto list = listOver({kTop, kLeft, kTop + 100, kLeft + 100},
                                 vertical ? mac::Rect{first, kLeft, last, kLeft + 50}
                                          : mac::Rect{kTop, first, kTop + 50, last});
            const auto contentAlong = [&] {
                mac::Rect content{};
                list->GetContentBounds(&content);
                return vertical ? std::pair{content.top, content.bottom} : std::pair{content.left, content.right};
            };
            CScrollControlView control;
            control.AttachToScrolledView(list.get(), orientation);
            EXPECT_EQ(control.GetNumSteps(), c.pages) << where;
            EXPECT_EQ(LongToIntRange(control.GetValue(), 0, c.endPosition), c.firstAtStart - c.first) << where;

            for (int round = 0; round < 2; ++round) {
                control.SetValue(INT32_MAX);
                EXPECT_EQ(contentAlong().second, edge + 100) << where;
                control.SetValue(INT32_MIN);
                EXPECT_EQ(contentAlong().first, edge + c.firstAtStart) << where;
            }
            for (int32_t position : {1, c.endPosition / 2, c.endPosition - 1, c.endPosition, 3, 0}) {
                const int32_t value = IntRangeToLong(position, 0, c.endPosition);
                control.SetValue(value);
                EXPECT_EQ(contentAlong().first, edge + c.firstAtStart - position) << where << " at " << position;
                EXPECT_EQ(control.GetValue(), value);
                CScrollControlView again;
                again.AttachToScrolledView(list.get(), orientation);
                EXPECT_EQ(again.GetValue(), value) << where << " at " << position;
                control.AttachToScrolledView(list.get(), orientation);
                EXPECT_EQ(control.GetValue(), value) << where << " at " << position;
            }
            // The other axis never moves.
            mac::Rect content{};
            list->GetContentBounds(&content);
            EXPECT_EQ(vertical ? content.left : content.top, vertical ? kLeft : kTop) << where;
        }
    }
}

// Contents moved forward past their start (not counting a margin before the
// first item) are refused when a scroll control measures them, binding or
// scrolling; the contents and the value stay as they were. Contents that
// only reach their start are at it.
TEST_F(ItemLists, ContentsScrolledPastTheirStartAreRefused) {
    struct Case {
        int16_t first;   // the first item as built, from the list's edge
        int16_t moved;   // then moved forward by ScrollContents
        bool refused;
    };
    const Case cases[] = {
        {10, 0, false}, {10, 1, true}, {0, 1, true}, {-30, 30, false}, {-30, 31, true},
    };
    constexpr int16_t kEdge = 20;
    for (int16_t orientation : {kScrollVertical, kScrollHorizontal}) {
        const bool vertical = orientation == kScrollVertical;
        for (const Case& c : cases) {
            const std::string where = (vertical ? "vertical " : "horizontal ") + std::to_string(c.first) + " moved " +
                                      std::to_string(c.moved);
            const auto first = static_cast<int16_t>(kEdge + c.first);
            auto list = listOver({kEdge, kEdge, kEdge + 100, kEdge + 100},
                                 vertical ? mac::Rect{first, kEdge, kEdge + 250, kEdge + 50}
                                          : mac::Rect{kEdge, first, kEdge + 50, kEdge + 250});
            CScrollControlView bound;
            bound.AttachToScrolledView(list.get(), orientation);
            list->ScrollContents(vertical ? 0 : c.moved, vertical ? c.moved : 0);
            const int32_t value = bound.GetValue();
            mac::Rect before{}, after{};
            list->GetContentBounds(&before);

            const int32_t code = c.refused ? -7400 : 0;
            EXPECT_EQ(codeOf([&] { bound.SetValue(INT32_MIN); }), code) << where;
            list->GetContentBounds(&after);
            CScrollControlView later;
            EXPECT_EQ(codeOf([&] { later.AttachToScrolledView(list.get(), orientation); }), code) << where;
            if (c.refused) {
                EXPECT_TRUE(same(after, before)) << where;
                EXPECT_EQ(bound.GetValue(), value) << where;
            } else {
                EXPECT_EQ(later.GetValue(), INT32_MIN) << where;
                EXPECT_EQ(vertical ? after.top : after.left, kEdge + std::max<int16_t>(c.first, 0)) << where;
            }
        }
    }
}

// A list and its scroll control never keep a pointer to the other once it
// is gone, whichever goes first, and a control serves one list at a time.
TEST_F(ItemLists, ListsAndScrollControlsForgetEachOther) {
    auto first = listOver({0, 0, 100, 50}, {0, 0, 250, 50});
    auto second = listOver({0, 0, 100, 50}, {0, 0, 250, 50});
    auto control = std::make_unique<CScrollControlView>();
    control->AttachToScrolledView(first.get(), kScrollVertical);
    control->AttachToScrolledView(second.get(), kScrollHorizontal);
    EXPECT_EQ(first->GetScrollControl(kScrollVertical), nullptr);
    EXPECT_EQ(second->GetScrollControl(kScrollHorizontal), control.get());
    control.reset();
    EXPECT_EQ(second->GetScrollControl(kScrollHorizontal), nullptr);

    CScrollControlView survivor;
    survivor.AttachToScrolledView(first.get(), kScrollVertical);
    first.reset();
    EXPECT_EQ(survivor.GetScrolledView(), nullptr);
}

// A window whose list is scrolled by a slider on its vertical scroll control.
class ScrolledWindow : public ItemLists {
protected:
    ScrolledWindow() {
        for (auto [id, color] : {std::pair<int16_t, mac::Pixel>{301, kGreen}, {302, kBlue}}) {
            resources.add(fourCC("PICT"), id, testres::pict({0, 0, 2, 2}, {color, color, color, color}));
        }
        // The list's contents: red, green and blue bands 20 high, 60 in
        // all in a list 40 high, so positions 0 to 20.
        resources.add(fourCC("DITL"), 2, testres::ditl({
                                              item({0, 0, 20, 50}, 64, testres::itemResourceID(300)),
                                              item({20, 0, 40, 50}, 64, testres::itemResourceID(301)),
                                              item({40, 0, 60, 50}, 64, testres::itemResourceID(302)),
                                          }));
        // The slider is 32 high with a thumb of 12: a travel of 20.
        resources.add(fourCC("DITL"), 1, testres::ditl({
                                              item({10, 10, 50, 60}, 8, "!ItemList (('list') (2 'NONE' 'vscr'))"),
                                              item({70, 0, 80, 10}, 8, "!ScrollControl (('vscr') (\"Scroll\" 1 0))"),
                                              item({10, 70, 42, 86}, 8, "!Slider (('sldr') ('vscr') ())"),
                                          }));
        resources.add(fourCC("DLOG"), 1, testres::dlog({0, 0, kHeight, kWidth}, 1));
    }
};

TEST_F(ScrolledWindow, ASliderScrollsTheListsPixelsAndOnlyTheUncoveredPartIsDrawn) {
    CDialogView dialog;
    dialog.Initialize();
    auto* list = dynamic_cast<CItemListView*>(dialog.FindSubviewByID(fourCC("list")));
    auto* control = dynamic_cast<CScrollControlView*>(dialog.FindSubviewByID(fourCC("vscr")));
    auto* slider = dynamic_cast<CSliderControlEditor*>(dialog.FindSubviewByID(fourCC("sldr")));
    ASSERT_TRUE(list && control && slider);
    EXPECT_EQ(list->GetScrollControl(kScrollVertical), control);
    EXPECT_EQ(list->GetScrollControl(kScrollHorizontal), nullptr);
    EXPECT_EQ(control->GetScrolledView(), list);
    EXPECT_EQ(control->GetNumSteps(), 2);
    EXPECT_EQ(control->GetValue(), INT32_MIN);

    dialog.SetGrafPort(port);
    dialog.Update(nullptr);
    const mac::Pixel background = pixel(115, 75);
    // Clipped to the list: green ends at its bottom edge, blue is hidden.
    EXPECT_EQ(pixel(30, 25), kRed);
    EXPECT_EQ(pixel(30, 45), kGreen);
    EXPECT_EQ(pixel(30, 52), background);
    // A mark that only moving pixels can move.
    mac::SetPort(port);
    mac::RGBColor black{0, 0, 0};
    mac::RGBForeColor(&black);
    const mac::Rect mark{35, 30, 37, 32};
    mac::PaintRect(&mark);
    mac::SetPort(hostPort);

    // The thumb dragged 5 pixels up: position 5, the contents 5 pixels up.
    const mac::Point thumb = slider->GetCenter();
    mouseAt(thumb.h, thumb.v, true);
    mouseAt(thumb.h, static_cast<int16_t>(thumb.v - 5), true);
    mouseAt(thumb.h, static_cast<int16_t>(thumb.v - 5), false);
    dialog.MouseDown(click(thumb.h, thumb.v));
    EXPECT_EQ(LongToIntRange(control->GetValue(), 0, 20), 5);
    mac::Rect content{};
    list->GetContentBounds(&content);
    EXPECT_EQ(content.top, 5);

    EXPECT_EQ(pixel(31, 31), kBlack);    // the mark moved with the pixels
    EXPECT_EQ(pixel(31, 36), kGreen);    // and was not drawn again where it was
    EXPECT_EQ(pixel(30, 47), kBlue);     // the uncovered rows show the next band
    EXPECT_EQ(pixel(30, 52), background);   // nothing below the list
    EXPECT_EQ(pixel(30, 12), kRed);
}

// A view of another class under a scroll control's ID is no scroll control.
TEST_F(ScrolledWindow, AViewOfAnotherClassIsNoScrollControl) {
    add("DITL", 3, testres::ditl({
                       item({10, 10, 50, 60}, 8, "!ItemList (('list') (2 'NONE' 'vscr'))"),
                       item({70, 0, 80, 10}, 8, "!Background (('vscr'))"),
                   }));
    CDialogView dialog;
    add("DLOG", 3, testres::dlog({0, 0, kHeight, kWidth}, 3));
    dialog.SetDLOGID(3);
    dialog.Initialize();
    auto* list = dynamic_cast<CItemListView*>(dialog.FindSubviewByID(fourCC("list")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScrollControl(kScrollVertical), nullptr);
}

}  // namespace
