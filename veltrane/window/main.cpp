// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const startup::Program program { "veltrane",
        "Show a figure of seven boxes and turn it about three axes, by buttons, keys or at "
        "random." };
    if (const auto status = startup::answerHelpOrVersion(argc, argv, program))
        return *status;
    startup::maskFloatingPointExceptions();
    startup::DisplayGuard display(program.name);
    QApplication app(argc, argv);
    display.opened();
    if (const auto status = startup::refuseArguments(argc, argv, program))
        return *status;
    // The window's texts are written in Russian; other languages come from translations.
    startup::installTranslations(app, QStringLiteral("veltrane"), QLocale::Russian);

    TForm1 form;
    form.show();
    return app.exec();
}
