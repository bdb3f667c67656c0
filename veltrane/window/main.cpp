// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::maskFloatingPointExceptions();
    startup::DisplayGuard display("veltrane");
    QApplication app(argc, argv);
    display.opened();
    // The window's texts are written in Russian; other languages come from translations.
    startup::installTranslations(app, QStringLiteral("veltrane"), QLocale::Russian);

    TForm1 form;
    Form1 = &form;
    form.show();
    return app.exec();
}
