// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Saves a picture of the viewer's window as it stands on the screen after start-up:
//   tools/xvfb-exec build/bin/glfaces_screenshot docs/glfaces.png

#include "glsurface.h"
#include "pixelformat.h"
#include "tform1.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    SetupPixelFormat();
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: glfaces_screenshot OUTPUT.png\n");
        return 2;
    }
    TForm1 form;
    form.show();
    if (!form.DC())
        return 1;

    // Read the display once the first frame has had time to reach it. (A timer object, not
    // QTimer::singleShot, which clang-analyzer takes for a leak: see .clang-tidy.)
    QTimer settle;
    settle.setSingleShot(true);
    settle.setInterval(500);
    QObject::connect(&settle, &QTimer::timeout, &app, [&] {
        const QPixmap shot = form.screen()->grabWindow(form.winId());
        app.exit(shot.save(app.arguments().at(1)) ? 0 : 1);
    });
    QObject::connect(form.DC(), &GLSurface::frameSwapped, &settle, qOverload<>(&QTimer::start),
        Qt::SingleShotConnection);
    return app.exec();
}
