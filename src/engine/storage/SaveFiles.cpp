/*
 * Reads and writes the files of the data folder, with the writing done by one background thread. A
 * text goes into `m_waiting`, is swapped into `m_writing`, and is written while the lock is free.
 * Reads look into both maps before they turn to the disk, so they see a text as soon as it is
 * queued. The folder becomes part of the path when a call is made, so it has to be set before the
 * first one.
 */
#include "engine/storage/SaveFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `write` may take only part of the text, so the rest is tried again, as is a call that a signal
// interrupted. On failure `errno` is left for the caller to report.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(written);
    }
    return true;
}

/// The thread that writes. Of several texts waiting for one file only the last is written.
class Writer {
public:
    fs::path folder;

    // Loses nothing that is queued: `Run` returns only once `m_waiting` is empty, and `join` waits
    // for that.
    ~Writer() {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void Queue(const fs::path& file, std::string text) {
        const std::scoped_lock lock(m_mutex);
        m_waiting[file] = std::move(text);
        m_changed.notify_all();
    }

    std::optional<std::string> Unwritten(const fs::path& file) {
        const std::scoped_lock lock(m_mutex);
        // `m_waiting` comes first because its text is newer than one for the same file that is
        // being written.
        for (const Texts* texts : {&m_waiting, &m_writing}) {
            if (const auto found = texts->find(file); found != texts->end()) return found->second;
        }
        return std::nullopt;
    }

    void Flush() {
        std::unique_lock lock(m_mutex);
        // Both must be empty, since a text that is on its way to the disk has already left
        // `m_waiting`.
        m_changed.wait(lock, [&] { return m_waiting.empty() && m_writing.empty(); });
    }

private:
    using Texts = std::map<fs::path, std::string>;

    void Run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty()) return;
            // `m_writing` is empty here, so the swap also empties `m_waiting`. Until the lock is
            // taken again nobody changes `m_writing`, which lets this thread read it unlocked
            // while `Queue` goes on without waiting for the disk.
            m_writing.swap(m_waiting);
            lock.unlock();
            // Backwards, so that "x.bad" is safe before "x" is replaced.
            for (auto each = m_writing.rbegin(); each != m_writing.rend(); ++each) Write(each->first, each->second);
            lock.lock();
            // Cleared only after the writes, so that until then `Unwritten` still finds the texts.
            m_writing.clear();
            m_changed.notify_all();
        }
    }

    /// The game saves every second, so a failure that goes on is reported once.
    void Write(const fs::path& file, const std::string& text) {
        const std::string failure = WriteFileSafely(file, text).value_or("");
        if (!failure.empty() && failure != m_lastFailures[file]) Log::Problem(failure);
        // A success stores an empty text, so the same failure is reported again if it comes back
        // later.
        m_lastFailures[file] = failure;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Texts m_waiting;
    Texts m_writing;
    Texts m_lastFailures;
    bool m_stopping = false;
    // Declared last, because members are built in this order and the thread uses the others at
    // once.
    std::thread m_thread{&Writer::Run, this};
};

}  // namespace

std::optional<std::string> WriteFileSafely(const fs::path& file, std::string_view text) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const std::string temporary = file.string() + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The order matters: the text must be on the disk before the rename puts it in place of the
    // old file. The first step that fails skips the rest.
    const bool saved = descriptor >= 0 && WriteAll(descriptor, text) && fsync(descriptor) == 0 &&
                       rename(temporary.c_str(), file.c_str()) == 0;
    // Taken before `close` and `unlink`, which may change `errno`.
    const std::error_code reason(errno, std::generic_category());
    if (descriptor >= 0) close(descriptor);
    if (saved) return std::nullopt;
    unlink(temporary.c_str());
    return fmt::format("cannot write {}: {}", file.string(), reason.message());
}

void SaveFiles::SetFolder(const fs::path& folder) {
    Shared<Writer>().folder = folder;
}

const fs::path& SaveFiles::Folder() {
    return Shared<Writer>().folder;
}

bool SaveFiles::Exists(const std::string& name) {
    std::error_code ignored;
    return Shared<Writer>().Unwritten(Folder() / name) || fs::exists(Folder() / name, ignored);
}

std::optional<std::string> SaveFiles::Read(const std::string& name) {
    const fs::path file = Folder() / name;
    if (auto unwritten = Shared<Writer>().Unwritten(file)) return unwritten;
    auto text = ReadTextFile(file);
    // A file that does not exist is no problem and just answers nothing. One that does is moved
    // aside, so that the next write does not replace it.
    if (!text && Exists(name)) {
        std::error_code error;
        fs::rename(file, file.string() + ".bad", error);
        Log::Problem(fmt::format("cannot open {}{}", file.string(), error ? "" : "; it is kept as *.bad"));
    }
    return text;
}

void SaveFiles::Write(const std::string& name, std::string text) {
    Shared<Writer>().Queue(Folder() / name, std::move(text));
}

void SaveFiles::KeepAsBad(const std::string& name, std::string text) {
    Log::Problem(fmt::format("cannot read the saved \"{0}\"; it is kept as {0}.bad in {1}", name, Folder().string()));
    // The longer name sorts after the plain one, so the writer, going backwards, reaches it first.
    Write(name + ".bad", std::move(text));
}

void SaveFiles::Flush() {
    Shared<Writer>().Flush();
}

}  // namespace engine
