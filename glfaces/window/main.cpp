// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "pixelformat.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const startup::Program program { "glfaces",
        "Show three lit faces of a cube in OpenGL and turn them with two scroll bars." };
    // Answered before the QApplication is made, so help and version need no display.
    if (const auto status = startup::answerHelpOrVersion(argc, argv, program))
        return *status;
    startup::maskFloatingPointExceptions();
    SetupPixelFormat();

    startup::DisplayGuard guard(program.name);
    QApplication app(argc, argv);
    guard.opened();
    // The QApplication constructor removes the options Qt knows from argc and argv, so this check
    // must follow it to see only what is left.
    if (const auto status = startup::refuseArguments(argc, argv, program))
        return *status;
    startup::installTranslations(app, QStringLiteral("glfaces"), QLocale::English);

    TForm1 form;
    form.show();
    return app.exec();
}
