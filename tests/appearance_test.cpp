// What the screens look like, judged from their pixels. CTest runs this at several scales and font resolutions.
#include "assets/glyphs.h"
#include "tests/pupil.h"

#include <QPainter>
#include <QScopeGuard>

namespace {

// Grabbing paints the widget afresh into an image that counts device pixels, so at a scale of 2 it
// is twice as wide as the widget.
QImage pixels(QWidget& widget) {
    return widget.grab().toImage();
}

// The extent is the smallest rectangle round the ink, and stays null if there is none.
struct Ink {
    int amount = 0;
    QRect extent;
};

template <class IsInk>
Ink findInk(const QImage& image, IsInk isInk) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(QPoint(x, y))) {
                ++ink.amount;
                ink.extent |= QRect(x, y, 1, 1);
            }
    return ink;
}

Ink inkOfColor(const QImage& image, QColor color) {
    // Matches the exact colour, so the blended pixels of a soft edge do not count.
    return findInk(image, [&](QPoint at) { return image.pixel(at) == color.rgb(); });
}

// Paints the control without and with the text and takes the differing pixels as ink, so frame and
// background drop out. The control keeps the text afterwards.
Ink inkOfText(QWidget& control, const QString& text) {
    control.setProperty("text", "");
    const QImage blank = pixels(control);
    control.setProperty("text", text);
    const QImage written = pixels(control);
    return findInk(written, [&](QPoint at) { return written.pixel(at) != blank.pixel(at); });
}

// Whole if it stays clear of the edges, and a far larger control shows no more of it.
bool showsWhole(QWidget& control, const QString& text) {
    const Ink ink = inkOfText(control, text);
    // A proper contains() refuses ink that touches the outermost pixels. It also refuses a null
    // extent, so a text that leaves no ink fails.
    const bool isClear = pixels(control).rect().contains(ink.extent, true);
    // Centred text moves by whole inches, so that its soft edges stay the same at any scale.
    control.resize(control.size() + QSize(4 * 96, 2 * 96));
    // The control stays enlarged, so its size is of no use to later checks. The 2 percent make
    // room for small differences in soft edges.
    return isClear && ink.amount > 0.98 * inkOfText(control, text).amount;
}

// Whether the lettering stands somewhere in the image, hard-edged and with nothing drawn across it.
bool showsLettering(const QImage& image, int scale, const std::function<void(QPainter&, QPoint)>& draw) {
    // Draws the lettering alone on white, crops it to its black pixels and looks for that exact
    // block at each position of the image. It must turn up once: a missing or doubled label fails.
    // The scale is whole, so the pattern is the same wherever it stands.
    QImage sheet(QSize(40, 20) * scale, image.format());
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    draw(painter, {1, 10});
    const QImage label = sheet.copy(inkOfColor(sheet, Qt::black).extent);
    return findInk(image, [&](QPoint at) { return image.copy({at, label.size()}) == label; }).amount == 1;
}

// Walks once round the blue circle, halfway out from its centre.
int countRedRadii(const QImage& image) {
    const QRect circle = inkOfColor(image, Qt::blue).extent;
    const auto isRed = [&](int angle) {
        // A quarter of the width is half the radius. Pure blue has as little green as red has, so
        // the walk must stay clear of the circle line itself.
        const QPoint step = QLineF::fromPolar(circle.width() / 4.0, angle).p2().toPoint();
        return qGreen(image.pixel(circle.center() + step)) < 128;
    };
    int radii = 0;
    // Counts the changes from not red to red, so a radius several samples wide counts once. The
    // sample at 0 is compared with the one at -3, so a radius lying there is not counted twice.
    for (int angle = 0; angle < 360; angle += 3)
        radii += isRed(angle) && !isRed(angle - 3) ? 1 : 0;
    return radii;
}

// How much the font resolution enlarges everything. A low one must shrink nothing.
double growth(const QWidget& widget) {
    // For example, 120 dots per inch give 1.25, while 72 give 1 and not 0.75.
    return std::max(1.0, widget.logicalDpiY() / 96.0);
}

// Names the failing control in the test's output, as in "Form5 Text1".
QByteArray where(const QWidget& control) {
    return (control.window()->objectName() + ' ' + control.objectName()).toUtf8();
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

    static void addQuestions() {
        QTest::addColumn<int>("question");
        for (int question = 1; question <= Quiz::screenCount; ++question)
            QTest::addRow("Form%d", question) << question;
    }

private slots:
    void noTextIsCutOff_data() { addQuestions(); }

    void noTextIsCutOff() {
        QFETCH(const int, question);
        const Pupil pupil(question);
        const QString markBox = pupil.markBoxName();
        // Takes the focus off the controls, as a text cursor that blinks between two grabs would
        // pass for ink.
        pupil.screen().setFocus();
        for (QWidget* control : pupil.controls()) {
            const QString name = control->objectName();
            QString text = pupil.text(name);
            if (name.startsWith("Picture"))
                continue;
            // Must be asked before the general "Text" case, because the mark box has such a name
            // too but holds a single digit.
            if (name == markBox)
                text = "0";
            else if (name.startsWith("Text"))
                text = question == 10 && name == "Text2" ? "0000000000" : "150";
            // If a fallback font had stepped in, the measurement would say nothing about the fonts
            // asked for.
            QVERIFY2(control->font().families().contains(control->fontInfo().family()), where(*control));
            QVERIFY2(showsWhole(*control, text), where(*control));
        }
    }

    void controlsAndHintFitSideBySide_data() { addQuestions(); }

    void controlsAndHintFitSideBySide() {
        QFETCH(const int, question);
        const Pupil pupil(question);
        // Leaves the last degree box empty, so that the hint shows where room is tightest.
        const QStringList right = rightAnswer(question);
        // On a screen with options the right answer is a single entry, so this leaves an empty
        // list and nothing selected.
        pupil.answer(right.first(right.size() - 1));
        // The promise is made for 96 dots per inch and grows with the font resolution: at 120 it
        // is 891 by 751.
        const QSize promisedSize = QSize(713, 601) * growth(pupil.screen());
        QRegion taken;
        for (const QWidget* control : pupil.controls()) {
            // The extra pixel makes room for rounding of the scaled bounds.
            QVERIFY2(QRect({}, promisedSize + QSize(1, 1)).contains(control->geometry()), where(*control));
            // Tested before the control joins the region, or it would overlap itself.
            QVERIFY2(!taken.intersects(control->geometry()), where(*control));
            taken += control->geometry();
        }
    }

    void darkThemeChangesNothing_data() { addQuestions(); }

    void darkThemeChangesNothing() {
        QFETCH(const int, question);
        // Makes a new screen at each call, so the second one is built under the dark palette.
        const auto look = [&] {
            const Pupil pupil(question);
            pupil.answer(rightAnswer(question));
            return pupil.screen().grab(pupil.screen().childrenRect()).toImage();
        };
        const QImage usual = look();
        // Holds the palette from before the change and puts it back even when QCOMPARE leaves the
        // function early.
        const auto restore = qScopeGuard([palette = QApplication::palette()] { QApplication::setPalette(palette); });
        QApplication::setPalette(QPalette(QColor(40, 40, 40)));
        QCOMPARE(look(), usual);
    }

    void figuresShowWholeWithTheirLabels_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<unsigned>>("given");
        // The given numbers are those lettered in the figure; an empty list means that it has no
        // lettering.
        const auto row = [](int question, const char* box, const QList<unsigned>& given) {
            QTest::addRow("Form%d %s", question, box) << question << box << given;
        };
        row(5, "Picture1", {});
        row(5, "Picture2", {});
        row(6, "Picture1", {315});
        row(6, "Picture2", {30});
        row(7, "Picture1", {75});
        row(7, "Picture2", {60});
        row(8, "Picture1", {75, 60});
        row(10, "Picture1", {270});
    }

    void figuresShowWholeWithTheirLabels() {
        QFETCH(const int, question);
        QFETCH(const QString, box);
        QFETCH(const QList<unsigned>, given);
        const Pupil pupil(question);
        const QImage image = pixels(pupil.control(box));
        // Image pixels for one unit of the design, from the screen's scale and the font resolution
        // together.
        const double scale = image.devicePixelRatio() * growth(pupil.screen());

        const QRect circle = inkOfColor(image, Qt::blue).extent;
        const int border = qRound(2 * scale);
        QVERIFY(image.rect().adjusted(border, border, -border, -border).contains(circle, true));
        QVERIFY(circle.width() > 130 * scale && circle.height() > 130 * scale);
        // A figure without red fails here too, as its null extent has a centre outside the circle.
        QVERIFY(circle.contains(inkOfColor(image, Qt::red).extent.center()));

        // At a fractional scale a glyph's pixels depend on where it stands, so there is no one pattern to look for.
        const int wholeScale = qRound(scale);
        if (scale != wholeScale)
            return;
        // The letter for the unknown angle must appear just where numbers are given.
        QCOMPARE(showsLettering(image, wholeScale, drawAlpha), !given.isEmpty());
        for (const unsigned degrees : given)
            QVERIFY(showsLettering(image, wholeScale,
                                   [&](QPainter& painter, QPoint at) { drawDegrees(painter, at, degrees); }));
    }

    void circlesAreCutAsTheKeyAssumes() {
        const Pupil pupil(5);
        // Six radii give 360 / 6 = "60" and four give "90". These go in as answers, so a figure
        // redrawn without its key, or the reverse, gets the mark 0.
        const QStringList drawn{QString::number(360.0 / countRedRadii(pixels(pupil.control("Picture1")))),
                                QString::number(360.0 / countRedRadii(pixels(pupil.control("Picture2"))))};
        pupil.answer(drawn);
        QCOMPARE(pupil.mark(), "1");
    }
};

QUIZ_TEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
