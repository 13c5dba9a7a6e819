/*
 * Loads one fixture case into the program's shared state and checks a run's output against it.
 * applyInput() reads list.txt into the 1-based word arrays, then passes each settings.txt line to
 * applySetting(). applySetting() looks the name up in one of two static tables: ActivityCode by
 * activity name, and every other name through a member pointer whose type decides how
 * setVariable() parses the text. queueAnswers() hands answers.txt to ScriptedDialogs in file
 * order, so it must run before the clicks that bring up the message boxes. Each unreadable input
 * becomes a GoogleTest failure rather than an abort, so one bad line does not stop the rest.
 */
#include "support/FixtureCase.h"

#include "platform/ProgramFolder.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <variant>

namespace {

// Both folders come from build-time definitions; every case path is built on top of them as
// folder/area/case/file.
const QString kFixtures = QStringLiteral(TESSIVO_TEST_FIXTURES_DIR);
const QString kActual = QStringLiteral(TESSIVO_TEST_ACTUAL_DIR);

const std::map<QString, Activity::Code>& activityNames()
{
    using namespace Activity;
    // Built once, on the first call. The keys are the texts that follow "ActivityCode =" in
    // settings.txt, matched exactly and case-sensitively.
    static const std::map<QString, Code> names{
        {QStringLiteral("FlashCards"), FlashCards},
        {QStringLiteral("ConcentrationGame"), ConcentrationGame},
        {QStringLiteral("BulletinBoardSigns"), BulletinBoardSigns},
        {QStringLiteral("Cloze"), Cloze},
        {QStringLiteral("BingoCards"), BingoCards},
        {QStringLiteral("BlackOut"), BlackOut},
        {QStringLiteral("ColorIn"), ColorIn},
        {QStringLiteral("Handwriting"), Handwriting},
        {QStringLiteral("DictionaryHunt"), DictionaryHunt},
        {QStringLiteral("SpellingQuiz"), SpellingQuiz},
        {QStringLiteral("RiddleBlackOut"), RiddleBlackOut},
        {QStringLiteral("Maze"), Maze},
        {QStringLiteral("OpenedWorksheet"), OpenedWorksheet},
    };
    return names;
}

using Member = std::variant<QString SharedState::*, bool SharedState::*, int16_t SharedState::*,
                            uint32_t SharedState::*, double SharedState::*>;

// Every single-valued shared variable a run may set (the word arrays come from list.txt).
const std::map<QString, Member>& settableVariables()
{
    using S = SharedState;
    // applySetting() refuses any name missing from this table. The type of the member pointer
    // alone decides how the text is parsed.
    static const std::map<QString, Member> variables{
        {QStringLiteral("WordsOnlyList"), &S::WordsOnlyList},
        {QStringLiteral("CurrentListName"), &S::CurrentListName},
        {QStringLiteral("LanguageCode"), &S::LanguageCode},
        {QStringLiteral("AutoClipArtOn"), &S::AutoClipArtOn},
        {QStringLiteral("AutoClipArtPicture"), &S::AutoClipArtPicture},
        {QStringLiteral("WorksheetHeading"), &S::WorksheetHeading},
        {QStringLiteral("WorksheetDirections"), &S::WorksheetDirections},
        {QStringLiteral("HeadingBlanksLine1"), &S::HeadingBlanksLine1},
        {QStringLiteral("HeadingBlanksLine2"), &S::HeadingBlanksLine2},
        {QStringLiteral("GiveDefinitions"), &S::GiveDefinitions},
        {QStringLiteral("LetterPattern"), &S::LetterPattern},
        {QStringLiteral("ClozeEveryLetters"), &S::ClozeEveryLetters},
        {QStringLiteral("ClozeBlanksAtATime"), &S::ClozeBlanksAtATime},
        {QStringLiteral("ColorClueType"), &S::ColorClueType},
        {QStringLiteral("ColorPictureName"), &S::ColorPictureName},
        {QStringLiteral("ColorPicturePath"), &S::ColorPicturePath},
        {QStringLiteral("MazeClueType"), &S::MazeClueType},
        {QStringLiteral("MazePathLettersOnly"), &S::MazePathLettersOnly},
        {QStringLiteral("MazeAllowDiagonals"), &S::MazeAllowDiagonals},
        {QStringLiteral("ShowTracingLetters"), &S::ShowTracingLetters},
        {QStringLiteral("ShowTypedWord"), &S::ShowTypedWord},
        {QStringLiteral("RiddleText"), &S::RiddleText},
        {QStringLiteral("RiddlePunchline"), &S::RiddlePunchline},
        {QStringLiteral("BingoCardCount"), &S::BingoCardCount},
        {QStringLiteral("SignContent"), &S::SignContent},
        {QStringLiteral("WordFontName"), &S::WordFontName},
        {QStringLiteral("WordFontColor"), &S::WordFontColor},
        {QStringLiteral("DefinitionFontName"), &S::DefinitionFontName},
        {QStringLiteral("DefinitionFontColor"), &S::DefinitionFontColor},
        {QStringLiteral("CardWordLabel"), &S::CardWordLabel},
        {QStringLiteral("CardDefinitionLabel"), &S::CardDefinitionLabel},
        {QStringLiteral("CardWordSize"), &S::CardWordSize},
        {QStringLiteral("CardDefinitionSize"), &S::CardDefinitionSize},
        {QStringLiteral("CurrentWord"), &S::CurrentWord},
        {QStringLiteral("CurrentDefinition"), &S::CurrentDefinition},
        {QStringLiteral("WorksheetFilePath"), &S::WorksheetFilePath},
    };
    return variables;
}

// Sets the variable from its text; false when the text is no value of its type.
bool setVariable(const Member& member, const QString& text)
{
    SharedState& state = shared();
    bool ok = true;
    // std::visit instantiates the lambda once per pointer type, and if constexpr keeps only the
    // matching branch, so the final else serves int16_t.
    std::visit(
        [&](auto pointer) {
            using Value = std::remove_reference_t<decltype(state.*pointer)>;
            if constexpr (std::is_same_v<Value, QString>) {
                // The text is copied before replacing, so {program} becomes the program folder
                // path only in the stored value.
                state.*pointer = QString(text).replace(QLatin1String("{program}"), ProgramFolder::path());
            } else if constexpr (std::is_same_v<Value, bool>) {
                // Only the exact lowercase words count: "True" or "1" fail the check and store
                // false.
                ok = text == QLatin1String("true") || text == QLatin1String("false");
                state.*pointer = text == QLatin1String("true");
            } else if constexpr (std::is_same_v<Value, double>) {
                state.*pointer = text.toDouble(&ok);
            } else if constexpr (std::is_same_v<Value, uint32_t>) {
                // Base 0 accepts C-style prefixes: "0x10" gives 16, "010" gives 8 and "10" gives
                // 10.
                state.*pointer = text.toUInt(&ok, 0);
            } else {
                // toShort() fails on anything outside -32768..32767, so "40000" is reported rather
                // than wrapped.
                state.*pointer = text.toShort(&ok);
            }
        },
        member);
    return ok;
}

QString unquoted(const QString& value)
{
    // Strips one pair of enclosing double quotes, so blanks at the ends survive the earlier
    // trimming. A lone quote has size 1 and is kept as it stands.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

void applySetting(const QString& name, const QString& value)
{
    // ActivityCode is handled apart because it takes an activity name, not a typed value, and it
    // is not in settableVariables().
    if (name == QLatin1String("ActivityCode")) {
        const auto found = activityNames().find(value);
        if (found == activityNames().end()) {
            ADD_FAILURE() << "settings.txt: no activity named " << value.toStdString();
            return;
        }
        shared().ActivityCode = found->second;
        return;
    }
    const auto variable = settableVariables().find(name);
    if (variable == settableVariables().end()) {
        ADD_FAILURE() << "settings.txt: no shared variable named " << name.toStdString();
        return;
    }
    // The variable is already assigned when parsing fails, so it keeps whatever the conversion
    // left while the failure is reported.
    if (!setVariable(variable->second, value))
        ADD_FAILURE() << "settings.txt: " << value.toStdString() << " is no value for " << name.toStdString();
}

QString readText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty text after the failure, so callers go on with
    // no lines instead of stopping.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

QStringList FixtureCase::names(const QString& area)
{
    // Only subfolders count, without . and .., sorted by name so the test order is stable. A
    // missing area gives an empty list.
    return QDir(kFixtures + QLatin1Char('/') + area).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

FixtureCase::FixtureCase(QString area, QString name)
    : m_area(std::move(area))
    , m_name(std::move(name))
{
}

QString FixtureCase::path(const QString& file) const
{
    return kFixtures + QLatin1Char('/') + m_area + QLatin1Char('/') + m_name + QLatin1Char('/') + file;
}

bool FixtureCase::has(const QString& file) const
{
    return QFile::exists(path(file));
}

QStringList FixtureCase::lines(const QString& file) const
{
    // Splitting "a\nb\n" gives a, b and an empty last entry, which is dropped. An empty or
    // unreadable file gives no lines at all. Carriage returns stay in the lines.
    QStringList lines = readText(path(file)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void FixtureCase::applyInput() const
{
    SharedState& state = shared();
    const QStringList list = lines(QStringLiteral("list.txt"));
    // Five lines, for example, are one definition short: the case fails but still loads two words,
    // because the count is halved, rounded down and then capped at MaxWords.
    if (list.size() % 2 != 0 || list.size() / 2 > SharedState::MaxWords)
        ADD_FAILURE() << "list.txt: a line for each word and one for its definition, at most "
                      << SharedState::MaxWords << " words";
    state.WordCount = int16_t(std::min<qsizetype>(list.size() / 2, SharedState::MaxWords));
    for (int k = 1; k <= state.WordCount; ++k) {
        state.Words[k] = list.at(2 * k - 2);
        state.Definitions[k] = list.at(2 * k - 1);
    }
    // This is set before settings.txt is read, so a WordsOnlyList line there overrides what the
    // list implies.
    state.WordsOnlyList = state.Definitions[1] == QLatin1String("-----");

    for (const QString& line : lines(QStringLiteral("settings.txt"))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // The split is at the first '=', so a value may itself hold '=': WorksheetHeading = "a =
        // b" sets the heading to a = b.
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (equals < 0) {
            ADD_FAILURE() << "settings.txt: no \"Name = value\" in " << line.toStdString();
            continue;
        }
        applySetting(trimmed.left(equals).trimmed(), unquoted(trimmed.mid(equals + 1).trimmed()));
    }
}

void FixtureCase::queueAnswers() const
{
    if (!has(QStringLiteral("answers.txt")))
        return;
    // Answers must be exact, case-sensitive words after trimming. An empty line in the middle is
    // no answer either and fails.
    static const std::map<QString, MsgAnswer> answers{{QStringLiteral("Yes"), MsgAnswer::Yes},
                                                      {QStringLiteral("No"), MsgAnswer::No},
                                                      {QStringLiteral("OK"), MsgAnswer::OK},
                                                      {QStringLiteral("Cancel"), MsgAnswer::Cancel}};
    // Answers are queued in file order and consumed in that order, so each must match the message
    // box it answers. A bad line is skipped, and the lines after it are still queued.
    for (const QString& line : lines(QStringLiteral("answers.txt"))) {
        const auto found = answers.find(line.trimmed());
        if (found == answers.end())
            ADD_FAILURE() << "answers.txt: " << line.toStdString() << " is no answer (Yes, No, OK or Cancel)";
        else
            ScriptedDialogs::answerMessage(found->second);
    }
}

void FixtureCase::expectFile(const QString& file, const QString& actual) const
{
    const QString expected = readText(path(file));
    if (expected == actual)
        return;
    // The written copy mirrors the case's path under the actual-output folder, and mkpath creates
    // the area and case folders as needed.
    const QString written = kActual + QLatin1Char('/') + m_area + QLatin1Char('/') + m_name + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(written).absolutePath());
    QFile out(written);
    // If the copy cannot be written, the comparison below still fails, just with no file on disk.
    if (out.open(QIODevice::WriteOnly))
        out.write(actual.toUtf8());
    // As std::string, so that GoogleTest shows the lines that differ.
    EXPECT_EQ(actual.toStdString(), expected.toStdString())
        << m_area.toStdString() << '/' << m_name.toStdString() << '/' << file.toStdString()
        << " differs; what the run gave is in " << written.toStdString();
}

QString quotedText(const QString& text)
{
    QString escaped = text;
    // Backslashes are doubled first, so the backslashes added for quotes, tabs and line breaks are
    // not doubled again: the text a"b becomes "a\"b" with its enclosing quotes.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

std::string testNameOf(const QString& caseName)
{
    std::string name;
    // Each character that is neither a letter nor a digit becomes '_', so list-3 becomes list_3.
    for (const QChar c : caseName)
        name += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
    return name;
}
