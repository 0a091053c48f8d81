// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window hands over when it has judged a pupil's work. The windows make it; whoever
// keeps results (the class journal) takes it through a ResultRecorder.

#include <QString>
#include <optional>

namespace results {

// The kinds of work the program judges.
enum class Work { WaveOptics, QuantumPhysics, Refraction, SlideTests, Lab4, Lab6, Lab7, GasMixture };
inline constexpr Work kWorks[] = {Work::WaveOptics, Work::QuantumPhysics, Work::Refraction, Work::SlideTests,
                                  Work::Lab4,       Work::Lab6,           Work::Lab7,       Work::GasMixture};

struct Result {
    Work work = Work::WaveOptics;
    QString pupil;
    // The mark shown to the pupil (problem sets and slide tests).
    std::optional<int> mark;
    // Accepted or right (the laboratory works and the gas mixture).
    std::optional<bool> right;
    // What was typed and how it was judged, one line for the teacher.
    QString details;
    // The pass of work this result closes, an id chosen when the pass began: a later result
    // of the same pass replaces this one, so that the keeper holds one result per pass, its
    // last check. Empty: a result of its own.
    QString pass{};
};

}  // namespace results
