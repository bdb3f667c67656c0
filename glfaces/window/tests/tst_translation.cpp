// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "localerun.h"
#include "pixelformat.h"
#include "startup.h"
#include "testguard.h"
#include "tform1.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// What the program logs when it finds no OpenGL.
const struct {
    const char* english;
    const char* russian;
} NoContext = {
    "glfaces: OpenGL cannot draw the scene: no OpenGL context can be made",
    "glfaces: OpenGL не может нарисовать сцену: не удаётся создать контекст OpenGL",
};

} // namespace

// One run under a locale: the program's start (its translators, then its window), and what the
// window shows. The run has no OpenGL, so that the drawing area shows the program's own message
// in place of the scene; the scroll bars' menus are Qt's own texts.
class tst_WindowLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { testguard::failOnWarnings(); }
    void cleanupTestCase();
    void ownTexts();
    void screenReaderTexts();
    void scrollBarMenu_data();
    void scrollBarMenu();

private:
    bool inRussian() const { return localerun::expectedLanguage() == "ru"; }
    std::unique_ptr<TForm1> m_form;
};

void tst_WindowLanguage::initTestCase()
{
    testguard::failOnWarnings();
    QVERIFY(localerun::expectedLanguage() == "ru" || localerun::expectedLanguage() == "en");
    // As the program's entry does it: the translators, then the window.
    const QLocale chosen
        = startup::installTranslations(*qApp, QStringLiteral("glfaces"), QLocale::English);
    qInfo() << "locale" << QLocale::system().uiLanguages() << "chose" << chosen.name();
    QTest::ignoreMessage(QtWarningMsg, inRussian() ? NoContext.russian : NoContext.english);
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_WindowLanguage::cleanupTestCase()
{
    testguard::failOnWarnings();
    m_form.reset();
}

void tst_WindowLanguage::ownTexts()
{
    QCOMPARE(m_form->windowTitle(), "Form1"); // a name, the same in every language
    QCOMPARE(m_form->Panel1->text(),
        inRussian() ? "OpenGL не может нарисовать здесь сцену:\nне удаётся создать контекст OpenGL"
                    : "OpenGL cannot draw the scene here:\nno OpenGL context can be made");
}

// What a screen reader says of the scroll bars is in the run's language too.
void tst_WindowLanguage::screenReaderTexts()
{
    const auto name = [](QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(m_form->ScrollBar1),
        inRussian() ? "Поворот вокруг вертикальной оси" : "Turn about the vertical axis");
    QCOMPARE(name(m_form->ScrollBar2),
        inRussian() ? "Поворот вокруг горизонтальной оси" : "Turn about the horizontal axis");
}

void tst_WindowLanguage::scrollBarMenu_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("russian");

    QTest::newRow("vertical") << 1
                              << QStringList { "Scroll here", "Top", "Bottom", "Page up",
                                     "Page down", "Scroll up", "Scroll down" }
                              << QStringList { "Прокрутить сюда", "Вверх", "Вниз",
                                     "На страницу вверх", "На страницу вниз", "Прокрутить вверх",
                                     "Прокрутить вниз" };
    QTest::newRow("horizontal") << 2
                                << QStringList { "Scroll here", "Left edge", "Right edge",
                                       "Page left", "Page right", "Scroll left", "Scroll right" }
                                << QStringList { "Прокрутить сюда", "К левой границе",
                                       "К правой границе", "На страницу влево",
                                       "На страницу вправо", "Прокрутить влево",
                                       "Прокрутить вправо" };
}

// The menu a right click on a scroll bar opens speaks the run's language.
void tst_WindowLanguage::scrollBarMenu()
{
    QFETCH(int, number);
    QFETCH(QStringList, english);
    QFETCH(QStringList, russian);
    QScrollBar* bar = number == 1 ? m_form->ScrollBar1 : m_form->ScrollBar2;

    // The menu runs a loop of its own: read it from there, then close it.
    QStringList entries;
    QTimer reader;
    reader.setSingleShot(true);
    connect(&reader, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries.append(action->text());
        menu->close();
    });
    reader.start(0);
    const QPoint at = bar->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);
    // Qt 6.4 and 6.8 run the menu in a loop of its own (QMenu::exec) within the event, where the
    // reader finds it. Qt 6.11 makes it with createStandardContextMenu(), new in QScrollBar since
    // 6.10, pops it up (QMenu::popup) and returns from the event with it open: the reader finds
    // it here.
    constexpr bool popsUp = QT_VERSION >= QT_VERSION_CHECK(6, 10, 0);
    QCOMPARE(entries.isEmpty(), popsUp);
    QCOMPARE(QApplication::activePopupWidget() != nullptr, popsUp);
    QTRY_COMPARE(entries, inRussian() ? russian : english);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->value(), 0); // closing the menu chose nothing
}

// Starts the test program again under each locale; see tst_WindowLanguage.
class tst_Translation : public localerun::Driver {
    Q_OBJECT

public:
    tst_Translation()
        : Driver(GLFACES_BINARY)
    {
    }

protected:
    QList<localerun::Row> runs() const override
    {
        using Need = testplatform::Need;
        return {
            { "en_US", { "LANG=en_US.UTF-8" }, "en" },
            { "C", { "LANG=C" }, "en" },
            { "POSIX", { "LC_ALL=POSIX" }, "en" },
            { "de_DE, no translation", { "LANG=de_DE.UTF-8" }, "en" },
            { "ru_RU", { "LANG=ru_RU.UTF-8" }, "ru" },
            { "LANGUAGE=en, ru_RU", { "LANGUAGE=en", "LANG=ru_RU.UTF-8" }, "en",
                Need::LanguageList },
            { "LANGUAGE=ru, en_US", { "LANGUAGE=ru", "LANG=en_US.UTF-8" }, "ru",
                Need::LanguageList },
            { "LC_MESSAGES=ru_RU", { "LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8" }, "ru",
                Need::MessagesLocale },
            { "LANGUAGE=de:ru", { "LANGUAGE=de:ru", "LANG=de_DE.UTF-8" }, "ru",
                Need::LanguageList },
        };
    }

    QList<localerun::Row> programRuns() const override
    {
        return {
            { "en_US", { "LANG=en_US.UTF-8" }, "" },
            { "ru_RU", { "LANG=ru_RU.UTF-8" }, ":/i18n/glfaces_ru.qm" },
            { "LANGUAGE=ru, en_US", { "LANGUAGE=ru", "LANG=en_US.UTF-8" }, ":/i18n/glfaces_ru.qm",
                testplatform::Need::LanguageList },
        };
    }

    localerun::Reference reference(bool translated) const override
    {
        // What the window made here says of the OpenGL it lacks.
        QTest::ignoreMessage(QtWarningMsg, translated ? NoContext.russian : NoContext.english);
        auto form = std::make_unique<TForm1>();
        const QList<QWidget*> parts { form->Panel1 };
        return { std::move(form), parts };
    }
};

int main(int argc, char* argv[])
{
    testplatform::takeAwayOpenGL();
    SetupPixelFormat();
    return localerun::exec<tst_WindowLanguage, tst_Translation>(argc, argv);
}

#include "tst_translation.moc"
