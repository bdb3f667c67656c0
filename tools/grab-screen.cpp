// Saves what the X screen shows, cropped to the windows on it, once it has stayed the same for
// a moment: tools/screenshot.sh uses it to picture a program in a real window.
//   grab-screen OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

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
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab-screen OUT.png\n");
        return 2;
    }
    QImage last;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QThread::msleep(200);
        const QImage now = grabRoot();
        if (now == last && !contentOf(now).isEmpty())
            return now.copy(contentOf(now)).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        last = now;
    }
    std::fprintf(stderr, "grab-screen: nothing steady appeared on the screen\n");
    return 1;
}
