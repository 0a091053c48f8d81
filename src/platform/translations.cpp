// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace language {

namespace {

const QString kRussian = QStringLiteral("ru");

// The language installed and the translators holding its catalogues; a translator is null when its
// catalogue did not load, and each must stay alive while installed.
struct Installed {
    QString code = kRussian;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    // Created on first use, so current() answers "ru" before any install.
    static Installed state;
    return state;
}

// "en-US", "en_GB", "EN" → "en"; the code when the program has a catalogue for it.
QString withCatalogue(const QString& name)
{
    // "pt-BR" becomes "pt", which has no catalogue, so the result is empty.
    const QString code = name.trimmed().toLower().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return available().contains(code) ? code : QString();
}

std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that fails to load is never installed; the caller gets null.
    if (!translator->load(name, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Qt's texts are English in the source: every other language has a qtbase catalogue.
std::unique_ptr<QTranslator> qtCatalogue(const QString& code)
{
    if (code == QLatin1String("en"))
        return nullptr;
    const QString name = QStringLiteral("qtbase_") + code;
    auto translator = loaded(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translator)
        std::fprintf(stderr, "volnetika: Qt's catalogue %s.qm is missing; install qt6-translations-l10n\n",
                     qPrintable(name));
    return translator;
}

}  // namespace

QStringList available() { return {kRussian, QStringLiteral("en")}; }

QString choose(const QString& option, const QString& setting, const QStringList& systemLanguages)
{
    // The option comes before the setting; an empty or unknown value gives an empty code and falls
    // through to the next.
    for (const QString& given : {option, setting})
        if (const QString code = withCatalogue(given); !code.isEmpty())
            return code;
    for (const QString& system : systemLanguages)
        if (const QString code = withCatalogue(system); !code.isEmpty())
            return code;
    return kRussian;
}

bool install(const QString& code)
{
    if (!available().contains(code))
        return false;
    Installed& state = installed();
    // The old translators are removed first because each newly loaded one is installed at once;
    // the assignments below then delete the old objects.
    for (auto* old : {state.program.get(), state.qt.get()})
        if (old != nullptr)
            QCoreApplication::removeTranslator(old);
    state.program = loaded(QStringLiteral("volnetika_") + code, QStringLiteral(":/i18n"));
    state.qt = qtCatalogue(code);
    state.code = code;
    // From here on, every default-constructed QLocale uses this language.
    QLocale::setDefault(QLocale(code));
    return true;
}

QString current() { return installed().code; }

}  // namespace language
