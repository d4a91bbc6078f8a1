#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "os_services.h"

namespace orvelle::platform {

namespace {

// A value is stored with its type, so text "5" and the number 5 stay apart.
const QString kTextPrefix = QStringLiteral("sz:");
const QString kNumberPrefix = QStringLiteral("dword:");
// Marks that a key exists even while it holds no values.
const QString kKeyMarker = QStringLiteral("key.exists");

QString DefaultStorePath() {
  const QByteArray fromEnvironment = qgetenv("ORVELLE_REGISTRY");
  if (!fromEnvironment.isEmpty()) return QString::fromLocal8Bit(fromEnvironment);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvelle/registry.ini";
}

// Registry names are compared without case.
QString GroupOf(Hive hive, const std::string& key) {
  QString path = QString::fromStdString(key).toLower();
  path.replace('\\', '/');
  return (hive == Hive::CurrentUser ? QStringLiteral("hkey_current_user/") : QStringLiteral("hkey_local_machine/")) +
         path;
}

QString ValueKey(const std::string& name) { return QStringLiteral("value.") + QString::fromStdString(name).toLower(); }

}  // namespace

LinuxRegistry::LinuxRegistry() : storePath_(DefaultStorePath()) {}
LinuxRegistry::LinuxRegistry(QString storePath) : storePath_(std::move(storePath)) {}

RegistryRead LinuxRegistry::Query(Hive hive, const std::string& key, const std::string& name) {
  QSettings store(storePath_, QSettings::IniFormat);
  store.beginGroup(GroupOf(hive, key));
  if (!store.contains(kKeyMarker)) return {2, {}};
  const QVariant stored = store.value(ValueKey(name));
  if (!stored.isValid()) return {2, {}};
  const QString text = stored.toString();
  if (text.startsWith(kTextPrefix)) return {0, text.mid(kTextPrefix.size()).toStdString()};
  if (text.startsWith(kNumberPrefix)) {
    bool ok = false;
    const std::uint32_t number = text.mid(kNumberPrefix.size()).toUInt(&ok);
    if (ok) return {0, number};
  }
  return {-1, {}};
}

bool LinuxRegistry::CreateKey(Hive hive, const std::string& key) {
  QDir().mkpath(QFileInfo(storePath_).absolutePath());
  QSettings store(storePath_, QSettings::IniFormat);
  store.beginGroup(GroupOf(hive, key));
  store.setValue(kKeyMarker, 1);
  store.endGroup();
  store.sync();
  return store.status() == QSettings::NoError;
}

bool LinuxRegistry::SetStored(Hive hive, const std::string& key, const std::string& name, const QString& stored) {
  QSettings store(storePath_, QSettings::IniFormat);
  store.beginGroup(GroupOf(hive, key));
  if (!store.contains(kKeyMarker)) return false;
  store.setValue(ValueKey(name), stored);
  store.endGroup();
  store.sync();
  return store.status() == QSettings::NoError;
}

bool LinuxRegistry::SetText(Hive hive, const std::string& key, const std::string& name, const std::string& value) {
  return SetStored(hive, key, name, kTextPrefix + QString::fromStdString(value));
}

bool LinuxRegistry::SetNumber(Hive hive, const std::string& key, const std::string& name, std::uint32_t value) {
  return SetStored(hive, key, name, kNumberPrefix + QString::number(value));
}

}  // namespace orvelle::platform
