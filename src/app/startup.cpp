// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/teacher_password_command.h"
#include "platform/model/ui_text.h"
#include "platform/teacher_setting.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace startup {

namespace {

// Option names without their dashes. describeOptions registers them, and the parsers are asked
// about them by these same names.
const QString kPlatformOption = QStringLiteral("platform");
const QString kSetTeacherPasswordOption = QStringLiteral("set-teacher-password");
const QString kLanguageOption = QStringLiteral("lang");

// What --help says, in the language of the interface.
inline constexpr char kContext[] = "CommandLine";
using Text = ui::Text<kContext>;
// The context spelled out in each QT_TRANSLATE_NOOP matches kContext. The macro only marks the
// text for extraction; it is translated when the Text is used.
inline constexpr Text kDescription{
    QT_TRANSLATE_NOOP("CommandLine", "Волнетика — геометрическая и волновая оптика, излучение и спектры: 9–11 класс.")};
inline constexpr Text kPlatformHelp{QT_TRANSLATE_NOOP("CommandLine", "Платформа Qt: xcb, wayland, offscreen …")};
inline constexpr Text kPlatformValue{QT_TRANSLATE_NOOP("CommandLine", "имя")};
inline constexpr Text kSetTeacherPasswordHelp{
    QT_TRANSLATE_NOOP("CommandLine", "Задать пароль учителя к журналу (от имени администратора — для всего компьютера) и вывести "
                                     "открытый ключ для компьютеров учеников.")};
// %1 the languages there are catalogues for: "ru, en".
inline constexpr Text kLanguageHelp{
    QT_TRANSLATE_NOOP("CommandLine", "Язык интерфейса: %1 (вместо настройки ui/language и языка системы)")};
inline constexpr Text kLanguageValue{QT_TRANSLATE_NOOP("CommandLine", "код")};

// Made after the language is installed: the parser keeps its texts as they were made.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(kDescription);
    // Qt's own options are written with one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // addHelpOption adds -h, --help and --help-all; addVersionOption adds -v and --version.
    // answerInformationalOptions checks exactly these names.
    parser.addHelpOption();
    parser.addVersionOption();
    // Registering platform keeps process() in parseOptions from rejecting it as unknown. Its value
    // is read from argv by currentDisplayEnvironment, not from this parser.
    parser.addOption(QCommandLineOption(kPlatformOption, kPlatformHelp, kPlatformValue));
    parser.addOption(QCommandLineOption(kSetTeacherPasswordOption, kSetTeacherPasswordHelp));
    // The value help lists the codes with a catalogue, joined with ", ": for example "ru, en".
    parser.addOption(QCommandLineOption(
        kLanguageOption, kLanguageHelp.arg(language::available().join(QStringLiteral(", "))), kLanguageValue));
}

// QT_QPA_PLATFORM may list fallbacks: "wayland;xcb".
bool entryCanStart(const QString& entry, const DisplayEnvironment& environment)
{
    // A prefix match, so an entry followed by plugin arguments after a colon still counts as xcb
    // or wayland.
    if (entry.startsWith(QLatin1String("xcb")))
        return environment.x11;
    if (entry.startsWith(QLatin1String("wayland")))
        return environment.wayland;
    return true;  // offscreen, vnc, windows, cocoa …: no display variable to check
}

// Only the first platform entry is named. Anything not starting with "wayland", including an empty
// string when no platform was given, reports DISPLAY.
QString missingVariable(const QString& platform)
{
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("WAYLAND_DISPLAY is not set");
    return QStringLiteral("DISPLAY is not set");
}

// Ends the event loop right after the first paint of a window has been put on screen.
class FirstFrameWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    // Only paints of top-level windows count; child widgets' paints are ignored. Returning false
    // lets every event, the first paint included, still reach its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Removed at once, so later paints queued before the quit schedule no second quit.
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the paint is finished and flushed before the loop ends.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

// Needs a running application object. The watch is parented to it, so it lives as long as the
// application.
void quitAfterFirstFrameWhenAsked()
{
    if (qEnvironmentVariableIsSet("VOLNETIKA_QUIT_AFTER_FIRST_FRAME"))
        QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(QCoreApplication::instance()));
}

// Runs before the GUI application exists. The probe application is destroyed on return, so the
// caller can make its own afterwards.
void answerInformationalOptions(int argc, char* argv[])
{
    // A start from a menu has no arguments: no need for a parser and its application object.
    if (argc < 2)
        return;
    const QCoreApplication probe(argc, argv);  // no window system yet
    // The first parser only finds --lang and whether an informational option is set. Its texts
    // were made before the language was installed, so a second parser is built for the answer.
    QCommandLineParser options;
    describeOptions(options);
    // parse rather than process: an unknown option (Qt's -style, say) does not end the process
    // here.
    options.parse(QCoreApplication::arguments());
    const bool answers = options.isSet(QStringLiteral("help")) || options.isSet(QStringLiteral("help-all")) ||
                         options.isSet(QStringLiteral("version")) || options.isSet(kSetTeacherPasswordOption);
    if (!answers)
        return;
    // The answer speaks the language the window would: --lang on this command line counts.
    installLanguage(options.value(kLanguageOption), TeacherSetting().value(kLanguageSetting));
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(EXIT_SUCCESS);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(QCoreApplication::arguments());  // prints and ends the process
    if (parser.isSet(kSetTeacherPasswordOption))
        std::exit(teacher_password::runFromCommandLine());
}

void installLanguage(const QString& option, const QString& setting)
{
    // The system's UI languages are passed in their order of preference; choose picks among them
    // only after the option and the setting.
    language::install(language::choose(option, setting, QLocale::system().uiLanguages()));
}

QString parseOptions()
{
    QCommandLineParser parser;
    describeOptions(parser);
    // process ends the process on an unknown option, and also answers --help and --version itself.
    parser.process(QCoreApplication::arguments());
    // Normalised before the check: " EN " becomes "en". An unset option gives an empty code, which
    // is returned unchecked.
    const QString code = parser.value(kLanguageOption).trimmed().toLower();
    if (parser.isSet(kLanguageOption) && !language::available().contains(code)) {
        std::fprintf(stderr, "volnetika: no catalogue for the language \"%s\"; there are: %s\n", qPrintable(code),
                     qPrintable(language::available().join(QStringLiteral(", "))));
        std::exit(EXIT_FAILURE);
    }
    return code;
}

DisplayEnvironment currentDisplayEnvironment(int argc, char* argv[])
{
    DisplayEnvironment environment;
    // The environment variable comes first, and the command line overrides it. i + 1 < argc
    // ensures a value follows the option, and the last -platform given wins.
    environment.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("-platform") || option == QLatin1String("--platform"))
            environment.platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    environment.x11 = qEnvironmentVariableIsSet("DISPLAY");
    environment.wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // On Unix other than macOS and Android, Qt's default platform is xcb or wayland, both of which
    // need a display variable.
    environment.defaultNeedsDisplay = true;
#else
    environment.defaultNeedsDisplay = false;
#endif
    return environment;
}

QString missingDisplayMessage(const QString& command, const DisplayEnvironment& environment)
{
    // Split on ';' with empty parts skipped: "wayland;xcb" gives two entries, while ";" gives none
    // and is treated as no platform given.
    const QStringList entries = environment.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (entries.isEmpty()) {
        // With no platform named, a message is made only when the default needs a display and
        // neither DISPLAY nor WAYLAND_DISPLAY is set.
        if (!environment.defaultNeedsDisplay || environment.x11 || environment.wayland)
            return {};
    } else {
        // One entry that can start is enough. For example, "wayland;xcb" with only DISPLAY set
        // starts on xcb, and no message is made.
        for (const QString& entry : entries)
            if (entryCanStart(entry, environment))
                return {};
    }
    // entries.value(0) is an empty string when the list is empty, so missingVariable then names
    // DISPLAY.
    return QStringLiteral("volnetika: no display found (%1); start it on a desktop, or under Xvfb: xvfb-run -a %2")
        .arg(missingVariable(entries.value(0)), command);
}

}  // namespace startup
