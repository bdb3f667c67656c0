// The lit-faces viewer's start up to the first frame its drawing surface swaps to the window: the
// statements of its entry (glfaces/window/main.cpp), with the hook that quits after that frame.
#include "firstpaint.h"
#include "glsurface.h"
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
    // The first frame is the surface's first swap; without OpenGL there is no surface, and the
    // frame is then the panel's notice.
    if (form.DC())
        QObject::connect(form.DC(), &GLSurface::frameSwapped, &app, &quitAfterThisTurn,
            Qt::SingleShotConnection);
    else
        quitAfterFirstPaint(form.Panel1);
    form.show();
    return app.exec();
}
