#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// Opening a file or a web address with the desktop's default program for it.
namespace Shell {

// What Execute returns: callers treat Failed as "nothing could open it", anything else as success.
inline constexpr int Failed = 2;
inline constexpr int Opened = 42;

// The file's (or address's) default action, without an owner window. Desktop programs choose
// their own window size, so the maximised wish is passed on but cannot be enforced.
int Execute(const QString& target, bool maximised = false);

class Opener
{
public:
    virtual ~Opener() = default;
    virtual int open(const QString& target, bool maximised) = 0;
};

// Tests install an opener that records what would have been opened; nullptr brings back the desktop.
void install(std::unique_ptr<Opener> opener);

} // namespace Shell

// The real opener. It asks the desktop first whether any program is registered for the file's
// type or the address's scheme, because starting xdg-open succeeds even when nothing can open it.
class DesktopOpener final : public Shell::Opener
{
public:
    // Runs a desktop query program and gives its trimmed output, empty when it failed.
    using Query = std::function<QString(const QString& program, const QStringList& arguments)>;
    using Launch = std::function<bool(const QUrl& url)>;

    DesktopOpener();
    DesktopOpener(Query query, Launch launch);

    int open(const QString& target, bool maximised) override;

    // A web (or other) address when the target starts with a scheme, else a local file.
    static QUrl urlFor(const QString& target);

private:
    bool hasProgramForFile(const QString& path) const;
    bool hasProgramForScheme(const QString& scheme) const;

    Query m_query;
    Launch m_launch;
};
