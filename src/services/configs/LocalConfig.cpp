/*
 * Keeps named records in a store that is opened by name and path, and reads and changes them in
 * memory through `records`. The typed reads go through `getRecord`, so a read can add a record.
 * `save` and `reset` reach the store through `openStore`, which first opens it again if `close`
 * has swapped it for a private copy. The version is itself a record, read into `_version` on
 * construction.
 */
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
    // Not a number equals nothing, so a store without a version gets past this check whatever
    // number is given.
    if (version == _version) return;
    // One write replaces the old records, so a failure leaves them and their version as they were.
    NamedValues old = std::exchange(records(), {{std::string(VERSION), version}});
    try {
        save();
    } catch (const Error&) {
        // `save` may have put a newly opened store into `_store`, so the records are asked for
        // again instead of through an earlier reference.
        records() = std::move(old);
        throw;
    }
    // Set only after the save, so that a failed call can be repeated and is not taken for an
    // unchanged version.
    _version = version;
}

bool LocalConfig::isRecord(std::string_view key) const {
    return records().contains(key);
}

Value LocalConfig::getRecord(std::string_view key, const Value& fallback) {
    if (fallback.isNone() && !isRecord(key)) return {};
    // An existing value wins over the fallback: if "volume" is missing, a read with 5 stores and
    // returns 5, and a later read with 7 still returns 5.
    return records().try_emplace(std::string(key), fallback).first->second;
}

void LocalConfig::setRecord(std::string_view key, Value value) {
    records()[std::string(key)] = std::move(value);
}

void LocalConfig::removeRecord(std::string_view key) {
    records().erase(std::string(key));
}

std::string LocalConfig::toRecordsString() const {
    std::string lines;
    for (const auto& [key, value] : records()) lines += key + "=" + value.toString() + "\n";
    return lines;
}

void LocalConfig::save() {
    openStore().flush();
}

void LocalConfig::reset() {
    openStore().clear();
}

void LocalConfig::reload() {
    // Let go first, so that a store that nobody else holds is read from its file again.
    _store = nullptr;
    _store = SettingsStore::open(_name, _path);
    _closed = false;
}

void LocalConfig::close() {
    if (_closed) return;
    // Later changes go to this copy and no longer reach the other holders of the shared store.
    _store = std::make_shared<SettingsStore>(*_store);
    _closed = true;
}

Values LocalConfig::getGroupRecords(std::string_view fragment) const {
    Values group;
    for (const auto& [key, value] : records()) {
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
    // The fallback is applied after parsing and is not stored, unlike in the other typed reads, so
    // a later call can still get a different one.
    return StringUtils::parseBoolean(getString(key)).value_or(fallback);
}

NamedValues& LocalConfig::records() {
    return _store->records();
}

const NamedValues& LocalConfig::records() const {
    return _store->records();
}

SettingsStore& LocalConfig::openStore() {
    if (_closed) {
        const auto open = SettingsStore::open(_name, _path);
        // Must come before `_store` is replaced, because `records` still refers to the private
        // copy here. Its records take the place of those in the opened store.
        open->records() = std::move(records());
        _store = open;
        _closed = false;
    }
    return *_store;
}

}  // namespace tw
