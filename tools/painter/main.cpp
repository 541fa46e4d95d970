// vantorix-painter: draws every picture of the game window into a folder.
//
//     vantorix-painter <output folder>

#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vantorix-painter <output folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "vantorix-painter: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const Picture &picture : paintAll()) {
        const QString path = folder.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "vantorix-painter: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
