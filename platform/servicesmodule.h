// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog, the HTTP client and the voice, in a module loaded when the program first
// needs them
#pragma once

#include "platform/services.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <memory>

class QPluginLoader;

// What the module holds: Qt's print dialog, HTTP client and voice. Qt's print, network and
// speech libraries, and what they bring (Kerberos, proxy look-up; Qt Multimedia, the sound
// server's client, the voices), load with it, so that a run that neither prints, checks for an
// update nor speaks never loads them.
class ModuleServices
{
public:
    virtual ~ModuleServices() = default;
    virtual Printing &printing() = 0;
    // None where the program is built without the update check.
    virtual Http *http() = 0;
    virtual Speech &speech() = 0;
};

// The number goes up whenever what the program calls in the module changes (these classes, the
// seams and surfaces they hand out), so that a module left from another build is not loaded.
#define ModuleServices_iid "example.tovek.Vantrell.ModuleServices/3"
Q_DECLARE_INTERFACE(ModuleServices, ModuleServices_iid)

// The module, loaded the first time its services are asked for and kept for the run.
class ServicesModule
{
    Q_DECLARE_TR_FUNCTIONS(ServicesModule)
public:
    // The module's file name, without the platform's prefix and suffix.
    static constexpr const char *FileName = "vantrell-services";

    // Where the module is looked for, in this order: beside the program (where it is built),
    // and in the folder it is installed in.
    static QStringList defaultFolders();

    // Looks in folders, or in the default folders when none are given.
    explicit ServicesModule(QStringList folders = {});
    ~ServicesModule();

    // Null when the module cannot be loaded; *error (when given) then says why.
    ModuleServices *services(QString *error = nullptr);

private:
    QStringList m_folders;
    bool m_tried = false;
    std::unique_ptr<QPluginLoader> m_loader;
    ModuleServices *m_services = nullptr;
    QString m_error;
};
