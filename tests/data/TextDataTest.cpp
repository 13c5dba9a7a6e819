/*
 * Checks the shipped data files against the rules that the code reading them relies on: encoding
 * and line endings, the settings defaults, the word lists, the language codes, the language blanks
 * and the riddles. shippedLists() turns thelists.new into ShippedList records, each a name line
 * with its word and definition entries in file order. shippedCodes() reads the codes from
 * flcodelist.dat. Several tests use both helpers to check files against each other, such as list
 * prefixes against the code file and blanks blocks against the codes. Every test reads its files
 * afresh through ShippedFiles, so the tests share no state and can run in any order.
 */
#include "ShippedFiles.h"

#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "platform/files/TextFile.h"
#include "setup/LanguageBlanks.h"
#include "lists/LanguageCodes.h"
#include "shell/SettingsFile.h"
#include "state/Activity.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// These are the files the encoding test walks byte by byte; each name is resolved inside the
// shipped folder.
const QStringList TextFiles = {
    QStringLiteral("kezdata.new"), QStringLiteral("thelists.new"), QStringLiteral("kez-langblanks.new"),
    QStringLiteral("flcodelist.dat"), QStringLiteral("Riddles.dat"),
};

// Returns the raw bytes with no decoding. If the file cannot be opened, the failed expectation is
// recorded and readAll() gives an empty array, which the caller's emptiness assertion then stops
// on.
QByteArray bytesOf(const QString& name)
{
    QFile file(ShippedFiles::path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Empty text is refused, and every character must be a letter, so "English" passes while "Old
// English" fails on its space.
bool isLetters(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Holds one list from the store: the name line exactly as stored, and its entries in file order.
struct ShippedList
{
    QString nameLine;
    ListFormat::WordEntries entries;

    // Judges the whole list by its first definition, so it needs at least one entry; the format
    // test checks that every definition agrees with this answer.
    bool wordsOnly() const { return entries.first().definition == ListFormat::WordsOnlyMarker; }
    QString languageCode() const
    {
        // Takes the character at index 1 of the name line when ListFormat reports a language
        // prefix. It is empty otherwise, and the tests treat an empty code as a list without a
        // language.
        return ListFormat::hasLanguagePrefix(nameLine) ? nameLine.mid(1, 1) : QString();
    }
    qsizetype longestWord() const
    {
        // Measured in QChars and 0 for no entries; words "cat" and "giraffe" give 7.
        qsizetype longest = 0;
        for (const auto& e : entries)
            longest = std::max(longest, e.word.size());
        return longest;
    }
};

// Builds one record for each name line that nameLineIndexes reports, with entriesOf parsing the
// entries that follow that index.
QList<ShippedList> shippedLists()
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("thelists.new"));
    QList<ShippedList> lists;
    for (int index : ListFormat::nameLineIndexes(lines))
        lists.append({lines[index], ListFormat::entriesOf(lines, index)});
    return lists;
}

// Keeps the codes in their stored case; callers that compare them across files convert them to
// upper case themselves.
QStringList shippedCodes()
{
    QStringList codes;
    for (const LanguageRecord& r : LanguageCodes::readRecords(ShippedFiles::path(QStringLiteral("flcodelist.dat"))))
        codes.append(r.code);
    return codes;
}

} // namespace

// Every text file is Windows-1252 with CR LF after every line, the last one included, and holds
// no byte the code page leaves undefined and no control character.
TEST(ShippedTextFiles, AreWindows1252LinesEndedByCrLf)
{
    for (const QString& name : TextFiles) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = bytesOf(name);
        // An empty or unreadable file would leave the byte loop nothing to check, so the test
        // stops here.
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // The cast makes bytes from 0x80 up compare as 128 to 255 instead of as negative
            // chars.
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b == '\r') {
                // Together with the LF check below, every CR and every LF must belong to a CR LF
                // pair.
                EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            } else if (b == '\n') {
                EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
            } else {
                // Tab counts as a control byte here, as does DEL (0x7f).
                EXPECT_FALSE(b < 0x20 || b == 0x7f) << "control byte at " << i;
                // These five codes have no character in Windows-1252.
                EXPECT_FALSE(b == 0x81 || b == 0x8d || b == 0x8f || b == 0x90 || b == 0x9d) << "undefined byte at " << i;
            }
        }
        // Decoding and then encoding must give back the same bytes, so TextFile's conversion loses
        // nothing from these files.
        EXPECT_EQ(TextFile::encode(TextFile::decode(bytes)), bytes);
        // No line may carry leading or trailing whitespace.
        for (const QString& line : TextFile::splitLines(TextFile::decode(bytes)))
            EXPECT_EQ(line, line.trimmed()) << "blanks around \"" << line.toStdString() << "\"";
    }
}

TEST(ShippedSettings, GiveTheDefaultsOfAFreshInstallation)
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("kezdata.new"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[SettingsFile::ListFileLine], QStringLiteral("*****"));
    EXPECT_EQ(lines[SettingsFile::AutoClipArtLine], QStringLiteral("AC OFF"));
    EXPECT_EQ(lines[SettingsFile::AutoClipArtPictureLine], QStringLiteral("default"));
    EXPECT_EQ(lines[SettingsFile::WorksheetLanguageLine], QStringLiteral("E"));

    // path() of an empty name gives the folder followed by '/', and chopped(1) removes that slash.
    const QString folder = ShippedFiles::path(QString()).chopped(1);
    const SettingsFile::Values values = SettingsFile::interpret(lines, folder, QString());
    // The "*****" line makes interpret point at thelists.dat in the given folder, not at the
    // thelists.new file that is shipped.
    EXPECT_EQ(values.listFilePath, folder + QStringLiteral("/thelists.dat"));
    EXPECT_FALSE(values.autoClipArtOn);

    // Switching AutoClipArt on without choosing a picture uses the shipped pencil.
    QStringList on = lines;
    // Only the switch line changes, so the picture line still reads "default".
    on[SettingsFile::AutoClipArtLine] = QStringLiteral("AC ON");
    const SettingsFile::Values withPicture = SettingsFile::interpret(on, folder, QString());
    EXPECT_TRUE(withPicture.autoClipArtOn);
    EXPECT_EQ(withPicture.autoClipArtPicture, folder + QStringLiteral("/images/pencil.jpg"));
}

TEST(ShippedLists, FollowTheListFormat)
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("thelists.new"));
    ASSERT_FALSE(ListFormat::isEmptyStore(lines));
    const QList<ShippedList> lists = shippedLists();
    // The activity test below needs several lists, so fewer than six stops the test.
    ASSERT_GE(lists.size(), 6);
    const QStringList codes = shippedCodes();
    for (const ShippedList& list : lists) {
        SCOPED_TRACE(list.nameLine.toStdString());
        ASSERT_FALSE(list.entries.isEmpty());
        // Whole pairs: no word is left without its definition line.
        const int index = ListFormat::findList(lines, list.nameLine, ListFormat::ListMatch::NameLine);
        // wordCount returns a double, hence the conversion; equal counts mean that no word line
        // was left without its definition.
        EXPECT_EQ(ListFormat::wordCount(lines, index), double(list.entries.size()));
        for (const auto& e : list.entries) {
            EXPECT_FALSE(e.word.isEmpty());
            EXPECT_FALSE(e.definition.isEmpty());
            // The words-only marker may stand only in the definition position, never as a word.
            EXPECT_NE(e.word, ListFormat::WordsOnlyMarker);
            // All or none of a list's definitions are the words-only marker.
            EXPECT_EQ(e.definition == ListFormat::WordsOnlyMarker, list.wordsOnly()) << e.word.toStdString();
        }
        // Only prefixed lists are checked, and the raw code is compared in its stored case with
        // the codes as stored.
        if (!list.languageCode().isEmpty()) {
            EXPECT_TRUE(codes.contains(list.languageCode())) << "language not in the code file";
        }
        // Reading through ListFile must succeed and return the same entries that the test's own
        // parse found.
        const ListFile::ListContent read = ListFile::ReadList(ShippedFiles::path(QStringLiteral("thelists.new")),
                                                              list.nameLine, ListFormat::ListMatch::NameLine);
        EXPECT_EQ(read.status, ListFile::Status::Ok);
        EXPECT_EQ(read.entries, list.entries);
    }
}

// No two lists are taken for one name, with or without prefix, in any case.
TEST(ShippedLists, HaveNamesThatTheDuplicateTestTellsApart)
{
    // For each list, its name without the prefix is tested against a store holding one other list.
    // A match means the duplicate check would reject one of the two names.
    const QList<ShippedList> lists = shippedLists();
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const QString shown = ListFormat::withoutLanguagePrefix(lists[i].nameLine);
        for (qsizetype j = 0; j < lists.size(); ++j) {
            if (i == j)
                continue;
            // listLines renders the single other list as store lines, so nameExists sees nothing
            // but that list.
            const QStringList other = ListFormat::listLines(lists[j].nameLine, lists[j].entries);
            EXPECT_FALSE(ListFormat::nameExists(other, shown))
                << shown.toStdString() << " clashes with " << lists[j].nameLine.toStdString();
        }
    }
}

// A teacher can try every activity on the sample lists.
TEST(ShippedLists, OfferAListForEveryActivity)
{
    const QList<ShippedList> lists = shippedLists();
    // The generic lambda lets each requirement below pass its own predicate.
    auto count = [&](auto&& pred) { return std::count_if(lists.begin(), lists.end(), pred); };
    // A list counts here if it has real definitions and no language prefix.
    auto withDefinitions = [](const ShippedList& l) { return !l.wordsOnly() && l.languageCode().isEmpty(); };

    // Long lists need 25 to 35 entries, both ends included.
    EXPECT_GE(count([&](const ShippedList& l) {
                  return withDefinitions(l) && l.entries.size() >= 25 && l.entries.size() <= 35;
              }), 2) << "long lists with definitions";
    EXPECT_GE(count([&](const ShippedList& l) {
                  // The maze also limits word length: a 30-entry list whose longest word has 13
                  // characters fails this requirement.
                  return withDefinitions(l) && l.entries.size() >= 25 && l.entries.size() <= 35 && l.longestWord() <= 12;
              }), 1) << "a list for the maze";
    // Exactly 24 entries fill one card.
    EXPECT_GE(count([&](const ShippedList& l) { return withDefinitions(l) && l.entries.size() == 24; }), 1)
        << "a full bingo card";
    EXPECT_GE(count([](const ShippedList& l) { return l.wordsOnly(); }), 1) << "a words-only list";
    // Exactly 10 entries with no word longer than 13 characters.
    EXPECT_GE(count([&](const ShippedList& l) {
                  return withDefinitions(l) && l.entries.size() == 10 && l.longestWord() <= 13;
              }), 1) << "a short list for the colour-in sheet";

    QSet<QString> foreignLanguages;
    for (const ShippedList& l : lists) {
        if (l.languageCode().isEmpty())
            continue;
        foreignLanguages.insert(l.languageCode());
        // Only definitions are searched. Any character above 0x7f counts, so one accented letter
        // anywhere in a prefixed list satisfies the check.
        const bool accented = std::any_of(l.entries.begin(), l.entries.end(), [](const auto& e) {
            return std::any_of(e.definition.begin(), e.definition.end(), [](QChar c) { return c.unicode() > 0x7f; });
        });
        EXPECT_TRUE(accented) << l.nameLine.toStdString() << " shows no accented letter";
    }
    // At least two distinct language codes must appear among the prefixed lists.
    EXPECT_GE(foreignLanguages.size(), 2);
}

TEST(ShippedLanguageCodes, FollowTheCodeFileRules)
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("flcodelist.dat"));
    // Each record takes three lines: a code followed by two captions.
    EXPECT_EQ(lines.size() % 3, 0);
    const QList<LanguageRecord> records = LanguageCodes::readRecords(ShippedFiles::path(QStringLiteral("flcodelist.dat")));
    // Equal counts show that readRecords dropped no record.
    ASSERT_EQ(records.size(), lines.size() / 3);
    EXPECT_GE(records.size(), 5);
    EXPECT_LE(records.size(), LanguageCodes::MaxRecords);

    QSet<QString> codes;
    for (const LanguageRecord& r : records) {
        SCOPED_TRACE(r.code.toStdString());
        // Codes are single characters, which is what languageCode() in the list checks extracts.
        ASSERT_EQ(r.code.size(), 1);
        // Codes are compared in upper case, so "x" and "X" count as the same code.
        EXPECT_FALSE(codes.contains(r.code.toUpper())) << "code used twice";
        codes.insert(r.code.toUpper());
        // "A" to "E" are the variant markers of the blanks file, and "E" is English.
        EXPECT_FALSE(r.code.toUpper() >= QStringLiteral("A") && r.code.toUpper() <= QStringLiteral("E"));
        // The name that languageName extracts must be non-empty and made of letters only.
        const QString name = LanguageCodes::languageName(r.captionB);
        EXPECT_TRUE(isLetters(name)) << "caption B must begin with the language's name";
        // The name must be followed by a space or a hyphen, or it must be the whole caption.
        EXPECT_TRUE(r.captionB.startsWith(name + QLatin1Char(' ')) || r.captionB.startsWith(name + QLatin1Char('-'))
                    || r.captionB == name);
        EXPECT_TRUE(r.captionA.contains(name)) << "caption A names the language";
        EXPECT_GT(r.captionA.size(), 1);
        EXPECT_GT(r.captionB.size(), 1);
    }
    // The play dialog looks a code up by the first line equal to it: only code lines may be.
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(codes.contains(lines[i].toUpper()), i % 3 == 0) << "line " << i;
}

namespace {

// Pairs an activity with a variant marker, where an empty marker means the activity has no
// variant.
struct Lookup
{
    Activity::Code activity;
    const char* marker;
};

using namespace Activity;
// Lists every activity and marker pair that findDirections must resolve in each language's block,
// fifteen in all.
const Lookup Lookups[] = {
    {Cloze, ""},       {BlackOut, "A"},    {BlackOut, "B"},     {ColorIn, "A"},        {ColorIn, "B"},
    {ColorIn, "C"},    {Handwriting, ""},  {DictionaryHunt, ""}, {SpellingQuiz, ""},   {RiddleBlackOut, ""},
    {Maze, "A"},       {Maze, "B"},        {Maze, "C"},         {Maze, "D"},           {Maze, "E"},
};

} // namespace

TEST(ShippedLanguageBlanks, HoldACompleteBlockForEveryLanguage)
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("kez-langblanks.new"));
    ASSERT_FALSE(lines.isEmpty());
    // English is not in the code file, so it is added by hand ahead of the shipped codes.
    EXPECT_EQ(lines.first(), QStringLiteral("E")) << "English comes first";
    // starts is filled in this same order, so starts[k] belongs to languages[k].
    QStringList languages = {QStringLiteral("E")};
    languages += shippedCodes();

    // Where each block starts and ends, by its code line.
    QList<int> starts;
    for (const QString& code : languages) {
        // indexOf is case-sensitive and takes the first line equal to the code. It therefore
        // relies on no earlier line matching, which the layout test below checks.
        const int start = int(lines.indexOf(code));
        ASSERT_GE(start, 0) << "no block for " << code.toStdString();
        starts.append(start);
    }
    // A block ends where the next start in file order begins, or at the end of the file. With
    // starts 0, 40 and 80, the block at 40 ends at 80 and the block at 80 ends at lines.size().
    QList<int> sorted = starts;
    std::sort(sorted.begin(), sorted.end());

    for (qsizetype k = 0; k < languages.size(); ++k) {
        const QString& code = languages[k];
        SCOPED_TRACE(code.toStdString());
        const int start = starts[k];
        const qsizetype next = sorted.indexOf(start) + 1;
        const int end = next < sorted.size() ? sorted[next] : int(lines.size());

        for (const Lookup& l : Lookups) {
            SCOPED_TRACE(l.activity);
            SCOPED_TRACE(l.marker);
            const auto found = LanguageBlanks::findDirections(lines, code, l.activity, QLatin1String(l.marker));
            ASSERT_TRUE(found.has_value());
            ASSERT_TRUE(found->hasDirectionsLine());
            // Found in the language's own block, not taken over from a later one.
            EXPECT_GT(found->directionsLine, start + 4);
            EXPECT_LT(found->directionsLine, end);
            // The directions text must be one that canStoreDirections accepts.
            EXPECT_TRUE(LanguageBlanks::canStoreDirections(found->directions)) << found->directions.toStdString();
            for (const QString& caption : found->captions)
                EXPECT_GT(caption.size(), 1);
        }

        // The card screen finds its captions by the code in either case, in this block.
        const CardCaptionsLookup lookup = LanguageBlanks::findCardCaptions(lines, code);
        ASSERT_EQ(lookup.outcome, CardCaptionsLookup::Outcome::Found);
        const CardCaptions* cards = &lookup.captions;
        EXPECT_FALSE(cards->word.isEmpty());
        EXPECT_FALSE(cards->definition.isEmpty());
        // Searches this block, after its code line and four captions, for the first line starting
        // with "00", which is the card section header.
        const int section = [&] {
            for (int i = start + 5; i < end; ++i)
                if (lines[i].startsWith(QLatin1String("00")))
                    return i;
            return -1;
        }();
        ASSERT_GE(section, 0) << "no card section";
        // The word caption sits two lines below that header and the definition caption four lines
        // below. lines.value() gives an empty string past the end, so a short block fails the
        // comparison instead of crashing.
        EXPECT_EQ(cards->word, lines.value(section + 2));
        EXPECT_EQ(cards->definition, lines.value(section + 4));
        // A lower-case code must find the same captions.
        const CardCaptionsLookup lower = LanguageBlanks::findCardCaptions(lines, code.toLower());
        ASSERT_EQ(lower.outcome, CardCaptionsLookup::Outcome::Found);
        EXPECT_EQ(lower.captions.word, cards->word);
    }
}

namespace {

// A line the lookups cannot mistake: not a section header, code or marker.
void expectPlainText(const QString& line, const QSet<QString>& codes)
{
    // A single character could be read as a code or a marker letter.
    EXPECT_GT(line.size(), 1) << "a lone letter: \"" << line.toStdString() << "\"";
    EXPECT_FALSE(codes.contains(line.toUpper())) << line.toStdString();
    // Any line that sectionNumber reads as a header number would be taken for a section.
    EXPECT_EQ(LanguageBlanks::sectionNumber(line), 0) << line.toStdString();
    // The isEmpty guard protects the index; a leading digit, sign, point or ampersand makes the
    // line read as a number.
    EXPECT_FALSE(!line.isEmpty() && (line[0].isDigit() || QStringLiteral("+-.&").contains(line[0])))
        << "reads as a number: " << line.toStdString();
}

} // namespace

// Walks the file block by block: a code line, four captions, then the sections 00, 03, 05 to 11
// once each, every variant section with its markers in letter order. Only headers begin with a
// digit, and no caption or directions line is a code or a marker letter alone.
TEST(ShippedLanguageBlanks, FollowTheBlockLayout)
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("kez-langblanks.new"));
    // English plus every shipped code in upper case. Code lines are matched exactly against this
    // set, so a block's code line must be in upper case.
    QSet<QString> codes = {QStringLiteral("E")};
    for (const QString& c : shippedCodes())
        codes.insert(c.toUpper());
    // The comparison is between lists, so each section must appear exactly once and in this order.
    const QList<int> required = {0, 3, 5, 6, 7, 8, 9, 10, 11};

    QSet<QString> blocks;
    qsizetype i = 0;
    // Every pass of the walk moves i forward, so the loop ends at the end of the file or stops on
    // a failed assertion.
    while (i < lines.size()) {
        const QString code = lines[i];
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(codes.contains(code)) << "line " << i << " should open a block";
        EXPECT_FALSE(blocks.contains(code)) << "two blocks for one language";
        blocks.insert(code);
        // The code line and four captions must all fit inside the file.
        ASSERT_LE(i + 5, lines.size());
        for (int c = 1; c <= 4; ++c)
            expectPlainText(lines[i + c], codes);
        i += 5;

        QList<int> sections;
        // A block's sections run until the next line that is a code, which opens the next block.
        while (i < lines.size() && !codes.contains(lines[i])) {
            const QString& header = lines[i];
            ASSERT_TRUE(header.size() >= 2 && header[0].isDigit() && header[1].isDigit())
                << "line " << i << " should be a section header: " << header.toStdString();
            const int section = LanguageBlanks::sectionNumber(header);
            sections.append(section);
            ++i;
            // Sections 05, 06 and 11 carry two, three and five variant markers. Section 00 carries
            // four plain lines, and every other section carries a single directions line.
            const QString markers = section == 5 ? QStringLiteral("AB")
                                  : section == 6 ? QStringLiteral("ABC")
                                  : section == 11 ? QStringLiteral("ABCDE") : QString();
            if (section == 0) {
                ASSERT_LE(i + 4, lines.size());
                for (int k = 0; k < 4; ++k)
                    expectPlainText(lines[i + k], codes);
                i += 4;
            } else if (!markers.isEmpty()) {
                // Each marker letter sits on its own line, followed by its text, and the markers
                // come in the order of this string.
                for (QChar marker : markers) {
                    ASSERT_LT(i + 1, lines.size());
                    EXPECT_EQ(lines[i], QString(marker)) << "section " << section;
                    expectPlainText(lines[i + 1], codes);
                    i += 2;
                }
            } else {
                ASSERT_LT(i, lines.size());
                expectPlainText(lines[i], codes);
                ++i;
            }
        }
        EXPECT_EQ(sections, required);
    }
    // Set equality requires a block for every code and no block whose code is not in the code
    // file.
    EXPECT_EQ(blocks, codes) << "every language of the code file has a block";
}

TEST(ShippedRiddles, ComeInRiddleAndPunchlinePairs)
{
    const QStringList lines = ShippedFiles::lines(QStringLiteral("Riddles.dat"));
    // An odd count means that the last riddle has no punchline.
    ASSERT_EQ(lines.size() % 2, 0) << "a riddle without its punchline";
    EXPECT_GE(lines.size() / 2, 30);
    QSet<QString> riddles;
    // The i + 1 bound keeps the pair read inside the list.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString& riddle = lines[i];
        const QString& punchline = lines[i + 1];
        SCOPED_TRACE(riddle.toStdString());
        EXPECT_TRUE(riddle.endsWith(QLatin1Char('?')));
        // If the pairs slipped by one line, a riddle would land in the punchline slot and trip
        // this check.
        EXPECT_FALSE(punchline.endsWith(QLatin1Char('?'))) << "pairs out of step";
        EXPECT_TRUE(std::any_of(punchline.begin(), punchline.end(), [](QChar c) { return c.isLetter(); }));
        // Duplicates are found by exact text, so two riddles that differ only in case both pass.
        EXPECT_FALSE(riddles.contains(riddle)) << "riddle shipped twice";
        riddles.insert(riddle);
    }
}
