#pragma once

#include "LargeListFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The large list file as the program's own, in a program folder of its own (the backup goes there),
// with every box answered at once (QuietDialogs, input boxes with `typed`).
class ManagementFolder final
{
public:
    explicit ManagementFolder(std::optional<QString> typed = std::nullopt);

    // The list file as it was at the start.
    void restoreListFile() const;

private:
    LargeListFile m_lists;
    QByteArray m_bytes;
};
