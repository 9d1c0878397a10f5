// SPDX-License-Identifier: GPL-3.0-or-later
// the program's texts in the user's language: its own translation and Qt's, installed at start
#pragma once

class QLocale;

namespace Translations
{

// Installs the translations for locale in place of those installed before: the program's own
// and Qt's base translation (the standard buttons, the print dialog). The English plural forms
// lie beneath them, so that a count reads right in any language the program has no
// translation for. Returns whether the program speaks the locale's language (English always).
// Windows made before the call keep their texts.
bool install(const QLocale &locale);

} // namespace Translations
