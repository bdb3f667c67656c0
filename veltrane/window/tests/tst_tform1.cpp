// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "activation.h"
#include "figure.h"
#include "initialpicture.h"
#include "remotewindow.h"
#include "renderer.h"
#include "testguard.h"
#include "testplatform.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);

} // namespace

class tst_TForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void startState();
    void showsTheRaster();
    void cannotBeResized();
    void tabOrder_data();
    void tabOrder();
    void focusedButtonKeys_data();
    void focusedButtonKeys();
    void keysAButtonIgnores_data();
    void keysAButtonIgnores();
    void formKeyPress_data();
    void formKeyPress();
    void rotationCommands_data();
    void rotationCommands();
    void backToTheInitialPicture_data();
    void backToTheInitialPicture();
    void noDisplay_data();
    void noDisplay();
    void qtCannotStart_data();
    void qtCannotStart();
    void accessibleTree_data();
    void accessibleTree();
    void rowLabels_data();
    void rowLabels();
    void bevelIsLeftOut();
    void form1IsTheNewestFormAlive();

private:
    QWidget* focused() const { return QApplication::focusWidget(); }
    QImage m_initial;
    std::unique_ptr<TForm1> m_form;
};

void tst_TForm1::initTestCase()
{
    testguard::failOnWarnings();
    m_initial = initialPicture();
}

void tst_TForm1::init()
{
    testguard::failOnWarnings();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(activation::activate(m_form.get()));
}

void tst_TForm1::cleanup() { m_form.reset(); }

void tst_TForm1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 488, 482) << "";
    QTest::newRow("Image1") << "Image1" << QRect(1, 1, 486, 480) << "";
    QTest::newRow("Panel2") << "Panel2" << QRect(0, 487, 488, 96) << "";
    QTest::newRow("Label1") << "Label1" << QRect(13, 16, 82, 13) << u"Смещение по \u0425:"_s;
    QTest::newRow("Label2") << "Label2" << QRect(13, 42, 82, 13) << u"Смещение по Y:"_s;
    QTest::newRow("Label3") << "Label3" << QRect(13, 68, 82, 13) << u"Смещение по Z:"_s;
    QTest::newRow("Button6") << "Button6" << QRect(104, 11, 66, 21) << "- X";
    QTest::newRow("Button7") << "Button7" << QRect(182, 11, 66, 21) << "+ X";
    QTest::newRow("Button5") << "Button5" << QRect(104, 38, 66, 21) << "- Y";
    QTest::newRow("Button2") << "Button2" << QRect(182, 38, 66, 21) << "+ Y";
    QTest::newRow("Button3") << "Button3" << QRect(104, 64, 66, 21) << "- Z";
    QTest::newRow("Button4") << "Button4" << QRect(182, 64, 66, 21) << "+ Z";
    QTest::newRow("Bevel1") << "Bevel1" << QRect(267, 11, 7, 72) << "";
    QTest::newRow("Button8") << "Button8" << QRect(286, 16, 189, 21) << "Random";
    QTest::newRow("Button1") << "Button1" << QRect(286, 49, 189, 31) << u"Исходное положение"_s;
}

void tst_TForm1::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    QCOMPARE(m_form->windowTitle(), "Veltrane");
    QCOMPARE(m_form->size(), QSize(488, 583));
    auto* widget = m_form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        // The whole text fits its box, whatever the desktop's font.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= label->width());
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->text().contains('&')); // no keyboard accelerators
    }
}

void tst_TForm1::startState()
{
    for (QPushButton* button : m_form->Panel2->findChildren<QPushButton*>())
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    for (const QTimer* timer : { &m_form->Timer2, &m_form->Timer3, &m_form->Timer4, &m_form->Timer5,
             &m_form->Timer6, &m_form->Timer7, &m_form->Timer8 })
        QVERIFY(!timer->isActive());
    QCOMPARE(focused(), m_form->Button8);
    QCOMPARE(StepAngle, 0.0);

    const QImage& picture = m_form->Image1->canvas();
    QCOMPARE(picture, m_initial);
    QCOMPARE(picture.pixelColor(193, 290), White); // the torso's corner at the model origin
    QCOMPARE(picture.pixelColor(200, 0), White); // the line along the top edge
    QCOMPARE(picture.pixelColor(0, 200), White); // and along the left edge
    QCOMPARE(picture.pixelColor(1, 1), Teal);
}

void tst_TForm1::showsTheRaster()
{
    QTRY_COMPARE(m_form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), m_initial);
}

void tst_TForm1::cannotBeResized()
{
    m_form->resize(800, 900);
    QCOMPARE(m_form->size(), QSize(488, 583));
    QCOMPARE(m_form->Image1->size(), QSize(486, 480));
}

void tst_TForm1::tabOrder_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("order");

    const QStringList forward = { "Button1", "Button6", "Button7", "Button5", "Button2", "Button3",
        "Button4", "Button8" };
    QStringList back = forward;
    std::reverse(back.begin(), back.end());
    back.removeFirst();
    back.append("Button8");

    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << forward;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << back;
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << forward;
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << forward;
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << back;
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << back;
}

void tst_TForm1::tabOrder()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, order);

    QCOMPARE(focused(), m_form->Button8);
    for (const QString& next : order) {
        QTest::keyClick(m_form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(focused());
        QCOMPARE(focused()->objectName(), next);
    }
    QCOMPARE(m_form->Image1->canvas(), m_initial); // moving the focus turns nothing
}

void tst_TForm1::focusedButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("keyboard"); // through the system's input, not Qt's event queue
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    // The keys as the window system gives them, through Qt's key mapping: the same clicks, which
    // the button itself makes for Enter (a QPushButton of Qt's own clicks on it only in a dialog)
    // and Qt for Space.
    QTest::newRow("Return, keyboard") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter, keyboard")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space, keyboard") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
}

void tst_TForm1::focusedButtonKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, keyboard);
    const remote::Desktop desktop;
    const auto press = [&] {
        if (keyboard)
            QVERIFY(desktop.press(Qt::Key(key)));
        else
            QTest::keyClick(m_form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    // Right after start the key clicks "Random", not "- X".
    QSignalSpy random(m_form->Button8, &QPushButton::clicked);
    QSignalSpy minusX(m_form->Button6, &QPushButton::clicked);
    press();
    QTRY_COMPARE(random.count(), 1); // the system's input comes through the event loop
    if (keyboard)
        QTest::qWait(200); // a second click would come soon after
    QCOMPARE(random.count(), 1);
    QCOMPARE(minusX.count(), 0);
    QVERIFY(m_form->Timer2.isActive());
    QCOMPARE(m_form->Image1->canvas(), m_initial);

    // On "- X" the same key turns the figure one step.
    m_form->Button6->setFocus();
    press();
    QTRY_COMPARE(minusX.count(), 1);
    if (keyboard)
        QTest::qWait(200);
    QCOMPARE(minusX.count(), 1);
    QCOMPARE(StepAngle, 0.1);
    QCOMPARE(ScreenY[2], 164); // vertex 2 (0, 150, 100) turned by +0.1 about X
}

void tst_TForm1::keysAButtonIgnores_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats"); // auto-repeated presses while the key is held
    QTest::addColumn<int>("randomClicks");

    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0 << 0;
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << 0 << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0 << 0;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0 << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0 << 0;
    // A held Space clicks once, when it is let go; its repeats reach nobody.
    QTest::newRow("held Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 3 << 1;
}

void tst_TForm1::keysAButtonIgnores()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, randomClicks);

    QList<QPushButton*> buttons = m_form->Panel2->findChildren<QPushButton*>();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : buttons)
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));

    QWindow* window = m_form->windowHandle();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::keyPress(window, Qt::Key(key), mods);
    for (int i = 0; i < repeats; ++i)
        QTest::simulateEvent(
            window, true, key, mods, QString(QChar(QTest::keyToAscii(Qt::Key(key)))), true);
    QTest::keyRelease(window, Qt::Key(key), mods);

    for (qsizetype i = 0; i < buttons.size(); ++i)
        QCOMPARE(spies[i]->count(), buttons[i] == m_form->Button8 ? randomClicks : 0);
    QCOMPARE(focused(), m_form->Button8);
    QCOMPARE(StepAngle, 0.0); // nothing reached the window's own key handler
    QCOMPARE(m_form->Image1->canvas(), m_initial);
}

void tst_TForm1::formKeyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("screenY2"); // vertex 2, (0, 150, 100) at the start

    QTest::newRow("carriage return: - X") << int(Qt::Key_Return) << "\r" << 0.1 << 164;
    QTest::newRow("letter: + X") << int(Qt::Key_Q) << "q" << -0.1 << 177;
    QTest::newRow("space: + X") << int(Qt::Key_Space) << " " << -0.1 << 177;
    QTest::newRow("Escape: + X") << int(Qt::Key_Escape) << "\x1b" << -0.1 << 177;
    QTest::newRow("no character: nothing") << int(Qt::Key_Shift) << "" << 0.0 << 171;
}

void tst_TForm1::formKeyPress()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(double, angle);
    QFETCH(int, screenY2);

    // With no button focused, keys go to the window itself. The form's own focus child is the
    // one to clear: where the compositor never activated the window, the application has none.
    if (QWidget* child = m_form->focusWidget())
        child->clearFocus();
    QVERIFY(!m_form->focusWidget());
    QSignalSpy minusX(m_form->Button6, &QPushButton::pressed);
    QSignalSpy plusX(m_form->Button7, &QPushButton::pressed);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(m_form.get(), &press);
    QCOMPARE(StepAngle, angle);
    QCOMPARE(ScreenY[2], screenY2);
    // The key performs the command; the buttons are not pressed.
    QCOMPARE(minusX.count(), 0);
    QCOMPARE(plusX.count(), 0);
}

void tst_TForm1::rotationCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QPoint>("screen"); // projected, before the area's offset

    QTest::addColumn<bool>("pressAction"); // pressed from a screen reader, not clicked

    for (bool pressAction : { false, true }) {
        const char* way = pressAction ? " (press action)" : "";
        QTest::addRow("+ X%s", way) << "Button7" << -0.1 << 2 << QPoint(11, 177) << pressAction;
        QTest::addRow("- X%s", way) << "Button6" << 0.1 << 2 << QPoint(15, 164) << pressAction;
        QTest::addRow("+ Y%s", way) << "Button2" << -0.1 << 1 << QPoint(3, 21) << pressAction;
        QTest::addRow("- Y%s", way) << "Button5" << 0.1 << 4 << QPoint(98, -2) << pressAction;
        QTest::addRow("+ Z%s", way) << "Button4" << -0.1 << 4 << QPoint(100, -10) << pressAction;
        QTest::addRow("- Z%s", way) << "Button3" << 0.1 << 4 << QPoint(100, 10) << pressAction;
    }
}

void tst_TForm1::rotationCommands()
{
    QFETCH(QString, button);
    QFETCH(double, angle);
    QFETCH(int, vertex);
    QFETCH(QPoint, screen);
    QFETCH(bool, pressAction);

    auto* target = m_form->findChild<QPushButton*>(button);
    if (pressAction) {
        QAccessibleActionInterface* actions
            = QAccessible::queryAccessibleInterface(target)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(StepAngle, angle);
    QCOMPARE(QPoint(ScreenX[vertex], ScreenY[vertex]), screen);
    // The new picture shows the vertex where the area's offset puts it.
    const QImage& picture = m_form->Image1->canvas();
    QCOMPARE(picture.pixelColor(193 + screen.x(), 290 - screen.y()), White);
    QVERIFY(picture != m_initial);
}

void tst_TForm1::backToTheInitialPicture_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("- X, + X") << QStringList { "Button6", "Button7" };
    QTest::newRow("+ Y, - Y") << QStringList { "Button2", "Button5" };
    QTest::newRow("- Z, + Z") << QStringList { "Button3", "Button4" };
    QTest::newRow("steps, reset") << QStringList { "Button6", "Button2", "Button2", "Button4",
        "Button3", "Button7", "Button1" };
    QTest::newRow("random, reset") << QStringList { "Button8", "Button6", "Button1" };
}

void tst_TForm1::backToTheInitialPicture()
{
    QFETCH(QStringList, clicks);
    for (const QString& name : clicks)
        QTest::mouseClick(m_form->findChild<QPushButton*>(name), Qt::LeftButton);
    QCOMPARE(m_form->Image1->canvas(), m_initial);
    QVERIFY(!m_form->Timer2.isActive());
}

void tst_TForm1::noDisplay_data()
{
    if (const char* why = testplatform::lacks(testplatform::Need::DisplayServer))
        QSKIP(why);
    QTest::addColumn<QString>("display");
    QTest::newRow("unset") << QString();
    QTest::newRow("no such server") << ":1999";
}

void tst_TForm1::noDisplay()
{
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (display.isEmpty())
        env.remove("DISPLAY");
    else
        env.insert("DISPLAY", display);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(VELTRANE_BINARY, QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines
        = QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines.first().startsWith("veltrane: cannot open a display"), qPrintable(lines.first()));
}

void tst_TForm1::qtCannotStart_data()
{
    QTest::addColumn<QString>("display"); // none: the test's own, which works
    QTest::addColumn<testplatform::Need>("needs");
    QTest::newRow("no such platform") << QString() << testplatform::Need::Nothing;
    QTest::newRow("no such platform, nor display server")
        << ":93" << testplatform::Need::DisplayServer;
}

// When Qt cannot start for a reason other than the display, the program says so and passes on
// what Qt said, here that it has no such platform and which ones it has. On Windows Qt first
// shows its words in a message box, as the program has no console; once the user answers it, the
// program ends as it does elsewhere.
void tst_TForm1::qtCannotStart()
{
    QFETCH(QString, display);
    QFETCH(testplatform::Need, needs);
    if (const char* why = testplatform::lacks(needs))
        QSKIP(why);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "nosuch");
    if (!display.isEmpty())
        env.insert("DISPLAY", display);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(VELTRANE_BINARY, QStringList());
    if (testplatform::qtFailureShowsABox()) {
        QVERIFY(program.waitForStarted());
        const remote::Desktop desktop;
        const remote::Window box = desktop.waitForWindowOf(program.processId(), {}, 20000);
        QVERIFY(box);
        QCOMPARE(desktop.className(box), "#32770"); // a dialog box's
        QCOMPARE(desktop.text(box), "veltrane");
        const QString told = desktop.childTexts(box).join('\n');
        QVERIFY2(told.contains("no Qt platform plugin could be initialized")
                && told.contains("offscreen") && told.contains("windows"),
            qPrintable(told));
        QVERIFY(program.state() == QProcess::Running); // until the box is answered
        QVERIFY(desktop.clickOk(box));
    }
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines
        = QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 1, qPrintable(lines.join('\n')));
    QVERIFY2(lines.first().startsWith("veltrane: "), qPrintable(lines.first()));
    QVERIFY2(!lines.first().contains("display"), qPrintable(lines.first()));
    const QString said = lines.mid(1).join('\n');
    QVERIFY2(said.contains(R"("nosuch")"), qPrintable(said));
    QVERIFY2(said.contains("offscreen") && said.contains(testplatform::nativePlatform()),
        qPrintable(said));
}

void tst_TForm1::accessibleTree_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("window") << "TForm1" << QAccessible::Window << "Veltrane";
    QTest::newRow("Panel1") << "Panel1" << QAccessible::Pane << "";
    QTest::newRow("Image1") << "Image1" << QAccessible::Graphic << u"Фигура из блоков"_s;
    QTest::newRow("Panel2") << "Panel2" << QAccessible::Pane << "";
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << u"Смещение по X:"_s;
    QTest::newRow("Button6") << "Button6" << QAccessible::PushButton
                             << u"Поворот вокруг X, отрицательный"_s;
    QTest::newRow("Button7") << "Button7" << QAccessible::PushButton
                             << u"Поворот вокруг X, положительный"_s;
    QTest::newRow("Button5") << "Button5" << QAccessible::PushButton
                             << u"Поворот вокруг Y, отрицательный"_s;
    QTest::newRow("Button2") << "Button2" << QAccessible::PushButton
                             << u"Поворот вокруг Y, положительный"_s;
    QTest::newRow("Button3") << "Button3" << QAccessible::PushButton
                             << u"Поворот вокруг Z, отрицательный"_s;
    QTest::newRow("Button4") << "Button4" << QAccessible::PushButton
                             << u"Поворот вокруг Z, положительный"_s;
    QTest::newRow("Button8") << "Button8" << QAccessible::PushButton << "Random";
    QTest::newRow("Button1") << "Button1" << QAccessible::PushButton << u"Исходное положение"_s;
}

// Each part has the role and name a screen reader tells, and sits in the tree where it sits
// among the widgets.
void tst_TForm1::accessibleTree()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    QWidget* widget = object == "TForm1" ? m_form.get() : m_form->findChild<QWidget*>(object);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(!iface->state().invisible);
    if (widget != m_form.get()) {
        QAccessibleInterface* parent = iface->parent();
        QCOMPARE(parent, QAccessible::queryAccessibleInterface(widget->parentWidget()));
        QVERIFY(parent->indexOfChild(iface) >= 0);
    }
}

void tst_TForm1::rowLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QChar>("axis");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("X") << "Label1" << QChar('X') << QStringList { "Button6", "Button7" };
    QTest::newRow("Y") << "Label2" << QChar('Y') << QStringList { "Button5", "Button2" };
    QTest::newRow("Z") << "Label3" << QChar('Z') << QStringList { "Button3", "Button4" };
}

// A row's label is named by the words it shows, with the Latin axis letter where its text has
// the Cyrillic Х, and labels neither button: each button's own name says the axis, and a label
// would be said before it. Its text on the screen stays as laid out.
void tst_TForm1::rowLabels()
{
    QFETCH(QString, label);
    QFETCH(QChar, axis);
    QFETCH(QStringList, buttons);

    const auto iface = [&](const QString& name) {
        return QAccessible::queryAccessibleInterface(m_form->findChild<QWidget*>(name));
    };
    QCOMPARE(iface(label)->text(QAccessible::Name), u"Смещение по "_s + axis + ':');
    QCOMPARE(m_form->findChild<QLabel*>(label)->text(),
        u"Смещение по "_s + (axis == 'X' ? QChar(0x0425) : axis) + ':');
    QVERIFY(iface(label)->relations(QAccessible::AllRelations).isEmpty());
    for (const QString& button : buttons) {
        QVERIFY(
            iface(button)->text(QAccessible::Name).startsWith(u"Поворот вокруг "_s + axis + ", "));
        QVERIFY(iface(button)->relations(QAccessible::AllRelations).isEmpty());
    }
}

// The bevel is decoration: it is no part of the command panel's accessible tree, nor found
// there by a point within it, while every other part of the panel is.
void tst_TForm1::bevelIsLeftOut()
{
    QWidget* bevel = m_form->findChild<QWidget*>("Bevel1");
    QVERIFY(bevel && bevel->isVisible());
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(m_form->Panel2);
    QList<QObject*> parts;
    for (int i = 0; i < panel->childCount(); ++i)
        parts.append(panel->child(i)->object());
    QVERIFY(!parts.contains(bevel));
    QCOMPARE(parts.size(), m_form->Panel2->findChildren<QWidget*>().size() - 1);
    const QPoint middle = bevel->mapToGlobal(bevel->rect().center());
    QCOMPARE(panel->childAt(middle.x(), middle.y()), nullptr);
    const QPoint onButton = m_form->Button8->mapToGlobal(m_form->Button8->rect().center());
    QCOMPARE(panel->childAt(onButton.x(), onButton.y()),
        QAccessible::queryAccessibleInterface(m_form->Button8));
}

// Form1 names the newest form, and no form once that one is gone: an older form that goes
// leaves it to the newer one.
void tst_TForm1::form1IsTheNewestFormAlive()
{
    QCOMPARE(Form1, m_form.get());
    auto newer = std::make_unique<TForm1>();
    QCOMPARE(Form1, newer.get());
    m_form.reset();
    QCOMPARE(Form1, newer.get());
    newer.reset();
    QCOMPARE(Form1, nullptr);
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
