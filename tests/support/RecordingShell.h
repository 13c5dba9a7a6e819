#pragma once

#include "platform/Shell.h"

#include <QList>
#include <QString>

// Records what the program asked the desktop to open, and opens nothing. Every call answers
// with the result set last (success unless a test sets Shell::Failed).
class RecordingShell final : public Shell::Opener
{
public:
    struct Call
    {
        QString target;
        bool maximised = false;
    };

    static const QList<Call>& calls();
    static void setResult(int result);
    static void reset();

    int open(const QString& target, bool maximised) override;
};
