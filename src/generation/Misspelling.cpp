/*
 * Makes misspellings from a table of 60 pattern rules, numbered 1 to 60 in the order they are
 * tried, with a random one-character edit as the fallback. ApplyMisspellRule finds a rule's
 * pattern the way its scan says and replaces it. MisspellWord walks the table from a start rule
 * the caller keeps, so each word starts after the last rule that worked. Patterns are lower case
 * and match only the same case.
 */
#include "generation/Misspelling.h"

#include "platform/Random.h"

#include <array>
#include <utility>

namespace {

enum class Scan {
    First,           // the leftmost occurrence
    FirstFromSecond, // the leftmost occurrence that does not start at the first character
    Last,            // the rightmost occurrence
    Ending,          // the word ends with the pattern and is longer than `longerThan`
};

// A rule without a pattern takes the first (or last) doubled character, of any kind.
struct Rule
{
    Scan scan;
    const char* pattern;
    const char* becomes;
    // Used only by Ending scans: rule 6 turns "the" into "th" but leaves "be", whose 2 characters
    // are not more than 2.
    int longerThan = 0;
    // What the match becomes instead when it ends the word.
    const char* becomesAtEnd = nullptr;
};

// Compared by pointer; it marks rules 10 and 38.
constexpr const char* kDoubled = nullptr;

constexpr std::array<Rule, MisspellRuleCount> kRules{{
    {Scan::First, "f", "ph"},                    // 1
    {Scan::First, "ph", "f"},                    // 2
    {Scan::First, "ck", "k"},                    // 3
    {Scan::First, "ck", "c"},                    // 4
    {Scan::First, "k", "c"},                     // 5
    {Scan::Ending, "e", "", 2},                  // 6
    {Scan::First, "o", "u"},                     // 7
    {Scan::First, "ie", "ei"},                   // 8
    {Scan::First, "ei", "ie"},                   // 9
    {Scan::First, kDoubled, ""},                 // 10
    {Scan::First, "ai", "ia"},                   // 11
    {Scan::First, "ia", "ai"},                   // 12
    {Scan::First, "ou", "uo"},                   // 13
    {Scan::First, "uo", "ou"},                   // 14
    {Scan::First, "io", "oi"},                   // 15
    {Scan::FirstFromSecond, "y", "i", 0, "ie"},  // 16
    {Scan::First, "ea", "ee"},                   // 17
    {Scan::First, "au", "ou"},                   // 18
    {Scan::First, "ou", "au"},                   // 19
    {Scan::First, "ee", "ea"},                   // 20
    {Scan::FirstFromSecond, "n", "nn"},          // 21
    {Scan::FirstFromSecond, "s", "ss"},          // 22
    {Scan::FirstFromSecond, "l", "ll"},          // 23
    {Scan::Ending, "tion", "shon", 4},           // 24
    {Scan::Ending, "tion", "shen", 4},           // 25
    {Scan::Ending, "es", "s", 2},                // 26
    {Scan::Ending, "s", "es", 2},                // 27
    {Scan::First, "cc", "ck"},                   // 28
    {Scan::First, "c", "k"},                     // 29
    {Scan::Last, "f", "ph"},                     // 30
    {Scan::Last, "ph", "f"},                     // 31
    {Scan::Last, "ck", "k"},                     // 32
    {Scan::Last, "ck", "c"},                     // 33
    {Scan::Last, "k", "c"},                      // 34
    {Scan::Last, "o", "u"},                      // 35
    {Scan::Last, "ie", "ei"},                    // 36
    {Scan::Last, "ei", "ie"},                    // 37
    {Scan::Last, kDoubled, ""},                  // 38
    {Scan::Last, "ai", "ia"},                    // 39
    {Scan::Last, "ia", "ai"},                    // 40
    {Scan::Last, "ou", "uo"},                    // 41
    {Scan::Last, "uo", "ou"},                    // 42
    {Scan::Last, "io", "oi"},                    // 43
    {Scan::FirstFromSecond, "y", "i", 0, "ie"},  // 44
    {Scan::Last, "ea", "ee"},                    // 45
    {Scan::Last, "au", "ou"},                    // 46
    {Scan::Last, "ou", "au"},                    // 47
    {Scan::Last, "ee", "ea"},                    // 48
    {Scan::Last, "n", "nn"},                     // 49
    {Scan::Last, "s", "ss"},                     // 50
    {Scan::Last, "l", "ll"},                     // 51
    {Scan::Last, "cc", "ck"},                    // 52
    {Scan::Last, "c", "k"},                      // 53
    {Scan::Last, "ce", "se"},                    // 54
    {Scan::Ending, "y", "ie", 2},                // 55
    {Scan::First, "x", "cks"},                   // 56
    {Scan::First, "wr", "r"},                    // 57
    {Scan::First, "gh", "g"},                    // 58
    {Scan::First, "gh", ""},                     // 59
    {Scan::First, "ou", "ow"},                   // 60
}};

// The 0-based start of the first or last doubled character, or -1.
qsizetype findDoubled(const QString& word, Scan scan)
{
    // From the right: in "balloon" the last pair is "oo" at 4, while the first is "ll" at 2.
    if (scan == Scan::Last) {
        for (qsizetype i = word.size() - 2; i >= 0; --i)
            if (word[i] == word[i + 1])
                return i;
    } else {
        for (qsizetype i = 0; i + 1 < word.size(); ++i)
            if (word[i] == word[i + 1])
                return i;
    }
    // Also returned for words of fewer than two characters, for which neither loop runs.
    return -1;
}

qsizetype findPattern(const QString& word, const Rule& rule, const QString& pattern)
{
    switch (rule.scan) {
    case Scan::First:
        return word.indexOf(pattern);
    case Scan::FirstFromSecond:
        // Starts at index 1, so the first character is never the one changed: "sons" with rule 22
        // becomes "sonss".
        return word.indexOf(pattern, 1);
    case Scan::Last:
        return word.lastIndexOf(pattern);
    case Scan::Ending:
        // Returns the suffix's start: "nation" has 6 characters, more than 4, so rule 24 replaces
        // from 2 and gives "nashon".
        return word.size() > rule.longerThan && word.endsWith(pattern) ? word.size() - pattern.size() : -1;
    }
    return -1;
}

QChar randomLetter()
{
    // Subtracting 1 turns a draw of 1 to 26 into 'a' to 'z'.
    return QChar(u'a' + Random::Index(26) - 1);
}

} // namespace

QString ApplyMisspellRule(int rule, const QString& word)
{
    // Any number outside 1 to 60, 0 included, leaves the word as it is.
    if (rule < 1 || rule > MisspellRuleCount)
        return word;
    const Rule& r = kRules[rule - 1];
    QString result = word;
    if (r.pattern == kDoubled) {
        const qsizetype at = findDoubled(word, r.scan);
        if (at >= 0)
            result.remove(at + 1, 1);
        return result;
    }
    const QString pattern = QLatin1String(r.pattern);
    const qsizetype at = findPattern(word, r, pattern);
    if (at < 0)
        return result;
    // Judged by where the match ends: "happy" matches "y" at 4, and 4 + 1 equals its 5 characters.
    const bool endsWord = at + pattern.size() == word.size();
    const char* becomes = endsWord && r.becomesAtEnd ? r.becomesAtEnd : r.becomes;
    return result.replace(at, pattern.size(), QLatin1String(becomes));
}

QString RandomMisspellEdit(const QString& word, int16_t& kind)
{
    kind = int16_t(Random::Index(4));
    // The kind above is drawn before this reseeding; the positions and letters are drawn after it.
    Random::Randomize();
    const int n = int(word.size());
    QString result = word;
    // Every edit below is placed from the second character on, so it needs one.
    if (n < 2)
        return result + randomLetter();
    if (kind == 1) {
        // 1-based p from 2 to n - 1 (2 for two characters): the last two are never swapped.
        const int p = Random::Index(n - 2) + 1;
        // For "hello", p = 3 swaps 'e' and 'l', giving "hlelo".
        std::swap(result[p - 2], result[p - 1]);
        return result;
    }
    // 1-based p from 2 to n.
    const int p = Random::Index(n - 1) + 1;
    if (kind == 2)
        result.remove(p - 1, 1);
    else if (kind == 3)
        result.insert(p, randomLetter()); // after the character at p
    else
        result[p - 1] = randomLetter();
    return result;
}

QString MisspellWord(const QString& word, int16_t& startRule, int16_t& rule)
{
    Random::Randomize();
    for (rule = startRule; rule <= MisspellRuleCount; ++rule) {
        const QString result = ApplyMisspellRule(rule, word);
        if (result != word) {
            // For example, with start rule 1 and "phone", rule 1 finds no "f" and rule 2 gives
            // "fone", so the next word starts at rule 3.
            startRule = int16_t(rule + 1);
            return result;
        }
    }
    // After the loop, rule is past 60 until the edit writes its kind into it.
    return RandomMisspellEdit(word, rule);
}
