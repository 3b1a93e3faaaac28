// What the result button writes, and when it writes nothing.
#include "tests/pupil.h"

class MarkingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, also a failed one, so the locale set by numberForms does not leak into
    // other tests.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void onlyTheKeyIsRight_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("wrong");
        const auto row = [](int question, const char* name, const QStringList& wrong) {
            QTest::addRow("Form%d, %s", question, name) << question << wrong;
        };
        // An empty list presses the result button with nothing selected, which must give 0 rather
        // than no mark.
        row(1, "nothing selected", {});
        row(1, "vertex on the circle", {"Option2"});
        row(1, "side through the centre", {"Option3"});
        row(2, "vertex at the centre", {"Option1"});
        row(2, "side is a diameter", {"Option2"});
        row(3, "180", {"Option1"});
        row(3, "half the arc", {"Option3"});
        row(3, "90", {"Option4"});
        row(4, "the whole arc", {"Option1"});
        row(4, "90", {"Option2"});
        row(4, "180", {"Option4"});
        row(5, "boxes swapped", {"90", "60"});
        row(5, "first wrong", {"61", "90"});
        row(5, "second as drawn", {"60", "85"});
        // The rest of a full turn is 360 - 315 = 45; 65 is a slip in the subtraction, beside a
        // right second answer.
        row(6, "65 is not the rest of 315", {"65", "150"});
        row(6, "label copied", {"45", "30"});
        row(7, "label copied", {"75", "30"});
        // The given central angle of 60 belongs halved to 30, not doubled to 120.
        row(7, "doubled instead of halved", {"150", "120"});
        row(8, "nothing selected", {});
        row(8, "central label copied", {"Option1"});
        row(8, "inscribed label copied", {"Option2"});
        // 25 + 75 = 100 fits the difference, but twice 25 is only 50.
        row(9, "75 more but not twice", {"25", "100"});
        row(9, "boxes swapped", {"150", "75"});
        row(10, "the central angle", {"90"});
    }

    void onlyTheKeyIsRight() {
        QFETCH(const int, question);
        QFETCH(const QStringList, wrong);
        const Pupil pupil(question);
        QCOMPARE(pupil.mark(), "");
        pupil.answer(wrong);
        QCOMPARE(pupil.mark(), "0");
        // Answers again on the same screen, so a wrong mark must give way to a right one.
        pupil.answer(rightAnswer(question));
        QCOMPARE(pupil.mark(), "1");
    }

    void markStandsUntilTheNextPress() {
        const Pupil pupil;
        pupil.answer({"Option1"});
        // Selecting another option must not touch the mark; that changes at the next press of the
        // result button.
        pupil.click("Option2");
        QCOMPARE(pupil.mark(), "1");
        // The mark box can be typed in like any other, and the typed word stands until the press
        // overwrites it.
        pupil.type("Text1", "пять");
        QCOMPARE(pupil.mark(), "пять");
        pupil.click("Command2");
        QCOMPARE(pupil.mark(), "0");
    }

    void numberForms_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        // Makes two rows of one typed text, one for each locale. An empty mark means that the text
        // is no number there.
        const auto row = [](const char* name, const QString& typed, const QString& russian, const QString& english) {
            QTest::addRow("%s, Russian", name) << "ru_RU" << typed << russian;
            QTest::addRow("%s, English", name) << "en_US" << typed << english;
        };
        row("blanks and sign", "  +150 ", "1", "1");
        row("pasted with its line break", "150\n", "1", "1");
        row("leading zero", "0150", "1", "1");
        row("negative", "-150", "0", "0");
        row("decimal comma", "150,0", "1", "");
        row("decimal point", "150.0", "", "1");
        // The comparison has no tolerance, so even this tiny excess is wrong.
        row("a hair off", "150,0000000001", "0", "");
        // In Russian the comma is the decimal sign, so this reads as 0.15: a number, but a wrong
        // one. In English it would be a misplaced group sign, and the text is refused.
        row("grouped by comma", "0,150", "0", "");
        row("grouped by blank", "0 150", "", "");
        row("grouped by no-break space", "0\u00a0150", "", "");
        row("empty", "", "", "");
        row("degree sign", "150°", "", "");
        row("letter for a zero", "15О", "", "");
        row("nan", "nan", "", "");
        row("inf", "inf", "", "");
        row("too large", "1e999", "", "");
    }

    void numberForms() {
        QFETCH(const QString, locale);
        QFETCH(const QString, typed);
        // Must precede the press of the result button, which takes the default locale of that
        // moment.
        QLocale::setDefault(QLocale(locale));
        const Pupil pupil(9);
        // The first box gets its right answer, so the mark depends on the second box alone.
        pupil.type("Text1", "75");
        pupil.click("Text2");
        pupil.paste(typed);
        pupil.click("Command2");
        QTEST(pupil.mark(), "mark");
    }

    void unreadableBoxIsAskedForAgain_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("box");
        QTest::newRow("both unreadable") << QStringList{"шесть", ""} << "Text1";
        QTest::newRow("second empty") << QStringList{"60", ""} << "Text2";
        // A wrong number does not end the judging: 61 alone would earn 0, but the unreadable
        // second box means no mark at all.
        QTest::newRow("first wrong, second unreadable") << QStringList{"61", "9o"} << "Text2";
    }

    void unreadableBoxIsAskedForAgain() {
        QFETCH(const QStringList, typed);
        QFETCH(const QString, box);
        const Pupil pupil(5);
        // Puts a 1 in the mark box first, so that it can be seen to survive the unreadable answers
        // below.
        pupil.answer(rightAnswer(5));
        QVERIFY(!pupil.seesHint());

        pupil.answer(typed);
        QCOMPARE(pupil.mark(), "1");
        QCOMPARE(QStringList({pupil.text("Text1"), pupil.text("Text2")}), typed);
        QCOMPARE(pupil.focus(), box);
        // The whole text is selected, so the next key replaces it.
        QCOMPARE(pupil.control(box).property("selectedText").toString(), pupil.text(box));
        QVERIFY(pupil.seesHint());
    }

    void hintGoesAway() {
        const Pupil pupil(10);
        // An empty box holds no number, so marking it brings up the hint. It is raised anew before
        // each of the three ways to lose it: typing, leaving the box and waiting.
        const auto raiseHint = [&] {
            pupil.answer({""});
            return pupil.seesHint();
        };
        QVERIFY(raiseHint());
        pupil.press(Qt::Key_4, {}, "4");
        QVERIFY(!pupil.seesHint());

        QVERIFY(raiseHint());
        pupil.press(Qt::Key_Tab);
        QVERIFY(!pupil.seesHint());

        QVERIFY(raiseHint());
        // Polls until the hint has gone by itself, and fails after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!pupil.seesHint(), 30000);
    }
};

QUIZ_TEST_MAIN(MarkingTest)
#include "marking_test.moc"
