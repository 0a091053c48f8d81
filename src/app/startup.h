// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program settles before it opens a window: the informational command-line options,
// which must work on a server without a display, and whether a display is there at all.

#include <QString>

namespace startup {

// Prints the answer to --help or --version, or sets the teacher's password
// (--set-teacher-password), and ends the process; returns otherwise.
// Unknown options are left for parseOptions, after Qt has taken its own (-style, -platform …).
void answerInformationalOptions(int argc, char* argv[]);
// Ends the process with a message when an option is still unknown, or --lang names a
// language without a catalogue; returns the code --lang gives ("en"), empty without it.
QString parseOptions();

// The teacher's setting that names the language of the interface.
inline const QString kLanguageSetting = QStringLiteral("ui/language");
// Installs the language the interface speaks: the --lang option, else the setting, else the
// system's language when there is a catalogue for it, else Russian.
void installLanguage(const QString& option, const QString& setting);

struct DisplayEnvironment {
    QString platform;  // -platform or QT_QPA_PLATFORM; empty for the system's default
    bool x11 = false;  // DISPLAY is set
    bool wayland = false;  // WAYLAND_DISPLAY is set
    bool defaultNeedsDisplay = true;  // the default platform is X11 or Wayland
};

// With VOLNETIKA_QUIT_AFTER_FIRST_FRAME set, the program ends as soon as its first window
// has been painted: the start-up benchmark times a start as a pupil sees it.
void quitAfterFirstFrameWhenAsked();

// The environment of this process.
DisplayEnvironment currentDisplayEnvironment(int argc, char* argv[]);
// One line saying how to start the program when its platform needs a display that is not
// there (command: the program as it was started); empty when the program can start.
QString missingDisplayMessage(const QString& command, const DisplayEnvironment& environment);

}  // namespace startup
