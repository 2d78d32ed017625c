#pragma once

#include "runtime/object/Value.h"

namespace tw {

class SettingsStore;

/// Named records that survive restarts. Changes stay in memory until `save`.
class ILocalConfig {
public:
    virtual ~ILocalConfig() = default;

    [[nodiscard]] virtual bool isRecord(std::string_view key) const = 0;
    /// A missing record is first created with the fallback, unless that is none.
    virtual Value getRecord(std::string_view key, const Value& fallback = {}) = 0;
    virtual void setRecord(std::string_view key, Value value) = 0;
    virtual void removeRecord(std::string_view key) = 0;
    /// One line "key=value" for each record.
    [[nodiscard]] virtual std::string toRecordsString() const = 0;
    /// A failure throws and leaves the stored records whole.
    virtual void save() = 0;
    /// Deletes every record, stored and in memory.
    virtual void reset() = 0;
    virtual void reload() = 0;
    /// The values of the records whose keys contain the fragment.
    [[nodiscard]] virtual Values getGroupRecords(std::string_view fragment) const = 0;
    virtual void close() = 0;
};

/// Typed reads, each of which creates a missing record as `getRecord` does.
class ILocalConfigAccessor : public ILocalConfig {
public:
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) = 0;
    virtual double getNumber(std::string_view key, double fallback = 0) = 0;
    virtual int getInteger(std::string_view key, int fallback = 0) = 0;
    /// Only the texts "true" and "false" override the fallback. A missing record is created empty.
    virtual bool getBoolean(std::string_view key, bool fallback = false) = 0;
};

/// A store in the application's settings directory. Those of one name and path share their records.
class LocalConfig : public Object, public ILocalConfigAccessor {
public:
    explicit LocalConfig(std::string name, std::string path = {});

    /// Not a number for a store that was never given one.
    [[nodiscard]] double version() const { return _version; }
    /// A different version starts the store anew, with no other record, and saves it.
    void setVersion(double version);

    bool isRecord(std::string_view key) const override;
    Value getRecord(std::string_view key, const Value& fallback = {}) override;
    void setRecord(std::string_view key, Value value) override;
    void removeRecord(std::string_view key) override;
    std::string toRecordsString() const override;
    void save() override;
    void reset() override;
    /// Opens the store afresh. Unsaved changes are dropped, unless another holder shares them.
    void reload() override;
    Values getGroupRecords(std::string_view fragment) const override;
    /// Lets the store go, but keeps its records here to read and change; `save`, `reset` and `reload` open it again.
    void close() override;

    std::string getString(std::string_view key, std::string_view fallback = {}) override;
    double getNumber(std::string_view key, double fallback = 0) override;
    int getInteger(std::string_view key, int fallback = 0) override;
    bool getBoolean(std::string_view key, bool fallback = false) override;

private:
    /// The records, open or closed.
    [[nodiscard]] NamedValues& records();
    [[nodiscard]] const NamedValues& records() const;
    /// The store that is shared by name and path, opened again with this one's records if it was closed.
    SettingsStore& openStore();

    std::string _name;
    std::string _path;
    /// Never null; after `close`, a copy that nobody else holds.
    Ref<SettingsStore> _store;
    bool _closed = false;
    double _version;
};

}  // namespace tw
