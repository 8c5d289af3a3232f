#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

#include "support/apppaths.h"
#include "app/uimainwindow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(main);

    QTranslator translator;
    // A missing translation is no error: the English texts are shown.
    (void)translator.load(AppPaths::translationPath(QLocale::system().name()));
    app.installTranslator(&translator);

    MainWindow window;
    window.setWindowTitle(QObject::tr("Vek Personal Radired Plan"));
    window.setWindowIcon(QIcon(QStringLiteral(":/ico/main.png")));
    window.show();
    return app.exec();
}
