// The lit-faces viewer's start up to the first painted frame of its drawing surface: the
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
    // Without OpenGL there is no surface; the frame is then the panel's notice.
    quitAfterFirstPaint(form.DC() ? static_cast<QWidget*>(form.DC()) : form.Panel1);
    form.show();
    return app.exec();
}
