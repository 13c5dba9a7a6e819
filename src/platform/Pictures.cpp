#include "platform/Pictures.h"

#include "platform/ProgramFolder.h"

#include <QImageReader>

namespace Pictures {

QImage load(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage loadImage(const QString& name)
{
    return load(ProgramFolder::file(QStringLiteral("images/") + name));
}

} // namespace Pictures
