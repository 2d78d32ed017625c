#pragma once

#include <functional>
#include <list>
#include <string>

#include "hosts/desktop/ChildProcess.h"
#include "runtime/object/Bytes.h"

namespace tw {

class Timer;

/// Saves files where the user says, through the desktop's own dialog (zenity or kdialog), while the program goes on.
/// Where there is no dialog, a file goes to the download folder under a name that is free there.
class FileSaver : public Object {
public:
    /// Is told where each file went. A failure is thrown, or reported as an error.
    using Notify = std::function<void(const std::string& message)>;

    explicit FileSaver(Notify notify) : _notify(std::move(notify)) {}

    /// A name whose dialog is still open gets no second one.
    void offer(const std::string& name, const Bytes& bytes);

protected:
    void construct() override;

private:
    struct Dialog {
        Dialog(std::string name, Bytes bytes, std::vector<std::string> command);

        std::string name;
        Bytes bytes;
        ChildProcess process;
    };

    void collectAnswers();
    void conclude(Dialog& dialog);
    void saveAside(const std::string& name, const Bytes& bytes);
    void save(const std::string& path, const Bytes& bytes);

    Notify _notify;
    std::list<Dialog> _dialogs;
    Ref<Timer> _poll;
};

}  // namespace tw
