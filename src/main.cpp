// Волнетика: lessons on optics, waves and spectra for grades 9 to 11.
#include "app/app_navigator.h"
#include "platform/forms.h"
#include "platform/qt_services.h"
#include "platform/translations.h"
#include "resources/pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <malloc.h>
#include <cstdlib>

namespace {

// Without a display Qt would print a stack of plugin errors; one clear line is better.
bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "volnetika: no display found (DISPLAY is not set); start it on a desktop, or under "
                             "Xvfb: xvfb-run -a ./build/volnetika\n");
        return EXIT_FAILURE;
    }
    // Pictures (a megabyte or two each) come and go with slides and windows; a fixed mmap
    // threshold returns them to the system when freed instead of leaving the heap grown.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Волнетика"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(resources::programIcon(64))));
    if (!installRussianCatalogue(app))
        std::fprintf(stderr, "volnetika: Qt's Russian catalogue (qtbase_ru.qm) is missing; install "
                             "qt6-translations-l10n\n");

    QtServices services;
    Forms forms(services);
    AppNavigator navigator(forms);
    navigator.showMain();
    return QApplication::exec();
}
