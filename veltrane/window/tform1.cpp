// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "tform1.h"

#include "accessibility.h"
#include "random.h"
#include "renderer.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionButton>

#include <algorithm>

using namespace Qt::StringLiterals;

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
    QTimer TForm1::* timer;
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

// The motion timers in the chooser's order (k = 1..6), with the motion each one repeats as a
// screen reader tells it: the axis, and whether it is the "+" or the "-" command about it.
struct MotionTimer {
    QTimer TForm1::* timer;
    char axis;
    bool positive;
};

constexpr MotionTimer Motions[] = {
    { &TForm1::Timer3, 'Y', true },
    { &TForm1::Timer4, 'Z', false },
    { &TForm1::Timer5, 'Z', true },
    { &TForm1::Timer6, 'Y', false },
    { &TForm1::Timer7, 'X', false },
    { &TForm1::Timer8, 'X', true },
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

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// The boxes were laid out for a narrower font than most Linux desktops use, and for the Russian
// texts: rather than cut a text off, narrow the letters until it fits the room its box leaves.
// Widgets fitted together are narrowed alike, to the widest stretch at which every one of their
// texts fits, so that none of them looks wider than the others.
void fitTextsToWidth(const QList<QWidget*>& widgets)
{
    QFont font = widgets.first()->font();
    const auto allFit = [&] {
        const QFontMetrics metrics(font);
        return std::all_of(widgets.begin(), widgets.end(), [&](const QWidget* widget) {
            return metrics.horizontalAdvance(textOf(widget)) <= textRoom(widget);
        });
    };
    for (int stretch :
        { QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed, QFont::UltraCondensed }) {
        if (allFit())
            break;
        font.setStretch(stretch);
    }
    for (QWidget* widget : widgets)
        widget->setFont(font);
}

// The text with each letter that stands alone and looks like the Latin axis letter, but is a
// Cyrillic one (Х and х for X, Ү and ү for Y; none looks like Z), made the Latin capital.
QString withLatinAxis(QString text, char axis)
{
    QString lookalikes;
    if (axis == 'X')
        lookalikes = u"\u0425\u0445"_s;
    else if (axis == 'Y')
        lookalikes = u"\u04AE\u04AF"_s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool alone = (i == 0 || !text[i - 1].isLetter())
            && (i + 1 == text.size() || !text[i + 1].isLetter());
        if (alone && lookalikes.contains(text[i]))
            text[i] = QLatin1Char(axis);
    }
    return text;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowCloseButtonHint)
{
    Form1 = this;
    installWindowAccessible();
    setupUi(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Out of the layout, of no size, never focused: nothing of it is seen, and the Tab order and
    // the pictures stay as they are. It is first shown with the first change of the motion.
    MotionNotice = new QWidget(this);
    MotionNotice->setObjectName(u"MotionNotice"_s);
    MotionNotice->setGeometry(0, 0, 0, 0);
    MotionNotice->setFocusPolicy(Qt::NoFocus);
    MotionNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    MotionNotice->setVisible(false);
#endif
    nameForScreenReaders();
    // The row labels share one stretch; each button has its own.
    fitTextsToWidth({ Label1, Label2, Label3 });
    for (QPushButton* button : Panel2->findChildren<QPushButton*>())
        fitTextsToWidth({ button });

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

    // A raster made again for a screen of another density gets the picture it held.
    connect(Image1, &Surface::rasterRemade, this, [this] {
        ClearSurface(*Image1);
        DrawFigure(*Image1);
    });

    // Centred on the screen when shown.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
}

// A newer form took the name over, or this one still has it: a gone form never keeps it.
TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

// The buttons' texts are glyphs: a screen reader says what each one does instead, axis and
// direction in one name. The rows' labels label no button, or a screen reader would say the
// label before every name. A label is named by its own visible words, so that the user of a
// screen reader or a braille display and the sighted user beside them read the same text; only
// its axis letter is the Latin one (the Russian text has the Cyrillic Х, which a Russian voice
// reads "ха", not "икс").
void TForm1::nameForScreenReaders()
{
    const struct {
        QLabel* label;
        CommandButton* minus;
        CommandButton* plus;
        char axis;
    } rows[] = { { Label1, Button6, Button7, 'X' }, { Label2, Button5, Button2, 'Y' },
        { Label3, Button3, Button4, 'Z' } };
    for (const auto& row : rows) {
        row.label->setAccessibleName(withLatinAxis(row.label->text(), row.axis));
        row.minus->setAccessibleName(tr("Поворот вокруг %1, отрицательный").arg(row.axis));
        row.plus->setAccessibleName(tr("Поворот вокруг %1, положительный").arg(row.axis));
    }
    Image1->setAccessibleName(tr("Фигура из блоков"));
}

bool TForm1::moving() const
{
    return std::any_of(std::begin(Motions), std::end(Motions),
        [this](const MotionTimer& entry) { return (this->*entry.timer).isActive(); });
}

// What random motion is doing, from the timers that run: off, waiting for the chooser's first
// pick, waiting for its next pick after "Random" stopped the last motion, or turning one way.
QString TForm1::motionText() const
{
    if (!Timer2.isActive())
        return tr("Случайное движение выключено.");
    for (const MotionTimer& entry : Motions)
        if ((this->*entry.timer).isActive())
            return entry.positive
                ? tr("Случайное движение: поворот вокруг %1, положительный.").arg(entry.axis)
                : tr("Случайное движение: поворот вокруг %1, отрицательный.").arg(entry.axis);
    return m_motionStopped
        ? tr("Случайное движение: текущее движение остановлено, новое начнётся в течение 1,5 с.")
        : tr("Случайное движение включено: направление выбирается.");
}

// The motion is told in the drawing area's description, and in those of "Random" and of the
// reset button: a screen reader says a change of the focused control's description, so the user
// who presses either of them hears what the motion does now, and "where am I" tells it. Qt 6.4's
// AT-SPI bridge sends the object instead of the new text with a change of description, or of
// name, and a screen reader has nothing to say; there the motion notice announces what a press
// of one of the two brings, while one of them has the focus, which is when a change of its
// description would be said: the state it sets and, for "Random", the motion the chooser picks
// next. The chooser's later picks are not announced: they would break into whatever the user
// does next, the screen reader's review of the window too, and "where am I" tells them.
void TForm1::describeMotion()
{
    const QString motion = motionText();
    // The first description, at startup, is no change to announce.
    if (MotionNotice && m_pressUntold && (Button8->hasFocus() || Button1->hasFocus())
        && !Button8->accessibleDescription().isEmpty()
        && Button8->accessibleDescription() != motion)
        announceMotion(motion);
    // The press is answered once the motion is off or a motion runs.
    if (!Timer2.isActive() || moving())
        m_pressUntold = false;
    const QString description
        = tr("Фигура из семи блоков и двух антенн, белые контуры на бирюзовом фоне.") + ' '
        + motion;
    // Every change is announced, so only a new state of the motion changes the texts: a pick of
    // the motion that runs already says nothing.
    if (Image1->accessibleDescription() != description)
        Image1->setAccessibleDescription(description);
    for (QPushButton* button : { Button8, Button1 })
        if (button->accessibleDescription() != motion)
            button->setAccessibleDescription(motion);
}

// A screen reader reads a notification out when it is shown: hidden and shown again with the new
// text, the notice is read once for each new state.
void TForm1::announceMotion(const QString& motion)
{
    MotionNotice->setVisible(false);
    MotionNotice->setAccessibleName(motion);
    MotionNotice->setVisible(true);
}

// Program code performs a command by running its button's click handler, as the button's click
// would, and never clicks the button itself: QAbstractButton::click() is a whole press and
// release, and would end a press the user is making on the button, whose own click would then be
// lost. The button, its pressed state and the user's click stay the user's.
void TForm1::FormCreate()
{
    Image1->SetBrushColour(Teal);
    ClearSurface(*Image1);
    Button1Click();
}

void TForm1::Button1Click()
{
    m_motionStopped = false;
    m_pressUntold = true;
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
    describeMotion();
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
    // Only a motion that runs is stopped: a press while the chooser waits changes nothing.
    m_motionStopped = Timer2.isActive() && (m_motionStopped || moving());
    m_pressUntold = true;
    if (Timer2.isActive()) {
        // Stop the current motion; the chooser keeps its interval and starts the next one.
        for (const MotionTimer& motion : Motions)
            setTimerEnabled(this->*motion.timer, false);
    } else {
        setTimerEnabled(Timer2, true);
    }
    describeMotion();
}

void TForm1::Timer2Timer()
{
    const std::uint32_t k = Random(6) + 1;
    m_motionStopped = false;
    for (std::uint32_t i = 0; i < std::size(Motions); ++i)
        setTimerEnabled(this->*Motions[i].timer, i + 1 == k);
    describeMotion();
}

// Each motion tick performs its button's command; it does not click the button.
void TForm1::Timer3Timer() { Button2Click(); }
void TForm1::Timer4Timer() { Button3Click(); }
void TForm1::Timer5Timer() { Button4Click(); }
void TForm1::Timer6Timer() { Button5Click(); }
void TForm1::Timer7Timer() { Button6Click(); }
void TForm1::Timer8Timer() { Button7Click(); }

void TForm1::FormKeyPress(QChar key)
{
    if (key == QChar('\r'))
        Button6Click(); // - X
    else
        Button7Click(); // + X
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

// The window goes once its last frame is in (see CloseAfterFrame); the motion stops first, so the
// picture stays as the user saw it last.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_close.holds(event, [this] {
            for (const TimerSpec& entry : Timers)
                setTimerEnabled(this->*entry.timer, false);
        }))
        return;
    QWidget::closeEvent(event);
}
