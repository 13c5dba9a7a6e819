#pragma once

#include <QString>

namespace Blanks {

// The text without its leading and trailing blanks; tabs and other white space stay, as the
// program's files keep them in names and definitions.
QString trim(const QString& text);

} // namespace Blanks
