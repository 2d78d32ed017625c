#include "services/configs/LocalConfig.h"

#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/storage/SettingsStore.h"
#include "services/tools/StringUtils.h"

namespace tw {
namespace {

constexpr std::string_view VERSION = "version";

}  // namespace

LocalConfig::LocalConfig(std::string name, std::string path)
    : _name(std::move(name)), _path(std::move(path)), _store(SettingsStore::open(_name, _path)) {
    const auto found = _store->records().find(VERSION);
    _version = found == _store->records().end() ? NOT_A_NUMBER : found->second.toNumber();
}

void LocalConfig::setVersion(double version) {
    if (version == _version) return;
    // One write replaces the old records, so a failure leaves them and their version as they were.
    NamedValues old = std::exchange(store().records(), {{std::string(VERSION), version}});
    try {
        save();
    } catch (const Error&) {
        store().records() = std::move(old);
        throw;
    }
    _version = version;
}

bool LocalConfig::isRecord(std::string_view key) const {
    return store().records().contains(key);
}

Value LocalConfig::getRecord(std::string_view key, const Value& fallback) {
    if (fallback.isNone() && !isRecord(key)) return {};
    return store().records().try_emplace(std::string(key), fallback).first->second;
}

void LocalConfig::setRecord(std::string_view key, Value value) {
    store().records()[std::string(key)] = std::move(value);
}

void LocalConfig::removeRecord(std::string_view key) {
    store().records().erase(std::string(key));
}

std::string LocalConfig::toRecordsString() const {
    std::string lines;
    for (const auto& [key, value] : store().records()) lines += key + "=" + value.toString() + "\n";
    return lines;
}

void LocalConfig::save() {
    store().flush();
}

void LocalConfig::reset() {
    store().clear();
}

void LocalConfig::reload() {
    close();
    _store = SettingsStore::open(_name, _path);
}

Values LocalConfig::getGroupRecords(std::string_view fragment) const {
    Values group;
    for (const auto& [key, value] : store().records()) {
        if (contains(key, fragment)) group.push_back(value);
    }
    return group;
}

std::string LocalConfig::getString(std::string_view key, std::string_view fallback) {
    return getRecord(key, fallback).toString();
}

double LocalConfig::getNumber(std::string_view key, double fallback) {
    return getRecord(key, fallback).toNumber();
}

int LocalConfig::getInteger(std::string_view key, int fallback) {
    return getRecord(key, fallback).toInt32();
}

bool LocalConfig::getBoolean(std::string_view key, bool fallback) {
    return StringUtils::parseBoolean(getString(key)).value_or(fallback);
}

SettingsStore& LocalConfig::store() const {
    if (!_store) throw Error("The settings \"" + _name + "\" are closed");
    return *_store;
}

}  // namespace tw
