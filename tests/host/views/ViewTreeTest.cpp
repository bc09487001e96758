// The tree of views: adding, searching, hit tests, visible rectangles,
// colours and highlight inherited from above, building and ownership.
#include <cstring>

#include "tests/host/views/ViewFixture.h"

namespace {

using namespace viewtest;
using Tree = ViewFixture;

TEST_F(Tree, SearchesByIDBelowTheViewDirectSubviewsFirst) {
    Probe* a = add(root.get(), "A", {0, 0, 40, 60}, fourCC("aaaa"));
    add(root.get(), "N", {0, 60, 40, 120}, kNoViewID);
    Probe* c = add(a, "C", {0, 0, 20, 20}, fourCC("cccc"));
    add(a, "D1", {20, 0, 40, 20}, fourCC("dupe"));
    Probe* d2 = add(root.get(), "D2", {40, 0, 80, 60}, fourCC("dupe"));
    struct Case {
        uint32_t id;
        CPlugInView* found;
    } cases[] = {
        {fourCC("aaaa"), a}, {fourCC("cccc"), c},
        {fourCC("dupe"), d2},       // a direct subview before a deeper one earlier in the list
        {fourCC("NONE"), nullptr},  // views carry it, but it is no ID
        {fourCC("root"), nullptr},  // the view itself is never compared
        {fourCC("zzzz"), nullptr},
    };
    for (const Case& k : cases) EXPECT_EQ(root->FindSubviewByID(k.id), k.found) << std::hex << k.id;
    EXPECT_EQ(a->FindSubviewByID(fourCC("dupe"))->GetRect().top, 20);
}

TEST_F(Tree, FindsTheDeepestViewWithTheFirstSubviewWinning) {
    Probe* x = add(root.get(), "X", {10, 10, 30, 40});
    Probe* y = add(root.get(), "Y", {20, 20, 40, 60});
    Probe* inner = add(y, "I", {35, 50, 40, 60});
    struct Case {
        int16_t h, v;
        CPlugInView* found;
    } cases[] = {
        {25, 25, x},            // in both: the earlier subview answers
        {45, 25, y},    {55, 37, inner},  {5, 5, root.get()},
        {10, 10, x},            // top-left corner is inside
        {15, 30, root.get()},   // X's bottom edge is outside X
        {10, 80, nullptr},      // the root's bottom edge
        {120, 10, nullptr},     // the root's right edge
        {-1, 10, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root->FindViewAtPoint(mac::Point{c.v, c.h}), c.found) << c.h << "," << c.v;
    }
}

TEST_F(Tree, AddsIntoTheFirstEnclosingContainerAsDeepAsItGoes) {
    Probe* c = add(root.get(), "C", {10, 10, 40, 40});
    Probe* d = add(c, "D", {15, 15, 35, 35});
    Probe* later = add(root.get(), "L", {0, 0, 80, 120});   // encloses everything, but comes later
    struct Case {
        mac::Rect r;
        bool intoContainer;
        CPlugInView* parent;
    } cases[] = {
        {{10, 10, 40, 40}, true, c},             // equal edges enclose
        {{20, 20, 30, 30}, true, d},             // the deepest container
        {{5, 10, 40, 40}, true, later},          // sticks out of C: the next enclosing one
        {{-1, 0, 10, 10}, true, root.get()},     // nothing encloses it
        {{20, 20, 30, 30}, false, root.get()},   // appended to the direct subviews
    };
    for (const Case& k : cases) {
        auto* v = new Probe("V", &log, k.r);
        root->AddSubview(v, k.intoContainer);
        EXPECT_EQ(v->GetSuperview(), k.parent) << text(k.r);
        CPlugInView* last = k.parent->GetFirstSubview();
        while (last->GetNextSibling()) last = last->GetNextSibling();
        EXPECT_EQ(last, v) << "appended last " << text(k.r);
    }
    root->AddSubview(nullptr, true);
    EXPECT_EQ(root->GetFirstSubview(), c);
}

TEST_F(Tree, VisibleRectangleIsBoundedByLimitsAndEveryAncestor) {
    Probe* a = add(root.get(), "A", {10, 10, 50, 70});
    Probe* b = add(a, "B", {0, 0, 30, 100});
    mac::Rect r{};
    b->GetVisibleRect(&r);
    EXPECT_TRUE(same(r, {10, 10, 30, 70})) << text(r);
    a->SetLimitRect({20, 0, 100, 40});
    b->GetVisibleRect(&r);
    EXPECT_TRUE(same(r, {20, 10, 30, 40})) << text(r);
    b->SetLimitRect({0, 50, 30, 60});   // outside the ancestor's limit: nothing left
    b->GetVisibleRect(&r);
    EXPECT_TRUE(same(r, {0, 0, 0, 0})) << text(r);
    // Offset moves the rectangle but not the limit.
    a->SetLimitRect({-32000, -32000, 32000, 32000});
    b->SetLimitRect({0, 0, 20, 20});
    b->Offset(5, 5);
    b->GetVisibleRect(&r);
    EXPECT_TRUE(same(r, {10, 10, 20, 20})) << text(r);
    EXPECT_TRUE(same(b->GetRect(), {5, 5, 35, 105}));
}

TEST_F(Tree, OffsetMovesTheSubtreeAndSetViewRectOnlyTheView) {
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    Probe* b = add(a, "B", {12, 12, 14, 14});
    a->Offset(-3, 4);
    EXPECT_TRUE(same(a->GetRect(), {14, 7, 24, 17}));
    EXPECT_TRUE(same(b->GetRect(), {16, 9, 18, 11}));
    a->SetViewRect({0, 0, 5, 5});
    EXPECT_TRUE(same(b->GetRect(), {16, 9, 18, 11}));
    mac::Rect copy{};
    a->GetViewRect(&copy);
    EXPECT_TRUE(same(copy, {0, 0, 5, 5}));
}

TEST_F(Tree, ColoursPatternsAndHighlightComeFromTheRoot) {
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    mac::RGBColor c{};
    a->GetBackColor(&c);
    EXPECT_EQ(c.red, 0x8888);
    EXPECT_EQ(c.blue, 0x8888);
    root->SetBackColor({1, 2, 3});
    a->SetBackColor({9, 9, 9});   // its own is never used below a root
    a->GetBackColor(&c);
    EXPECT_EQ(c.red, 1);
    EXPECT_EQ(c.blue, 3);
    a->GetForeColor(&c);
    EXPECT_EQ(c.red, 0);
    EXPECT_EQ(c.blue, 0x2222);
    mac::PixPatHandle pattern = mac::NewPixPat();
    root->pattern = pattern;
    EXPECT_EQ(a->GetBackPattern(), pattern);
    root->pattern = nullptr;
    mac::DisposePixPat(pattern);

    EXPECT_FALSE(a->IsHighlighted());
    int16_t first = 7, second = 7;
    char highlight[kHighlightTextCapacity];
    std::strcpy(highlight, "old");
    a->GetHighlightInfo(&first, &second, highlight);
    EXPECT_EQ(first, 7);   // left as it was at the root
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(highlight, "");
    int32_t index = 5;
    a->GetControlIndex(&index);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(a->IsProcessControlView());
}

TEST_F(Tree, InitializingTheRootResolvesTheLinksOfTheWholeTreeOnce) {
    Probe* a = add(root.get(), "A", {10, 10, 20, 20});
    add(a, "B", {10, 10, 20, 20});
    a->Initialize();   // not the root: builds nothing of the tree
    EXPECT_TRUE(log.empty());
    root->Initialize();
    EXPECT_EQ(log, (viewtest::Log{"R.ResolveLinks", "A.ResolveLinks", "B.ResolveLinks"}));
}

TEST_F(Tree, DeletingAViewDeletesItsSubtreeUnlinkingEachSubview) {
    struct Counted : Probe {
        Counted(int* deaths, viewtest::Log* log) : Probe("C", log, {0, 0, 1, 1}), deaths(deaths) {}
        ~Counted() override {
            ++*deaths;
            EXPECT_EQ(GetSuperview(), nullptr);
            EXPECT_EQ(GetNextSibling(), nullptr);
        }
        int* deaths;
    };
    int deaths = 0;
    auto* a = new Counted(&deaths, &log);
    root->AddSubview(a, false);
    a->AddSubview(new Counted(&deaths, &log), false);
    a->AddSubview(new Counted(&deaths, &log), false);
    root->AddSubview(new Counted(&deaths, &log), false);
    root.reset();
    EXPECT_EQ(deaths, 4);
}

}  // namespace
