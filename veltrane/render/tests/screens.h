// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// Qt's offscreen platform given four screens side by side, each of its own device-pixel ratio,
// the first (the primary) at 1.5, as on a laptop with monitors of other densities beside it;
// each screen is 1000 x 800 logical pixels.
// SCREENS_TEST_MAIN writes the platform's screen list and starts the test on it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace screens {

constexpr int Width = 1000;
constexpr int Height = 800;
constexpr qreal Ratios[] = { 1.5, 1, 1.25, 2 };

// The folder the screen list is written to, in the working folder, and the list named relative to
// it: the platform's arguments are split at every colon, and an absolute path may hold one (on
// Windows after the drive letter, elsewhere wherever the temporary folder's path has one).
struct ListFolder : QTemporaryDir {
    ListFolder()
        : QTemporaryDir(QDir::current().filePath(QStringLiteral("screens-XXXXXX")))
    {
    }
};
inline QString platformPath(const QString& path) { return QDir::current().relativeFilePath(path); }

inline bool usePlatform(const QTemporaryDir& dir)
{
    QFile file(dir.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt takes a screen's ratio from its logical resolution over the base of 96 dots per inch
    // (the key "dpr" reaches windows under Qt 6.4 but no longer under 6.8). Sizes and places are
    // in device pixels; each screen starts where the one before it ends.
    QByteArray list;
    int x = 0;
    for (std::size_t i = 0; i < std::size(Ratios); ++i) {
        list += (i ? ", " : "") + QByteArray(R"({"name": "screen)") + QByteArray::number(i)
            + R"(", "x": )" + QByteArray::number(x) + R"(, "y": 0, "width": )"
            + QByteArray::number(qRound(Width * Ratios[i])) + R"(, "height": )"
            + QByteArray::number(qRound(Height * Ratios[i])) + R"(, "logicalDpi": )"
            + QByteArray::number(qRound(96 * Ratios[i])) + "}";
        x += qRound(Width * Ratios[i]);
    }
    file.write(R"({"screens": [)" + list + "]}");
    file.close();
    qputenv("QT_QPA_PLATFORM",
        "offscreen:configfile=" + QFile::encodeName(platformPath(file.fileName())));
    return true;
}

// The screen of that ratio; the test fails if the platform did not give it.
inline QScreen* ofRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// A test's table of the screens' ratios, from the lowest: the column "ratio", a row for each.
inline void ratioRows()
{
    QTest::addColumn<qreal>("ratio");
    std::vector<qreal> ratios(std::begin(Ratios), std::end(Ratios));
    std::sort(ratios.begin(), ratios.end());
    for (const qreal ratio : ratios)
        QTest::newRow(QByteArray::number(ratio).constData()) << ratio;
}

// Puts a top-level widget on the screen of that ratio, shows it and waits until it is painted
// there.
inline bool showOn(QWidget& widget, qreal ratio)
{
    QScreen* screen = ofRatio(ratio);
    if (!screen)
        return false;
    widget.move(screen->geometry().topLeft() + QPoint(40, 40));
    widget.show();
    return QTest::qWaitForWindowExposed(&widget) && QTest::qWaitFor([&] {
        return widget.screen() == screen && widget.devicePixelRatioF() == ratio;
    });
}

} // namespace screens

#define SCREENS_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        const screens::ListFolder dir;                                                             \
        if (!dir.isValid() || !screens::usePlatform(dir)) {                                        \
            std::fprintf(stderr, "cannot write the offscreen platform's screen list\n");           \
            return 1;                                                                              \
        }                                                                                          \
        const QApplication app(argc, argv);                                                        \
        if (QGuiApplication::screens().size() != int(std::size(screens::Ratios))) {                \
            std::fprintf(stderr, "the offscreen platform did not give the four screens\n");        \
            return 1;                                                                              \
        }                                                                                          \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
