#include "setup/ListChoice.h"

#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "state/Activity.h"
#include "state/SharedState.h"

namespace {

using ListFormat::hasLanguagePrefix;
using ListFormat::isBlank;
using ListFormat::isEmptyStore;
using ListFormat::withoutBlanks;

const QString& kSeparator = ListFormat::ListSeparator;
const QString& kWordsOnlyMarker = ListFormat::WordsOnlyMarker;

QString withLeadingBlank(double number)
{
    return QLatin1Char(' ') + ListFile::wordCountText(number);
}

// The 0-based line numbers of the name lines: line 1 and the first non-blank line after each
// separator, as the list choice counts them.
QList<qsizetype> nameLineIndexes(const QStringList& lines)
{
    QList<qsizetype> indexes;
    if (isEmptyStore(lines))
        return indexes;
    indexes.append(0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i) != kSeparator)
            continue;
        qsizetype name = i + 1;
        while (name < lines.size() && isBlank(lines.at(name)))
            ++name;
        if (name < lines.size() && lines.at(name) != kSeparator)
            indexes.append(name);
        i = name - 1;
    }
    return indexes;
}

// A name line as the list choice compares it: blanks around the name taken off, after a language
// prefix too, since the entries show the name alone and the chosen name comes back trimmed.
QString comparableName(const QString& nameLine)
{
    return hasLanguagePrefix(nameLine) ? nameLine.left(3) + withoutBlanks(nameLine.mid(3)) : withoutBlanks(nameLine);
}

} // namespace

namespace ListChoice {

ListNames loadListNames(const QStringList& fileLines)
{
    ListNames result;
    if (isEmptyStore(fileLines))
        return result;

    // The first name line as it stands, then every line that is not blank.
    QStringList kept{fileLines.first()};
    for (qsizetype i = 1; i < fileLines.size(); ++i)
        if (!isBlank(fileLines.at(i)))
            kept.append(fileLines.at(i));
    // A separator that ends the file starts no list.
    while (kept.size() > 1 && kept.last() == kSeparator)
        kept.removeLast();

    // Each list's row, not the first entry that reads like its name: a list may be named like
    // another's entry ("Pets (1 words)").
    auto addName = [&result](const QString& nameLine) {
        QString name = nameLine;
        if (hasLanguagePrefix(nameLine)) {
            name = nameLine.mid(3);
            result.foreignLists.append({nameLine.mid(1, 1), name});
        }
        result.entries.append(name);
        return result.entries.size() - 1;
    };
    auto giveCount = [&result](qsizetype row, double count, bool wordsOnly) {
        result.entries[row] += QStringLiteral(" (") + ListFile::wordCountText(count)
                               + (wordsOnly ? QStringLiteral(" words- no definitions)") : QStringLiteral(" words)"));
        result.totalWords += count;
    };

    qsizetype current = addName(kept.first());
    double count = 0;
    for (qsizetype k = 1; k < kept.size(); ++k) {
        if (kept.at(k) != kSeparator) {
            count += 0.5;
            continue;
        }
        giveCount(current, count, kept.at(k - 1) == kWordsOnlyMarker);
        // The line after the separator is the next list's name line, never one of its words.
        ++k;
        current = addName(kept.at(k));
        count = 0;
    }
    giveCount(current, count, kept.last() == kWordsOnlyMarker);
    return result;
}

QString caption(const ListNames& names)
{
    return QStringLiteral("Choose a list: ") + withLeadingBlank(names.totalWords)
           + QStringLiteral(" words available in ") + withLeadingBlank(double(names.entries.size()))
           + QStringLiteral(" word lists.");
}

int reselect(const QStringList& entries, const QString& lastChosen)
{
    if (entries.isEmpty())
        return -1;
    if (lastChosen.isEmpty())
        return 0;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries.at(i).left(lastChosen.size()).compare(lastChosen, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString listNameOfEntry(const QString& entry)
{
    const qsizetype paren = entry.lastIndexOf(QLatin1Char('('));
    return withoutBlanks(paren < 0 ? entry : entry.left(paren));
}

std::optional<ForeignList> findForeignList(const QList<ForeignList>& foreignLists, const QString& name)
{
    for (const ForeignList& list : foreignLists)
        if (withoutBlanks(list.name) == withoutBlanks(name))
            return list;
    return std::nullopt;
}

QString foreignNameLine(const ForeignList& list)
{
    return QLatin1Char('[') + withoutBlanks(list.code) + QLatin1Char(']') + withoutBlanks(list.name);
}

ChosenList loadChosenList(const QStringList& fileLines, const QString& nameLine, bool exchanged)
{
    ChosenList result;
    const QString sought = comparableName(nameLine);
    qsizetype at = -1;
    // Only name lines are looked at: a word that equals a list's name is not that list.
    for (qsizetype index : nameLineIndexes(fileLines)) {
        if (comparableName(fileLines.at(index)) == sought) {
            at = index + 1;
            break;
        }
    }
    if (at < 0)
        return result;

    while (at < fileLines.size()) {
        const QString& word = fileLines.at(at);
        const QString definition = fileLines.value(at + 1);
        // The separator ends the list; a word cut off by it has no definition and is dropped.
        if (word == kSeparator || definition == kSeparator)
            break;
        at += 2;
        if (!ListFormat::isKept({word, definition}))
            continue;
        if (result.words.size() == SharedState::MaxWords) {
            result.overLimit = true;
            break;
        }
        result.words.append(exchanged ? definition : word);
        result.definitions.append(exchanged ? word : definition);
    }
    return result;
}

std::optional<WordsOnlyWarning> wordsOnlyWarning(int activityCode)
{
    const QString noDefinitions =
        QStringLiteral("The list you have selected contains words only, with no definitions");
    switch (activityCode) {
    case Activity::FlashCards:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". If you continue, the flash cards will only have the words printed on one side.")};
    case Activity::ConcentrationGame:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(", and cannot be used to make concentration cards. Please choose another activity or another list."), true};
    case Activity::BulletinBoardSigns:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". The signs will have only words printed on them if you choose to continue.")};
    case Activity::Cloze:
    case Activity::BlackOut:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". You will not be able to use the definition as clue for the activity.")};
    case Activity::BingoCards:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". You will not be able to use the definition as clues on the teacher call sheet if you choose to continue (Words only will be listed on the call sheet.).")};
    case Activity::ColorIn:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". You will not be able to use the definition as clue for the color sheet if you continue.")};
    case Activity::DictionaryHunt:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(", and cannot be used to make a dictionary hunt. Please choose another activity or another list."), true};
    case Activity::SpellingQuiz:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". You will not be able to use the definition as clue for the quiz if you continue.")};
    case Activity::RiddleBlackOut:
    case Activity::Maze:
        return WordsOnlyWarning{noDefinitions + QStringLiteral(". You will not be able to use the definitions as clues for the puzzle if you continue.")};
    default:
        return std::nullopt;
    }
}

} // namespace ListChoice
