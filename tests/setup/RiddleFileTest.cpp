/*
 * Checks RiddleFile::read() against Riddles.dat in the program folder. Lines pair up in file order
 * as riddle then punchline and are kept exactly as written. An odd last line gets an empty
 * punchline, and an empty or missing file gives no pairs.
 */
#include "setup/RiddleFile.h"

#include "WizardTestSupport.h"

#include <QFile>

namespace {

using RiddleFileTest = ProgramFolderTest;

// Lays the pairs back out as riddle, punchline and so on, so that three lines read back as four
// with a trailing "".
QStringList flatten(const QList<RiddlePair>& pairs)
{
    QStringList lines;
    for (const RiddlePair& pair : pairs)
        lines << pair.riddle << pair.punchline;
    return lines;
}

} // namespace

TEST_F(RiddleFileTest, PairsOfLinesInFileOrder)
{
    struct Case { const char* name; QStringList lines; QStringList pairs; };
    const Case cases[] = {
        {"two pairs", {"Why?", "Because.", "  What?  ", "That!"}, {"Why?", "Because.", "  What?  ", "That!"}},
        {"a last riddle without its punchline gets an empty one", {"Why?", "Because.", "What?"},
         {"Why?", "Because.", "What?", ""}},
        {"blank lines count as lines", {"", "Because.", "What?", ""}, {"", "Because.", "What?", ""}},
        {"an empty file holds none", {}, {}},
    };
    for (const Case& c : cases) {
        writeLines("Riddles.dat", c.lines);
        EXPECT_EQ(flatten(RiddleFile::read()), c.pairs) << c.name;
    }
}

TEST_F(RiddleFileTest, AMissingFileHoldsNone)
{
    // Removing the file, rather than emptying it, tests the no-file path separately from the
    // empty-file case above.
    QFile::remove(file("Riddles.dat"));
    EXPECT_TRUE(RiddleFile::read().isEmpty());
}
