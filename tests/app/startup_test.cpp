// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without a display: the informational options answer, and a missing display is
// reported in one line that names the command as it was started.
#include "app/startup.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using startup::DisplayEnvironment;

// Table cases, read in the trace order platform, x11, wayland, defaultNeedsDisplay. An empty
// platform uses the default; "offscreen" and native platforms need nothing; "xcb" needs X11 even
// when Wayland is present; "xcb:nograb" counts as xcb. In "wayland;xcb" either display is enough,
// and with neither, the first platform (Wayland) is named.
TEST(Startup, MissingDisplayIsReportedOnlyWhereThePlatformNeedsOne)
{
    struct Case {
        DisplayEnvironment environment;
        // nullptr means the message must be empty; otherwise the text that goes in the parentheses
        // of the message.
        const char* missing;  // nullptr: the program can start
    };
    const Case cases[] = {
        {{QString(), false, false, true}, "DISPLAY is not set"},
        {{QString(), true, false, true}, nullptr},
        {{QString(), false, true, true}, nullptr},
        {{QString(), false, false, false}, nullptr},  // Windows, macOS: the native platform
        {{QStringLiteral("offscreen"), false, false, true}, nullptr},
        {{QStringLiteral("xcb"), false, true, true}, "DISPLAY is not set"},
        {{QStringLiteral("xcb:nograb"), true, false, true}, nullptr},
        {{QStringLiteral("wayland"), true, false, true}, "WAYLAND_DISPLAY is not set"},
        {{QStringLiteral("wayland-egl"), false, true, true}, nullptr},
        {{QStringLiteral("wayland;xcb"), true, false, true}, nullptr},
        {{QStringLiteral("wayland;xcb"), false, false, true}, "WAYLAND_DISPLAY is not set"},
        {{QStringLiteral("windows"), false, false, false}, nullptr},
    };
    for (const Case& c : cases) {
        const DisplayEnvironment& e = c.environment;
        // Prints the case on any failure; std::to_string writes the flags as 0 or 1.
        SCOPED_TRACE(e.platform.toStdString() + " x11=" + std::to_string(e.x11) +
                     " wayland=" + std::to_string(e.wayland) + " default=" + std::to_string(e.defaultNeedsDisplay));
        // The command name is given as "volnetika", so the expected hint ends in "xvfb-run -a
        // volnetika".
        const QString message = startup::missingDisplayMessage(QStringLiteral("volnetika"), e);
        if (!c.missing) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            continue;
        }
        EXPECT_EQ(message, QStringLiteral("volnetika: no display found (%1); start it on a desktop, or under Xvfb: "
                                          "xvfb-run -a volnetika")
                               .arg(QLatin1String(c.missing)));
    }
}

namespace {

// exitCode stays -1 and both texts stay empty when the run fails, so any exit code check then
// fails.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// On Windows and macOS the program is a window program with no display check: --help answers
// in a message box and a start without options opens the main window, so only X11/Wayland
// systems run it here.
constexpr bool kDisplayCheckedSystem =
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    true;
#else
    // Windows and macOS get false, so every test that starts the program skips there.
    false;
#endif

// The built program, started with no display of any kind and with the variables given.
ProgramRun runProgram(const QStringList& arguments, const QList<std::pair<const char*, const char*>>& variables = {})
{
    // Starts from the test's own environment, minus the display variables and any platform
    // override, so the program sees no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Caller's variables are inserted after the removal and replace inherited values.
    for (const auto& [name, value] : variables)
        environment.insert(QLatin1String(name), QLatin1String(value));
    QProcess process;
    process.setProcessEnvironment(environment);
    // VOLNETIKA_PROGRAM is the built program's path as a string literal; the same macro appears in
    // the expected hint below.
    process.start(QStringLiteral(VOLNETIKA_PROGRAM), arguments);
    // Waits at most 30 s. A timeout or a crash returns a default run instead of hanging the suite.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

TEST(Startup, InformationalOptionsAnswerWithoutADisplay)
{
    if (!kDisplayCheckedSystem)
        GTEST_SKIP() << "runs the program on X11/Wayland systems only";
    // --version must answer on stdout with name and version and exit 0, before any display check.
    const ProgramRun version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("volnetika " VOLNETIKA_VERSION "\n"));

    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--help-all")}) {
        // "--lang en" makes the help English; the listed strings include Qt's own -platform and
        // "9–11" from the description.
        const ProgramRun help = runProgram({option, QStringLiteral("--lang"), QStringLiteral("en")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: "))) << help.out.toStdString();
        for (const char* listed : {"--help", "--version", "-platform", "9–11"})
            EXPECT_TRUE(help.out.contains(QString::fromUtf8(listed))) << listed;
    }
}

// --help answers in the language the window would speak: --lang on the same command line,
// else the system's language when there is a catalogue for it, else Russian.
TEST(Startup, HelpSpeaksTheChosenLanguage)
{
    if (!kDisplayCheckedSystem)
        GTEST_SKIP() << "runs the program on X11/Wayland systems only";
    // An empty folder used as XDG_CONFIG_HOME, so no ui/language setting is read.
    const QTemporaryDir noSettings;  // no teacher's ui/language of the user running the tests
    const QByteArray config = noSettings.path().toLocal8Bit();
    const struct {
        QStringList arguments;
        const char* locale;
        const char* language;
    } cases[] = {
        {{QStringLiteral("--help")}, "en_US.UTF-8", "en"},
        {{QStringLiteral("--help")}, "C.UTF-8", "ru"},
        {{QStringLiteral("--help")}, "ru_RU.UTF-8", "ru"},
        {{QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("en")}, "ru_RU.UTF-8", "en"},
        {{QStringLiteral("--lang=ru"), QStringLiteral("--help")}, "en_US.UTF-8", "ru"},
    };
    for (const auto& c : cases) {
        // LC_ALL overrides LANG, and LANGUAGE is emptied so only the locale given decides.
        const ProgramRun help = runProgram(
            c.arguments, {{"LANG", c.locale}, {"LC_ALL", c.locale}, {"LANGUAGE", ""}, {"XDG_CONFIG_HOME", config.constData()}});
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString() + " under " + c.locale);
        EXPECT_EQ(help.exitCode, 0);
        // Builds the expected strings by installing the case's language here and translating the
        // same source texts. Russian is installed again before the checks, so a failure cannot
        // leave later tests in English. "Usage: %1" with an empty argument gives just the prefix.
        language::install(QString::fromLatin1(c.language));
        const QString description = QCoreApplication::translate(
            "CommandLine", "Волнетика — геометрическая и волновая оптика, излучение и спектры: 9–11 класс.");
        const QString languageOption =
            QStringLiteral("--lang <%1>").arg(QCoreApplication::translate("CommandLine", "код"));
        const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(QString());
        language::install(QStringLiteral("ru"));
        EXPECT_TRUE(help.out.startsWith(usage)) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(description)) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(languageOption)) << help.out.toStdString();
        // English help must also contain no Cyrillic character (U+0400..U+04FF).
        if (QLatin1String(c.language) == QLatin1String("en")) {
            EXPECT_FALSE(help.out.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))))
                << help.out.toStdString();
        }
    }
}

TEST(Startup, WithoutADisplayTheHintNamesTheCommandAsStarted)
{
    if (!kDisplayCheckedSystem)
        GTEST_SKIP() << "runs the program on X11/Wayland systems only";
    // No arguments and no display: exit 1, nothing on stdout, and one line on stderr that names
    // the full path it was started with, not just "volnetika".
    const ProgramRun run = runProgram({});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("volnetika: no display found (DISPLAY is not set); start it on a desktop, or "
                                      "under Xvfb: xvfb-run -a " VOLNETIKA_PROGRAM "\n"));
}

TEST(Startup, UnknownOptionIsRefusedAfterQtTookItsOwn)
{
    if (!kDisplayCheckedSystem)
        GTEST_SKIP() << "runs the program on X11/Wayland systems only";
    // Qt consumes "-platform offscreen", so the display check passes and only --colour is left to
    // be refused.
    const ProgramRun run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--colour")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("colour"))) << run.err.toStdString();
}

TEST(Startup, TheFirstFrameLoadsNeitherTheJournalNorPrinting)
{
#ifndef __GLIBC__
    // LD_DEBUG is read by the GNU C library's loader, so other C libraries skip.
    GTEST_SKIP() << "reads the list of loaded libraries that the GNU C library's loader writes";
#else
    // The loader lists every library it loads on stderr (LD_DEBUG=files); the program ends
    // after its first frame.
    const ProgramRun run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen")},
                                      {{"LD_DEBUG", "files"}, {"VOLNETIKA_QUIT_AFTER_FIRST_FRAME", "1"}});
    // VOLNETIKA_QUIT_AFTER_FIRST_FRAME makes the program end with 0 once the first frame is shown.
    EXPECT_EQ(run.exitCode, 0);
    // Proves the loader list was written; without it, the absence checks below would pass for
    // nothing.
    ASSERT_TRUE(run.err.contains(QStringLiteral("libQt6Widgets"))) << "no list of loaded libraries";
    // The SQL and print modules and the journal library must not be loaded before the first frame.
    for (const char* later : {"libQt6Sql", "libQt6PrintSupport", "volnetika_journal"})
        EXPECT_FALSE(run.err.contains(QLatin1String(later))) << later;
#endif
}
