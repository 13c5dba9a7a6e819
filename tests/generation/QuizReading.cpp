/*
 * Reads a Spelling Quiz back from its worksheet paragraphs and answer key, adding a gtest failure
 * for each line out of form while still returning what it read. readQuizItems and readQuizKey
 * build the two vectors that expectItemsMatchTheKey then checks against the word list and its
 * parallel definitions list.
 */
#include "QuizReading.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

const QString ChoiceLineStart = QString(12, QLatin1Char(' ')) + QLatin1String("A.");
constexpr qsizetype kChoiceWidth = 17;

// The choice line back into its four choices; a choice loses the blanks that pad it.
bool readChoices(const QString& line, QuizItem& item)
{
    if (!line.startsWith(ChoiceLineStart))
        return false;
    qsizetype from = ChoiceLineStart.size();
    for (int i = 0; i < 3; ++i) {
        const QString marker = QLatin1Char(' ') + QChar(u'B' + i) + QLatin1Char('.');
        // Each search starts after the previous marker, so the markers must come in the order B,
        // C, D for the line to be read.
        const qsizetype at = line.indexOf(marker, from);
        if (at < 0)
            return false;
        QString choice = line.mid(from, at - from);
        // A choice of up to kChoiceWidth characters loses its trailing blanks; a longer one is
        // kept as it stands.
        if (choice.size() <= kChoiceWidth)
            while (choice.endsWith(QLatin1Char(' ')))
                choice.chop(1);
        item.choices[i] = choice;
        from = at + marker.size();
    }
    // Whatever follows the D marker is the last choice, with no blanks trimmed.
    item.choices[3] = line.mid(from);
    return true;
}

} // namespace

std::vector<QuizItem> readQuizItems(const QStringList& paragraphs)
{
    std::vector<QuizItem> items;
    // Three paragraphs per item plus one empty closing paragraph, so 7 paragraphs hold two items.
    EXPECT_EQ(paragraphs.size() % 3, 1);
    EXPECT_TRUE(!paragraphs.isEmpty() && paragraphs.back().isEmpty());
    // Stopping while i + 2 is in range leaves the closing paragraph unread: with 7 paragraphs, i
    // takes only 0 and 3.
    for (int i = 0; i + 2 < paragraphs.size(); i += 3) {
        QuizItem item;
        const QString number = QLatin1String("_____ ") + QString::number(i / 3 + 1) + QLatin1String(")   ");
        EXPECT_TRUE(paragraphs[i].startsWith(number)) << paragraphs[i].toStdString();
        item.clue = paragraphs[i].mid(number.size());
        EXPECT_TRUE(readChoices(paragraphs[i + 1], item)) << paragraphs[i + 1].toStdString();
        EXPECT_TRUE(paragraphs[i + 2].isEmpty());
        items.push_back(item);
    }
    return items;
}

std::vector<QuizKeyLine> readQuizKey(const QString& key)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\)   ([ABCD])  \\((.*)\\)$"));
    std::vector<QuizKeyLine> lines;
    EXPECT_TRUE(key.endsWith(QLatin1Char('\n')));
    const QStringList texts = key.split(QLatin1Char('\n'));
    // The key ends in a newline, so its split leaves an empty last element that the loop skips.
    for (int i = 0; i + 1 < texts.size(); ++i) {
        const QRegularExpressionMatch m = form.match(texts[i]);
        EXPECT_TRUE(m.hasMatch()) << texts[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i + 1);
        // The letter maps A to 0 and D to 3; a line that fails the pattern gives letter 0 and an
        // empty word.
        lines.push_back({m.hasMatch() ? m.captured(2).at(0).unicode() - u'A' : 0, m.captured(3)});
    }
    return lines;
}

void expectItemsMatchTheKey(const std::vector<QuizItem>& items, const std::vector<QuizKeyLine>& key,
                            const QStringList& words, const QStringList& definitions)
{
    // ASSERT leaves the function on a mismatch, so key[i] and items[i] below stay in range;
    // definitions is indexed as though parallel to words.
    ASSERT_EQ(items.size(), size_t(words.size()));
    ASSERT_EQ(key.size(), items.size());
    std::multiset<QString> asked;
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i + 1));
        const QuizItem& item = items[i];
        const QuizKeyLine& answer = key[i];
        const qsizetype at = words.indexOf(answer.word);
        ASSERT_GE(at, 0) << answer.word.toStdString();
        EXPECT_EQ(item.clue, definitions[at]);
        EXPECT_EQ(item.choices[answer.letter], answer.word);
        for (int s = 0; s < 4; ++s) {
            if (s != answer.letter) {
                EXPECT_FALSE(item.choices[s].isEmpty());
            }
        }
        // Four values in the set means the answer and the three misspellings all differ.
        const std::set<QString> distinct(item.choices.begin(), item.choices.end());
        EXPECT_EQ(distinct.size(), 4u);
        asked.insert(answer.word);
    }
    // A multiset comparison, so a word listed twice must be asked twice.
    EXPECT_EQ(asked, std::multiset<QString>(words.begin(), words.end()));
}
