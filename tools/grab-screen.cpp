// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Saves what the X screen shows, cropped to the windows on it or to the rectangle given (in
// screen pixels), once it has stayed the same for a moment: tools/screenshot.sh uses it to
// picture a program in a real window, the AT-SPI tests to read the pixels of a drawing area.
//   grab-screen OUT.png [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

QImage grabRoot() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// The smallest rectangle holding every pixel that differs from the empty screen's colour.
QRect contentOf(const QImage& image)
{
    const QRgb empty = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != empty)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QRect given;
    if (argc == 6)
        given
            = QRect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if ((argc != 2 && argc != 6) || (argc == 6 && given.isEmpty())) {
        std::fprintf(stderr, "usage: grab-screen OUT.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    QImage last;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QThread::msleep(200);
        const QImage now = grabRoot();
        const QRect area = given.isEmpty() ? contentOf(now) : given;
        if (now == last && !area.isEmpty())
            return now.copy(area).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        last = now;
    }
    std::fprintf(stderr, "grab-screen: nothing steady appeared on the screen\n");
    return 1;
}
