#include "lists/ListBackup.h"

#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Status = ListBackup::Copy::Status;

// A copy's source that is not there is missing; one that is there but cannot be read, or stands
// behind another account's link, is unreadable, even where the link leads nowhere.
TEST(ListBackup, TellsAMissingSourceFromOneThatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkdir("folder.dat"));
    QFile list(root.filePath("thelists.dat"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    ASSERT_EQ(list.write("Pets\r\ndog\r\nperro\r\n"), 18);
    list.close();
    makeLinkAs(TeacherB, root.filePath("nowhere.dat"), root.filePath("linked.dat"));
    const struct
    {
        const char* from;
        Status status;
    } cases[] = {
        {"thelists.dat", Status::Ready},
        {"gone.dat", Status::SourceMissing},
        {"gone/thelists.dat", Status::SourceMissing},
        {"folder.dat", Status::SourceUnreadable},
        {"linked.dat", Status::SourceUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const ListBackup::Copy copy = ListBackup::prepare(root.filePath(QLatin1String(c.from)), root.filePath("to"));
        EXPECT_EQ(copy.status, c.status);
        EXPECT_EQ(copy.lines, c.status == Status::Ready ? QStringList({"Pets", "dog", "perro"}) : QStringList());
        EXPECT_EQ(copy.linkRefused.has_value(), QLatin1String(c.from) == "linked.dat");
    }
}
