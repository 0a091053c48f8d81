// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rainbow picture: at each tick the next word of a mnemonic sentence, its first
// letter in the colour it stands for, and a stripe of that colour beside it. After the
// seventh word the rainbow and the sentence are complete and stay so: the cycle has
// finished. The scene paints the words of the cycle so far; its coordinates are the
// design pixels of the window it fills.

#include "optics/colour_model.h"
#include "platform/model/colour.h"
#include "platform/model/scene.h"

#include <QFont>

#include <array>

namespace rainbow {

inline constexpr int kColours = 7;
// The rainbow's colours from red to violet: the palette colours of the seven colour bands,
// drawn from the one colour model like every spectrum of the program.
inline const std::array<QRgb, kColours> kStripeColours{
    optics::bandColour(optics::ColourBand::Red),    optics::bandColour(optics::ColourBand::Orange),
    optics::bandColour(optics::ColourBand::Yellow), optics::bandColour(optics::ColourBand::Green),
    optics::bandColour(optics::ColourBand::LightBlue), optics::bandColour(optics::ColourBand::Blue),
    optics::bandColour(optics::ColourBand::Violet),
};
// The system colour of an application's workspace behind child windows.
inline constexpr QRgb kBackground = hexColour(0xABABAB);
// Text size of the words, points.
inline constexpr double kTextPoints = 14;

// Row k (1..7) of the picture: the word starts at x = 100, y = k * 20; the stripe runs
// from x = 200 to 400 and from y = k * 20 + 5 to k * 20 + 25.
inline constexpr double kWordLeft = 100;
inline constexpr double kRowHeight = 20;
inline constexpr double kStripeLeft = 200;
inline constexpr double kStripeRight = 400;
inline constexpr double kStripeTopOffset = 5;
// The window's inner area in design pixels, which the scene fills.
inline constexpr QSize kPictureSize(455, 457);

// Each initial letter stands on a black tile, in its stripe's colour where that reads on
// black at the contrast asked of text (optics::kTextContrast) and lightened towards white
// until it does where not (the pure blue): no single colour of ground would let all seven
// read, and the grey of the window lets none of them.
inline constexpr QRgb kLetterGround = kBlack;
inline constexpr double kTileMargin = 2;  // pixels left and right of the letter
// The colour of the initial letter of word k (1..7).
QRgb letterColour(int k);

class RainbowScene final : public Scene {
public:
    UserRect userRect() const override;
    QRgb background() const override { return kBackground; }
    void paint(QPainter& painter, const SceneView& view) const override;

    // A new cycle of the chosen sentence, from nothing written.
    void start(bool secondSentence);
    // Nothing written; the next cycle starts at the first word.
    void clear() { step_ = 0; }
    // One tick: the next word and stripe; nothing once the cycle has finished.
    void tick();

    // The words written in the current cycle: 0 at its start, 7 when it has finished.
    int step() const { return step_; }
    bool finished() const { return step_ == kColours; }
    bool secondSentence() const { return secondSentence_; }

    // The font of the words.
    static QFont font();

private:
    void paintWord(QPainter& painter, int k) const;

    // The words written in the current cycle, 0 to 7.
    int step_ = 0;
    bool secondSentence_ = false;
};

}  // namespace rainbow
