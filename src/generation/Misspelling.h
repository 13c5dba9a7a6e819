#pragma once

#include <QString>

#include <cstdint>

// The misspelling generator: 60 rules that imitate common spelling errors (confused letter groups,
// single and doubled letters, word endings), tried in number order, and a random edit when none
// of them changes the word.

constexpr int MisspellRuleCount = 60;

// Rule `rule` (1 to 60) applied to the word; the word unchanged when the rule finds no match or
// there is no such rule. Patterns are lower case and match only the same case.
QString ApplyMisspellRule(int rule, const QString& word);

// One random edit: a character swapped with the one before it (never the last two of three or
// more), or one deleted, one lower-case letter inserted after it or one replaced, the first
// character never; `kind` receives the edit's kind (1 swap, 2 delete, 3 insert, 4 replace). A word
// too short for these gets a letter appended instead, so the result always differs from it. A
// replacement may draw the letter already there.
QString RandomMisspellEdit(const QString& word, int16_t& kind);

// One misspelling of the word. The rules from `startRule` on are tried one after the other, `rule`
// holding each; the first that changes the word gives the result and moves `startRule` past it.
// When none does, a random edit gives it (`rule` then holds the edit's kind) and `startRule` stays.
QString MisspellWord(const QString& word, int16_t& startRule, int16_t& rule);
