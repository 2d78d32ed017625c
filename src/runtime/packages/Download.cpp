/*
 * Fetches one address into memory in steps. The constructor prepares a transfer and nothing moves
 * until advance is called; the caller repeats that until it returns true, then takes the bytes.
 * Received data passes through append, which enforces the size limit, and failures are thrown as
 * errors with a readable reason.
 */
#include "runtime/packages/Download.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "runtime/packages/Curl.h"

namespace tw {
namespace {

constexpr long MAX_REDIRECTS = 8;

/// The library counts its users, so a program that never downloads never starts it.
struct CurlUse {
    CurlUse() {
        if (curl().globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("The network library did not start");
    }
    CurlUse(const CurlUse&) = delete;
    ~CurlUse() { curl().globalCleanup(); }
};

/// Given an address without a scheme, the library would guess that it begins with the name of a host.
std::string withScheme(const std::string& address) {
    if (contains(address, "://")) return address;
    // In /app, data/my pack.zip?v=2 loses its query and ends as /app/data/my%20pack.zip after the
    // file scheme. An absolute path replaces the current directory.
    const std::string path = std::filesystem::current_path() / address.substr(0, address.find('?'));
    const std::unique_ptr<char, void (*)(void*)> escaped(curl().easyEscape(nullptr, path.c_str(), 0), curl().free);
    return "file://" + replaceAll(escaped ? escaped.get() : "", "%2F", "/");
}

std::size_t append(char* data, std::size_t, std::size_t count, void* destination) {
    auto& bytes = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes the library stop with CURLE_WRITE_ERROR. This holds
    // the limit even when the server declares no length.
    if (bytes.size() + count > Download::MAX_SIZE) return 0;
    bytes.append(data, count);
    return count;
}

}  // namespace

struct Download::Transfer {
    ~Transfer() { curl().multiRemoveHandle(multi.get(), easy.get()); }

    // The value passes through variable arguments, so its type must be just what the option
    // expects, such as long or curl_off_t.
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        if (const auto code = curl().easySetopt(easy.get(), option, setting)) throw Error(curl().easyStrerror(code));
    }

    // The order matters: members are destroyed from the last up, so the handles go before the
    // buffers they write to and before the library is shut down.
    CurlUse library;
    std::string bytes;
    std::array<char, CURL_ERROR_SIZE> reason{};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl().multiInit(), curl().multiCleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl().easyInit(), curl().easyCleanup};
};

Download::Download(const std::string& address) : _transfer(std::make_unique<Transfer>()) {
    Transfer& transfer = *_transfer;
    transfer.set(CURLOPT_URL, withScheme(address).c_str());
    transfer.set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to point at this machine's files.
    transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Statuses from 400 up become failures; otherwise an error page would arrive as the content.
    transfer.set(CURLOPT_FAILONERROR, 1L);
    transfer.set(CURLOPT_NOSIGNAL, 1L);
    transfer.set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_SIZE));
    transfer.set(CURLOPT_ERRORBUFFER, transfer.reason.data());
    transfer.set(CURLOPT_WRITEFUNCTION, append);
    transfer.set(CURLOPT_WRITEDATA, &transfer.bytes);
    if (const auto code = curl().multiAddHandle(transfer.multi.get(), transfer.easy.get())) {
        throw Error(curl().multiStrerror(code));
    }
}

Download::~Download() = default;

bool Download::advance() {
    int count = 0;
    if (const auto code = curl().multiPerform(_transfer->multi.get(), &count)) throw Error(curl().multiStrerror(code));
    // The library reports the end of a transfer once, so true comes once and the caller must stop
    // there.
    const CURLMsg* end = curl().multiInfoRead(_transfer->multi.get(), &count);
    if (!end) return false;

    const CURLcode result = end->data.result;
    if (result == CURLE_OK) return true;
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) throw Error("It is too large");
    throw Error(_transfer->reason.front() ? _transfer->reason.data() : curl().easyStrerror(result));
}

std::size_t Download::received() const {
    return _transfer->bytes.size();
}

std::size_t Download::total() const {
    // An unknown length is reported as -1 and becomes 0.
    curl_off_t length = 0;
    curl().easyGetinfo(_transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return static_cast<std::size_t>(std::max<curl_off_t>(length, 0));
}

Bytes Download::takeBytes() {
    // Moves the buffer out, so it is for one call after advance has returned true.
    return Bytes(std::move(_transfer->bytes));
}

}  // namespace tw
