// SPDX-License-Identifier: GPL-3.0-or-later
// A build tool: writes the window icon's PNG renderings as C++ arrays of ARGB32 pixels
// (src/resources/window_icon.h), so that the program makes its icon at start without an
// image decoder: reading PNG loads libpng and asks every image plugin for its formats, which
// cost a start some 0.4 MB and a dozen page faults.
//   volnetika_window_icon_pixels <output.cpp> <png> ...
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: volnetika_window_icon_pixels <output.cpp> <png> ...\n");
        return 2;
    }
    QString arrays;
    QString table;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "volnetika_window_icon_pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString name = QStringLiteral("kPixels%1").arg(i - 2);
        arrays += QStringLiteral("const quint32 %1[] = {").arg(name);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            arrays += QStringLiteral("\n   ");
            for (int x = 0; x < image.width(); ++x)
                arrays += QStringLiteral(" 0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
        }
        arrays += QStringLiteral("\n};\n");
        table += QStringLiteral("    {%1, %2, %3},\n").arg(image.width()).arg(image.height()).arg(name);
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "volnetika_window_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream(&out) << "// Made by volnetika_window_icon_pixels from the window icon's PNG files; do not edit.\n"
                         "#include \"resources/window_icon.h\"\n\nnamespace resources {\nnamespace {\n\n"
                      << arrays << "\nconst WindowIconImage kImages[] = {\n"
                      << table << "};\n\n}  // namespace\n\n"
                         "std::span<const WindowIconImage> windowIconImages() { return kImages; }\n\n"
                         "}  // namespace resources\n";
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
