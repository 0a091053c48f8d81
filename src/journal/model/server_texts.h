// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal server's texts, for the teacher and the administrator.

#include "journal/model/journal_texts.h"

namespace journal::text {

// The server as the teacher's window names it: host, port, database.
inline constexpr Text kServerName = Text{QT_TRANSLATE_NOOP("Journal", "сервер журнала %1:%2, база %3")};
// Settings that cannot be used.
inline constexpr Text kBadServerPort = Text{QT_TRANSLATE_NOOP("Journal", "порт сервера журнала «%1» — не число от 1 до 65535")};
inline constexpr Text kBadCaFile = Text{QT_TRANSLATE_NOOP("Journal", "в пути к сертификату сервера журнала «%1» есть «;»")};
inline constexpr Text kNoPupilLogin = Text{QT_TRANSLATE_NOOP("Journal", "не задано имя для входа компьютеров учеников на сервер журнала (journal/server_user)")};
// What went wrong with the server.
inline constexpr Text kNoServerDriver = Text{QT_TRANSLATE_NOOP("Journal", "нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql): сервер журнала недоступен")};
inline constexpr Text kServerUnreachable = Text{QT_TRANSLATE_NOOP("Journal", "сервер журнала недоступен (%1)")};
inline constexpr Text kServerRefused = Text{QT_TRANSLATE_NOOP("Journal", "сервер журнала отказал (%1)")};
inline constexpr Text kServerDeleteUndone = Text{QT_TRANSLATE_NOOP("Journal", "после удаления записи остались на сервере (%1)")};
inline constexpr Text kNoTeacherLogin = Text{QT_TRANSLATE_NOOP("Journal", "вход на сервер журнала не выполнен")};

}  // namespace journal::text
