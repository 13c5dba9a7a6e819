#pragma once

#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QString>
#include <QStringList>

#include <optional>

// The wizard's screens over a temporary program folder; the title screen is only counted.
class WizardTest : public ProgramFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Times a fresh title screen was asked for.
    int titlesShown() const { return m_titles ? m_titles->count() : 0; }

    // From here on the real title screen opens (the walks from it).
    void showRealTitles() { m_titles.reset(); }

    // Writes the vocabulary list file the wizard reads.
    void writeLists(const QStringList& lines) const;

private:
    std::optional<Gui::TitleCounter> m_titles;
};

// count word/definition pairs "<prefix>1", "<definition or 'means <prefix>1'>", ...
QStringList wordPairs(const QString& prefix, int count, const QString& definition = QString());
