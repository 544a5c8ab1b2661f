// The tables every front end is made from hold together: each control's
// parent comes before it, names are unique, the tab order and an up-down's
// field name controls, groups have items, and the picture menu names each
// command once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HelpRows.h"
#include "PanelForm.h"
#include "PictureMenuItems.h"
#include "RunErrors.h"

namespace {

TEST(PanelForm, ParentsFirstNamesOnceEveryNameAControl) {
  std::set<std::string> made;
  for (const TControlForm& c : PanelForm()) {
    EXPECT_TRUE(c.Kind == TControlKind::Form ? std::string(c.Parent).empty() : made.count(c.Parent) == 1)
        << c.Name << " before its parent " << c.Parent;
    EXPECT_TRUE(made.insert(c.Name).second) << c.Name << " twice";
    const bool grouped = c.Kind == TControlKind::RadioGroup || c.Kind == TControlKind::CheckListBox;
    EXPECT_EQ(!c.Items.empty(), grouped) << c.Name;
    if (c.Kind == TControlKind::RadioGroup) {
      EXPECT_TRUE(c.Start >= 0 && c.Start < int(c.Items.size())) << c.Name;
    }
    if (c.Kind == TControlKind::UpDown || c.Kind == TControlKind::TrackBar) {
      EXPECT_TRUE(c.Min <= c.Start && c.Start <= c.Max) << c.Name;
    }
    if (c.Kind == TControlKind::UpDown) {
      EXPECT_EQ(PanelControl(c.Buddy).Kind, TControlKind::Edit) << c.Name;
    }
  }
  for (const char* name : PanelTabOrder()) EXPECT_TRUE(made.count(name)) << name;
  EXPECT_THROW(PanelControl("BtnNothing"), ERangeError);
}

TEST(PictureMenuItems, EachCommandOnceTheFirstStartsNoGroup) {
  std::set<TMenuCommand> commands;
  std::set<std::string> ids;
  for (const TMenuItem& item : PictureMenuItems()) {
    EXPECT_TRUE(commands.insert(item.Command).second) << item.Id;
    EXPECT_TRUE(ids.insert(item.Id).second) << item.Id;
    EXPECT_EQ(&PictureMenuItem(item.Command), &item);
  }
  EXPECT_FALSE(PictureMenuItems().front().GroupStart);
  // Every help row is shown somewhere.
  for (const THelpSection& section : HelpSections())
    for (const THelpRow& row : section.Rows) EXPECT_TRUE(row.What != nullptr && row.Does != nullptr);
}

}  // namespace
