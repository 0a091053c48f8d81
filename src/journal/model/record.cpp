// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/record.h"

#include "journal/model/journal_texts.h"

#include <array>

namespace journal {

namespace {

struct WorkNames {
    Work work;
    const char* key;
    text::Text title;  // shown in the language installed when it is read
};

// Built once, on the first call. Each lookup below is a linear scan of its eight entries.
const std::array<WorkNames, 8>& workNames()
{
    static const std::array<WorkNames, 8> table{{
        {Work::WaveOptics, "wave-optics", text::kWaveOptics},
        {Work::QuantumPhysics, "quantum-physics", text::kQuantumPhysics},
        {Work::Refraction, "refraction", text::kRefraction},
        {Work::SlideTests, "slide-tests", text::kSlideTests},
        {Work::Lab4, "lab4", text::kLab4},
        {Work::Lab6, "lab6", text::kLab6},
        {Work::Lab7, "lab7", text::kLab7},
        {Work::GasMixture, "gas-mixture", text::kGasMixture},
    }};
    return table;
}

}  // namespace

QString workKey(Work work)
{
    // An enum value missing from the table gives an empty key.
    for (const WorkNames& w : workNames())
        if (w.work == work)
            return QString::fromLatin1(w.key);
    return {};
}

std::optional<Work> workFromKey(const QString& key)
{
    for (const WorkNames& w : workNames())
        if (key == QLatin1String(w.key))
            return w.work;
    return std::nullopt;
}

QString workTitle(const QString& key)
{
    // The title is looked up afresh on each call; an unknown key comes back unchanged.
    for (const WorkNames& w : workNames())
        if (key == QLatin1String(w.key))
            return w.title;
    return key;
}

bool sameContent(const Record& a, const Record& b)
{
    // mark and right compare as optionals, so a missing value differs from any present one.
    return a.uid == b.uid && a.recordedAt == b.recordedAt && a.computer == b.computer && a.pupil == b.pupil &&
           a.work == b.work && a.mark == b.mark && a.right == b.right && a.details == b.details;
}

}  // namespace journal
