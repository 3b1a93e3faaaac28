// Focus, keys and clicks, and what a screen reader is told.
#include "tests/pupil.h"

#include <QAccessible>

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void tabGoesRoundAndSelectsNothing_data() {
        QTest::addColumn<QList<int>>("questions");
        // The stops are object names in the order in which the constructors add the controls.
        // Labels are left out, as they take no focus.
        QTest::addColumn<QString>("stops");
        QTest::newRow("statements") << QList{1, 2, 3, 4} << "Option1 Command1 Command2 Text1";
        QTest::newRow("two figures") << QList{5, 6, 7} << "Text1 Text2 Command1 Command2 Text3 Picture1 Picture2";
        QTest::newRow("figure and options") << QList{8} << "Command1 Option1 Command2 Text1 Picture1";
        QTest::newRow("word problem") << QList{9} << "Text1 Text2 Command1 Command2 Text3";
        QTest::newRow("last screen") << QList{10} << "Text1 Command1 Text2 Command2 Text4 Command3 Picture1";
    }

    void tabGoesRoundAndSelectsNothing() {
        QFETCH(const QList<int>, questions);
        QFETCH(const QString, stops);
        for (const int question : questions) {
            const Pupil pupil(question);
            // The list is walked twice, which shows that Tab leads from the last stop back to the
            // first.
            for (const QString& stop : stops.split(' ') + stops.split(' ')) {
                QCOMPARE(pupil.focus(), stop);
                // Grabbed with the focus and compared after Tab has moved it on; equal images
                // would mean that the focus cannot be seen.
                const QImage focused = pupil.control(stop).grab().toImage();
                pupil.press(Qt::Key_Tab);
                QVERIFY2(pupil.control(stop).grab().toImage() != focused, qPrintable(stop + " shows no focus"));
            }
            // Tab has stopped on an option twice by now, and that alone must not select it, or an
            // answer would be given unasked.
            for (const auto* option : pupil.screen().findChildren<QRadioButton*>())
                QVERIFY(!option->isChecked());
        }
    }

    void buttonIsPressedOncePerStroke_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("Space") << Qt::Key_Space << true;
        QTest::newRow("Space, repeats not flagged") << Qt::Key_Space << false;
        QTest::newRow("Return") << Qt::Key_Return << true;
        QTest::newRow("Return, repeats not flagged") << Qt::Key_Return << false;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << true;
    }

    // Form8 opens with the focus on its own next button.
    void buttonIsPressedOncePerStroke() {
        QFETCH(const Qt::Key, key);
        QFETCH(const bool, flagged);
        // Form7 opens on Text1, so two Tabs lead past Text2 to its next button.
        const Pupil pupil(7);
        pupil.press(Qt::Key_Tab);
        pupil.press(Qt::Key_Tab);
        pupil.send(QKeyEvent(QEvent::KeyPress, key, {}), 1000);
        // Five repeats follow, at 1500, 1540, 1580, 1620 and 1660. Flagged ones say that they are
        // repeats; for the others the sole sign is a release and a press with the same time.
        for (quint64 time = 1500; time < 1700; time += 40) {
            pupil.send(QKeyEvent(QEvent::KeyRelease, key, {}, {}, flagged), time);
            pupil.send(QKeyEvent(QEvent::KeyPress, key, {}, {}, flagged), flagged ? time + 1 : time);
        }
        pupil.send(QKeyEvent(QEvent::KeyRelease, key, {}), 1700);
        // The screen has changed under a key still held down. A repeat taken for a new stroke
        // would have pressed the next button of Form8 as well.
        QCOMPARE(pupil.screen().objectName(), "Form8");

        // A stroke begun after the release must work again at once.
        pupil.press(key);
        QCOMPARE(pupil.screen().objectName(), "Form9");
    }

    // The next buttons of Form3 and Form4 lie on the same spot.
    void shakyDoubleClickSkipsNoScreen() {
        const Pupil pupil(3);
        const QPoint spot = pupil.control("Command1").geometry().center();
        // Sends a press and its release 50 later, at times set by hand, so the outcome does not
        // hang on how fast the test runs.
        const auto click = [&](QEvent::Type press, quint64 time, QPoint at) {
            const QPoint global = pupil.screen().mapToGlobal(at);
            pupil.send(QMouseEvent(press, at, global, Qt::LeftButton, Qt::LeftButton, {}), time);
            pupil.send(QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {}), time + 50);
        };
        click(QEvent::MouseButtonPress, 1000, spot);
        // The second and third presses come 150 apart and slightly off the spot, and by then Form4
        // lies under the pointer. They must count as part of the first click.
        click(QEvent::MouseButtonDblClick, 1150, spot + QPoint(8, 3));
        click(QEvent::MouseButtonPress, 1300, spot + QPoint(8, 3));
        QCOMPARE(pupil.screen().objectName(), "Form4");
        // This press comes 650 after the last release, so it is a click of its own and does move
        // on.
        click(QEvent::MouseButtonPress, 2000, spot);
        QCOMPARE(pupil.screen().objectName(), "Form5");
    }

    void optionIsChosenByKeysOrAnywhereOnItsRectangle() {
        const Pupil pupil(2);
        // The focus starts on Option1 with nothing selected, and two strokes must end on the right
        // option.
        pupil.press(Qt::Key_Down);
        pupil.press(Qt::Key_Down);
        pupil.click("Command2");
        QCOMPARE(pupil.mark(), "1");

        // The bottom right corner is the last pixel still inside the rectangle, far from the round
        // button and the caption. Option1 is a wrong answer, so the mark drops to 0.
        pupil.clickAt(pupil.control("Option1").geometry().bottomRight());
        pupil.click("Command2");
        QCOMPARE(pupil.mark(), "0");
    }

    void screenReaderGetsRolesAndCaptions() {
        const QMap<QString, QAccessible::Role> roles{{"Label", QAccessible::StaticText},
                                                     {"Option", QAccessible::RadioButton},
                                                     {"Command", QAccessible::Button},
                                                     {"Text", QAccessible::EditableText},
                                                     {"Picture", QAccessible::Graphic}};
        for (int question = 1; question <= Quiz::screenCount; ++question) {
            const Pupil pupil(question);
            for (QWidget* control : pupil.controls()) {
                // Drops the one digit at the end of the name, so "Text2" gives "Text". A kind not
                // in the map gets no role and fails the comparison.
                const QString kind = control->objectName().chopped(1);
                const QAccessibleInterface* told = QAccessible::queryAccessibleInterface(control);
                QCOMPARE(told->role(), roles.value(kind));

                // A text box goes by the caption that stands to its left.
                const QPoint toTheLeft(control->x() - control->height(), control->geometry().center().y());
                const QWidget* captioned = kind == "Text" ? pupil.screen().childAt(toTheLeft) : control;
                QVERIFY(captioned);
                QCOMPARE(told->text(QAccessible::Name), captioned->property("text").toString());
            }
        }
    }
};

QUIZ_TEST_MAIN(InputTest)
#include "input_test.moc"
