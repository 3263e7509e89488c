/*
 * Checks how the elements of a settings description are created from their tags, read from XML and
 * found again. The helpers parse a text, let the factory choose the class by the root tag and call
 * Read without a parent; ReadAs also turns the result into the expected type. The tests go from
 * the factory through the shared attribute rules and the single controls to containers, which keep
 * children by name. The last ones cover file lists and the conversion of element data to numbers.
 */
#include "WemelTestUtil.h"

#include "model/wemel/VRTWemelCategory.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelOther.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelRange.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "model/wemel/VRTWemelTextBox.h"
#include "model/wemel/WemelAttributes.h"
#include "model/wemel/WemelFactory.h"
#include "util/Numbers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace WEMEL;
using modeltest::Doc;

// Reads the category of xml with a root-less parent.
std::unique_ptr<CVRTWemelCategory> ReadCategory(const std::string& xml)
{
    // The document is destroyed on return while the category lives on, so the tests can look only
    // at what Read stored in it.
    const Doc doc(xml);
    auto category = std::make_unique<CVRTWemelCategory>();
    category->Read(doc.Root(), nullptr);
    return category;
}

// Reads one element of xml through the factory.
std::unique_ptr<CVRTWemelElement> ReadElement(const std::string& xml)
{
    const Doc doc(xml);
    // The factory gets the tag of the root element. It answers null for a tag it does not know;
    // Read is then skipped and the null goes on to the caller.
    std::unique_ptr<CVRTWemelElement> element = CreateWemelElement(doc.tree.front().first);
    if (element)
        element->Read(doc.Root(), nullptr);
    return element;
}

// Answers null both for an unknown tag and for an element of another type, since dynamic_cast
// gives null in either case. Callers therefore check the result before using it.
template <typename T>
std::unique_ptr<T> ReadAs(const std::string& xml)
{
    std::unique_ptr<CVRTWemelElement> element = ReadElement(xml);
    T* typed = dynamic_cast<T*>(element.get());
    if (typed == nullptr)
        return nullptr;
    // Ownership is given up only after the cast has succeeded. On the early return above, the
    // element is still owned and is freed; here exactly one of the two pointers owns it.
    element.release();
    return std::unique_ptr<T>(typed);
}

TEST(CreateWemelElement, TagsWithoutRegardToCase)
{
    // Upper and lower case are treated alike, but the tag must match as a whole: "Categor" and
    // "CheckBox_" create nothing. SUBCATEGORY gives the same class as Category. The <xmlattr> node
    // that the parser adds for attributes gives null, so walking over the children of an element
    // creates nothing for it.
    struct Case {
        const char* tag;
        const char* query; // the one query that must answer, or null
    } const cases[] = {
        {"Category", "AsCategory"},   {"SUBCATEGORY", "AsCategory"}, {"parameter", "AsParameter"},
        {"sPINbOX", "AsSpinBox"},     {"TextBox", "AsTextBox"},      {"radiobutton", "AsRadioButton"},
        {"cHeCkBoX", "AsCheckBox"},   {"ComboBox", "AsComboBox"},    {"OTHER", "AsOther"},
        {"range", "AsRange"},         {"Check_Box", nullptr},        {"CheckBox_", nullptr},
        {"<xmlattr>", nullptr},       {"", nullptr},                 {"Settings", nullptr},
        {"Item", nullptr},            {"Pin", nullptr},              {"Categor", nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CVRTWemelElement> e = CreateWemelElement(c.tag);
        if (c.query == nullptr) {
            EXPECT_EQ(e, nullptr) << c.tag;
            continue;
        }
        // Has to be the fatal form, as the lines below call methods on the element.
        ASSERT_NE(e, nullptr) << c.tag;
        const std::string q = c.query;
        // Exactly one of the ten queries answers.
        const int answered = (e->AsSettings() != nullptr) + (e->AsCategory() != nullptr) +
                             (e->AsParameter() != nullptr) + (e->AsSpinBox() != nullptr) +
                             (e->AsTextBox() != nullptr) + (e->AsRadioButton() != nullptr) +
                             (e->AsCheckBox() != nullptr) + (e->AsComboBox() != nullptr) +
                             (e->AsRange() != nullptr) + (e->AsOther() != nullptr);
        EXPECT_EQ(answered, 1) << c.tag;
        // The count alone would also accept the wrong query. Together the two checks pin the
        // class.
        const bool right = (q == "AsCategory" && e->AsCategory()) ||
                           (q == "AsParameter" && e->AsParameter()) ||
                           (q == "AsSpinBox" && e->AsSpinBox()) || (q == "AsTextBox" && e->AsTextBox()) ||
                           (q == "AsRadioButton" && e->AsRadioButton()) ||
                           (q == "AsCheckBox" && e->AsCheckBox()) ||
                           (q == "AsComboBox" && e->AsComboBox()) || (q == "AsOther" && e->AsOther()) ||
                           (q == "AsRange" && e->AsRange());
        EXPECT_TRUE(right) << c.tag;
    }
}

TEST(CreateWemelElement, FreshDefaults)
{
    EXPECT_EQ(CreateWemelElement("CheckBox")->GetName(), "CheckBox1");
    EXPECT_EQ(CreateWemelElement("RadioButton")->GetName(), "Radio1");
    EXPECT_EQ(CreateWemelElement("TextBox")->GetName(), "TextBox1");
    EXPECT_EQ(CreateWemelElement("ComboBox")->GetName(), "ComboBox1");
    EXPECT_EQ(CreateWemelElement("SpinBox")->GetName(), "SpinBox1");
    EXPECT_EQ(CreateWemelElement("Range")->GetName(), "");
    auto spin = CreateWemelElement("SpinBox");
    EXPECT_EQ(spin->AsSpinBox()->upper, 100);
    EXPECT_EQ(spin->AsSpinBox()->base, 10);
    // Before Read the list is empty, but after reading a SpinBox without Accel it holds one
    // default entry. The combo box items below behave the same way.
    EXPECT_TRUE(spin->AsSpinBox()->accelerators.empty());
    EXPECT_TRUE(CreateWemelElement("ComboBox")->AsComboBox()->items.empty());
}

// The four attribute rules, each on one attribute with its listed default.
TEST(AttributeRules, TextFlagAndInteger)
{
    // One attribute text goes through three readers. The flag is true just for "true" as it
    // stands: " true" and "1" are false, and the default counts only if the attribute is missing.
    // The integer is signed decimal with white space allowed around it; anything else,
    // "2147483648" included, gives the default 100. The lowest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus is applied.
    struct Case {
        const char* attributes; // written into <E .../>
        const char* text;       // ReadTextAttribute(a, "dflt")
        bool flagTrueDefault;   // ReadFlagAttribute(a, "true")
        int integer;            // ReadIntegerAttribute(a, 100)
    } const cases[] = {
        {"", "dflt", true, 100},
        {"a=\"\"", "", false, 100},
        {"a=\"true\"", "true", true, 100},
        {"a=\"True\"", "True", false, 100},
        {"a=\"TRUE\"", "TRUE", false, 100},
        {"a=\"1\"", "1", false, 1},
        {"a=\" true\"", " true", false, 100},
        {"a=\" 16 \"", " 16 ", false, 16},
        {"a=\"+5\"", "+5", false, 5},
        {"a=\"-1\"", "-1", false, -1},
        {"a=\"-\"", "-", false, 100},
        {"a=\"0x10\"", "0x10", false, 100},
        {"a=\"16abc\"", "16abc", false, 100},
        {"a=\"1 2\"", "1 2", false, 100},
        {"a=\"2147483648\"", "2147483648", false, 100},
        {"a=\"-2147483648\"", "-2147483648", false, -2147483647 - 1},
        {"b=\"7\"", "dflt", true, 100},
    };
    for (const Case& c : cases) {
        const Doc doc(std::string("<E ") + c.attributes + "/>");
        EXPECT_EQ(ReadTextAttribute(doc.Root(), "a", "dflt"), c.text) << c.attributes;
        EXPECT_EQ(ReadFlagAttribute(doc.Root(), "a", "true"), c.flagTrueDefault) << c.attributes;
        EXPECT_EQ(ReadIntegerAttribute(doc.Root(), "a", 100), c.integer) << c.attributes;
    }
    const Doc absent("<E/>");
    // Shows the flag's default at work: it is text judged by the same rule, so "false" gives
    // false.
    EXPECT_FALSE(ReadFlagAttribute(absent.Root(), "a", "false"));
}

TEST(AttributeRules, NumericText)
{
    struct Case {
        const char* value;
        std::uint32_t number;
    } const cases[] = {
        {"0x10", 16}, {"4096", 4096}, {"0x1G", 0}, {"", 0}, {" 12", 12}, {"0X10", 0}, {"x", 0}, {"-16", 0},
    };
    for (const Case& c : cases) {
        const Doc doc(std::string("<E a=\"") + c.value + "\"/>");
        // The default "7" never shows here because the attribute is present each time. An
        // unreadable value such as "0x1G" gives 0, unlike the integer rule, which would fall back
        // to its default.
        EXPECT_EQ(ReadUnsignedNumericAttribute(doc.Root(), "a", "7"), c.number) << c.value;
    }
    const Doc absent("<E/>");
    // The default is itself text and is read like a value, so it may be hexadecimal.
    EXPECT_EQ(ReadUnsignedNumericAttribute(absent.Root(), "a", "0x7"), 7u);
}

TEST(CheckBoxAndRadioButton, AttributesAndDataDefaults)
{
    auto check = ReadAs<CVRTWemelCheckBox>("<CheckBox/>");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->name, "CheckBox1");
    EXPECT_TRUE(check->enable);
    EXPECT_FALSE(check->check);
    EXPECT_EQ(check->data, "0");

    auto radio = ReadAs<CVRTWemelRadioButton>("<RadioButton/>");
    ASSERT_TRUE(radio);
    EXPECT_EQ(radio->name, "Radio1");
    // A radio button without data has empty text, where a check box has "0".
    EXPECT_EQ(radio->data, "");

    check = ReadAs<CVRTWemelCheckBox>(
        "<CheckBox name=\"IDC_CHK\" enable=\"True\" text=\"\xE6\x97\xA5 x\" checked=\"true\" data=\"\"/>");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->name, "IDC_CHK");
    // "True" is not "true", so the box is disabled although it would be enabled with no attribute
    // at all.
    EXPECT_FALSE(check->enable);
    EXPECT_TRUE(check->check);
    EXPECT_EQ(check->text, "\xE6\x97\xA5 x"); // only combo items are converted
    // The default "0" stands in for a missing attribute only; an empty one stays empty.
    EXPECT_EQ(check->data, "");

    radio = ReadAs<CVRTWemelRadioButton>("<RadioButton enable=\"1\" data=\"0x3\"/>");
    ASSERT_TRUE(radio);
    EXPECT_FALSE(radio->enable);
    EXPECT_EQ(radio->data, "0x3");

    auto text = ReadAs<CVRTWemelTextBox>("<TextBox name=\"IDC_T\" enable=\"false\" text=\"t\"/>");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name, "IDC_T");
    EXPECT_FALSE(text->enable);
    EXPECT_EQ(text->text, "t");
}

TEST(ComboBox, ItemsSelectedIndexAndConversion)
{
    auto combo = ReadAs<CVRTWemelComboBox>("<ComboBox/>");
    ASSERT_TRUE(combo);
    // A combo box read without any Item gets one blank entry, so there is something for the
    // default index 0 to select.
    ASSERT_EQ(combo->items.size(), 1u);
    EXPECT_EQ(combo->items[0].text, "");
    EXPECT_EQ(combo->items[0].data, "0");
    EXPECT_EQ(combo->selectedindex, 0);

    combo = ReadAs<CVRTWemelComboBox>(
        "<ComboBox name=\"IDC_CMB\" selectedindex=\"-1\">"
        "<Item text=\"\xE6\x97\xA5\xE6\x9C\xAC\" data=\"0x10\"/>"
        "<item text=\"ignored\"/><Other/>"
        "<Item/>"
        "<Item text=\"\xF0\x9F\x98\x80!\" data=\"\"/>"
        "</ComboBox>");
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->selectedindex, -1);
    // Only tags spelled exactly "Item" count. The lower-case item and the Other element are
    // skipped, which leaves three of five.
    ASSERT_EQ(combo->items.size(), 3u);
    // The XML holds UTF-8. On reading, the text is converted to a code with two bytes for each of
    // these characters, so six bytes become four.
    EXPECT_EQ(combo->items[0].text, "\x93\xFA\x96\x7B");
    EXPECT_EQ(combo->items[0].data, "0x10");
    EXPECT_EQ(ParseItemData(combo->items[0]), 16);
    EXPECT_EQ(combo->items[1].text, "");
    EXPECT_EQ(combo->items[1].data, "0");
    // A character without a counterpart in the target code becomes a single question mark, and the
    // text after it is kept.
    EXPECT_EQ(combo->items[2].text, "?!");
    EXPECT_EQ(combo->items[2].data, "");
    EXPECT_EQ(ParseItemData(combo->items[2]), 0);
    EXPECT_TRUE(combo->children.empty());

    // An unreadable index gives 0, while "-1" above is a readable number and stays. Hexadecimal is
    // not accepted here.
    for (const char* index : {"", "abc", "-", "0x2"}) {
        combo = ReadAs<CVRTWemelComboBox>(std::string("<ComboBox selectedindex=\"") + index + "\"/>");
        EXPECT_EQ(combo->selectedindex, 0) << index;
    }

    // A repeated read renews the list.
    const Doc doc("<ComboBox><Item data=\"1\"/><Item data=\"2\"/></ComboBox>");
    combo->Read(doc.Root(), nullptr);
    // Two reads must give two items, not four. Containers differ: their children add up over
    // repeated reads.
    combo->Read(doc.Root(), nullptr);
    EXPECT_EQ(combo->items.size(), 2u);
}

TEST(SpinBox, BoundsAndAccelerators)
{
    auto spin = ReadAs<CVRTWemelSpinBox>("<SpinBox upper=\"0x10\"/>");
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->name, "SpinBox1");
    // The bound is read as decimal only, so "0x10" falls back to 100 and does not become 16.
    EXPECT_EQ(spin->upper, 100);
    EXPECT_EQ(spin->lower, 0);
    EXPECT_EQ(spin->pos, 0);
    EXPECT_EQ(spin->base, 10);
    // Without an Accel element there is still one entry, 1000:1. Code that takes its step from the
    // first accelerator therefore has one after any read.
    ASSERT_EQ(spin->accelerators.size(), 1u);
    EXPECT_EQ(spin->accelerators[0].sec, 1000u);
    EXPECT_EQ(spin->accelerators[0].inc, 1u);

    spin = ReadAs<CVRTWemelSpinBox>(
        "<SpinBox name=\"IDC_ED\" enable=\"false\" lower=\"50\" upper=\" 16 \" pos=\"-3\" base=\"16\">"
        "<Accel/><Accel sec=\"2\" inc=\"5\"/><accel sec=\"9\"/></SpinBox>");
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->enable);
    EXPECT_EQ(spin->lower, 50); // not checked against upper
    EXPECT_EQ(spin->upper, 16);
    EXPECT_EQ(spin->pos, -3);
    EXPECT_EQ(spin->base, 16);
    // The empty Accel counts and takes both defaults; the lower-case accel is skipped.
    ASSERT_EQ(spin->accelerators.size(), 2u);
    EXPECT_EQ(spin->accelerators[0].sec, 1000u);
    EXPECT_EQ(spin->accelerators[0].inc, 1u);
    // The number is stored as written and not scaled: 2 stays 2, while a missing one gives 1000.
    EXPECT_EQ(spin->accelerators[1].sec, 2u);
    EXPECT_EQ(spin->accelerators[1].inc, 5u);
}

TEST(Range, Attributes)
{
    auto range = ReadAs<CVRTWemelRange>("<Range name=\"CFG_R\" lower=\"1\" upper=\"25000000\"><x/></Range>");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->name, "CFG_R");
    EXPECT_EQ(range->lower, 1);
    EXPECT_EQ(range->upper, 25000000);
    // Elements inside a Range are ignored, so it never gets children from this text.
    EXPECT_TRUE(range->children.empty());
    range = ReadAs<CVRTWemelRange>("<Range/>");
    // The default upper is 0 here, not the 100 of a spin box.
    EXPECT_EQ(range->upper, 0);
}

TEST(Parameter, TextValueOrDescriptors)
{
    // The four parameters cover plain text, text mixed with a descriptor, no content and no
    // symbol. The symbol becomes the name under which the category keeps each of them.
    auto category = ReadCategory(
        "<Category name=\"Core\">"
        "  <Parameter symbol=\"CFG_A\" alias=\"Alias A\">  255  </Parameter>"
        "  <Parameter symbol=\"CFG_B\">text <SpinBox name=\"IDC_ED\"/></Parameter>"
        "  <Parameter symbol=\"CFG_C\" alias=\"\"/>"
        "  <Parameter>  two   words  </Parameter>"
        "</Category>");
    EXPECT_EQ(category->name, "Core");
    auto* a = category->FindChild("CFG_A")->AsParameter();
    ASSERT_NE(a, nullptr);
    // White space around the value is removed, which leaves "255" of the padded text.
    EXPECT_EQ(a->data, "255");
    EXPECT_EQ(a->GetAlias(), "Alias A");
    EXPECT_EQ(a->parent, category.get());

    auto* b = category->FindChild("CFG_B")->AsParameter();
    ASSERT_NE(b, nullptr);
    // As soon as a parameter holds a descriptor, its own text is dropped: "text " does not reach
    // data.
    EXPECT_EQ(b->data, "");
    ASSERT_NE(b->FindChild("IDC_ED"), nullptr);
    EXPECT_NE(b->FindChild("IDC_ED")->AsSpinBox(), nullptr);
    // Each child points back to the element that directly holds it: the spin box to its parameter,
    // the parameter to the category.
    EXPECT_EQ(b->FindChild("IDC_ED")->parent, b);

    EXPECT_EQ(category->FindChild("CFG_C")->AsParameter()->data, "");
    ASSERT_NE(category->FindChild(""), nullptr);
    // A parameter without a symbol is kept under the empty name. White space inside the text
    // shrinks to one space.
    EXPECT_EQ(category->FindChild("")->data, "two words");
}

TEST(Container, FirstOfANameWinsAndLookupsAreExact)
{
    auto category = ReadCategory(
        "<Category name=\"Core\">"
        "  <Parameter symbol=\"CFG_PREEMPTION\">1</Parameter>"
        "  <parameter symbol=\"CFG_PREEMPTION\">2</parameter>"
        "  <Unknown symbol=\"CFG_X\"/>"
        "  <SubCategory name=\"Sub\"><CheckBox name=\"IDC_C\"/></SubCategory>"
        "  <Other/><Other name=\"Second\"/>"
        "  <Parameter symbol=\"CFG_D\"><CheckBox name=\"IDC_CHK\"/><ComboBox name=\"IDC_CHK\"/></Parameter>"
        "</Category>");
    // Four of seven elements remain: CFG_PREEMPTION, Sub, the first Other and CFG_D. The second
    // CFG_PREEMPTION has a name already taken, the Unknown tag creates nothing, and the second
    // Other is also filed under the empty name, in spite of its name attribute.
    EXPECT_EQ(category->children.size(), 4u);
    EXPECT_EQ(category->FindChild("CFG_PREEMPTION")->data, "1");
    EXPECT_EQ(category->FindChild("cfg_preemption"), nullptr);
    EXPECT_EQ(category->FindChild("CFG_PREEMPTIOn"), nullptr);
    EXPECT_EQ(category->FindChild("CFG_X"), nullptr);
    EXPECT_NE(category->FindChild("Sub")->AsCategory(), nullptr);

    // Two "Other" elements: one child with an empty name, no parent stored.
    CVRTWemelElement* other = category->FindChild("");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->AsOther(), nullptr);
    EXPECT_EQ(other->parent, nullptr);

    // Two descriptors share the name IDC_CHK; the check box came first and is the one found.
    EXPECT_NE(FindDescriptor(category.get(), "CFG_D", "IDC_CHK")->AsCheckBox(), nullptr);
    EXPECT_EQ(FindDescriptor(category.get(), "CFG_D", "IDC_NONE"), nullptr);
    EXPECT_EQ(FindDescriptor(category.get(), "CFG_NONE", "IDC_CHK"), nullptr);
    EXPECT_EQ(FindDescriptor(category.get(), "CFG_D", "idc_chk"), nullptr);
    // Without a category the search answers null, so a caller may pass on a failed lookup
    // unchecked.
    EXPECT_EQ(FindDescriptor(nullptr, "CFG_D", "IDC_CHK"), nullptr);
    // The first name need not belong to a parameter: a subcategory is searched in the same way.
    EXPECT_NE(FindDescriptor(category.get(), "Sub", "IDC_C"), nullptr);
}

TEST(Container, AddChildKeepsTheFirstAndFreesTheLater)
{
    CVRTWemelCategory category;
    auto first = std::make_unique<CVRTWemelCategory>();
    // The plain pointer is taken before the move, because first is empty after it. It serves only
    // to recognise the child later.
    CVRTWemelCategory* kept = first.get();
    EXPECT_TRUE(category.AddChild("A", std::move(first)));
    EXPECT_FALSE(category.AddChild("A", std::make_unique<CVRTWemelCategory>()));
    // A null child is refused and leaves no entry under "B", as the size of 1 below confirms.
    EXPECT_FALSE(category.AddChild("B", nullptr));
    EXPECT_EQ(category.FindChild("A"), kept);
    EXPECT_EQ(category.children.size(), 1u);

    // A repeated read adds to the children; Clear empties them but keeps
    // name and data.
    const Doc doc("<Category name=\"N\"><Parameter symbol=\"P\"/></Category>");
    category.Read(doc.Root(), nullptr);
    // The child "A" added by hand and the parameter "P" just read.
    EXPECT_EQ(category.children.size(), 2u);
    category.data = "d";
    category.Clear();
    EXPECT_TRUE(category.children.empty());
    EXPECT_EQ(category.name, "N");
    EXPECT_EQ(category.data, "d");
}

TEST(ReadFileList, OnlyFileChildrenAppended)
{
    const Doc doc("<ScriptFiles><file>a.lua</file><other>x</other><file/><File>b</File>"
                  "<file>  c  d </file></ScriptFiles>");
    // The list starts with an entry to show that reading appends. A caller who wants only the new
    // files has to empty the list first.
    std::vector<std::string> list{"kept"};
    ReadFileList(list, doc.Root());
    // An empty file element still adds an entry, an empty text. The capitalised File is skipped,
    // and "  c  d " is reduced to "c d".
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "a.lua", "", "c d"}));
}

TEST(ElementData, GetDataAsIntegerAndParseElementData)
{
    // The two readers differ at the edges. GetDataAsInteger reads unsigned and keeps the bits, so
    // "0xFFFFFFFF" is -1 and "-5" is unreadable and gives 0. ParseElementData reads signed, so
    // "-5" is -5 and "0xFFFFFFFF" lies outside its range and gives 0. Between 0 and 2147483647
    // they agree on these rows, so the choice matters for negative and very large values.
    struct Case {
        const char* data;
        int asInteger;
        long parsed;
    } const cases[] = {
        {"0x20", 32, 32},  {"0x2G", 0, 0},          {"", 0, 0},    {"255", 255, 255},
        {"0xFFFFFFFF", -1, 0}, {"0x80000000", -2147483647 - 1, 0}, {"-5", 0, -5},
    };
    for (const Case& c : cases) {
        CVRTWemelParameter parameter;
        parameter.data = c.data;
        EXPECT_EQ(parameter.GetDataAsInteger(), c.asInteger) << c.data;
        EXPECT_EQ(ParseElementData(parameter), c.parsed) << c.data;
    }
}

} // namespace
