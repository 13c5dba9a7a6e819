/*
 * Answers the fonts the windows name with installed faces and builds the font boxes' list, where
 * screenFonts passes each listed family through familyName so that a family two foundries make
 * shows once, by its plain name.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>

namespace Fonts {

void install()
{
    QFont::insertSubstitution(QStringLiteral("Primer Print"), QStringLiteral("Andika"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QString familyName(const QString& listed)
{
    // Captures all before a trailing " [Foundry]": "Andika [SIL]" gives "Andika", which is taken
    // only when the database knows that family.
    static const QRegularExpression withFoundry(QStringLiteral(R"(^(.*\S) \[[^\[\]]+\]$)"));
    const QRegularExpressionMatch match = withFoundry.match(listed);
    if (match.hasMatch() && QFontDatabase::hasFamily(match.captured(1)))
        return match.captured(1);
    return listed;
}

QStringList screenFonts()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families += familyName(family);
    // Listed even where not installed, since install() answers both with Liberation faces.
    for (const QString& named : {QStringLiteral("Times New Roman"), QStringLiteral("Courier New")})
        if (!families.contains(named, Qt::CaseInsensitive))
            families += named;
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

double pointSize(const QFont& font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    // A 16-pixel font gives 16 × 0.75 = 12 points.
    return font.pixelSize() > 0 ? font.pixelSize() * PointsPerPixel : -1;
}

} // namespace Fonts
