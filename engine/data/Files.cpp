#include "engine/data/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr off_t MAX_FILE_SIZE = off_t{256} << 20;
constexpr mode_t NEW_FILE_MODE = 0666;

template <class Failure = Error>
[[noreturn]] void fail(std::string_view action, const fs::path& path, std::string_view reason, int id = 0) {
    throw Failure(fmt::format("Cannot {} {}: {}", action, path.string(), reason), id);
}

/// An open file whose every step is checked.
class OpenFile {
public:
    // Without O_NONBLOCK, opening a named pipe would wait for its other end for ever.
    OpenFile(const fs::path& path, int flags, std::string_view action)
        : mPath(path), mAction(action),
          mDescriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, NEW_FILE_MODE)) {
        check<FileOpenError>(mDescriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }

    Bytes readAll() {
        struct stat facts {};
        check(::fstat(mDescriptor, &facts));
        if (!S_ISREG(facts.st_mode))
            fail(mAction, mPath, "it is not a file");
        if (facts.st_size > MAX_FILE_SIZE)
            fail(mAction, mPath, "it is too large");
        Bytes contents(facts.st_size);
        for (std::size_t done = 0; done < contents.size();) {
            const std::size_t count =
                check(TEMP_FAILURE_RETRY(::read(mDescriptor, contents.data() + done, contents.size() - done)));
            if (count == 0)
                contents.resize(done);
            done += count;
        }
        return contents;
    }

    void writeAll(ByteView contents) {
        while (!contents.empty())
            contents =
                contents.subspan(check(TEMP_FAILURE_RETRY(::write(mDescriptor, contents.data(), contents.size()))));
    }

    void sync() {
        // EINVAL says that this kind of file has nothing to sync.
        if (const int result = TEMP_FAILURE_RETRY(::fsync(mDescriptor)); result < 0 && errno != EINVAL)
            check(result);
    }

    void close() { check(::close(std::exchange(mDescriptor, -1))); }

private:
    template <class Failure = Error>
    std::size_t check(long result) const {
        if (const int code = errno; result < 0)
            fail<Failure>(mAction, mPath, std::generic_category().message(code), code);
        return result;
    }

    fs::path mPath;
    std::string_view mAction;
    int mDescriptor;
};

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// A new or renamed file is on the disk only once its folder is.
void syncFolderOf(const fs::path& path) {
    OpenFile(folderOf(path), O_RDONLY | O_DIRECTORY, "write").sync();
}

/// Makes `folder` and those missing above it, for the file at `path`, which a failure names. Where `durable`, each new
/// folder is on the disk in its parent on return: otherwise a power cut could take the folder, and all in it, along.
void makeFolder(const fs::path& folder, bool durable, const fs::path& path) {
    std::error_code problem;
    if (folder.empty() || fs::is_directory(folder, problem))
        return;
    makeFolder(folder.parent_path(), durable, path);
    // Another process may make it meanwhile; what stands there otherwise, opening the file reports.
    if (::mkdir(folder.c_str(), 0777) != 0) {
        if (const int code = errno; code != EEXIST)
            fail<FileOpenError>("write", path, std::generic_category().message(code), code);
        return;
    }
    if (durable)
        syncFolderOf(folder);
}

void write(const fs::path& path, ByteView contents, bool durable) {
    makeFolder(path.parent_path(), durable, path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC, "write");
    file.writeAll(contents);
    if (durable)
        file.sync();
    file.close();
}

/// A draft of its own for each process, so that two games that write one file at once never write into one draft; and
/// marked as the game's, so that clearing the drafts of killed writes takes nobody else's file.
constexpr std::string_view DRAFT_MARK = ".runevale-draft-";
constexpr std::string_view DRAFT_END = ".tmp";

fs::path draftOf(const fs::path& path, pid_t writer) {
    return fmt::format("{}{}{}{}", path.string(), DRAFT_MARK, writer, DRAFT_END);
}

/// The drafts in `folder` that writes cut off by a kill left, which nothing else would ever remove: those of the file
/// named `file`, or of any file where that is empty.
void removeDraftsOfEndedWriters(const fs::path& folder, std::string_view file) {
    std::error_code problem;
    for (fs::directory_iterator entry(folder, problem), end; !problem && entry != end; entry.increment(problem)) {
        const std::string name = entry->path().filename().string();
        const std::size_t mark = name.rfind(DRAFT_MARK);
        if (mark == std::string::npos || mark == 0 || (!file.empty() && name.substr(0, mark) != file) ||
            !name.ends_with(DRAFT_END))
            continue;
        const std::size_t start = mark + DRAFT_MARK.size();
        if (name.size() < start + DRAFT_END.size())
            continue;
        const std::string_view writer = std::string_view(name).substr(start, name.size() - start - DRAFT_END.size());
        pid_t pid = 0;
        const auto [last, error] = std::from_chars(writer.data(), writer.data() + writer.size(), pid);
        if (error != std::errc() || last != writer.data() + writer.size() || pid <= 0)
            continue;
        std::error_code ignored;
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

Bytes readFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY, "read").readAll();
}

std::string readTextFile(const fs::path& path) {
    return std::string(asText(readFile(path)));
}

void writeFile(const fs::path& path, ByteView contents) {
    write(path, contents, false);
}

void writeFileDurably(const fs::path& path, ByteView contents) {
    std::error_code problem;
    const bool isNew = !fs::exists(path, problem);
    write(path, contents, true);
    if (isNew)
        syncFolderOf(path);
}

void renameToNewName(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        const int code = errno;
        // Some file systems cannot rename without replacing; the game's own folder has no other writer meanwhile.
        if (code != EINVAL && code != ENOSYS)
            fail("rename", from, std::generic_category().message(code), code);
        std::error_code problem;
        if (fs::exists(to, problem))
            fail("rename", from, fmt::format("{} is taken", to.string()), EEXIST);
        if (!problem)
            fs::rename(from, to, problem);
        if (problem)
            fail("rename", from, problem.message(), problem.value());
    }
    syncFolderOf(to);
}

void removeAbandonedDrafts(const fs::path& folder) {
    removeDraftsOfEndedWriters(folder, {});
}

void replaceFile(const fs::path& path, ByteView contents) {
    removeDraftsOfEndedWriters(folderOf(path), path.filename().string());
    const fs::path draft = draftOf(path, ::getpid());
    std::error_code problem;
    try {
        write(draft, contents, true);
        fs::rename(draft, path, problem);
        if (problem)
            fail("write", path, problem.message());
    } catch (const Error&) {
        fs::remove(draft, problem);
        throw;
    }
    syncFolderOf(path);
}

} // namespace engine
