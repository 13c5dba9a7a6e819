/*
 * Clicks through the setup windows from the title screen, waiting for each next window and
 * asserting it appeared; a failed ASSERT ends the walk at that point.
 */
#include "support/WizardWalk.h"

#include "platform/windows/Program.h"
#include "setup/ChooseList.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"

#include <QListWidget>

namespace WizardWalk {

void toActivityOptions(Activity::Code activity, const QString& listName)
{
    using Gui::click;
    using Gui::waitForWindow;
    Program::ShowTitle();
    Title* title = waitForWindow<Title>();
    ASSERT_NE(title, nullptr);
    // The activity code picks which Command1 button is clicked, and that code must then be the
    // shared activity.
    click(title, QStringLiteral("Command1(%1)").arg(activity));
    EXPECT_EQ(shared().ActivityCode, activity);

    WhatIsIt* whatIsIt = waitForWindow<WhatIsIt>();
    ASSERT_NE(whatIsIt, nullptr);
    click(whatIsIt, "Command2");

    ChooseList* chooseList = waitForWindow<ChooseList>();
    ASSERT_NE(chooseList, nullptr);
    auto* lists = Gui::control<QListWidget>(chooseList, "TheLists");
    // Rows fill in after the window shows, so wait for them before searching.
    ASSERT_TRUE(Gui::waitFor([&] { return lists->count() > 0; }));
    // Matching the name plus " (" keeps a longer name with the same start from matching too.
    const auto found = lists->findItems(listName + QLatin1String(" ("), Qt::MatchStartsWith);
    ASSERT_EQ(found.size(), 1) << listName.toStdString();
    lists->setCurrentItem(found.first());
    click(chooseList, "Command1");

    PickWords* pickWords = waitForWindow<PickWords>();
    ASSERT_NE(pickWords, nullptr);
    click(pickWords, "ChooseRandom"); // "Choose All Words"
    click(pickWords, "Command2");
}

} // namespace WizardWalk
