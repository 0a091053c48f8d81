// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows made in a language and shown at a zoom factor: the fit tests run every window in
// every language with a catalogue, at the smallest, the design and a large factor.

#include "platform/model/zoom.h"
#include "platform/translations.h"
#include "platform/window.h"
#include "support/window_fixture.h"

#include <QLocale>
#include <ostream>

struct LanguageAndZoom {
    const char* language;
    double factor;
};

inline std::ostream& operator<<(std::ostream& out, const LanguageAndZoom& p)
{
    return out << p.language << " at " << p.factor;
}

class LanguageAndZoomTest : public WindowTest, public ::testing::WithParamInterface<LanguageAndZoom> {
protected:
    LanguageAndZoomTest()
    {
        language::install(QString::fromLatin1(GetParam().language));
        services.setDecimalSeparator(QLocale().decimalPoint().front());
        restartWindows();  // windows take their texts when they are made
    }
    ~LanguageAndZoomTest() override
    {
        forms.reset();
        language::install(QStringLiteral("ru"));
    }
    // Shows the window at the factor of the test: its controls and fonts follow at once.
    void showZoomed(Window& window)
    {
        window.showInFront();
        window.resize(Zoom{GetParam().factor, {}}.size(window.designSize()));
        QCoreApplication::sendPostedEvents();
    }
};

inline auto everyLanguageAndZoom()
{
    return ::testing::Values(LanguageAndZoom{"ru", 0.8}, LanguageAndZoom{"ru", 1.0}, LanguageAndZoom{"ru", 2.0},
                             LanguageAndZoom{"en", 0.8}, LanguageAndZoom{"en", 1.0}, LanguageAndZoom{"en", 2.0});
}

// "ru_0_8": a name gtest accepts for the instance.
inline std::string languageAndZoomName(const ::testing::TestParamInfo<LanguageAndZoom>& info)
{
    return std::string(info.param.language) + "_" + std::to_string(static_cast<int>(info.param.factor * 10));
}
