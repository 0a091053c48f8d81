// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/sealed_record.h"

#include "journal/model/teacher_key.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace journal {

namespace {

// The names of the fields inside the sealed part: short, never changed once files carry them.
const QString kUid = QStringLiteral("uid");
const QString kAt = QStringLiteral("at");
const QString kComputer = QStringLiteral("computer");
const QString kWork = QStringLiteral("work");
const QString kPupil = QStringLiteral("pupil");
const QString kMark = QStringLiteral("mark");
const QString kRight = QStringLiteral("right");
const QString kDetails = QStringLiteral("details");

// UTC with milliseconds, so one instant always gives one text whatever its time zone. Sealing and
// checking both use it.
QString timeText(const QDateTime& at) { return at.toUTC().toString(Qt::ISODateWithMs); }

}  // namespace

QByteArray sealRecord(const Record& record, const QByteArray& publicKey)
{
    QJsonObject fields{{kUid, record.uid},           {kAt, timeText(record.recordedAt)},
                       {kComputer, record.computer}, {kWork, record.work},
                       {kPupil, record.pupil},       {kDetails, record.details}};
    // mark and right are written only when present, so a missing value stays missing after
    // openRecord.
    if (record.mark)
        fields.insert(kMark, *record.mark);
    if (record.right)
        fields.insert(kRight, *record.right);
    return sealTo(publicKey, QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

bool openRecord(Record& record, const QByteArray& sealed, const TeacherKey& key)
{
    // Checked before any opening is tried, so an oversized part is never opened.
    if (sealed.size() > kMaxSealedBytes)
        return false;
    const std::optional<QByteArray> message = key.open(sealed);
    if (!message)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(*message);
    if (!document.isObject())
        return false;
    const QJsonObject fields = document.object();
    // The clear part must be the one sealed with it.
    if (fields.value(kUid).toString() != record.uid || fields.value(kAt).toString() != timeText(record.recordedAt) ||
        fields.value(kComputer).toString() != record.computer || fields.value(kWork).toString() != record.work)
        return false;
    // The pupil and the details must be strings, the mark must be missing or a number, and the
    // verdict must be missing or a boolean; anything else rejects the whole record.
    const QJsonValue mark = fields.value(kMark);
    const QJsonValue right = fields.value(kRight);
    if (!fields.value(kPupil).isString() || !fields.value(kDetails).isString() ||
        !(mark.isUndefined() || mark.isDouble()) || !(right.isUndefined() || right.isBool()))
        return false;
    // Written only once every check has passed, so a failure above leaves the record as it was.
    record.pupil = fields.value(kPupil).toString();
    record.details = fields.value(kDetails).toString();
    record.mark = mark.isUndefined() ? std::nullopt : std::optional<int>(mark.toInt());
    record.right = right.isUndefined() ? std::nullopt : std::optional<bool>(right.toBool());
    return true;
}

}  // namespace journal
