// render_picture SVG PNG WIDTH HEIGHT [SCALE]: the picture as the Linux build's icon engine draws
// it for an icon of WIDTH x HEIGHT at device pixel ratio SCALE (1 by default).
// render_picture --icon SVG ICO SIDE...: a Windows icon file with one square image per SIDE.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "IconFile.h"

namespace {

// As Qt's SVG icon engine does: the picture keeps its proportions within the asked size, and
// is drawn on a transparent image of the size it then takes.
QImage Render(QSvgRenderer& renderer, QSize size) {
    const QSize fitted = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

int Fail(const char* what, const QString& path) {
    std::fprintf(stderr, "render_picture: %s %s\n", what, qPrintable(path));
    return 1;
}

int RenderPng(QSvgRenderer& renderer, const QString& png, QSize size, int scale) {
    return Render(renderer, size * scale).save(png, "PNG") ? 0 : Fail("cannot write", png);
}

int RenderIcon(QSvgRenderer& renderer, const QString& ico, const QStringList& sides) {
    std::vector<QImage> images;
    for (const QString& side : sides) {
        images.push_back(Render(renderer, QSize(side.toInt(), side.toInt())));
    }
    return WriteIconFile(ico, images) ? 0 : Fail("cannot write", ico);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // a build machine has no display
    QGuiApplication application(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    const bool icon = !args.isEmpty() && args.front() == QStringLiteral("--icon");
    if (icon) {
        args.removeFirst();
    }
    if (args.size() < (icon ? 3 : 4)) {
        std::fprintf(stderr,
                     "usage: render_picture SVG PNG WIDTH HEIGHT [SCALE]\n"
                     "       render_picture --icon SVG ICO SIDE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        return Fail("cannot read", args[0]);
    }
    if (icon) {
        return RenderIcon(renderer, args[1], args.mid(2));
    }
    const int scale = args.size() > 4 ? args[4].toInt() : 1;
    return RenderPng(renderer, args[1], QSize(args[2].toInt(), args[3].toInt()), scale);
}
