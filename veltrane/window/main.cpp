#include "startup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::maskFloatingPointExceptions();
    startup::DisplayGuard display("veltrane");
    QApplication app(argc, argv);
    display.opened();

    TForm1 form;
    Form1 = &form;
    form.show();
    return app.exec();
}
