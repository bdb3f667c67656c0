// The box-figure viewer's start up to the window's first painted frame: the statements of its
// entry (veltrane/window/main.cpp), with the hook that quits after the first frame.
#include "firstpaint.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::maskFloatingPointExceptions();
    startup::DisplayGuard display("veltrane");
    QApplication app(argc, argv);
    display.opened();
    startup::installTranslations(app, QStringLiteral("veltrane"), QLocale::Russian);

    TForm1 form;
    Form1 = &form;
    quitAfterFirstPaint(form.Image1);
    form.show();
    return app.exec();
}
