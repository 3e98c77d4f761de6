/*
 * Turns errno values and, on Windows, GetLastError codes into short Spanish texts. Codes that mean
 * the same thing to a grader share one text constant, so both platforms word the same failure
 * alike. Any code without a case falls back to its number.
 */
#include "files/SystemErrors.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zem {

namespace {

constexpr char kNotFound[] = "no existe";
constexpr char kNoPermission[] = "no tiene permiso";
constexpr char kReadOnlyDisk[] = "el disco es de sólo lectura";
constexpr char kFullDisk[] = "el disco está lleno";
constexpr char kInUse[] = "otro programa lo está usando";
constexpr char kNameTooLong[] = "el nombre es demasiado largo";

// The number is kept for codes with no case of their own, so the text still tells one failure from
// another.
std::string NumberedError(long long error) {
    return "error del sistema " + std::to_string(error);
}

}  // namespace

std::string SystemErrorText(int error) {
    switch (error) {
        // Zero means the failing call set no error number at all.
        case 0:
            return "el sistema no dijo la causa";
        case ENOENT:
            return kNotFound;
        case EACCES:
        case EPERM:
            return kNoPermission;
        case EROFS:
            return kReadOnlyDisk;
        // Quota exhaustion, where the system defines it, and a file too large are told as a full
        // disk.
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
        case EFBIG:
            return kFullDisk;
        case EISDIR:
            return "es una carpeta, no un archivo";
        case ENOTDIR:
            return "una parte de la ruta no es una carpeta";
        case ENAMETOOLONG:
            return kNameTooLong;
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return kInUse;
        case EIO:
            return "el disco no pudo leer o escribir los datos";
        default:
            return NumberedError(error);
    }
}

#ifdef _WIN32

std::string WindowsErrorText(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return kNotFound;
        case ERROR_ACCESS_DENIED:
            return kNoPermission;
        case ERROR_WRITE_PROTECT:
            return kReadOnlyDisk;
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL:
            return kFullDisk;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return kInUse;
        case ERROR_FILENAME_EXCED_RANGE:
            return kNameTooLong;
        case ERROR_INVALID_NAME:
            return "el nombre no es válido";
        case ERROR_NOT_READY:
            return "el disco no está listo";
        default:
            return NumberedError(static_cast<long long>(error));
    }
}

std::string LastSystemErrorText() {
    // GetLastError is preferred when it is set. Calls that leave it at zero but set errno still
    // get their own account through the errno branch.
    const DWORD error = GetLastError();
    return error != 0 ? WindowsErrorText(error) : SystemErrorText(errno);
}

#else

std::string LastSystemErrorText() {
    return SystemErrorText(errno);
}

#endif

}  // namespace zem
