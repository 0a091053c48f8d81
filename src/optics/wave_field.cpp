// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/wave_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace optics {
namespace {

constexpr double kUmPerNm = 1e-3;
constexpr double kUmPerMm = 1e3;
// The phase table: one wavelength in this many steps (0.09° each).
constexpr int kPhaseSteps = 4096;
// A source's 1/√r is held at its value a quarter wavelength away.
constexpr float kNearestWavelengths = 0.25f;
// The incident plane wave's brightness on the tone curve.
constexpr double kIncidentAmplitude = 0.8;
// The tone curve t = min(1, m / (m + kToneKnee·mean) · (1 + kToneKnee)): the mean amplitude
// behind the barrier reaches 1.
constexpr double kToneKnee = 0.5;
constexpr int kUnit = 32767;
// The colour table of a frame: the field from −1 to 1 in this many steps.
constexpr int kShades = 512;

struct PhaseTable {
    std::array<float, kPhaseSteps> cos{};
    std::array<float, kPhaseSteps> sin{};
    PhaseTable()
    {
        for (int i = 0; i < kPhaseSteps; ++i) {
            const double phase = 2 * std::numbers::pi * i / kPhaseSteps;
            cos[i] = static_cast<float>(std::cos(phase));
            sin[i] = static_cast<float>(std::sin(phase));
        }
    }
};

const PhaseTable& phaseTable()
{
    static const PhaseTable table;
    return table;
}

// The complex amplitude of one row of pixels behind the barrier, from every source; x in
// wavelengths for each column, y of the row in wavelengths.
void addSources(const std::vector<float>& sourceY, const std::vector<float>& columnX, float rowY, float* re,
                float* im)
{
    const PhaseTable& table = phaseTable();
    const float weight = 1.0f / static_cast<float>(sourceY.size());
    for (const float ys : sourceY) {
        const float dy = rowY - ys;
        const float dy2 = dy * dy;
        for (std::size_t i = 0; i < columnX.size(); ++i) {
            const float x = columnX[i];
            const float r = std::sqrt(x * x + dy2);
            const float amplitude = weight / std::sqrt(std::max(r, kNearestWavelengths));
            const float turns = r * kPhaseSteps;
            const auto step = static_cast<unsigned>(static_cast<long long>(turns)) & (kPhaseSteps - 1);
            re[i] += amplitude * table.cos[step];
            im[i] += amplitude * table.sin[step];
        }
    }
}

std::int16_t quantised(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * kUnit)); }

}  // namespace

std::vector<double> huygensSources(const Slits& slits, double nm)
{
    const int count = std::max(1, slits.count);
    const double widthUm = std::max(0.0, slits.widthMm) * kUmPerMm;
    const double halfWave = nm * kUmPerNm / 2;
    const int wanted = std::max(1, static_cast<int>(std::ceil(widthUm / halfWave - 1e-9)));
    const int perSlit = std::clamp(wanted, 1, std::max(1, kMaxSources / count));
    const double periodUm = slits.periodMm * kUmPerMm;
    std::vector<double> ys;
    ys.reserve(static_cast<std::size_t>(count * perSlit));
    for (int s = 0; s < count; ++s) {
        const double centre = (s - (count - 1) / 2.0) * periodUm;
        for (int m = 0; m < perSlit; ++m)
            ys.push_back(centre + ((m + 0.5) / perSlit - 0.5) * widthUm);
    }
    return ys;
}

std::complex<double> sourcesAmplitude(const std::vector<double>& sourcesUm, double nm, double xUm, double yUm)
{
    const double lambda = nm * kUmPerNm;
    std::complex<double> sum;
    for (const double ys : sourcesUm) {
        const double r = std::hypot(xUm, yUm - ys) / lambda;
        sum += std::polar(1 / std::sqrt(std::max(r, double(kNearestWavelengths))), 2 * std::numbers::pi * r);
    }
    return sum;
}

void WaveField::compute(const FieldFrame& frame)
{
    frame_ = frame;
    const int w = std::max(0, frame.pixels.width());
    const int h = std::max(0, frame.pixels.height());
    const double lambda = frame.nm * kUmPerNm;
    const double scale = frame.umPerPixel / lambda;  // wavelengths per pixel

    std::vector<float> sourceY;
    for (const double ys : huygensSources(frame.slits, frame.nm))
        sourceY.push_back(static_cast<float>(ys / lambda));
    // Behind the barrier only; the columns before it carry the incident wave.
    const int firstBehind = std::clamp(static_cast<int>(std::ceil(frame.barrierColumn - 0.5)), 0, w);
    std::vector<float> columnX;
    for (int i = firstBehind; i < w; ++i)
        columnX.push_back(static_cast<float>((i + 0.5 - frame.barrierColumn) * scale));

    // The picture is symmetric about the axis in the middle row: the lower half mirrors the upper.
    const int behind = w - firstBehind;
    const int upperRows = (h + 1) / 2;
    std::vector<float> re(static_cast<std::size_t>(upperRows) * behind, 0.0f);
    std::vector<float> im(re.size(), 0.0f);
    double sum = 0;
    for (int j = 0; j < upperRows; ++j) {
        const auto rowY = static_cast<float>((j + 0.5 - h / 2.0) * scale);
        float* rowRe = re.data() + static_cast<std::size_t>(j) * behind;
        float* rowIm = im.data() + static_cast<std::size_t>(j) * behind;
        addSources(sourceY, columnX, rowY, rowRe, rowIm);
        for (int i = 0; i < behind; ++i)
            sum += std::hypot(rowRe[i], rowIm[i]);
    }
    const double mean = re.empty() ? 1.0 : std::max(sum / double(re.size()), 1e-12);
    const double knee = kToneKnee * mean;

    re_.assign(static_cast<std::size_t>(w) * h, 0);
    im_.assign(re_.size(), 0);
    for (int j = 0; j < h; ++j) {
        const int upper = j < upperRows ? j : h - 1 - j;
        const std::size_t out = static_cast<std::size_t>(j) * w;
        for (int i = 0; i < firstBehind; ++i) {
            const double phase = 2 * std::numbers::pi * (i + 0.5 - frame.barrierColumn) * scale;
            re_[out + i] = quantised(kIncidentAmplitude * std::cos(phase));
            im_[out + i] = quantised(kIncidentAmplitude * std::sin(phase));
        }
        const std::size_t in = static_cast<std::size_t>(upper) * behind;
        for (int i = 0; i < behind; ++i) {
            const double a = re[in + i];
            const double b = im[in + i];
            const double m = std::hypot(a, b);
            const double gain = std::min((1 + kToneKnee) / (m + knee), m > 0 ? 1 / m : 0.0);
            re_[out + firstBehind + i] = quantised(a * gain);
            im_[out + firstBehind + i] = quantised(b * gain);
        }
    }
}

void WaveField::render(double phase, QRgb crest, QImage& image) const
{
    const int w = frame_.pixels.width();
    const int h = frame_.pixels.height();
    if (image.size() != frame_.pixels || image.format() != QImage::Format_RGB32)
        image = QImage(frame_.pixels, QImage::Format_RGB32);
    if (re_.empty())
        return;
    std::array<QRgb, kShades> shades{};
    for (int k = 0; k < kShades; ++k) {
        const double brightness = (k + 0.5) / kShades;  // field −1 → 0, field 1 → 1
        shades[k] = qRgb(qRound(qRed(crest) * brightness), qRound(qGreen(crest) * brightness),
                         qRound(qBlue(crest) * brightness));
    }
    // Re[A·e^(−iωt)] = Re A·cos ωt + Im A·sin ωt, in 15-bit fixed point.
    const auto c = static_cast<std::int32_t>(std::lround(std::cos(phase) * kUnit));
    const auto s = static_cast<std::int32_t>(std::lround(std::sin(phase) * kUnit));
    constexpr int kShift = 15 + 16 - 9;  // 2^31 of field range down to 512 shades
    for (int j = 0; j < h; ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        const std::int16_t* a = re_.data() + static_cast<std::size_t>(j) * w;
        const std::int16_t* b = im_.data() + static_cast<std::size_t>(j) * w;
        for (int i = 0; i < w; ++i) {
            const std::int32_t u = a[i] * c + b[i] * s;  // −2^30 … 2^30
            line[i] = shades[static_cast<unsigned>(u + (1 << 30)) >> kShift];
        }
    }
}

double WaveField::amplitudeAt(int column, int row) const
{
    const std::size_t k = static_cast<std::size_t>(row) * frame_.pixels.width() + column;
    return std::hypot(double(re_.at(k)), double(im_.at(k))) / kUnit;
}

}  // namespace optics
