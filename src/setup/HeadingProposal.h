#pragma once

#include <QString>

// The activity's name as it follows the list's name in a proposed worksheet heading; empty for an
// activity that is not a worksheet.
QString headingSuffix(int activityCode);

// The list's name followed by the activity's suffix.
QString proposedHeading(const QString& listName, int activityCode);
