// The least that a maximised Qt window costs: the yardstick of scripts/bench.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel label("Вопрос");
    label.showMaximized();
    return QApplication::exec();
}
