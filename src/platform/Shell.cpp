/*
 * Execute() hands each target to the one installed opener, creating the desktop opener on first
 * use or after install(nullptr). DesktopOpener turns the target into a URL and asks xdg-mime
 * whether anything can open it; for web addresses it also tries xdg-settings or $BROWSER. Only
 * then does it launch the URL. The query and the launch are both swappable functions.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>

namespace {

std::unique_ptr<Shell::Opener>& installed()
{
    static std::unique_ptr<Shell::Opener> opener;
    return opener;
}

// Waits at most five seconds, then kills the process; a timeout, a crash or a nonzero exit gives
// empty output, which callers read as no program found.
QString runQuery(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    // A desktop that does not answer must not freeze the program.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

namespace Shell {

int Execute(const QString& target, bool maximised)
{
    if (!installed())
        installed() = std::make_unique<DesktopOpener>();
    return installed()->open(target, maximised);
}

void install(std::unique_ptr<Opener> opener)
{
    installed() = std::move(opener);
}

} // namespace Shell

DesktopOpener::DesktopOpener()
    : DesktopOpener(runQuery, [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

DesktopOpener::DesktopOpener(Query query, Launch launch)
    : m_query(std::move(query))
    , m_launch(std::move(launch))
{
}

QUrl DesktopOpener::urlFor(const QString& target)
{
    // Two letters at least, so that a drive letter is no scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // For example "C:\notes.txt" stays a file, because one letter before the colon is too few,
    // while "mailto:x" becomes an address.
    if (scheme.match(target).hasMatch())
        return QUrl(target);
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

int DesktopOpener::open(const QString& target, bool maximised)
{
    Q_UNUSED(maximised);
    const QUrl url = urlFor(target.trimmed());
    // Text that makes an invalid URL, or a URL without a scheme, fails before any query is run.
    if (!url.isValid() || url.scheme().isEmpty())
        return Shell::Failed;
    // A local target must be an existing regular file whose type has a default program; any other
    // target must have a program for its lowercased scheme.
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (!QFileInfo(path).isFile() || !hasProgramForFile(path))
            return Shell::Failed;
    } else if (!hasProgramForScheme(url.scheme().toLower())) {
        return Shell::Failed;
    }
    return m_launch(url) ? Shell::Opened : Shell::Failed;
}

bool DesktopOpener::hasProgramForFile(const QString& path) const
{
    // Both the type's name and its aliases are asked, and the first one with a default answers
    // yes.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QStringList names{type.name()};
    names += type.aliases();
    for (const QString& name : names)
        if (!m_query(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), name}).isEmpty())
            return true;
    return false;
}

bool DesktopOpener::hasProgramForScheme(const QString& scheme) const
{
    if (!m_query(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme})
             .isEmpty())
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (!m_query(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")}).isEmpty())
        return true;
    // xdg-open hands web addresses to $BROWSER when the desktop names no browser.
    return !qEnvironmentVariableIsEmpty("BROWSER");
}
