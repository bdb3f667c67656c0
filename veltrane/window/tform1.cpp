#include "tform1.h"

#include "random.h"
#include "renderer.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionButton>

TForm1* Form1 = nullptr;

int textRoom(const QWidget* widget)
{
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (!button)
        return widget->contentsRect().width();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

namespace {

const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);

struct TimerSpec {
    QTimer TForm1::*timer;
    int intervalMs;
    void (TForm1::*onTick)();
};

constexpr TimerSpec Timers[] = {
    { &TForm1::Timer2, 1500, &TForm1::Timer2Timer }, // chooser
    { &TForm1::Timer3, 50, &TForm1::Timer3Timer }, // + Y
    { &TForm1::Timer4, 50, &TForm1::Timer4Timer }, // - Z
    { &TForm1::Timer5, 50, &TForm1::Timer5Timer }, // + Z
    { &TForm1::Timer6, 50, &TForm1::Timer6Timer }, // - Y
    { &TForm1::Timer7, 50, &TForm1::Timer7Timer }, // - X
    { &TForm1::Timer8, 50, &TForm1::Timer8Timer }, // + X
};

// A timer's Enabled switch: enabling starts the interval from now, but enabling a running timer
// keeps its running interval (QTimer::start would restart it).
void setTimerEnabled(QTimer& timer, bool enabled)
{
    if (timer.isActive() == enabled)
        return;
    if (enabled)
        timer.start();
    else
        timer.stop();
}

// The boxes were laid out for a narrower font than most Linux desktops use, and for the Russian
// texts: rather than cut a text off, narrow its letters until it fits the room its box leaves.
void fitTextToWidth(QWidget* widget, const QString& text)
{
    const int room = textRoom(widget);
    QFont font = widget->font();
    for (int stretch :
        { QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed, QFont::UltraCondensed }) {
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
        font.setStretch(stretch);
    }
    widget->setFont(font);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    for (QLabel* label : { Label1, Label2, Label3 })
        fitTextToWidth(label, label->text());
    for (QPushButton* button : Panel2->findChildren<QPushButton*>())
        fitTextToWidth(button, button->text());

    for (const TimerSpec& entry : Timers) {
        QTimer& timer = this->*entry.timer;
        timer.setInterval(entry.intervalMs);
        connect(&timer, &QTimer::timeout, this, entry.onTick);
    }

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);

    // Centred on the screen when shown.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

void TForm1::FormCreate()
{
    Image1->SetBrushColour(Teal);
    ClearSurface(*Image1);
    Button1->click();
}

void TForm1::Button1Click()
{
    for (const TimerSpec& entry : Timers)
        setTimerEnabled(this->*entry.timer, false);
    for (QPushButton* button : { Button2, Button3, Button4, Button5, Button6, Button7, Button8 })
        button->setEnabled(true);
    StepAngle = 0;
    Image1->SetPenColour(White);
    ClearSurface(*Image1);
    LoadInitialPose();
    StepAngle = 0;
    ProjectAll(FigureVertexCount);
    DrawFigure(*Image1);
}

void TForm1::rotate(Axis axis, double angle)
{
    StepAngle = angle;
    ClearSurface(*Image1);
    TurnFigure(axis, angle);
    DrawFigure(*Image1);
}

void TForm1::Button2Click() { rotate(Axis::Y, -0.1); }
void TForm1::Button3Click() { rotate(Axis::Z, 0.1); }
void TForm1::Button4Click() { rotate(Axis::Z, -0.1); }
void TForm1::Button5Click() { rotate(Axis::Y, 0.1); }
void TForm1::Button6Click() { rotate(Axis::X, 0.1); }
void TForm1::Button7Click() { rotate(Axis::X, -0.1); }

void TForm1::Button8Click()
{
    if (Timer2.isActive()) {
        // Stop the current motion; the chooser keeps its interval and starts the next one.
        for (QTimer* motion : { &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8 })
            setTimerEnabled(*motion, false);
        return;
    }
    setTimerEnabled(Timer2, true);
}

void TForm1::Timer2Timer()
{
    const std::uint32_t k = Random(6) + 1;
    QTimer* const motions[] = { &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8 };
    for (std::uint32_t i = 0; i < 6; ++i)
        setTimerEnabled(*motions[i], i + 1 == k);
}

void TForm1::Timer3Timer() { Button2->click(); }
void TForm1::Timer4Timer() { Button3->click(); }
void TForm1::Timer5Timer() { Button4->click(); }
void TForm1::Timer6Timer() { Button5->click(); }
void TForm1::Timer7Timer() { Button6->click(); }
void TForm1::Timer8Timer() { Button7->click(); }

void TForm1::FormKeyPress(QChar key)
{
    if (key == QChar('\r'))
        Button6->click();
    else
        Button7->click();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Only characters reach the window's key handler; keys without one (Shift, F1, ...) do not.
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (QChar key : text)
        FormKeyPress(key);
}
