// The standard view classes: the names a description can use, in the order
// they are registered, the classes their factories make, and how many groups
// a described item list needs.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/views/ItemListView.h"
#include "host/views/StaticTextView.h"
#include "host/views/ViewDescription.h"
#include "tests/host/views/BundleViewFixture.h"

namespace {

using namespace viewtest;

class ViewClasses : public BundleViewFixture {
protected:
    // Each call puts two DITL resources in place: 150 holds one empty item for a described item
    // list to point at, and 151 holds the given items. It then reloads the bundle so both can be
    // found, and builds an item list over 151. The answer is that list's subviews in sibling
    // order.
    std::vector<CPlugInView*> build(const std::vector<testres::Bytes>& items) {
        resources.add(fourCC("DITL"), 150, testres::ditl({testres::dialogItem({0, 0, 10, 10}, 0, "")}));
        resources.add(fourCC("DITL"), 151, testres::ditl(items));
        bundle->reload(resources);
        // A new list is made on each call, and the member keeps it alive so the raw child pointers
        // that are returned stay valid for the rest of the test.
        list = std::make_unique<CItemListView>();
        list->SetViewRect({0, 0, 100, 100});
        list->SetItemListID(151);
        // Initialize runs after the rectangle and the item list ID are set, because it is the call
        // that makes the children from resource 151.
        list->Initialize();
        std::vector<CPlugInView*> all;
        for (CPlugInView* child = list->GetFirstSubview(); child; child = child->GetNextSibling()) all.push_back(child);
        return all;
    }
    // This member owns the list, and with it every view that build answers.
    std::unique_ptr<CItemListView> list;
};

TEST_F(ViewClasses, TheStandardNamesAreRegisteredInOrderAndEachFactoryMakesItsClass) {
    const std::vector<std::string> expected = {"Background", "ItemList",    "ProcessControl", "ScrollControl",
                                               "Slider",     "Dial",        "TextEditor",     "RadioGroup",
                                               "TextPopup",  "Button",     "CheckBox",    "RadioButton",    "StaticText",
                                               "Picture",    "ViewPopup"};
    // The registry is shared by the whole process, and other tests register further names. So only
    // the leading entries are checked against the standard list, after making sure there are at
    // least that many.
    const std::vector<std::string>& names = RegisteredViewClassNames();
    ASSERT_GE(names.size(), expected.size());
    // The iterator offset is cast to a signed type so that it can be added to begin().
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(expected.size())), expected);
    const ViewRegistryMap& registry = ViewRegistry();
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const auto found = registry.find(std::string_view(name));
        ASSERT_NE(found, registry.end());
        ASSERT_EQ(found->second.kind, kViewTokenViewClass);
        ASSERT_NE(found->second.factory, nullptr);
        // Each factory is called inside a try, so a factory that throws records a failure for that
        // name instead of ending the test. The unique_ptr deletes the view that was made.
        try {
            std::unique_ptr<CPlugInView> made(found->second.factory());
            EXPECT_NE(made, nullptr);
        } catch (...) {
            ADD_FAILURE() << "factory threw";
        }
    }
    // Views only item lists make from plain items, and the bases, have no name.
    for (const char* name : {"Icon", "ResControl", "ControlView", "ControlEditor", "TextEdit", "MacControl"})
        EXPECT_EQ(registry.find(std::string_view(name)), registry.end()) << name;
}

// ItemList reads two groups: an ID, then an item list ID. Three groups still make an item list,
// with the third ignored. One group, or a class name that is not registered, leaves the item as it
// would be without a description.
TEST_F(ViewClasses, ADescribedItemListWithOneGroupTooFewIsAPlainItemAndOneTooManyIsIgnored) {
    // Type 8 is the item type that plain items here turn into static texts.
    const std::vector<CPlugInView*> views = build({
        testres::dialogItem({0, 0, 40, 40}, 8, "!ItemList (('two2') (150))"),
        testres::dialogItem({40, 0, 80, 40}, 8, "!ItemList (('thr3') (150) (999 'xtra'))"),
        testres::dialogItem({80, 0, 90, 40}, 8, "!ItemList (('one1'))"),
        testres::dialogItem({90, 0, 100, 40}, 8, "!Icon (('icon'))"),
    });
    ASSERT_EQ(views.size(), 4u);
    for (int i : {0, 1}) {
        const auto* described = dynamic_cast<CItemListView*>(views[static_cast<size_t>(i)]);
        ASSERT_NE(described, nullptr) << i;
        // The 150 in the second group is the list of one empty item that build registers.
        EXPECT_EQ(described->GetItemListID(), 150) << i;
        // The view's ID is the OSType from the first group: two2 for the first item and thr3 for
        // the second.
        EXPECT_EQ(described->GetID(), fourCC(i == 0 ? "two2" : "thr3"));
    }
    // One group fewer than the class reads, and a name that is no class: the
    // items are ordinary static texts.
    EXPECT_EQ(typeid(*views[2]), typeid(CStaticTextView));
    EXPECT_EQ(typeid(*views[3]), typeid(CStaticTextView));
}

}  // namespace
