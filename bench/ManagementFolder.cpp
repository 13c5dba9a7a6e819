/*
 * Makes the LargeListFile's folder the program folder, with the shipped settings and the linked
 * images, and installs QuietDialogs. The list file's bytes are read at construction so that
 * restoreListFile can write them back.
 */
#include "ManagementFolder.h"

#include "QuietDialogs.h"
#include "platform/ProgramFolder.h"
#include "state/SharedState.h"

#include <QFile>

#include <memory>

ManagementFolder::ManagementFolder(std::optional<QString> typed)
{
    const QString shipped = QStringLiteral(TESSIVO_SHIPPED_DIR);
    QFile::copy(shipped + QStringLiteral("/kezdata.new"), m_lists.folder() + QStringLiteral("/kezdata.dat"));
    QFile::link(shipped + QStringLiteral("/images"), m_lists.folder() + QStringLiteral("/images"));
    ProgramFolder::set(m_lists.folder());
    shared().ListFilePath = m_lists.path();
    Dialogs::install(std::make_unique<QuietDialogs>(std::move(typed)));
    QFile file(m_lists.path());
    file.open(QIODevice::ReadOnly);
    m_bytes = file.readAll();
}

void ManagementFolder::restoreListFile() const
{
    QFile file(m_lists.path());
    // Truncate cuts back a file that an earlier round made longer, so only the saved bytes remain.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(m_bytes);
}
