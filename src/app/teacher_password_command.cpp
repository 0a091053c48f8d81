// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teacher_password_command.h"

#include "journal/journal_library.h"
#include "platform/model/ui_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#include <shlobj.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace teacher_password {

namespace {

// What the command says on the terminal, in the language of the interface.
inline constexpr char kContext[] = "TeacherPasswordCommand";
using Text = ui::Text<kContext>;
// The prompts end without a line feed, so the password is typed on the same line.
inline constexpr Text kNewPassword{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "Новый пароль учителя: ")};
inline constexpr Text kRepeat{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "Ещё раз: ")};
inline constexpr Text kMismatch{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "пароли не совпадают; пароль не изменён")};
inline constexpr Text kNoPassword{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "пароль не получен; пароль не изменён")};
// %1 the shortest length; %n the longest, which the noun agrees with.
inline constexpr Text kBadLength{QT_TRANSLATE_N_NOOP("TeacherPasswordCommand", "пароль должен быть от %1 до %n знаков; пароль не изменён")};
inline constexpr Text kNoKey{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "ключ учителя не удалось создать (libsodium); пароль не изменён")};
inline constexpr Text kNotWritten{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "настройки не удалось записать; пароль не изменён")};
inline constexpr Text kWritten{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "Пароль учителя записан в %1.")};
inline constexpr Text kUsersOnly{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "Он действует только для этой учётной записи и только пока общие настройки "
    "компьютера не задают пароль учителя.")};
inline constexpr Text kPublicKey{QT_TRANSLATE_NOOP("TeacherPasswordCommand", "Открытый ключ учителя для компьютеров учеников (общие настройки, раздел [journal]):")};

// Bytes read for one line: a password and its line end, with room to see that it is longer.
constexpr int kMaxLineBytes = 4 * kMaxLength + 2;

// Decides between two hidden prompts and a single unprompted line read from a pipe or file.
bool isTerminal(int fd)
{
#ifdef Q_OS_WIN
    return _isatty(fd) != 0;
#else
    return isatty(fd) != 0;
#endif
}

// One line, without its line end; nullopt at the end of the input before any character.
std::optional<QByteArray> readLine(int fd)
{
    // Reads one byte at a time straight from the descriptor, so no input past the line feed is
    // consumed.
    QByteArray line;
    char c = 0;
    for (;;) {
#ifdef Q_OS_WIN
        const int got = _read(fd, &c, 1);
#else
        const ssize_t got = read(fd, &c, 1);
#endif
        // End of input or a read error. A partial last line without its line feed is still
        // returned. An empty line ending in '\n' is returned as an empty array, not nullopt, and
        // is later refused by the length check.
        if (got <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QByteArray>(line);
        if (c == '\n')
            break;
        // Bytes past the limit are dropped, but reading goes on to the line feed, so the rest of a
        // long line is not left for the next read.
        if (line.size() < kMaxLineBytes)
            line += c;
    }
    // Removes the '\r' of a CRLF line end.
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// Turns the terminal's echo off for the life of the object.
class HiddenInput {
public:
    explicit HiddenInput(int fd) : fd_(fd)
    {
#ifdef Q_OS_WIN
        handle_ = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        // hidden_ is true only when both calls succeed; otherwise the destructor leaves the
        // console mode alone.
        hidden_ = GetConsoleMode(handle_, &saved_) && SetConsoleMode(handle_, saved_ & ~ENABLE_ECHO_INPUT);
#else
        if (tcgetattr(fd_, &saved_) == 0) {
            termios quiet = saved_;
            // ECHO is cleared but ECHONL is set, so the line feed the user types is still echoed
            // and each prompt ends on its own line.
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            quiet.c_lflag |= ECHONL;
            // TCSAFLUSH discards input typed but not yet read before the change. The same applies
            // when the settings are restored.
            hidden_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
        }
#endif
    }
    ~HiddenInput()
    {
        if (!hidden_)
            return;
#ifdef Q_OS_WIN
        SetConsoleMode(handle_, saved_);
#else
        tcsetattr(fd_, TCSAFLUSH, &saved_);
#endif
    }
    HiddenInput(const HiddenInput&) = delete;
    HiddenInput& operator=(const HiddenInput&) = delete;

private:
    int fd_;
    bool hidden_ = false;
#ifdef Q_OS_WIN
    HANDLE handle_ = nullptr;
    DWORD saved_ = 0;
#else
    termios saved_{};
#endif
};

// Converted to the local 8-bit encoding and flushed at once, so a prompt appears before the
// blocking read.
void say(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// A line of the program's own on stderr: "volnetika: пароль не получен; …".
void complain(FILE* stream, const QString& problem) { say(stream, QStringLiteral("volnetika: %1\n").arg(problem)); }

void wipe(QByteArray& bytes) { bytes.fill('\0'); }

// The password, or nullopt with the reason already said.
std::optional<QString> readPassword(const Streams& streams)
{
    std::optional<QByteArray> first;
    if (isTerminal(streams.input)) {
        // Echo stays off for both reads and comes back when this block is left, on the early
        // return too.
        const HiddenInput hidden(streams.input);
        say(streams.prompts, kNewPassword);
        first = readLine(streams.input);
        say(streams.prompts, kRepeat);
        std::optional<QByteArray> second = readLine(streams.input);
        // Both lines must have arrived and be equal; end of input on either counts as a mismatch.
        const bool same = first && second && *first == *second;
        if (second)
            wipe(*second);
        if (!same) {
            if (first)
                wipe(*first);
            complain(streams.prompts, kMismatch);
            return std::nullopt;
        }
    } else {
        first = readLine(streams.input);
    }
    if (!first) {
        complain(streams.prompts, kNoPassword);
        return std::nullopt;
    }
    // Decoded as UTF-8. The length is counted in code points through toUcs4, so 8 Cyrillic letters
    // (16 bytes) count as 8, and a character outside the BMP counts as one, not two.
    QString password = QString::fromUtf8(*first);
    wipe(*first);
    const qsizetype length = password.toUcs4().size();
    if (length < kMinLength || length > kMaxLength) {
        // Overwrites the string's characters before it is dropped, as the byte buffers are wiped
        // above.
        password.fill(QLatin1Char(' '));
        complain(streams.prompts, kBadLength.counted(kMaxLength).arg(kMinLength));
        return std::nullopt;
    }
    return password;
}

// Writes the three values together; the file (or registry key) written, empty on failure.
QString writeCredentials(const journal::TeacherCredentials& credentials, const TeacherSettingFiles& files, Scope scope)
{
#ifdef Q_OS_WIN
    // On Windows, QSettings with a scope and organisation/application names uses the native
    // format, the registry, so the file paths are not used.
    Q_UNUSED(files);
    QSettings settings(scope == Scope::MachineWide ? QSettings::SystemScope : QSettings::UserScope,
                       QStringLiteral("Volnetika"), QStringLiteral("Volnetika"));
#else
    // The file is picked by scope, and its folder is created if missing; failing to create it
    // counts as a write failure.
    const QString path = scope == Scope::MachineWide ? files.machineWide : files.users;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    QSettings settings(path, QSettings::IniFormat);
#endif
    // All three values go into one QSettings object and are synced together. Any status error
    // makes the function return empty, and run then reports that nothing was written.
    settings.setValue(journal::kTeacherPasswordKey, credentials.passwordHash);
    settings.setValue(journal::kTeacherPublicKey, credentials.publicKey);
    settings.setValue(journal::kTeacherSecretKey, credentials.secretKey);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return {};
#ifndef Q_OS_WIN
    // The user's file is the user's alone. The machine-wide one must stay readable by every
    // account: the access number, the folder and the public key are read from it.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    // User scope gives owner read/write only; machine-wide scope adds read for group and others.
    QFile::setPermissions(path, scope == Scope::User ? owner : owner | QFile::ReadGroup | QFile::ReadOther);
#endif
    // The file's path, or the registry key on Windows, which run prints.
    return settings.fileName();
}

bool runsAsAdministrator()
{
#ifdef Q_OS_WIN
    return IsUserAnAdmin();
#else
    // The effective user id, so a root process started through sudo counts as administrator.
    return geteuid() == 0;
#endif
}

}  // namespace

int run(const Streams& streams, const TeacherSettingFiles& files, Scope scope, const MakeCredentials& make)
{
    // Order: read the password, make the credentials, wipe the password, write the settings, then
    // print. Each failure returns EXIT_FAILURE after its message.
    std::optional<QString> password = readPassword(streams);
    if (!password)
        return EXIT_FAILURE;
    const std::optional<journal::TeacherCredentials> credentials = make(*password);
    // The password is wiped right after use, whether or not the key pair was made.
    password->fill(QLatin1Char(' '));
    if (!credentials) {
        complain(streams.prompts, kNoKey);
        return EXIT_FAILURE;
    }
    const QString written = writeCredentials(*credentials, files, scope);
    if (written.isEmpty()) {
        complain(streams.prompts, kNotWritten);
        return EXIT_FAILURE;
    }
    say(streams.out, kWritten.arg(QDir::toNativeSeparators(written)) + QLatin1Char('\n'));
    if (scope == Scope::User)
        say(streams.out, kUsersOnly.toString() + QLatin1Char('\n'));
    // The key is printed as a key=value line, in the form the settings file stores it.
    say(streams.out, QStringLiteral("%1\nteacherPublicKey=%2\n").arg(kPublicKey.toString(), credentials->publicKey));
    return EXIT_SUCCESS;
}

int runFromCommandLine()
{
    QString problem;
    // On failure, loadJournalLibrary leaves its reason in problem, which is printed as is.
    JournalLibrary* library = loadJournalLibrary(journalLibraryFolders(), problem);
    if (!library) {
        std::fprintf(stderr, "volnetika: %s\n", qPrintable(problem));
        return EXIT_FAILURE;
    }
    // Administrators write the machine-wide settings; any other account writes its own.
    const Scope scope = runsAsAdministrator() ? Scope::MachineWide : Scope::User;
#ifdef Q_OS_WIN
    const int input = _fileno(stdin);
#else
    const int input = STDIN_FILENO;
#endif
    return run({input, stdout, stderr}, teacherSettingFiles(), scope,
               [library](const QString& password) { return library->makeTeacherCredentials(password); });
}

}  // namespace teacher_password
