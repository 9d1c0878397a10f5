// SPDX-License-Identifier: GPL-3.0-or-later
// one name and value read from the settings file
#pragma once

#include <QString>

class Directive
{
public:
    QString name; // lower case
    QString text; // everything after the first space, exactly as written
};
