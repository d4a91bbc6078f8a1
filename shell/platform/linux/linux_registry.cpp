#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "os_services.h"

namespace orvelle::platform {

namespace {

// A value is stored with its type, so text "5" and the number 5 stay apart.
constexpr QByteArrayView kTextPrefix = "sz:";
constexpr QByteArrayView kNumberPrefix = "dword:";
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

// Text values are written as bytes, which the store escapes, so a path keeps bytes that are no
// UTF-8; a value written as plain text (by hand, or by an older store) is the file names' UTF-8.
QByteArray StoredBytes(const QVariant& stored) {
  return stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : QFile::encodeName(stored.toString());
}

}  // namespace

LinuxRegistry::LinuxRegistry() : storePath_(DefaultStorePath()) {}
LinuxRegistry::LinuxRegistry(QString storePath) : storePath_(std::move(storePath)) {}

RegistryRead LinuxRegistry::Query(Hive hive, const std::string& key, const std::string& name) {
  QSettings store(storePath_, QSettings::IniFormat);
  store.beginGroup(GroupOf(hive, key));
  if (!store.contains(kKeyMarker)) return {2, {}};
  const QVariant stored = store.value(ValueKey(name));
  if (!stored.isValid()) return {2, {}};
  const QByteArray bytes = StoredBytes(stored);
  if (bytes.startsWith(kTextPrefix)) return {0, bytes.mid(kTextPrefix.size()).toStdString()};
  if (bytes.startsWith(kNumberPrefix)) {
    bool ok = false;
    const std::uint32_t number = bytes.mid(kNumberPrefix.size()).toUInt(&ok);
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

bool LinuxRegistry::SetStored(Hive hive, const std::string& key, const std::string& name, const QVariant& stored) {
  QSettings store(storePath_, QSettings::IniFormat);
  store.beginGroup(GroupOf(hive, key));
  if (!store.contains(kKeyMarker)) return false;
  store.setValue(ValueKey(name), stored);
  store.endGroup();
  store.sync();
  return store.status() == QSettings::NoError;
}

bool LinuxRegistry::SetText(Hive hive, const std::string& key, const std::string& name, const std::string& value) {
  return SetStored(hive, key, name, kTextPrefix.toByteArray() + QByteArray::fromStdString(value));
}

bool LinuxRegistry::SetNumber(Hive hive, const std::string& key, const std::string& name, std::uint32_t value) {
  return SetStored(hive, key, name, QString::fromLatin1(kNumberPrefix) + QString::number(value));
}

}  // namespace orvelle::platform
