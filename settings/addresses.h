// SPDX-License-Identifier: GPL-3.0-or-later
// the web and mail addresses the program hands out, kept in one place
#pragma once

#include <QString>

struct Addresses {
    QString MakerWebAddress = QStringLiteral("https://www.tovek.example/");
    QString SupportPageAddress = QStringLiteral("https://www.tovek.example/support/");
    QString AuthorEmailAddress = QStringLiteral("author@tovek.example");
    QString UpdateFeedAddress = QStringLiteral("https://www.tovek.example/Updates/vantrell.xml");
    QString DownloadAddress = QStringLiteral("https://www.tovek.example/download/");
};
