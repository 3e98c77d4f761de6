#include "files/FileLock.h"

#include <QFile>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zem {

#ifdef _WIN32

namespace {

HANDLE Open(const QString& path, DWORD access, DWORD disposition) {
    return CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

FileLock::Outcome FileLock::TryLock(const QString& path) {
    Unlock();
    HANDLE handle = Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        handle = Open(path, GENERIC_READ, OPEN_EXISTING);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        // An earlier version's lock file is open with no sharing while its program runs.
        return GetLastError() == ERROR_SHARING_VIOLATION ? Outcome::kHeldElsewhere
                                                         : Outcome::kCannotTell;
    }
    OVERLAPPED at{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) ==
        0) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Outcome::kHeldElsewhere
                                                                          : Outcome::kCannotTell;
    }
    handle_ = handle;
    return Outcome::kLocked;
}

void FileLock::Unlock() {
    if (handle_ != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle_));
        handle_ = nullptr;
    }
}

bool FileLock::IsLocked() const {
    return handle_ != nullptr;
}

#else

FileLock::Outcome FileLock::TryLock(const QString& path) {
    Unlock();
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A lock file that exists can be locked through a handle that only reads it.
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        return Outcome::kCannotTell;
    }
    // flock, not fcntl: a lock of flock's belongs to the open handle, so a second handle of the
    // same process is refused too, as another program's would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Outcome::kHeldElsewhere : Outcome::kCannotTell;
    }
    fd_ = fd;
    return Outcome::kLocked;
}

void FileLock::Unlock() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool FileLock::IsLocked() const {
    return fd_ >= 0;
}

#endif

}  // namespace zem
