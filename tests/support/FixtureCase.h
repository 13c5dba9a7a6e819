#pragma once

#include <QString>
#include <QStringList>

// One case folder of the expected-output fixtures, tests/fixtures/<area>/<case>/, for the
// table-driven test that reads them (tests/generation/ExpectedOutputTest.cpp reads the area
// "activities"). A new case is a new folder; no code. A folder holds:
//
//   list.txt        the words as the word arrays hold them when the activity starts: a line with
//                   the word, a line with its definition ("-----" for a words-only list), in order
//   settings.txt    the shared variables of the run, one "Name = value" a line, named as in
//                   SharedState: ActivityCode by its name in Activity (Cloze, BlackOut, ...),
//                   true/false, numbers, texts as they stand (in double quotes to keep blanks at
//                   their ends); {program} in a path is the program folder. Lines starting with #
//                   and empty lines are passed over.
//   worksheet.txt   a worksheet activity: the worksheet box expected, in the readable form of
//                   DocumentParagraphs.h (alignment per paragraph, each run with its font)
//   answer-key.txt  with worksheet.txt: the answer box expected, in the same form
//   pages.txt       a printed activity: the print jobs expected, in the readable form of
//                   PrintedPages.h
//   clicks.txt      with pages.txt: the object names of the print screen's buttons the teacher
//                   clicks, one a line, in order (e.g. the "Print!" button)
//   answers.txt     with clicks.txt: the teacher's answers to the message boxes the clicks bring
//                   up, one a line, in order: Yes, No, OK or Cancel
//
// The run starts from a fresh program folder and shared state, the random generator at its start
// state and its clock fixed, so every run draws the same words in the same order. When an
// expected file differs, the test shows both and writes what it got beside the build's copy of
// the case (fixtures-actual/<area>/<case>/) for a careful look; never copy it over unchecked.
class FixtureCase final
{
public:
    // The case folders of the area, sorted by name.
    static QStringList names(const QString& area);

    FixtureCase(QString area, QString name);

    QString name() const { return m_name; }
    QString path(const QString& file) const;
    bool has(const QString& file) const;
    // The file's lines, without the empty line after the last line break.
    QStringList lines(const QString& file) const;

    // list.txt into Words, Definitions and WordCount, WordsOnlyList from its first definition,
    // then settings.txt into the shared state. A line it cannot read fails the test.
    void applyInput() const;
    // Queues the answers of answers.txt, when the case has one, for the scripted dialogs.
    void queueAnswers() const;

    // Compares the output with the expected file (see above).
    void expectFile(const QString& file, const QString& actual) const;

private:
    QString m_area;
    QString m_name;
};

// A text of the readable forms in double quotes: \" for a quotation mark, \\ for a backslash,
// \t for a tab, \n for a line break.
QString quotedText(const QString& text);

// A case folder's name as a test name: letters and digits, '-' as '_'.
std::string testNameOf(const QString& caseName);
