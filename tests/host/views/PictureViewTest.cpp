// Picture views sharing the picture cache (pictures, masks, the cache's own
// life), showing their states, read from descriptions; icon views.
#include <memory>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/views/PictureView.h"
#include "tests/host/views/BundleViewFixture.h"

namespace {

using namespace viewtest;

constexpr mac::Pixel kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu, kGrey = 0x808080FFu;
constexpr mac::Pixel kWhite = 0xFFFFFFFFu, kBlack = 0x000000FFu;

testres::Bytes plain(mac::Pixel color) { return testres::pict({0, 0, 2, 2}, {color, color, color, color}); }

class PictureViews : public BundleViewFixture {
protected:
    PictureViews() {
        resources.add(fourCC("PICT"), 200, plain(kRed))
            .add(fourCC("PICT"), 10200, plain(kGrey))   // 200's mask
            .add(fourCC("PICT"), 201, plain(kGreen))
            .add(fourCC("PICT"), 202, plain(kBlue))
            .add(fourCC("PICT"), 30000, plain(kGreen))
            .add(fourCC("PICT"), -25536, plain(kGrey));   // 30000's mask
        std::array<uint32_t, 32> rows{};
        rows.fill(0xFFFFFFFFu);
        resources.add(fourCC("ICON"), 128, testres::icon(rows));
    }
    std::unique_ptr<CPictureView> picture(int16_t normalID, mac::Rect r = {10, 10, 30, 30}) {
        auto view = std::make_unique<CPictureView>();
        view->SetViewRect(r);
        if (normalID != -1) view->SetPicture(kPictureNormal, normalID);
        return view;
    }
    // The view drawn on a white window.
    void draw(CPlugInView* view) {
        const mac::Rect all{0, 0, kHeight, kWidth};
        mac::SetPort(port);
        mac::BackColor(mac::whiteColor);
        mac::EraseRect(&all);
        mac::SetPort(hostPort);
        view->SetGrafPort(port);
        view->Update(nullptr);
    }
    static std::unique_ptr<CPlugInView> describe(const std::string& text) {
        return BundleViewFixture::describe(text, {10, 10, 30, 30}, 8);
    }
};

TEST_F(PictureViews, ViewsShareOnePictureAndTheCacheGoesWithTheLast) {
    ASSERT_EQ(gCachedPictureManager, nullptr);
    auto first = picture(200, {10, 10, 30, 30});
    ASSERT_NE(gCachedPictureManager, nullptr);
    auto second = picture(200, {40, 40, 60, 60});
    CCachedPicture* shared = first->GetCurrentPicture();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second->GetCurrentPicture(), shared);
    EXPECT_EQ(shared->GetUseCount(), 2);
    EXPECT_EQ(first->GetPictureID(kPictureNormal), 200);
    ASSERT_NE(first->GetMask(kPictureNormal), nullptr);
    EXPECT_EQ(first->GetMask(kPictureNormal), second->GetMask(kPictureNormal));
    EXPECT_EQ(first->GetMask(kPictureNormal)->GetResID(), 10200);
    EXPECT_EQ(gCachedPictureManager->GetCount(), 2);

    // 201 has no mask: each view gets an entry of its own with the ID -1.
    auto third = picture(201);
    auto fourth = picture(201);
    EXPECT_EQ(third->GetCurrentPicture(), fourth->GetCurrentPicture());
    ASSERT_NE(third->GetMask(kPictureNormal), nullptr);
    EXPECT_NE(third->GetMask(kPictureNormal), fourth->GetMask(kPictureNormal));
    EXPECT_EQ(third->GetMask(kPictureNormal)->GetResID(), -1);
    EXPECT_EQ(gCachedPictureManager->GetCount(), 5);
    third.reset();
    fourth.reset();
    EXPECT_EQ(gCachedPictureManager->GetCount(), 2);

    first.reset();
    EXPECT_EQ(shared->GetUseCount(), 1);
    draw(second.get());
    EXPECT_EQ(pixel(45, 45), kRed);
    EXPECT_EQ(pixel(39, 39), kWhite);   // no background erased, nothing outside

    // The cache goes when a destructor leaves it empty, also while a view
    // without pictures lives on; that view needs a new cache for a picture.
    auto empty = picture(-1);
    second.reset();
    EXPECT_EQ(gCachedPictureManager, nullptr);
    EXPECT_EQ(codeOf([&] { empty->SetPicture(kPictureNormal, 200); }), -7053);
    EXPECT_EQ(codeOf([&] { empty->SetPicture(kPictureNormal, -1); }), 0);
    auto another = picture(-1);
    ASSERT_NE(gCachedPictureManager, nullptr);
    empty->SetPicture(kPictureNormal, 200);
    EXPECT_EQ(empty->GetPictureID(kPictureNormal), 200);
    another.reset();
    EXPECT_EQ(gCachedPictureManager->GetCount(), 2);
    empty.reset();
    EXPECT_EQ(gCachedPictureManager, nullptr);
}

TEST_F(PictureViews, SettingAndClearingPictures) {
    auto view = picture(-1);
    view->SetGrafPort(port);
    takeInvalid();
    view->SetPicture(kPictureClicked, -1);   // nothing held: only invalidated
    EXPECT_EQ(gCachedPictureManager->GetCount(), 0);
    const std::vector<mac::Rect> invalid = takeInvalid();
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_TRUE(same(invalid[0], {10, 10, 30, 30}));

    view->SetPicture(kPictureClicked, 200);
    EXPECT_EQ(gCachedPictureManager->GetCount(), 2);
    view->SetPicture(kPictureClicked, -1);   // picture and mask go
    EXPECT_EQ(gCachedPictureManager->GetCount(), 0);
    EXPECT_EQ(view->GetPictureID(kPictureClicked), -1);
    EXPECT_EQ(view->GetMask(kPictureClicked), nullptr);

    for (int16_t state : {3, -1, 0x7FFF}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(codeOf([&] { view->SetPicture(state, 200); }), -7400);
        EXPECT_EQ(codeOf([&] { view->GetPictureID(state); }), -7400);
    }

    // A missing 'PICT': an entry without a picture, counted, drawing nothing.
    view->SetPicture(kPictureNormal, 999);
    EXPECT_EQ(view->GetPictureID(kPictureNormal), -1);
    ASSERT_NE(view->GetCurrentPicture(), nullptr);
    EXPECT_EQ(view->GetCurrentPicture()->GetPicture(), nullptr);
    EXPECT_EQ(gCachedPictureManager->GetCount(), 2);
    draw(view.get());
    EXPECT_EQ(pixel(15, 15), kWhite);

    // The mask's ID wraps in 16 bits.
    view->SetPicture(kPictureDisabled, 30000);
    ASSERT_NE(view->GetMask(kPictureDisabled), nullptr);
    EXPECT_EQ(view->GetMask(kPictureDisabled)->GetResID(), -25536);
}

// A new ID exchanges the picture through the cache: a view sharing the old
// one keeps it, and setting the same ID again keeps the entry.
TEST_F(PictureViews, ANewIDLeavesTheOldPictureToItsOtherUsers) {
    auto first = picture(200);
    auto second = picture(200);
    CCachedPicture* old = first->GetCurrentPicture();
    first->SetPicture(kPictureNormal, 201);
    EXPECT_EQ(first->GetPictureID(kPictureNormal), 201);
    EXPECT_EQ(second->GetPictureID(kPictureNormal), 200);
    EXPECT_EQ(second->GetCurrentPicture(), old);
    EXPECT_EQ(old->GetUseCount(), 1);
    EXPECT_EQ(second->GetMask(kPictureNormal)->GetResID(), 10200);
    EXPECT_EQ(second->GetMask(kPictureNormal)->GetUseCount(), 1);
    // 200 and its mask, 201 and its missing mask.
    EXPECT_EQ(gCachedPictureManager->GetCount(), 4);

    second->SetPicture(kPictureNormal, 200);
    EXPECT_EQ(second->GetCurrentPicture(), old);
    EXPECT_EQ(old->GetUseCount(), 1);
    EXPECT_EQ(gCachedPictureManager->GetCount(), 4);
    draw(second.get());
    EXPECT_EQ(pixel(15, 15), kRed);
}

// Which picture shows: disabled while not clickable (when there is one),
// else clicked while pressed (when there is one), else normal.
TEST_F(PictureViews, TheStateChoosesThePicture) {
    struct Case {
        bool clickable, hilite, withDisabled;
        mac::Pixel shown;
    };
    const Case cases[] = {
        {true, false, true, kRed},   {true, true, true, kGreen},   {false, false, true, kBlue},
        {false, true, true, kBlue},  {false, false, false, kRed},  {false, true, false, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clickable) + std::to_string(c.hilite) + std::to_string(c.withDisabled));
        auto view = picture(200);
        view->SetPicture(kPictureClicked, 201);
        if (c.withDisabled) view->SetPicture(kPictureDisabled, 202);
        view->SetClickable(c.clickable);
        view->SetHilite(c.hilite);
        draw(view.get());
        EXPECT_EQ(pixel(15, 15), c.shown);
    }
}

// Pressed in a window, the view shows its clicked picture until the button
// goes up.
TEST_F(PictureViews, APressShowsTheClickedPicture) {
    auto* view = new CPictureView;
    view->SetViewRect({10, 10, 30, 30});
    view->SetPicture(kPictureNormal, 200);
    view->SetPicture(kPictureClicked, 201);
    view->SetClickable(true);
    root->AddSubview(view, false);
    root->SetGrafPort(port);
    root->Update(nullptr);
    EXPECT_EQ(pixel(15, 15), kRed);
    std::vector<mac::Pixel> seen;
    group.onYield = [&] { seen.push_back(pixel(15, 15)); };
    mouseAt(15, 15, true);   // the press itself
    mouseAt(15, 15, true);
    mouseAt(50, 50, true);
    mouseAt(15, 15, true);
    mouseAt(15, 15, false);
    root->MouseDown(click(15, 15));
    EXPECT_EQ(seen, (std::vector<mac::Pixel>{kGreen, kRed, kGreen}));
    EXPECT_EQ(pixel(15, 15), kRed);
}

TEST_F(PictureViews, ClickableRedrawsOnlyOnAChange) {
    auto view = picture(200);
    view->SetPicture(kPictureDisabled, 202);
    view->SetClickable(true);
    draw(view.get());
    EXPECT_EQ(pixel(15, 15), kRed);
    const mac::Rect r = view->GetRect();
    mac::SetPort(port);
    mac::EraseRect(&r);
    mac::SetPort(hostPort);
    view->SetClickable(true);
    EXPECT_EQ(pixel(15, 15), kWhite);
    view->SetClickable(false);
    EXPECT_EQ(pixel(15, 15), kBlue);
}

TEST_F(PictureViews, DescriptionsSetThePicturesOfTheirStates) {
    std::unique_ptr<CPlugInView> made = describe("!Picture (('pict') (normal 200 clicked \"later\" disabled 202))");
    auto* view = dynamic_cast<CPictureView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetID(), fourCC("pict"));
    EXPECT_EQ(view->GetPictureID(kPictureNormal), 200);
    EXPECT_EQ(view->GetPictureID(kPictureClicked), -1);   // a string sets nothing
    EXPECT_EQ(view->GetPictureID(kPictureDisabled), 202);
    view->SetHilite(true);
    draw(view);
    EXPECT_EQ(pixel(15, 15), kRed);   // clickable, no clicked picture
    EXPECT_EQ(pixel(15, 9), kWhite);

    // The 16 low bits of a large number, a state named twice.
    made = describe("!Picture (('pict') (normal 65736 normal 201))");
    view = dynamic_cast<CPictureView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPictureID(kPictureNormal), 201);
    made.reset();
    ASSERT_EQ(gCachedPictureManager, nullptr);
    made = describe("!Picture (('pict') (normal 65736))");
    view = dynamic_cast<CPictureView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPictureID(kPictureNormal), 200);
    made.reset();

    for (const char* text : {"!Picture (('pict') ())", "!Picture (('pict'))", "!Picture (('pict') (normal))",
                             "!Picture (('pict') (200 normal))", "!Picture (('pict') (left 200))",
                             "!Picture (('pict') (normal 2.5))", "!Picture (('pict') (normal 200 clicked))"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(describe(text), nullptr);
    }
    EXPECT_EQ(gCachedPictureManager, nullptr);
}

TEST_F(PictureViews, IconsLoadOnceAndGoWithMinusOne) {
    CIconView view;
    view.SetViewRect({10, 10, 42, 42});
    view.SetIconID(128 + 65536);   // the low 16 bits name the resource
    ASSERT_NE(view.GetIcon(), nullptr);
    draw(&view);
    EXPECT_EQ(pixel(20, 20), kBlack);
    mac::Handle icon = view.GetIcon();
    view.SetIconID(128 + 65536);
    EXPECT_EQ(view.GetIcon(), icon);

    view.SetIconID(-1);
    EXPECT_EQ(view.GetIcon(), nullptr);
    draw(&view);
    EXPECT_EQ(pixel(20, 20), kWhite);

    // A missing resource is remembered as asked: asking again loads nothing,
    // even once the resource exists.
    view.SetIconID(129);
    EXPECT_EQ(view.GetIcon(), nullptr);
    std::array<uint32_t, 32> rows{};
    resources.add(fourCC("ICON"), 129, testres::icon(rows));
    bundle->reload(resources);
    view.SetIconID(129);
    EXPECT_EQ(view.GetIcon(), nullptr);
    view.SetIconID(-1);
    view.SetIconID(129);
    EXPECT_NE(view.GetIcon(), nullptr);
}

}  // namespace
