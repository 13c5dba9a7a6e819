#pragma once

#include <QString>
#include <QTemporaryDir>

// A teacher's large list file in a folder of its own: 500 lists of 40 words, every tenth one a
// foreign-language list.
class LargeListFile final
{
public:
    static constexpr int Lists = 500;
    static constexpr int WordsPerList = 40;

    LargeListFile();

    QString path() const { return m_dir.path() + QStringLiteral("/thelists.dat"); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
