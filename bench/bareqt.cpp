// The toolkit's floor: a Qt Widgets program that shows one label and does
// nothing else, measured beside the clock with the same method.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("12:00:00"));
    label.setWindowTitle(QStringLiteral("bare Qt"));
    label.show();
    return app.exec();
}
