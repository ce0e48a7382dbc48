/*
 * Checks how a label store picks labels by name and owner, for removal and for showing or hiding.
 * Labels of one owner are changed while a second owner holds some of the same names, and the names
 * still visible are compared in the order they were added. The names are chosen so that one number
 * begins another, such as 1 and 12.
 */
#include "sample_host/library/LabelStore.h"

#include "tests/doubles/ScriptedSimulation.h"

#include <gtest/gtest.h>

namespace
{

using Names = std::vector<std::string>;

struct LabelStore : testing::Test
{
    void Add(const Names& names, const char* owner = "A")
    {
        for (const std::string& name : names)
            store.AddLabel(name, {}, true, owner);
    }

    Names Shown(const char* owner = "A") const
    {
        Names names;
        for (const host::Label& label : store.GetLabels(owner))
        {
            if (label.visible)
                names.push_back(label.name.ToAnsi());
        }
        return names;
    }

    test::CallLog log;
    test::ScriptedSimulation simulation{log};
    host::LabelStore store{simulation};
};

TEST_F(LabelStore, RemovesByWholeNumberOrByPrefixForOneOwnerOnly)
{
    Add({"point_1", "point_12", "part_1", "gouge_", "gouge_op1tool2"});
    Add({"point_1", "gouge_"}, "B");

    // "point_1" ends in a digit and so must not take "point_12"; the second call finds nothing and
    // returns false. "gouge_" ends in no digit and takes "gouge_op1tool2" as well.
    EXPECT_TRUE(store.RemoveLabels("point_1", "A"));
    EXPECT_FALSE(store.RemoveLabels("point_1", "A"));
    EXPECT_TRUE(store.RemoveLabels("gouge_", "A"));
    EXPECT_EQ(Shown(), (Names{"point_12", "part_1"}));

    // An empty text matches each label of the owner.
    EXPECT_TRUE(store.RemoveLabels("", "A"));
    EXPECT_EQ(Shown(), Names{});
    EXPECT_EQ(Shown("B"), (Names{"point_1", "gouge_"}));
}

TEST_F(LabelStore, FiltersMatchWholeNumbersAnywhereInTheName)
{
    const Names all{"gouge_op1tool5", "gouge_op12tool5", "excess_op1tool51", "excess_"};
    const struct
    {
        const char* prefix;
        const char* filter;
        // The names still shown after the labels that match have been hidden.
        Names left;
    } cases[] = {
        {nullptr, "op1", {"gouge_op12tool5", "excess_"}},
        {nullptr, "tool5", {"excess_op1tool51", "excess_"}},
        {nullptr, "excess_", {"gouge_op1tool5", "gouge_op12tool5"}},
        {nullptr, "", {}},
        {"excess_", "op1", {"gouge_op1tool5", "gouge_op12tool5", "excess_"}},
        {"gouge_", "", {"excess_op1tool51", "excess_"}},
    };
    Add(all);
    Add(all, "B");
    for (const auto& [prefix, filter, left] : cases)
    {
        // The cases share one store, so what the case before has hidden is shown again first.
        store.EnableLabels("", true, "A");
        // Without a prefix the shorter overload runs, where the filter may match at any place in
        // the name.
        if (prefix)
            store.EnableLabels(prefix, filter, false, "A");
        else
            store.EnableLabels(filter, false, "A");
        EXPECT_EQ(Shown(), left) << filter;
        EXPECT_EQ(Shown("B"), all);
    }
}

} // namespace
