#pragma once

#include "state/Activity.h"

#include <QString>

// The start of every walk from the title screen: Title → WhatIsIt → ChooseList with the list of
// that name chosen → PickWords with every word marked, and its "Continue>>". Answers to the
// message boxes on the way (a words-only list's note, BlackOut's question on definitions) are
// queued before the call.
namespace WizardWalk {

void toActivityOptions(Activity::Code activity, const QString& listName);

} // namespace WizardWalk
