// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "pixelformat.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::maskFloatingPointExceptions();
    SetupPixelFormat();

    startup::DisplayGuard guard("glfaces");
    QApplication app(argc, argv);
    guard.opened();
    startup::installTranslations(app, QStringLiteral("glfaces"), QLocale::English);

    TForm1 form;
    Form1 = &form;
    form.show();
    return app.exec();
}
