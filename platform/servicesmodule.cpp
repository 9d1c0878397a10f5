// SPDX-License-Identifier: GPL-3.0-or-later
// the print dialog, the HTTP client and the voice, in a module loaded when the program first
// needs them
#include "platform/servicesmodule.h"

#include <QDir>
#include <QPluginLoader>

QStringList ServicesModule::defaultFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(VANTRELL_MODULE_DIR)))};
}

ServicesModule::ServicesModule(QStringList folders) : m_folders(std::move(folders)) {}

ServicesModule::~ServicesModule()
{
    // Its HTTP client goes with the program's other services, while the application still
    // runs; the library itself stays mapped until the process ends.
    if (m_services)
        delete m_loader->instance();
}

ModuleServices *ServicesModule::services(QString *error)
{
    if (!m_tried) {
        m_tried = true;
        QStringList reasons;
        for (const QString &folder : m_folders.isEmpty() ? defaultFolders() : m_folders) {
            auto loader =
                std::make_unique<QPluginLoader>(QDir(folder).filePath(QLatin1String(FileName)));
            QObject *root = loader->instance();
            if (auto *found = qobject_cast<ModuleServices *>(root)) {
                m_services = found;
                m_loader = std::move(loader);
                break;
            }
            reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder),
                                                    root ? tr("not Vantrell's module.")
                                                         : loader->errorString());
        }
        if (!m_services)
            m_error = tr("Vantrell's printing, network and speech module could not be loaded.") +
                      QLatin1Char(' ') + reasons.join(QLatin1Char(' '));
    }
    if (!m_services && error)
        *error = m_error;
    return m_services;
}
