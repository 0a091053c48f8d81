#pragma once
// Form12, the rainbow: once a second the next word of a mnemonic sentence, its first
// letter in the colour it stands for, and a stripe of that colour; the eighth second
// wipes the words and the cycle starts again.

#include "platform/form.h"

#include <memory>

class Ticker;

class Form12 final : public Form {
    Q_OBJECT
public:
    explicit Form12(Forms& forms);
    ~Form12() override;
    void Form_Load() override;

    CommandButton* Command1;  // "Радуга1"
    CommandButton* Command3;  // "Радуга2"
    CommandButton* Command2;  // "Очистка"
    // Fires every second, also while the window is hidden.
    std::unique_ptr<Ticker> Timer1;

    // The tick of the current cycle, 0 to 8 (a byte).
    unsigned char rainbowStep = 0;
    bool secondSentence = false;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Timer1_Timer();

protected:
    void Form_Click() override;

private:
    void startCycle(bool second);
    void enableTimer();
};
