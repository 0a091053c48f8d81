// SPDX-License-Identifier: GPL-3.0-or-later
// Волнетика: lessons on optics, waves and spectra for grades 9 to 11.
#include "app/app_navigator.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "platform/window_registry.h"
#include "resources/window_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#if VOLNETIKA_HAVE_MALLOPT
#include <malloc.h>
#endif

namespace {

// How long after the start the shared journal catches up, milliseconds: the first window
// is up and the pupil at work by then.
constexpr int kJournalCatchUpMs = 3000;

// The window icon, from pixels built in; menus and launchers show the installed theme icons.
QIcon programIcon()
{
    QIcon icon;
    for (const resources::WindowIconImage& image : resources::windowIconImages())
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.width,
                                                 image.height, QImage::Format_ARGB32)));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("volnetika"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOLNETIKA_VERSION));
    startup::answerInformationalOptions(argc, argv);
    const QString hint = startup::missingDisplayMessage(QString::fromLocal8Bit(argv[0]),
                                                        startup::currentDisplayEnvironment(argc, argv));
    if (!hint.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(hint));
        return EXIT_FAILURE;
    }
#if VOLNETIKA_HAVE_MALLOPT
    // Pictures (a megabyte or two each) come and go with slides and windows; a fixed mmap
    // threshold returns them to the system when freed instead of leaving the heap grown.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QApplication app(argc, argv);
    const QString languageOption = startup::parseOptions();
    // The name places the data folder (the journal): the same in every language.
    QApplication::setApplicationName(QStringLiteral("Волнетика"));
    QApplication::setWindowIcon(programIcon());
    ProgramServices program;
    startup::installLanguage(languageOption, program.services.setting(startup::kLanguageSetting));

    WindowRegistry forms(program.services);
    AppNavigator navigator(forms, program.journals);
    startup::quitAfterFirstFrameWhenAsked();
    navigator.showMain();
    // Results that an earlier run could not write to the journal (it was held by another
    // program) go into it soon after the start, and with a shared journal, records that it
    // could not copy to the folder go there, in the background, whether or not anything is
    // recorded.
    if (program.journals.mayHoldWaitingResults())
        QTimer::singleShot(kJournalCatchUpMs, &app, [&program] { program.journals.journal(); });
    return QApplication::exec();
}
