// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal server's texts, for the teacher and the administrator.

#include <QString>

namespace journal::text {

// The server as the teacher's window names it: host, port, database.
inline const QString kServerName = QStringLiteral("сервер журнала %1:%2, база %3");
// Settings that cannot be used.
inline const QString kBadServerPort = QStringLiteral("порт сервера журнала «%1» — не число от 1 до 65535");
inline const QString kBadCaFile = QStringLiteral("в пути к сертификату сервера журнала «%1» есть «;»");
inline const QString kNoPupilLogin =
    QStringLiteral("не задано имя для входа компьютеров учеников на сервер журнала (journal/server_user)");
// What went wrong with the server.
inline const QString kNoServerDriver = QStringLiteral(
    "нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql): сервер журнала недоступен");
inline const QString kServerUnreachable = QStringLiteral("сервер журнала недоступен (%1)");
inline const QString kServerRefused = QStringLiteral("сервер журнала отказал (%1)");
inline const QString kServerDeleteUndone = QStringLiteral("после удаления записи остались на сервере (%1)");
inline const QString kNoTeacherLogin = QStringLiteral("вход на сервер журнала не выполнен");

}  // namespace journal::text
