/*
 * A parameterised test checks how FileFilter::toQt turns a filter string into Qt's name-filter
 * form. The inputs are label|patterns pairs, strings already in Qt's form (where a ';' inside the
 * brackets becomes a blank) and bare patterns. A second test checks that FileFilter::patterns
 * splits a list on semicolons and blanks and drops the empty pieces.
 */
#include "platform/windows/FileFilter.h"

#include <gtest/gtest.h>

namespace {
// given is the filter as the caller writes it; qt is the string toQt must return.
struct FilterCase
{
    const char* given;
    const char* qt;
};

class FileFilterToQt : public ::testing::TestWithParam<FilterCase>
{
};
}

TEST_P(FileFilterToQt, GivesQtNameFilters)
{
    // Both sides are compared as std::string, so gtest prints them readably on a failure.
    EXPECT_EQ(FileFilter::toQt(QString::fromUtf8(GetParam().given)).toStdString(), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FileFilterToQt,
    ::testing::Values(
        // label|patterns pairs
        FilterCase{"Activities (*.rtf)|*.rtf", "Activities (*.rtf)"},
        FilterCase{"Vocabulary List Files|thelists.dat", "Vocabulary List Files (thelists.dat)"},
        FilterCase{"Picture Files|*.jpg;*.gif;*.bmp;*.wmf", "Picture Files (*.jpg *.gif *.bmp *.wmf)"},
        FilterCase{"Pictures (*.jpg)|*.jpg;*.gif", "Pictures (*.jpg *.gif)"},
        FilterCase{"Text|*.txt|All Files|*.*", "Text (*.txt);;All Files (*.*)"},
        FilterCase{"Files (old)|*.old", "Files (old) (*.old)"},
        FilterCase{"Everything|", "Everything (*)"},
        FilterCase{"|*.rtf", "*.rtf"},
        // Qt's own form, with ';' inside the group mended
        FilterCase{"Activities (*.rtf)", "Activities (*.rtf)"},
        FilterCase{"Pictures (*.jpg;*.bmp)", "Pictures (*.jpg *.bmp)"},
        FilterCase{"Text (*.txt);;All (*)", "Text (*.txt);;All (*)"},
        // patterns alone
        FilterCase{"*.jpg;*.bmp", "*.jpg *.bmp"},
        FilterCase{"", ""}));

TEST(FileFilterPatterns, SplitOnSemicolonsAndBlanks)
{
    EXPECT_EQ(FileFilter::patterns(QStringLiteral("*.jpg;*.bmp;*.wmf;*.gif;*.ico;*.dib")),
              (QStringList{"*.jpg", "*.bmp", "*.wmf", "*.gif", "*.ico", "*.dib"}));
    // Blanks, repeated blanks and the empty pieces left by ";;" yield no entries.
    EXPECT_EQ(FileFilter::patterns(QStringLiteral(" *.a ; *.b  *.c;;")), (QStringList{"*.a", "*.b", "*.c"}));
    EXPECT_TRUE(FileFilter::patterns(QString()).isEmpty());
}
