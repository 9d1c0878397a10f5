// SPDX-License-Identifier: GPL-3.0-or-later
// the program's texts in the user's language: its own translation and Qt's, installed at start
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <functional>

namespace Translations
{

namespace
{

// Built into the program, so that it finds them wherever it was installed or built.
const QString OwnFolder = QStringLiteral(":/translations");

enum Layer { EnglishPlurals, QtBase, Own, Layers };

// The translators installed last, owned by the application object.
QPointer<QTranslator> &installed(Layer layer)
{
    static QPointer<QTranslator> translators[Layers];
    return translators[layer];
}

// Removes the translator of layer, which the application then no longer asks.
void drop(Layer layer)
{
    delete installed(layer).data();
}

// Puts a translator that loaded in the place of layer, where one may have been before.
bool replace(Layer layer, const std::function<bool(QTranslator &)> &load)
{
    drop(layer);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed(layer) = translator;
    return true;
}

} // namespace

bool install(const QLocale &locale)
{
    // Qt asks the translator installed last first: ours, then Qt's, then the English plurals.
    replace(EnglishPlurals,
            [](QTranslator &t) { return t.load(QStringLiteral("vantrell_en"), OwnFolder); });
    replace(QtBase, [&locale](QTranslator &t) {
        return t.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        // The program's own texts are English already.
        drop(Own);
        return true;
    }
    return replace(Own, [&locale](QTranslator &t) {
        return t.load(locale, QStringLiteral("vantrell"), QStringLiteral("_"), OwnFolder);
    });
}

} // namespace Translations
