// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the laboratory works hand to the class journal when a result is judged, and the
// judging of the gas spectra window, which shows no verdict itself: Lab 7 marks the lines
// the pupil sees, the quiz asks which gases make a mixture.

#include "journal/model/record.h"

#include <QString>
#include <vector>

namespace lab_results {

// Lab 4, a built construction: the radius and the legs as typed (mm), n and Δn.
journal::Result lab4(const QString& radius, const QString& upperLeg, const QString& lowerLeg, double n, double dn);

// Lab 6, a checked wavelength: d, k, b and a as typed, the pupil's λ as typed (µm), the
// program's λ (µm), and whether the pupil's value was accepted.
struct Lab6Check {
    QString period, order, coordinateB, distanceA, pupilUm;
    double computedUm = 0;
    bool accepted = false;
};
journal::Result lab6(const Lab6Check& check);

// A Lab 7 mark lies on a line when it is this close to one of the gases shown, nm: the
// widest slit draws a line about five nanometres wide.
inline constexpr double kMarkToleranceNm = 3;
// Whether a mark at this wavelength lies on a line of one of the gases (check boxes 1..10).
bool markOnLine(double nm, const std::vector<int>& gasBoxes);
// Lab 7, a finished observation: the gases ticked and the wavelengths the pupil marked;
// right when every mark lies on a line of those gases.
journal::Result lab7(const std::vector<int>& gasBoxes, const std::vector<float>& marksNm);

// The gas boxes (1..10 without the mixture box) that make up a quiz mixture (1..10), in
// the order of the line table.
std::vector<int> mixtureGases(int mixture);

// The pupil's answer to a gas-mixture quiz: the gases ticked once the mixture was drawn.
class MixtureAnswer {
public:
    explicit MixtureAnswer(int mixture) : mixture_(mixture) {}
    // The mixture is on the picture: ticks from now on are the pupil's.
    void startAnswering() { answering_ = true; }
    // A gas box (1..10) was ticked; the mixture box arrives as its three gases.
    void tick(int gasBox);
    bool answered() const { return !ticked_.empty(); }
    // Right when the pupil ticked exactly the mixture's gases.
    journal::Result result() const;

private:
    int mixture_;
    bool answering_ = false;
    std::vector<int> ticked_;
};

}  // namespace lab_results
