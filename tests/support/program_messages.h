// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects what the program says on stderr (its own "volnetika: …" lines, through Qt's
// messages) while an object of this class lives; the platform's own notes are left out.

#include <QStringList>
#include <QtGlobal>

class ProgramMessages {
public:
    ProgramMessages() : previous_(qInstallMessageHandler(&ProgramMessages::collect)) { lines().clear(); }
    ~ProgramMessages() { qInstallMessageHandler(previous_); }
    ProgramMessages(const ProgramMessages&) = delete;
    ProgramMessages& operator=(const ProgramMessages&) = delete;

    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.startsWith(QLatin1String("volnetika: ")))
            lines() << message;
    }
    QtMessageHandler previous_;
};
