// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the windows need from the outside world, behind one interface, so that
// tests can fix the date and the clock, script input boxes and run frames one by one.

#include <QChar>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class ResultRecorder;

// A one-shot or repeating timer that calls back on the user-interface thread.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void start(double seconds, bool repeat = false) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

// The prompts ask for a weekday, a variant or a pupil's name, which the windows echo in
// labels and boxes: a longer answer is cut, so that no paste can fill a window.
inline constexpr int kInputBoxMaxLength = 64;

class Services {
public:
    virtual ~Services() = default;

    // Time of day in seconds since midnight, with fractions.
    virtual double timeOfDay() = 0;
    // A clock that never jumps back (frame waits, safe across midnight).
    virtual double monotonicSeconds() = 0;
    virtual QDate today() = 0;

    // A modal prompt; the typed text (at most kInputBoxMaxLength characters), or an empty
    // text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title = {}) = 0;
    // Lets the pupil choose a film or a slide and has the desktop open it with its
    // default program; the chosen path, or an empty text when cancelled.
    virtual QString openFileDialog() = 0;
    // Asks the desktop to open a file with its default program; false when it cannot.
    virtual bool openDocument(const QString& path) = 0;

    // Uniform in [0, 1).
    virtual double random() = 0;
    // Seeds the generator from the time of day.
    virtual void randomize() = 0;

    // The decimal separator of the language the texts are written in.
    virtual QChar decimalSeparator() = 0;
    // A teacher's setting ("access/number"); empty when nobody set it. A machine-wide value
    // (Linux: /etc/xdg/Volnetika/Volnetika.conf, Windows: HKEY_LOCAL_MACHINE\Software\Volnetika)
    // wins over the user's own, so that a pupil cannot replace what the teacher set.
    virtual QString setting(const QString& key) = 0;
    // Closes every window at once and ends the process.
    virtual void endProgram() = 0;

    // Where judged results go (the program's keeps them in the class journal).
    virtual ResultRecorder& recorder() = 0;
    // Asks where to save a file; the chosen path, or an empty text when cancelled.
    virtual QString saveFileName(const QString& title, const QString& suggestedName, const QString& filter) = 0;
    // A question with "Да" and "Нет"; true for "Да".
    virtual bool confirm(const QString& question, const QString& title) = 0;
    // A message with "ОК".
    virtual void inform(const QString& message, const QString& title) = 0;

    virtual std::unique_ptr<Ticker> makeTicker(std::function<void()> onFire) = 0;
};
