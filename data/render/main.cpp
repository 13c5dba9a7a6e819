/*
 * A command-line entry point with two modes: "picture" renders one SVG at a given pixel size, and
 * "colorin" builds a colour-in set in a folder it creates first. It exits 2 with usage on wrong
 * arguments, 1 with the SVG path and error on failure, and 0 on success.
 */
#include "ColorInSet.h"
#include "PictureRender.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>


namespace {

int usage()
{
    QTextStream(stderr) << "usage: tessivo_render picture <drawing.svg> <out.jpg|out.png> <width> <height>\n"
                           "       tessivo_render colorin <drawing.svg> <folder> <name>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString error;
    bool ok = false;
    if (args.size() == 6 && args[1] == QLatin1String("picture")) {
        const QSize size(args[4].toInt(), args[5].toInt());
        // A width or height that is zero, negative or not a number makes the size empty.
        if (size.isEmpty())
            return usage();
        ok = PictureRender::renderFile(args[2], args[3], size, &error);
    } else if (args.size() == 5 && args[1] == QLatin1String("colorin")) {
        QDir().mkpath(args[3]);
        ok = ColorInSet::make(args[2], args[3], args[4], &error);
    } else {
        return usage();
    }
    if (!ok) {
        QTextStream(stderr) << args[2] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
