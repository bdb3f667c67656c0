#include "viewer.h"

#include "benchmain.h"

#include <QWindow>

#include <memory>

TForm1& shownViewer(benchmark::State& state)
{
    static std::unique_ptr<TForm1> form;
    const auto exposed = [] { return form->windowHandle() && form->windowHandle()->isExposed(); };
    if (!form) {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        bench::beforeExit([] {
            form.reset();
            Form1 = nullptr;
        });
        form->show();
        for (int n = 0; n < 500 && !exposed(); ++n)
            bench::settle(10);
        bench::settle(200);
    }
    bench::require(state, exposed(), "the window is exposed");
    bench::require(state, form->Image1->size() == QSize(486, 480), "the drawing area is 486 x 480");
    form->Button1->click();
    bench::settle(50);
    return *form;
}
