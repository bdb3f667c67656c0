// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Saves a picture of the viewer's window as it stands on the screen after start-up:
//   tools/xvfb-exec build/bin/glfaces_screenshot docs/glfaces.png
// With BAR (1 or 2) that scroll bar has the keyboard focus. On Wayland, where a client cannot
// read the screen, the picture is the window's widgets as they draw themselves, with the frame
// the surface rendered laid over the drawing area:
//   tools/weston-exec build/bin/glfaces_screenshot shot.png 2

#include "glsurface.h"
#include "pixelformat.h"
#include "tform1.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    SetupPixelFormat();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3
        || (args.size() == 3 && args[2] != "1" && args[2] != "2")) {
        std::fprintf(stderr, "usage: glfaces_screenshot OUTPUT.png [1|2]\n");
        return 2;
    }
    TForm1 form;
    form.show();
    if (!form.DC())
        return 1;
    if (args.size() == 3) {
        form.activateWindow();
        (args[2] == "1" ? form.ScrollBar1 : form.ScrollBar2)->setFocus(Qt::TabFocusReason);
    }

    // Read the display once the first frame has had time to reach it. (A timer object, not
    // QTimer::singleShot, which clang-analyzer takes for a leak: see .clang-tidy.)
    QTimer settle;
    settle.setSingleShot(true);
    settle.setInterval(500);
    QObject::connect(&settle, &QTimer::timeout, &app, [&] {
        QPixmap shot = form.screen()->grabWindow(form.winId());
        if (shot.isNull()) {
            shot = form.grab();
            QPainter painter(&shot);
            painter.drawImage(
                QRect(form.DC()->position(), form.DC()->size()), form.DC()->grabFramebuffer());
        }
        app.exit(shot.save(args.at(1)) ? 0 : 1);
    });
    QObject::connect(form.DC(), &GLSurface::frameSwapped, &settle, qOverload<>(&QTimer::start),
        Qt::SingleShotConnection);
    return app.exec();
}
