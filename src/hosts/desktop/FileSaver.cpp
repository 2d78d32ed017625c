/*
 * Holds each offered file in memory beside the dialog process that asks where to put it, while a
 * timer on the loop looks for dialogs that have closed. A chosen path gets the bytes, a cancelled
 * dialog drops them, and any other outcome sends them to the download folder. The timer is made in
 * construct, started by offer and stopped by collectAnswers once no dialog is left, so construct
 * must run before the first offer.
 */
#include "hosts/desktop/FileSaver.h"

#include <filesystem>

#include "hosts/desktop/UserFolders.h"
#include "runtime/storage/FileSystem.h"
#include "runtime/storage/Storage.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

constexpr double POLL_MILLISECONDS = 100;

// The exit codes of both dialog programs.
constexpr int CHOSEN = 0;
constexpr int CANCELLED = 1;

/// Empty where no dialog program is installed.
std::vector<std::string> dialogCommand(const std::string& proposedPath) {
    if (ChildProcess::isInstalled("zenity")) {
        return {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + proposedPath};
    }
    if (ChildProcess::isInstalled("kdialog")) return {"kdialog", "--getsavefilename", proposedPath};
    return {};
}

/// "log.txt", or else "log (2).txt", and so on.
std::string freePath(const std::string& folder, const std::filesystem::path& name) {
    DiskFileSystem disk;
    std::string path = folder + "/" + name.string();
    // With "log.txt" and "log (2).txt" taken, copy reaches 3 and gives "log (3).txt". Only the
    // last extension is split off, so "a.tar.gz" becomes "a.tar (2).gz".
    for (int copy = 2; disk.exists(path); ++copy) {
        path = folder + "/" + name.stem().string() + " (" + std::to_string(copy) + ")" + name.extension().string();
    }
    return path;
}

}  // namespace

FileSaver::Dialog::Dialog(std::string name, Bytes bytes, std::vector<std::string> command)
    : name(std::move(name)), bytes(std::move(bytes)), process(std::move(command)) {}

void FileSaver::construct() {
    Object::construct();
    _poll = make<Timer>(POLL_MILLISECONDS);
    _poll->addEventListener(Timer::TICK, {this, &FileSaver::collectAnswers});
}

void FileSaver::offer(const std::string& name, const Bytes& bytes) {
    // The open dialog then saves the newest bytes, wherever the user sends them.
    for (Dialog& open : _dialogs) {
        if (open.name != name) continue;
        open.bytes = bytes;
        return;
    }
    const auto command = dialogCommand(downloadFolder() + "/" + name);
    // If the dialog cannot be started, nothing joins the list and the file is saved aside at once.
    if (!command.empty() && attempt([&] { _dialogs.emplace_back(name, bytes, command); })) {
        _poll->start();
    } else {
        saveAside(name, bytes);
    }
}

void FileSaver::collectAnswers() {
    for (auto dialog = _dialogs.begin(); dialog != _dialogs.end();) {
        const bool closed = dialog->process.exitCode().has_value();
        // Comes before the erase, because conclude reads the name, the bytes and the process's
        // output from the entry.
        if (closed) loop().guard([&] { conclude(*dialog); });
        dialog = closed ? _dialogs.erase(dialog) : std::next(dialog);
    }
    if (_dialogs.empty()) _poll->stop();
}

void FileSaver::conclude(Dialog& dialog) {
    if (dialog.process.exitCode() == CANCELLED) return;
    std::string path = dialog.process.output();
    // The line break that ends the output would otherwise become part of the file name.
    if (path.ends_with('\n')) path.pop_back();
    // An unexpected exit code, or output that is no absolute path, must not lose the file.
    if (dialog.process.exitCode() == CHOSEN && path.starts_with('/')) {
        save(path, dialog.bytes);
    } else {
        saveAside(dialog.name, dialog.bytes);
    }
}

void FileSaver::saveAside(const std::string& name, const Bytes& bytes) {
    save(freePath(downloadFolder(), name), bytes);
}

void FileSaver::save(const std::string& path, const Bytes& bytes) {
    DiskFileSystem disk;
    const std::filesystem::path file = path;
    Storage(disk, file.parent_path().string()).write(file.filename().string(), bytes.view());
    _notify("Saved as " + path);
}

}  // namespace tw
