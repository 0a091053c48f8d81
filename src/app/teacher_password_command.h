// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `volnetika --set-teacher-password`: asks the teacher's password (twice on a terminal, without
// echo; one line from a pipe), makes the teacher's key pair and writes the password's hash, the
// public key and the encrypted secret key into the teacher's settings: the machine-wide ones
// when run as administrator, otherwise the user's own (which count only where the
// machine-wide ones set no teacher's password or key). It prints the public key, which the
// pupils' computers need.

#include "journal/model/teacher_credentials.h"
#include "platform/teacher_setting.h"

#include <QString>
#include <cstdio>
#include <functional>
#include <optional>

namespace teacher_password {

enum class Scope { MachineWide, User };

// A password shorter than this is refused: a pupil guesses it within a lesson.
inline constexpr int kMinLength = 8;
inline constexpr int kMaxLength = 256;

// Makes the key pair under a password (the journal library's, or a test's).
using MakeCredentials = std::function<std::optional<journal::TeacherCredentials>(const QString&)>;

struct Streams {
    int input;      // file descriptor the password is read from
    FILE* out;      // what was written where, and the public key
    FILE* prompts;  // prompts and problems
};

// The command; the process's exit status.
int run(const Streams& streams, const TeacherSettingFiles& files, Scope scope, const MakeCredentials& make);

// The command as started from the command line: standard streams, the system's settings, the
// scope of this process and the journal library.
int runFromCommandLine();

}  // namespace teacher_password
