// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include "closeafterframe.h"
#include "figure.h"
#include "ui_tform1.h"

#include <QTimer>
#include <QWidget>

// The box-figure viewer's window: the drawing area above, the command panel below. Its layout
// comes from tform1.ui; the timers of the random motion are made here.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Random motion: Timer2 picks a motion every 1.5 s; Timer3..Timer8 each repeat one rotation
    // command every 50 ms. Random mode is on exactly while Timer2 runs.
    QTimer Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8;

    void FormCreate();
    void FormKeyPress(QChar key);

    void Button1Click(); // reset to the initial pose
    void Button2Click(); // + Y
    void Button3Click(); // - Z
    void Button4Click(); // + Z
    void Button5Click(); // - Y
    void Button6Click(); // - X
    void Button7Click(); // + X
    void Button8Click(); // random motion

    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void rotate(Axis axis, double angle);
    void nameForScreenReaders();
    bool moving() const; // a motion timer runs
    QString motionText() const;
    void describeMotion();
    void announceMotion(const QString& motion);

    bool m_motionStopped = false; // "Random" stopped the last motion; the chooser picks the next
    // A press of "Random" or of reset whose outcome has not been told yet: the state it sets, and
    // after "Random" the motion the chooser picks next.
    bool m_pressUntold = false;
    // Where Qt's AT-SPI bridge sends a change of description without its text: an empty,
    // unfocusable notification shown anew with what a press of "Random" or of reset brings while
    // one of the two has the focus, which a screen reader reads out.
    QWidget* MotionNotice = nullptr;

    CloseAfterFrame m_close { this };
};

// The one window of the program: the newest form while it lives, and null once it is gone.
extern TForm1* Form1;

// How wide a text a label or a push button can show in its box: a label's contents, a button's
// face inside its frame.
int textRoom(const QWidget* widget);
