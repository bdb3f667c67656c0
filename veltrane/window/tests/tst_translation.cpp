// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "localerun.h"
#include "startup.h"
#include "testguard.h"
#include "tform1.h"

#include <QAccessible>
#include <QTest>

using namespace Qt::StringLiterals;

// One run under a locale: the program's start (its translators, then its window), and what the
// window shows.
class tst_WindowLanguage : public QObject {
    Q_OBJECT

private slots:
    // The whole run shares one window. Translators go in first, the window is built and shown
    // once, and the data-driven functions then only read from it. No function here presses a
    // button or starts a timer, so the order of the rows does not matter.
    void initTestCase();
    // QTest calls this before each test function and data row, but not before initTestCase() or
    // cleanupTestCase(), so those two make the same call themselves.
    void init() { testguard::failOnWarnings(); }
    void cleanupTestCase();
    void texts_data();
    void texts();
    void rowLabelsShareOneStretch();
    void screenReaderTexts_data();
    void screenReaderTexts();

private:
    // Released in cleanupTestCase() rather than with the test object, because a widget has to be
    // destroyed while the application object still exists.
    std::unique_ptr<TForm1> m_form;
};

void tst_WindowLanguage::initTestCase()
{
    testguard::failOnWarnings();
    // As the program's entry does it: the translators, then the window.
    const QLocale chosen
        = startup::installTranslations(*qApp, QStringLiteral("veltrane"), QLocale::Russian);
    qInfo() << "locale" << QLocale::system().uiLanguages() << "chose" << chosen.name();
    // The constructor calls tr() and then narrows the fonts to fit the resulting texts. A
    // translator installed after this point would change neither, and the Russian source texts
    // would stay.
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // A failure here makes QTest skip the test functions, which is why they use m_form without
    // checking it.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_WindowLanguage::cleanupTestCase()
{
    testguard::failOnWarnings();
    m_form.reset();
}

void tst_WindowLanguage::texts_data()
{
    QTest::addColumn<QString>("name");
    // Compared with geometry(), so the position is relative to the parent widget, not to the
    // window or the screen.
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    // The Russian label has the Cyrillic letter U+0425, written as an escape because it looks just
    // like the Latin X. The accessible name of the same label is expected with the Latin letter,
    // see screenReaderTexts_data().
    QTest::newRow("Label1") << "Label1" << QRect(13, 16, 82, 13) << u"Смещение по \u0425:"_s
                            << "Turn about X:";
    QTest::newRow("Label2") << "Label2" << QRect(13, 42, 82, 13) << u"Смещение по Y:"_s
                            << "Turn about Y:";
    QTest::newRow("Label3") << "Label3" << QRect(13, 68, 82, 13) << u"Смещение по Z:"_s
                            << "Turn about Z:";
    QTest::newRow("Button6") << "Button6" << QRect(104, 11, 66, 21) << "- X"
                             << "- X";
    QTest::newRow("Button4") << "Button4" << QRect(182, 64, 66, 21) << "+ Z"
                             << "+ Z";
    QTest::newRow("Button8") << "Button8" << QRect(286, 16, 189, 21) << "Random"
                             << "Random";
    QTest::newRow("Button1") << "Button1" << QRect(286, 49, 189, 31) << u"Исходное положение"_s
                             << "Initial position";
}

// Each text is the one of the run's language, in the box laid out for it, and whole.
void tst_WindowLanguage::texts()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    const QString language = localerun::expectedLanguage();
    // Without this check any third language would silently be compared with the English column.
    QVERIFY(language == "ru" || language == "en");
    const QString expected = language == "ru" ? russian : english;

    QCOMPARE(m_form->windowTitle(), "Veltrane");
    auto* widget = m_form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), box);
    QString text;
    // A widget that is neither a label nor a push button leaves the text empty, and the comparison
    // then fails, since no row expects an empty text.
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        text = button->text();
    QCOMPARE(text, expected);
    // Measured with the widget's own font, so after the narrowing done in the constructor. For a
    // button, textRoom() asks the style for the contents rectangle, so Button6 may have less than
    // the 66 px of its box.
    const int advance = QFontMetrics(widget->font()).horizontalAdvance(text);
    QVERIFY2(advance <= textRoom(widget),
        qPrintable(QStringLiteral("%1 px of text in %2 px").arg(advance).arg(textRoom(widget))));
}

// The three row labels are narrowed alike, to the widest stretch at which every one of their
// texts fits its box, so that no row looks wider than the others.
void tst_WindowLanguage::rowLabelsShareOneStretch()
{
    const QLabel* labels[] = { m_form->Label1, m_form->Label2, m_form->Label3 };
    // The first label's font stands for all three. The loop proves them equal, which lets the rest
    // of the function measure every text with this one font.
    const QFont font = labels[0]->font();
    for (const QLabel* label : labels) {
        QCOMPARE(label->font(), font);
        const int advance = QFontMetrics(font).horizontalAdvance(label->text());
        QVERIFY2(advance <= textRoom(label),
            qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                    .arg(label->text())
                    .arg(advance)
                    .arg(textRoom(label))));
    }
    // The named stretches from the widest down: at the one wider than the labels', some text
    // would not fit.
    const int stretches[] = { QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed,
        QFont::ExtraCondensed, QFont::UltraCondensed };
    // A font whose stretch was never set reports AnyStretch, which is 0 and not in the list. It
    // means that the constructor found the texts fitting at once, so it counts as Unstretched,
    // 100.
    const int stretch = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    const int* at = std::find(std::begin(stretches), std::end(stretches), stretch);
    // fitTextsToWidth() sets only stretches from this list, so another value means that the font
    // was changed elsewhere. The check also keeps the end pointer from being dereferenced below.
    QVERIFY2(at != std::end(stretches), qPrintable(QString::number(stretch)));
    qInfo("row labels at stretch %d: %d, %d and %d px of text", stretch,
        QFontMetrics(font).horizontalAdvance(labels[0]->text()),
        QFontMetrics(font).horizontalAdvance(labels[1]->text()),
        QFontMetrics(font).horizontalAdvance(labels[2]->text()));
    // The first entry has no wider neighbour, and at - 1 would point before the array.
    if (at == std::begin(stretches))
        return; // not narrowed at all
    // Only the stretch differs in this copy. With labels at Condensed, 75, the texts are measured
    // again at SemiCondensed, 87, the step that fitTextsToWidth() must have rejected.
    QFont wider = font;
    wider.setStretch(*(at - 1));
    // One text that is too wide is enough, as the labels are narrowed together. A text that fills
    // its room exactly counts as fitting, as it does in fitTextsToWidth().
    bool someTextTooWide = false;
    for (const QLabel* label : labels)
        someTextTooWide = someTextTooWide
            || QFontMetrics(wider).horizontalAdvance(label->text()) > textRoom(label);
    QVERIFY2(someTextTooWide,
        qPrintable(QStringLiteral("every text fits at stretch %1 too").arg(*(at - 1))));
}

void tst_WindowLanguage::screenReaderTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Text>("kind");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    QTest::newRow("Button6") << "Button6" << QAccessible::Name
                             << u"Поворот вокруг X, отрицательный"_s << "Turn about X, negative";
    QTest::newRow("Button4") << "Button4" << QAccessible::Name
                             << u"Поворот вокруг Z, положительный"_s << "Turn about Z, positive";
    QTest::newRow("Image1") << "Image1" << QAccessible::Name << u"Фигура из блоков"_s
                            << "Box figure";
    QTest::newRow("Label1") << "Label1" << QAccessible::Name << u"Смещение по X:"_s
                            << "Turn about X:";
    QTest::newRow("Label2") << "Label2" << QAccessible::Name << u"Смещение по Y:"_s
                            << "Turn about Y:";
    QTest::newRow("Label3") << "Label3" << QAccessible::Name << u"Смещение по Z:"_s
                            << "Turn about Z:";
    // Holds because the constructor ends in Button1Click(), which stops the chooser timer, and
    // motionText() then reports random motion as off.
    QTest::newRow("Button8 motion")
        << "Button8" << QAccessible::Description << u"Случайное движение выключено."_s
        << "Random motion is off.";
}

// What a screen reader says of a control is in the run's language too.
void tst_WindowLanguage::screenReaderTexts()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Text, kind);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    auto* widget = m_form->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Reads the text by the route assistive technology takes, not from the widget's property. Qt's
    // accessibility cache owns the interface, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(kind), localerun::expectedLanguage() == "ru" ? russian : english);
}

// Starts the test program again under each locale; see tst_WindowLanguage.
class tst_Translation : public localerun::Driver {
    Q_OBJECT

public:
    tst_Translation()
        : Driver(VELTRANE_BINARY)
    {
    }

protected:
    QList<localerun::Row> runs() const override
    {
        using Need = testplatform::Need;
        // Russian is the fallback: the tr() texts are Russian, so a locale without a translation
        // ends there. LANGUAGE outranks LANG, and its list is tried in order, so de:en gives
        // English. The two de_DE rows have the same environment and opposite results; only their
        // Need tells them apart.
        return {
            { "en_US", { "LANG=en_US.UTF-8" }, "en" },
            { "en_GB", { "LANG=en_GB.UTF-8" }, "en" },
            { "ru_RU", { "LANG=ru_RU.UTF-8" }, "ru" },
            { "LANGUAGE=en, ru_RU", { "LANGUAGE=en", "LANG=ru_RU.UTF-8" }, "en",
                Need::LanguageList },
            { "LANGUAGE=de:en", { "LANGUAGE=de:en", "LANG=de_DE.UTF-8" }, "en",
                Need::LanguageList },
            { "LANGUAGE=ru, en_US", { "LANGUAGE=ru", "LANG=en_US.UTF-8" }, "ru",
                Need::LanguageList },
            { "LANGUAGE=ru:en", { "LANGUAGE=ru:en" }, "ru", Need::LanguageList },
            { "LC_ALL=en_US", { "LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8" }, "en",
                Need::MessagesLocale },
            { "C", { "LANG=C" }, "ru", Need::CLocale },
            { "POSIX", { "LC_ALL=POSIX" }, "ru", Need::CLocale },
            { "none set", {}, "ru", Need::CLocale },
            { "de_DE, no translation", { "LANG=de_DE.UTF-8" }, "ru", Need::LocaleLanguageAlone },
            // The program takes the first of the user's languages that it has a translation for.
            { "de_DE, English next", { "LANG=de_DE.UTF-8" }, "en", Need::EnglishAfterLocale },
        };
    }

    QList<localerun::Row> programRuns() const override
    {
        // The Russian rows name no translation file, since Russian is already the language of the
        // source texts.
        return {
            { "en_US", { "LANG=en_US.UTF-8" }, ":/i18n/veltrane_en.qm" },
            { "ru_RU", { "LANG=ru_RU.UTF-8" }, "" },
            { "LANGUAGE=ru, en_US", { "LANGUAGE=ru", "LANG=en_US.UTF-8" }, "",
                testplatform::Need::LanguageList },
        };
    }

    localerun::Reference reference(bool) const override
    {
        // The parts are plain pointers into this form, so they are collected before the move
        // leaves the local pointer null. They stay valid afterwards, because moving the owner does
        // not move the form itself.
        auto form = std::make_unique<TForm1>();
        // Not "Random": the same in either language, and the program's window may give it the
        // focus.
        const QList<QWidget*> parts { form->Label1, form->Label2, form->Label3, form->Button1 };
        return { std::move(form), parts };
    }
};

int main(int argc, char* argv[])
{
    // The language is chosen once per process, in initTestCase(), so each locale needs a process
    // of its own.
    return localerun::exec<tst_WindowLanguage, tst_Translation>(argc, argv);
}

#include "tst_translation.moc"
